// Note and chord conversion: times and durations in milliseconds at the tune's tempo, pitch
// bands, labels, the staff's start by key, chord onsets, beat-event times and chords from pitches.

#include "lessons/note_conversion.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <string>

#include "lesson_test_support.h"
#include "support/fatal_stop_catcher.h"

namespace {

void readAndConvert(const std::string& tune) {
  readTune(tune);
  convertAbcNotes();
}

std::string durations(int32_t count) {
  std::string text;
  for (int32_t i = 0; i < count; ++i) text += (i > 0 ? " " : "") + std::to_string(exerciseNote(i).DurationMs);
  return text;
}

std::string onsets(int32_t count) {
  std::string text;
  for (int32_t i = 0; i < count; ++i) text += (i > 0 ? " " : "") + std::to_string(exerciseNote(i).StartTimeMs);
  return text;
}

TEST(NoteConversion, TheTempoGivesTheBeatDurationAndItsDerivedValues) {
  readAndConvert("M:3/4\nQ:1/4=60\nC");
  EXPECT_DOUBLE_EQ(BeatDurationMs, 1000.0);
  EXPECT_DOUBLE_EQ(HalfBeatMs, 500.0);
  EXPECT_DOUBLE_EQ(BeatCurveSlope, 0.06);
  EXPECT_EQ(OriginalTempo, 60);
  readAndConvert("M:6/8\nQ:1/4=120\nK:Eb\nC");
  EXPECT_DOUBLE_EQ(BeatDurationMs, 500.0);
  EXPECT_DOUBLE_EQ(BeatCurveSlope, 8.0 / 4 * 30 / 250);
  EXPECT_EQ(OriginalKeySignature, 4);
}

TEST(NoteConversion, DurationsAndOnsetsInMillisecondsAtTheTempo) {
  const struct {
    const char* tune;
    int32_t notes;
    const char* durations;
    const char* onsets;  // the end record included
  } cases[] = {
      {"Q:1/4=120\nL:1/4\nC D2 E/", 3, "500 1000 250", "0 500 1500 1750"},
      {"Q:1/4=120\nL:1/8\n(3CDE F", 4, "167 167 166 250", "0 167 333 500 750"},  // the triplet adds up to 500
      {"Q:1/4=90\nL:1/8\nC D E>F", 4, "333 333 500 167", "0 333 667 1167 1333"},
      {"Q:1/4=35\nL:1/4\nC D", 2, "1714 1714", "0 1714 3429"},
      {"Q:1/4=100\nL:1/16\n(3CDE (3FGA", 6, "100 100 100 100 100 100", "0 100 200 300 400 500 600"},
      {"Q:1/4=72\nL:1/8\n(3C2DE", 3, "556 278 277", "0 556 833 1111"},          // the last note takes what is left
      {"M:6/8\nQ:1/4=60\nL:1/8\n(2CD E", 3, "500 500 500", "0 500 1000 1500"},  // a duplet as written
      {"Q:1/4=120\nL:1/8\n(4CDEF G", 5, "125 125 125 125 250", "0 125 250 375 500 750"},
      {"Q:1/4=120\nL:1/4\n(3CDE F", 4, "333 333 334 500", "0 333 667 1000 1500"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.tune);
    readAndConvert(c.tune);
    ASSERT_EQ(ExerciseNoteCount, c.notes);
    EXPECT_EQ(durations(c.notes), c.durations);
    EXPECT_EQ(onsets(c.notes + 1), c.onsets);
  }
}

TEST(NoteConversion, NotesCarryTheirFieldsBandsAndLabels) {
  readTune("Q:1/4=120\nL:1/4\nK:G\n\"D7\"_D ^C .F- F z\nw: one two three four");
  NoteTextMode = 2;  // fixed-do syllables
  convertAbcNotes();
  NoteTextMode = 0;
  const ExerciseNote& flat = exerciseNote(0);
  EXPECT_EQ(flat.Pitch, 28);
  EXPECT_EQ(flat.Label, "Ra");  // written as a flat
  EXPECT_EQ(exerciseNote(1).Label, "Di");
  EXPECT_EQ(flat.ChordSymbol, "D7");
  EXPECT_EQ(flat.ChordCode, 172);
  EXPECT_EQ(flat.Syllable, "one");
  EXPECT_EQ(flat.Accidental, '_');
  EXPECT_EQ(flat.PlayedAt, -1);
  EXPECT_NEAR(flat.BandHigh, 277.183 * 1.0293022, 0.01);
  EXPECT_EQ(exerciseNote(2).Label, "Fi");  // F sharp from the key
  EXPECT_EQ(exerciseNote(2).Decoration, '.');
  EXPECT_EQ(exerciseNote(2).TieMark, 1);
  // The tied note's band reaches to the next note's (the same pitch here).
  EXPECT_EQ(exerciseNote(2).BandHigh, exerciseNote(3).BandHigh);
  // A rest keeps its pitch fields; its letter marks it.
  EXPECT_EQ(exerciseNote(4).Letter, 'r');
  EXPECT_EQ(exerciseNote(4).Pitch, 32);    // the F before it, without the key's sharp
  EXPECT_EQ(exerciseNote(5).Letter, 'r');  // the end record
  EXPECT_EQ(exerciseNote(5).Label, "La");  // pitch 24 as initialised: A3
}

TEST(NoteConversion, ASlurReachesTheBandToTheNextNoteAndScoringFieldsAreCleared) {
  PitchBandCents = 50.0;
  ExerciseNotes[0].OnsetPeakLevel = 77;
  ExerciseNotes[0].BodyPeakSample = 1234;
  ExerciseNotes[0].IntervalMark = 1;
  ExerciseNotes[0].MovedDown = 1;
  readAndConvert("Q:1/4=120\n(A c) (c A)");
  EXPECT_EQ(exerciseNote(0).BandHigh, exerciseNote(1).BandHigh);  // up to C5
  EXPECT_LT(exerciseNote(0).BandLow, 440.0);
  EXPECT_EQ(exerciseNote(2).BandLow, exerciseNote(3).BandLow);  // down to A4
  EXPECT_GT(exerciseNote(2).BandHigh, 523.0);
  EXPECT_EQ(exerciseNote(0).OnsetPeakLevel, 0);
  EXPECT_EQ(exerciseNote(0).BodyPeakSample, 1234);  // left as it was
  EXPECT_EQ(exerciseNote(0).IntervalMark, 0);
  EXPECT_EQ(exerciseNote(0).MovedDown, 0);
}

TEST(NoteConversion, TheStaffBeginsRightOfTheKeySignature) {
  const int32_t expected[] = {150, 177, 218, 204, 191, 164, 164, 231, 191, 204, 218, 177, 245, 245, 231};
  for (int32_t key = 0; key < 15; ++key) EXPECT_EQ(notesStartXOfKey(key), expected[key]) << key;
  EXPECT_EQ(notesStartXOfKey(15), 150);
  readAndConvert("Q:1/4=120\nK:Cb\nC");
  EXPECT_EQ(NotesStartX, 245);
  EXPECT_EQ(TimeSignatureX, 185);
}

TEST(NoteConversion, ChordsFollowTheirOwnLengthsAndTheLastSoundsToTheEnd) {
  readAndConvert("M:4/4\nQ:1/4=120\nL:1/4\nC D E F G A");
  readChords("L:1/8\n\"C\"z2 \"G\"z (3\"Am\"z\"F\"z\"G\"z \"C\"z4");
  convertAbcChords();
  ASSERT_EQ(ExerciseChordCount, 6);
  std::string starts;
  std::string startsMs;
  std::string lengthsMs;
  for (int32_t i = 0; i <= 6; ++i) {
    starts += (i > 0 ? " " : "") + std::to_string(static_cast<int32_t>(exerciseChord(i).StartTime));
    startsMs += (i > 0 ? " " : "") + std::to_string(exerciseChord(i).StartTimeMs);
    lengthsMs += (i > 0 ? " " : "") + std::to_string(exerciseChord(i).DurationMs);
  }
  EXPECT_EQ(starts, "0 16 24 29 34 40 96");             // triplet steps rounded; the end record where the tune ends
  EXPECT_EQ(startsMs, "0 500 750 917 1084 1250 3000");  // onsets add up the rounded durations
  EXPECT_EQ(lengthsMs.substr(0, lengthsMs.rfind(' ')), "500 250 167 167 166 999999");
  EXPECT_EQ(exerciseChord(2).ChordSymbol, "Am");
  EXPECT_EQ(exerciseChord(2).ChordCode, 206);
  EXPECT_EQ(exerciseChord(2).TupletRole, 1);
  EXPECT_EQ(exerciseChord(0).PlayedAt, -1);
}

TEST(NoteConversion, BeatEventsGetTheirMillisecondTimesAndGaps) {
  readAndConvert("M:4/4\nQ:1/4=120\nL:1/8\n(3CDE F");
  BeatEvents[static_cast<size_t>(BeatEventCount) - 1].GapMs = 4321;
  BeatEvents[BeatEventTableSize - 1].Played = 5;
  readChords("\"C\"z");
  convertAbcChords();
  std::string times;
  std::string gaps;
  for (int32_t j = 0; j < 8; ++j) {
    times += (j > 0 ? " " : "") + std::to_string(beatEvent(j).TimeMs);
    gaps += (j > 0 ? " " : "") + std::to_string(beatEvent(j).GapMs);
  }
  EXPECT_EQ(times, "0 125 167 250 333 375 500 625");  // '1' 'e' 't' '+' 'l' 'a' '2' 'e'
  EXPECT_EQ(gaps, "125 42 83 83 42 125 125 125");
  EXPECT_EQ(beatEvent(BeatEventCount - 1).GapMs, 4321);  // the last event's gap is left
  for (int32_t j = 0; j < BeatEventTableSize; ++j) ASSERT_EQ(beatEvent(j).Played, -1) << j;
}

TEST(NoteConversion, ChordsFromNotePitchesAreNamedAsTheNoteIsWritten) {
  ExerciseNotes[3].Pitch = 4;
  ExerciseNotes[3].PitchPosition = 45;
  ExerciseNotes[3].StaffPosition = 50;  // written above: a flat
  setChordFromNotePitch(3);
  EXPECT_EQ(exerciseChord(3).ChordSymbol, "Db");
  EXPECT_EQ(exerciseChord(3).ChordCode, 165);
  ExerciseNotes[3].StaffPosition = 40;
  setChordFromNotePitch(3);
  EXPECT_EQ(exerciseChord(3).ChordSymbol, "C#");
  EXPECT_EQ(exerciseChord(3).ChordCode, 165);
  const char* names[] = {"A", "A#", "B", "C", "C#", "D", "D#", "E", "F", "F#", "G", "G#"};
  for (int32_t pitch = 0; pitch < 75; ++pitch) {
    ExerciseNotes[3].Pitch = pitch;
    setChordFromNotePitch(3);
    EXPECT_EQ(exerciseChord(3).ChordSymbol, names[pitch % 12]) << pitch;
  }
}

TEST(NoteConversion, ASecondShorterTuneLeavesTheRecordsBehindItsEndRecord) {
  readAndConvert("Q:1/4=120\nC D E F G");
  readAndConvert("Q:1/4=120\nA B");
  EXPECT_EQ(ExerciseNoteCount, 2);
  EXPECT_EQ(exerciseNote(2).Letter, 'r');
  EXPECT_EQ(exerciseNote(3).Letter, 'F');
}

TEST(NoteConversion, ATempoOfZeroStopsInsteadOfDividingByZero) {
  readTune("C");
  Tempo = 0;
  EXPECT_FATAL_STOP(convertAbcNotes(), 7277);
}

TEST(NoteConversion, ASampleLessonReadsFromItsThreeFiles) {
  resetTuneInputs();
  PitchBandCents = 70.0;
  readAbcTune(lessonFixture("sample-lesson/ABC-Notes.txt"), lessonTuneOutputs());
  convertAbcNotes();
  readAbcChords(lessonFixture("sample-lesson/ABC-Chords.txt"), AbcChords, ExerciseChordCount);
  convertAbcChords();
  int32_t partCount = 0;
  readExerciseParts(lessonFixture("sample-lesson/ExerciseParts.txt"), partCount, ExerciseTimeFactor);

  EXPECT_EQ(TuneTitle, "Little Tune");
  EXPECT_EQ(TuneComposer, "Traditional");
  EXPECT_EQ(Tempo, 90);
  EXPECT_EQ(KeySignature, 6);
  EXPECT_EQ(PickupOffset, 56);  // one eighth before the first bar line
  ASSERT_EQ(ExerciseNoteCount, 11);
  std::string labels;
  std::string syllables;
  for (int32_t i = 0; i <= ExerciseNoteCount; ++i) labels += exerciseNote(i).CountLabel;
  for (int32_t i = 0; i < ExerciseNoteCount; ++i) syllables += exerciseNote(i).Syllable + "/";
  EXPECT_EQ(labels, "+123a413tl41");
  EXPECT_EQ(syllables, "a/lit-/tle/tune/with/a/tri-/ple-/t/in/it/");
  EXPECT_EQ(exerciseNote(5).Pitch, 33);  // F sharp 4 from the key
  EXPECT_EQ(exerciseNote(1).ChordSymbol, "G");
  EXPECT_EQ(durations(4), "333 667 667 500");  // D, G2, B2, A> at 90
  ASSERT_EQ(ExerciseChordCount, 4);
  EXPECT_EQ(exerciseChord(1).ChordSymbol, "G");
  EXPECT_EQ(exerciseChord(2).ChordSymbol, "D7");
  EXPECT_EQ(exerciseChord(3).DurationMs, 999999);
  EXPECT_EQ(exerciseChord(4).StartTimeMs, exerciseNote(11).StartTimeMs);
  EXPECT_EQ(partCount, 3);
  EXPECT_EQ(exercisePart(1).Move, 5);
}

// The chord file of a lesson follows the rhythm of its tune: a chord on every note.
TEST(NoteConversion, ChordsOfTheTunesRhythmStartWithItsNotes) {
  const char* rhythms[] = {
      "(2ab c d",                     // a duplet in 6/8
      "(3abc d (3e/f/g/ a",           // triplets of eighths and of sixteenths
      "(3ab/c/ d e f",                // an uneven triplet
      "a b c d e f g a b c d e f g",  // eighths at 70 lose 3 / 7 ms each to the rounding
      "(5a/2b6c/4d//e/16 f",          // the tuplet's last note has no length
  };
  for (const char* rhythm : rhythms) {
    SCOPED_TRACE(rhythm);
    readAndConvert(std::string("M:6/8\nQ:1/4=70\nL:1/8\n") + rhythm);
    std::string chords = rhythm;
    for (char& c : chords) {
      if (c >= 'a' && c <= 'g') c = 'z';
    }
    readChords(std::string("M:6/8\nL:1/8\n") + chords);
    convertAbcChords();
    ASSERT_EQ(ExerciseChordCount, ExerciseNoteCount);
    for (int32_t i = 0; i <= ExerciseNoteCount; ++i) {
      SCOPED_TRACE(i);
      // Inside a tuplet a chord follows the rounded durations before it: at most 1 ms apart.
      const int32_t apart = exerciseChord(i).StartTimeMs - exerciseNote(i).StartTimeMs;
      EXPECT_LE(std::abs(apart), exerciseNote(i).TupletRole >= 2 ? 1 : 0);
      EXPECT_DOUBLE_EQ(exerciseChord(i).StartTime, exerciseNote(i).StartTime);
      if (i > 0) {
        EXPECT_LE(exerciseNote(i - 1).StartTimeMs, exerciseNote(i).StartTimeMs);
      }
      if (i < ExerciseNoteCount) {
        EXPECT_GE(exerciseNote(i).DurationMs, exerciseNote(i).Length > 0 ? 1 : 0);
      }
    }
  }
}

TEST(NoteConversion, ATupletLastsWhatItsOnsetsSay) {
  // Each tuplet's durations add up to the time from its first onset to the next note's.
  const char* tunes[] = {"M:6/8\nQ:1/4=60\nL:1/8\n(2CD E", "Q:1/4=72\nL:1/8\n(3C2DE F", "Q:1/4=90\nL:1/16\n(5CDEFG A",
                         "Q:1/4=100\nL:1/8\n(3CD/E/ F"};
  for (const char* tune : tunes) {
    SCOPED_TRACE(tune);
    readAndConvert(tune);
    int32_t sum = 0;
    int32_t i = 0;
    for (; exerciseNote(i).TupletRole != 0 || i == 0; ++i) sum += exerciseNote(i).DurationMs;
    EXPECT_EQ(sum, exerciseNote(i).StartTimeMs);
  }
}

}  // namespace
