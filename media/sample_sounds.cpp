/*
 * Synthesizes the program's sounds from the tone synthesis and speech helpers. makeSampleSound
 * dispatches on the sample's kind to synthesized notes or chords, counting clicks with or without
 * a spoken word, spoken mascot phrases, a falling glide or silence. The start-up waltz, the
 * two-stroke chime and the flute melodies are built by mixing synthesized notes in at their start
 * sample, then normalizing the sum.
 */
#include "media/sample_sounds.h"

#include <cmath>
#include <vector>

#include "frame/sound/sound_sample_names.h"
#include "media/speech.h"
#include "media/tone_synthesis.h"

namespace {

constexpr double Pi = 3.14159265358979323846;

// Truncates to whole samples: 0.07 s gives 3087 samples at 44,100 Hz.
size_t samplesOf(double seconds) { return static_cast<size_t>(seconds * MediaSampleRate); }

// A woodblock-like click: two damped partials and a short noise transient.
Sound click(double frequency, double level) {
  Sound sound(samplesOf(0.07), 0.0f);
  // The seed is taken from the frequency, so every click of one frequency gets the same seed.
  NoiseSource noise(static_cast<uint32_t>(frequency));
  for (size_t n = 0; n < sound.size(); ++n) {
    const double t = static_cast<double>(n) / MediaSampleRate;
    // A partial at the frequency decays with a 9 ms time constant, and a half-level partial at
    // 1.58 times it decays in 5 ms. The noise transient fades with a 1.2 ms time constant.
    const double body = std::sin(2 * Pi * frequency * t) * std::exp(-t / 0.009) +
                        0.5 * std::sin(2 * Pi * frequency * 1.58 * t) * std::exp(-t / 0.005);
    sound[n] = static_cast<float>(body + 0.6 * noise.next() * std::exp(-t / 0.0012));
  }
  normalize(sound, level);
  return sound;
}

Sound clickWithWord(double frequency, double level, const std::string& word) {
  Sound sound = click(frequency, level);
  Sound spoken = speak(word, countingVoice());
  normalize(spoken, 0.8);
  // The word, normalized to 0.8, starts 529 samples (12 ms) after the click; the mix is then
  // normalized again.
  mixInto(sound, spoken, samplesOf(0.012));
  normalize(sound, 0.9);
  return sound;
}

Sound sineGlide() {
  // A falling glide from A5 to A3 over 0.9 s with soft ends.
  Sound sound(samplesOf(1.0), 0.0f);
  double phase = 0;
  for (size_t n = 0; n < sound.size(); ++n) {
    const double t = static_cast<double>(n) / MediaSampleRate;
    // f = 880 x 0.25^(t/0.9): 880 Hz at t = 0, 440 Hz at 0.45 s, and 220 Hz from 0.9 s to the end
    // at 1 s.
    const double f = 880.0 * std::pow(0.25, std::min(t / 0.9, 1.0));
    // Phase is accumulated rather than computed as f x t, so the changing frequency makes no jumps
    // in the wave.
    phase += 2 * Pi * f / MediaSampleRate;
    // A 10 ms rise, and a fall that reaches zero at t = 1 s over the last 80 ms.
    const double envelope = std::min(1.0, t / 0.01) * std::min(1.0, (1.0 - t) / 0.08);
    sound[n] = static_cast<float>(0.6 * envelope * std::sin(phase));
  }
  return sound;
}

// Indexed by k - 6 for count clicks 6..21, so k = 6 speaks "one" and k = 21 speaks "sixteen".
const char* const NumberWords[16] = {"one",  "two", "three",  "four",   "five",     "six",      "seven",   "eight",
                                     "nine", "ten", "eleven", "twelve", "thirteen", "fourteen", "fifteen", "sixteen"};

}  // namespace

