#pragma once
// Chord codes: an integer that names a chord's root and kind. Codes 160..219 (160 + 5 x root +
// kind: major, "m", "7", "X", "m7") are at the same time the sample numbers of the chord
// samples; codes 280..375 (280 + 8 x root + kind: "dim", "aug", "dim7", "Maj7", "aug7", "+M7",
// "m7b5", "mM7") have no sample; 0 is no chord. Roots 0..11 are C, C#/Db, D, D#/Eb, E, F,
// F#/Gb, G, G#/Ab, A, A#/Bb, B.

#include <cstdint>
#include <string_view>

// The code of a chord symbol ("C#m7" 169, "Ebdim7" 306), compared exactly and case-sensitively;
// 0 for any other text.
int32_t chordCodeOf(std::string_view symbol);

// The symbol of a chord code with black-key roots written with sharps ("C#aug7") or with flats
// ("Dbaug7"); "None" for codes outside the two blocks.
std::string_view chordNameSharp(int32_t code);
std::string_view chordNameFlat(int32_t code);