Sound makeSampleSound(int32_t sample) {
  const SampleKind kind = sampleKind(sample);
  switch (kind) {
    case SampleKind::Flute:
      return synthesizeNote(Instrument::Flute, equalTemperedFrequency(sampleNoteIndex(sample)), VoiceSampleSeconds,
                            0.7);
    case SampleKind::MaleVoice:
    case SampleKind::MaleVoiceFlat:
      return synthesizeNote(Instrument::MaleVoice, equalTemperedFrequency(sampleNoteIndex(sample)), VoiceSampleSeconds,
                            0.7);
    case SampleKind::Sine:
      return synthesizeNote(Instrument::Sine, equalTemperedFrequency(sampleNoteIndex(sample)), VoiceSampleSeconds, 0.6);
    // Chord samples come in groups of five from 160. Sample 172 passes 2 and 2; sample 168 passes
    // 1 and 3.
    case SampleKind::Chord: return synthesizeChord((sample - 160) / 5, (sample - 160) % 5);
    case SampleKind::CountClick: {
      // k 0 is a loud 1500 Hz click and 1..5 are soft 2500 Hz clicks. From 6 a number word is
      // added, and from 22 a syllable; only k 22 among the syllables is loud.
      const int32_t k = sample - 220;
      if (k == 0) return click(1500, 0.85);
      if (k <= 5) return click(2500, 0.45);
      if (k <= 21) return clickWithWord(1500, 0.85, NumberWords[k - 6]);
      const char* const words[6] = {"count", "ee", "and", "ah", "trip", "let"};
      return clickWithWord(k == 22 ? 1500 : 2500, k == 22 ? 0.85 : 0.45, words[k - 22]);
    }
    case SampleKind::MascotFeedback: {
      const char* const words[6] = {"Hmm, hmm.", "Okay.", "Good!", "Very good!", "Excellent!", "Fantastic!"};
      // Sample 248 speaks "Hmm, hmm." and each following sample speaks the next phrase.
      Sound spoken = speak(words[sample - 248], mascotVoice());
      normalize(spoken, 0.85);
      return spoken;
    }
    case SampleKind::SineGlide: return sineGlide();
    case SampleKind::Silence: return Sound(samplesOf(0.5), 0.0f);
    default: return {};
  }
}

// Same order as the instruments array in makeStartupMusic, so index `which` names that
// instrument's file.
const char* const StartupMusicFiles[5] = {"MyBonnieTrumpet.ogg", "MyBonnieGuitar.ogg", "MyBonniePiano.ogg",
                                          "MyBonnieOrgan.ogg", "MyBonnieViolin.ogg"};

Sound makeStartupMusic(int32_t which) {
  // "My Bonnie lies over the ocean", a traditional waltz, in C major: eighths of a 3/4 bar.
  struct Step {
    int32_t note;  // note index, -1 rest
    int32_t eighths;
  };
  const int32_t G4 = 34, A4 = 36, B4 = 38, C5 = 39, D5 = 41, E5 = 43, E4 = 31;
  static const Step melody[] = {
      {G4, 2},  // My
      {E5, 3}, {D5, 1}, {C5, 2}, {D5, 3}, {C5, 1}, {A4, 2}, {G4, 2}, {E4, 4}, {-1, 4}, {G4, 2},
      {E5, 3}, {D5, 1}, {C5, 2}, {C5, 3}, {B4, 1}, {C5, 2}, {D5, 6}, {-1, 4}, {G4, 2}, {E5, 3},
      {D5, 1}, {C5, 2}, {D5, 3}, {C5, 1}, {A4, 2}, {G4, 2}, {E4, 4}, {-1, 4}, {G4, 2}, {A4, 3},
      {D5, 1}, {C5, 2}, {B4, 3}, {A4, 1}, {B4, 2}, {C5, 6}, {-1, 6},
  };
  // One chord per bar: root note index in octave 3 and the chord kind (0 major, 1 minor, 2 seventh).
  struct BarChord {
    int32_t root, kind;
  };
  const int32_t C3 = 15, D3 = 17, F3 = 20, G3 = 22, A3 = 24;
  // The melody opens with a two-eighth pickup before bar 0, which is why the bars below start at 2
  // * eighth.
  static const BarChord chords[16] = {{C3, 0}, {F3, 0}, {C3, 0}, {C3, 0}, {C3, 0}, {D3, 2}, {G3, 0}, {G3, 2},
                                      {C3, 0}, {F3, 0}, {C3, 0}, {A3, 1}, {D3, 2}, {G3, 2}, {C3, 0}, {C3, 0}};
  const Instrument instruments[5] = {Instrument::Trumpet, Instrument::Guitar, Instrument::Piano, Instrument::Organ,
                                     Instrument::Violin};
  const Instrument instrument = instruments[which];
  const double eighth = 0.2;
  const bool plucked = instrument == Instrument::Guitar || instrument == Instrument::Piano;
  Sound music;
  double time = 0;
  for (const Step& step : melody) {
    const double length = step.eighths * eighth;
    if (step.note >= 0) {
      // Guitar and piano ring 0.8 s past the written length into the next note; the others stop at
      // 95%. A 0.4 s quarter sounds 1.2 s on piano and 0.38 s on organ.
      const double sounding = plucked ? length + 0.8 : length * 0.95;
      mixInto(music, synthesizeNote(instrument, equalTemperedFrequency(step.note), sounding, 0.5), samplesOf(time));
    }
    time += length;
  }
  // Accompaniment: a bass note on the first beat, the chord on the second and third.
  const double bar = 6 * eighth;
  for (int32_t b = 0; b < 16; ++b) {
    // Bars last 1.2 s, so bar 0 starts at 0.4 s and bar 1 at 1.6 s.
    const double start = 2 * eighth + b * bar;
    const BarChord chord = chords[b];
    const double bassLength = plucked ? 1.2 : bar / 3 * 0.95;
    mixInto(music, synthesizeNote(instrument, equalTemperedFrequency(chord.root - 12), bassLength, 0.3),
            samplesOf(start));
    for (int32_t beat = 1; beat <= 2; ++beat) {
      // Tone 0 is skipped; the other tones sound on beats two and three, 0.4 s and 0.8 s into the
      // bar, with bar 0 at 0.4 s.
      for (int32_t tone = 1; tone < chordToneCount(chord.kind); ++tone) {
        const double f = equalTemperedFrequency(chord.root + chordTone(chord.kind, tone));
        mixInto(music, synthesizeNote(instrument, f, plucked ? 0.7 : bar / 3 * 0.9, 0.14),
                samplesOf(start + beat * bar / 3));
      }
    }
  }
  normalize(music, 0.8);
  return music;
}

Sound makeDingDong() {
  // Two bell strokes, E5 then C5, with the partials of a small bell.
  Sound sound;
  // Partial k decays at 2.5 + 2k per second, so the highest partial (k = 4) dies out fastest, at
  // 10.5.
  const double ratios[5] = {1.0, 2.0, 2.41, 3.0, 4.2};
  const double amplitudes[5] = {1.0, 0.5, 0.35, 0.2, 0.12};
  // The same indices as E5 and C5 in the start-up melody.
  const double notes[2] = {43, 39};
  for (int32_t stroke = 0; stroke < 2; ++stroke) {
    const double f = equalTemperedFrequency(notes[stroke]);
    Sound bell(samplesOf(1.2), 0.0f);
    for (size_t n = 0; n < bell.size(); ++n) {
      const double t = static_cast<double>(n) / MediaSampleRate;
      double value = 0;
      for (int32_t k = 0; k < 5; ++k)
        value += amplitudes[k] * std::sin(2 * Pi * f * ratios[k] * t) * std::exp(-t * (2.5 + 2.0 * k));
      // A 2 ms linear attack ramp starts each stroke from zero.
      bell[n] = static_cast<float>(value * std::min(1.0, t / 0.002));
    }
    // The second stroke starts 0.32 s in, while the 1.2 s first stroke is still ringing.
    mixInto(sound, bell, samplesOf(stroke * 0.32));
  }
  normalize(sound, 0.75);
  return sound;
}

Sound makeWhiteNoise() {
  Sound sound(samplesOf(1.0), 0.0f);
  NoiseSource noise(12345);
  for (size_t n = 0; n < sound.size(); ++n) {
    const double t = static_cast<double>(n) / MediaSampleRate;
    // Amplitude 0.25, with a 20 ms fade-in and a 50 ms fade-out that reaches zero at 1 s.
    sound[n] = static_cast<float>(0.25 * noise.next() * std::min(1.0, t / 0.02) * std::min(1.0, (1.0 - t) / 0.05));
  }
  return sound;
}

Sound playMelody(const MelodyNote* notes, int32_t count, double beatsPerMinute) {
  const double beat = 60.0 / beatsPerMinute;
  Sound sound;
  double time = 0;
  for (int32_t i = 0; i < count; ++i) {
    // At 120 bpm a 1.5-beat note lasts 0.75 s and sounds for 0.7125 s; a rest only advances the
    // time.
    const double length = notes[i].beats * beat;
    if (notes[i].noteIndex >= 0)
      mixInto(sound, synthesizeNote(Instrument::Flute, equalTemperedFrequency(notes[i].noteIndex), length * 0.95, 0.6),
              samplesOf(time));
    time += length;
  }
  // Sets the length to exactly 0.3 s past the last note's end, padding with silence.
  sound.resize(samplesOf(time + 0.3), 0.0f);
  normalize(sound, 0.7);
  return sound;
}
