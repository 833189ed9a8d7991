/*
 * Synthesises instrument notes additively. Each instrument builds a list of partials (frequency
 * ratio, amplitude, decay per second); renderPartials sums them as decaying sinusoids, and
 * applyEnvelope shapes the start and end. Flute and voice also add noise and a slow swell.
 * synthesizeNote then scales every note to the requested peak, and synthesizeChord strums six
 * guitar notes, each slightly delayed, into one sample. The noise is seeded from the note's
 * frequency and instrument, so the same call yields the same samples.
 */
#include "media/tone_synthesis.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr double Pi = 3.14159265358979323846;

struct Partial {
  double ratio;      // frequency / fundamental
  double amplitude;  // initial amplitude
  double decay;      // exponential decay per second (0 = sustained)
};

// Sums the partials; each keeps an exact phase through a rotating phasor.
Sound renderPartials(const std::vector<Partial>& partials, double frequency, size_t length) {
  Sound sound(length, 0.0f);
  // Partials are summed in double and converted to float only once, at the end.
  std::vector<double> mix(length, 0.0);
  for (const Partial& partial : partials) {
    const double f = frequency * partial.ratio;
    // Partials at or above 0.45 of the sample rate, and silent ones, are skipped. High notes
    // therefore lose their upper harmonics instead of folding back below the Nyquist limit.
    if (f >= MediaSampleRate * 0.45 || partial.amplitude <= 0) continue;
    const double step = 2 * Pi * f / MediaSampleRate;
    const double cs = std::cos(step), sn = std::sin(step);
    // Per-sample decay factor: after one second the gain is amplitude × e^-decay. A decay of 0
    // gives a factor of 1, so the partial is sustained.
    const double fall = std::exp(-partial.decay / MediaSampleRate);
    // The phasor starts at angle 0 and its imaginary part is written, so every partial starts as a
    // sine at zero.
    double re = 1, im = 0, gain = partial.amplitude;
    for (size_t n = 0; n < length; ++n) {
      mix[n] += gain * im;
      const double r = re * cs - im * sn;
      im = re * sn + im * cs;
      re = r;
      gain *= fall;
      // Every 1024 samples the phasor is rescaled to length 1, because repeated rotation lets
      // rounding errors change its magnitude.
      if ((n & 1023) == 1023) {
        const double norm = std::hypot(re, im);
        re /= norm;
        im /= norm;
      }
    }
  }
  for (size_t n = 0; n < length; ++n) sound[n] = static_cast<float>(mix[n]);
  return sound;
}

// Attack, optional decay to a sustain level, and a release at the end; times in seconds.
void applyEnvelope(Sound& sound, double attack, double decay, double sustain, double release) {
  const double rate = MediaSampleRate;
  const size_t length = sound.size();
  for (size_t n = 0; n < length; ++n) {
    const double t = static_cast<double>(n) / rate;
    double level = 1;
    // Quarter-sine rise from 0 to 1 across the attack.
    if (t < attack) {
      level = std::sin(0.5 * Pi * t / attack);
    } else if (decay > 0) {
      // After the attack, and only when decay > 0, the level falls from 1 toward sustain with time
      // constant decay. With sustain 0.8 and decay 1.2, the level one second after the attack is
      // 0.8 + 0.2 × e^(-1/1.2), about 0.89.
      level = sustain + (1 - sustain) * std::exp(-(t - attack) / decay);
    }
    const double remaining = static_cast<double>(length - n) / rate;
    // Raised-cosine fade over the last release seconds. It multiplies whatever level the attack or
    // decay gives, so a note shorter than attack plus release gets both.
    if (remaining < release) level *= 0.5 - 0.5 * std::cos(Pi * remaining / release);
    sound[n] = static_cast<float>(sound[n] * level);
  }
}

// A two-pole resonance: the magnitude of a formant of centre `f0` and bandwidth `bw` at f.
double formantGain(double f, double f0, double bw) {
  // At f = f0 the gain is f0 / bw, about 7.8 for the 700 Hz, 90 Hz formant. Well below f0 it tends
  // to 1; well above it falls with the square of f0 / f.
  const double x = f / f0;
  return 1.0 / std::sqrt((1 - x * x) * (1 - x * x) + (f * bw / (f0 * f0)) * (f * bw / (f0 * f0)));
}

// The spectrum of a sung "ah" of a male voice: a glottal source falling 12 dB per octave above
// the fundamental's region, shaped by five formants.
std::vector<Partial> maleVoicePartials(double frequency) {
  const double formants[5][2] = {{700, 90}, {1150, 100}, {2600, 140}, {3300, 220}, {4200, 300}};
  std::vector<Partial> partials;
  // Takes every harmonic below 6000 Hz with no decay. Each gets a 1 / k^1.2 slope, multiplied by
  // 0.35 plus the sum of the five formant gains divided by 8.
  for (int32_t k = 1; k * frequency < 6000; ++k) {
    const double f = k * frequency;
    double gain = 1.0 / std::pow(k, 1.2);
    double envelope = 0;
    for (const auto& formant : formants) envelope += formantGain(f, formant[0], formant[1]) / 8;
    gain *= 0.35 + envelope;
    partials.push_back({static_cast<double>(k), gain, 0});
  }
  return partials;
}

std::vector<Partial> flutePartials(double frequency) {
  // Fixed amplitudes for harmonics 1 to 8. The decay of 0.15 k per second makes the upper
  // harmonics fade faster while the note holds.
  const double amplitudes[] = {1.0, 0.32, 0.16, 0.07, 0.045, 0.02, 0.012, 0.006};
  std::vector<Partial> partials;
  for (int32_t k = 1; k <= 8; ++k) partials.push_back({static_cast<double>(k), amplitudes[k - 1], 0.15 * k});
  (void)frequency;
  return partials;
}

std::vector<Partial> pluckedPartials(double frequency, double pluckPosition, double sustain) {
  std::vector<Partial> partials;
  for (int32_t k = 1; k * frequency < 9000 && k <= 40; ++k) {
    // Harmonics with a node near the pluck position are weak. At position 0.18, harmonic 5 gets
    // |sin(0.9π)| ≈ 0.31, then is divided by 0.8k + 0.2k², which is 9 for k = 5 and 1 for k = 1.
    const double amplitude = std::abs(std::sin(Pi * k * pluckPosition)) / (k * 0.8 + 0.2 * k * k);
    // Decay rises with the harmonic number and with pitch, and shrinks as sustain grows. At 110 Hz
    // the fundamental decays 0.9 × 1.18 ≈ 1.07 per second.
    const double decay = (0.9 + 0.35 * (k - 1)) * (1 + frequency / 600) / sustain;
    partials.push_back({static_cast<double>(k), amplitude, decay});
  }
  return partials;
}

}  // namespace

// Xorshift step with shifts 13, 17 and 5. The state is read as a signed 32-bit value and divided
// by 2^31, giving values from -1 up to just below 1. The constructor turns seed 0 into 1, because
// a zero state would stay zero.
float NoiseSource::next() {
  state_ ^= state_ << 13;
  state_ ^= state_ >> 17;
  state_ ^= state_ << 5;
  return static_cast<float>(static_cast<int32_t>(state_) / 2147483648.0);
}

// Index 36 is 440 Hz and each index is one semitone. Index 0 gives 55 Hz; index 39 gives about
// 523.3 Hz.
double equalTemperedFrequency(double noteIndex) { return 440.0 * std::pow(2.0, (noteIndex - 36.0) / 12.0); }

void mixInto(Sound& into, const Sound& add, size_t offset, double gain) {
  // Grows into with zeros when add would run past its end, so the offset may lie beyond the
  // current length.
  if (into.size() < offset + add.size()) into.resize(offset + add.size(), 0.0f);
  for (size_t i = 0; i < add.size(); ++i) into[offset + i] += static_cast<float>(add[i] * gain);
}

void normalize(Sound& sound, double peak) {
  float largest = 0;
  for (float s : sound) largest = std::max(largest, std::abs(s));
  // A silent or empty sound is left unchanged, which avoids dividing by zero.
  if (largest <= 0) return;
  const float scale = static_cast<float>(peak / largest);
  for (float& s : sound) s *= scale;
}

Sound synthesizeNote(Instrument instrument, double frequency, double seconds, double level) {
  const size_t length = static_cast<size_t>(seconds * MediaSampleRate);
  Sound sound;
  // The seed combines the frequency, in thousandths of a hertz, with the instrument number, so a
  // given note gets the same noise on every call.
  NoiseSource noise(static_cast<uint32_t>(frequency * 1000) + static_cast<uint32_t>(instrument) * 7919u);
  switch (instrument) {
    case Instrument::Sine:
      sound = renderPartials({{1, 1, 0}}, frequency, length);
      applyEnvelope(sound, 0.01, 0, 1, 0.06);
      break;
    case Instrument::Flute: {
      sound = renderPartials(flutePartials(frequency), frequency, length);
      // The tone is normalised to peak 1 first, so the breath noise added below has a fixed level
      // relative to it.
      normalize(sound, 1.0);
      // Breath: noise through a resonance around the second harmonic, strongest in the attack.
      double low = 0, band = 0;
      const double fc = std::min(2 * frequency, 6000.0);
      // Coefficient of a state-variable filter tuned to fc, which is capped at 6000 Hz. band is
      // the filter's band-pass output, with damping 0.6.
      const double g = 2 * std::sin(Pi * fc / MediaSampleRate);
      for (size_t n = 0; n < length; ++n) {
        const double t = static_cast<double>(n) / MediaSampleRate;
        const double input = noise.next();
        low += g * band;
        const double high = input - low - 0.6 * band;
        band += g * high;
        // Breath starts at 0.155 and settles toward 0.035 with a 0.06 s time constant. The tone
        // itself swells by 2.5% at 4.8 Hz.
        const double breath = 0.035 + 0.12 * std::exp(-t / 0.06);
        sound[n] = static_cast<float>(sound[n] * (1 + 0.025 * std::sin(2 * Pi * 4.8 * t)) + band * breath * 0.5);
      }
      applyEnvelope(sound, 0.07, 0.8, 0.85, 0.12);
      break;
    }
    case Instrument::MaleVoice: {
      sound = renderPartials(maleVoicePartials(frequency), frequency, length);
      normalize(sound, 1.0);
      // Slight breathiness and a slow swell keep the steady tone alive without moving its pitch.
      for (size_t n = 0; n < length; ++n) {
        const double t = static_cast<double>(n) / MediaSampleRate;
        sound[n] = static_cast<float>(sound[n] * (1 + 0.04 * std::sin(2 * Pi * 3.7 * t)) + 0.012 * noise.next());
      }
      applyEnvelope(sound, 0.09, 1.2, 0.8, 0.15);
      break;
    }
    case Instrument::Guitar:
      sound = renderPartials(pluckedPartials(frequency, 0.18, 1.0), frequency, length);
      applyEnvelope(sound, 0.003, 0, 1, 0.05);
      break;
    case Instrument::Piano: {
      std::vector<Partial> partials;
      // Piano partials are stretched above the harmonic series: the ratio k√(1 + 0.0002k²) puts
      // harmonic 10 at about 10.1. Decay rises with both k and pitch.
      for (int32_t k = 1; k * frequency < 8000 && k <= 30; ++k)
        partials.push_back(
            {k * std::sqrt(1 + 0.0002 * k * k), 1.0 / std::pow(k, 1.3), (0.7 + 0.5 * (k - 1)) * (1 + frequency / 900)});
      sound = renderPartials(partials, frequency, length);
      applyEnvelope(sound, 0.004, 0, 1, 0.08);
      break;
    }
    case Instrument::Organ: {
      const std::vector<Partial> partials = {{1, 1, 0},   {2, 0.6, 0},  {3, 0.35, 0},
                                             {4, 0.3, 0}, {6, 0.12, 0}, {8, 0.08, 0}};
      sound = renderPartials(partials, frequency, length);
      applyEnvelope(sound, 0.03, 0, 1, 0.06);
      break;
    }
    case Instrument::Trumpet: {
      std::vector<Partial> partials;
      for (int32_t k = 1; k * frequency < 9000 && k <= 16; ++k) {
        const double f = k * frequency;
        // Each harmonic gets 0.6 plus a broad resonance at 1200 Hz, over a shallow 1 / k^0.6
        // slope, with no decay.
        partials.push_back({static_cast<double>(k), (0.6 + formantGain(f, 1200, 900)) / std::pow(k, 0.6), 0});
      }
      sound = renderPartials(partials, frequency, length);
      applyEnvelope(sound, 0.04, 0.3, 0.8, 0.07);
      break;
    }
    case Instrument::Violin: {
      std::vector<Partial> partials;
      for (int32_t k = 1; k * frequency < 9000 && k <= 30; ++k) {
        const double f = k * frequency;
        // Two resonances, at 500 Hz and 2800 Hz, over a floor of 0.3, then divided by k.
        partials.push_back(
            {static_cast<double>(k), (formantGain(f, 500, 300) * 0.3 + formantGain(f, 2800, 1500) * 0.4 + 0.3) / k, 0});
      }
      sound = renderPartials(partials, frequency, length);
      applyEnvelope(sound, 0.12, 0, 1, 0.12);
      break;
    }
  }
  // Each instrument's sum has its own peak, so this final scaling makes every note peak exactly at
  // level.
  normalize(sound, level);
  return sound;
}

// Kinds 2 and 4, the seventh chords, have four tones; the others have three.
int32_t chordToneCount(int32_t kind) { return kind == 2 || kind == 4 ? 4 : 3; }

int32_t chordTone(int32_t kind, int32_t tone) {
  static const int32_t tones[5][4] = {{0, 4, 7, 0}, {0, 3, 7, 0}, {0, 4, 7, 10}, {0, 5, 7, 0}, {0, 3, 7, 10}};
  // kind must be 0 to 4 and tone 0 to 3, because the table is indexed directly.
  return tones[kind][tone];
}

Sound synthesizeChord(int32_t root, int32_t kind) {
  // Six strings: the root low (E2..D#3, as on a guitar), its fifth, and the chord tones above.
  const int32_t rootIndex = 3 + root + (root < 4 ? 12 : 0);
  const int32_t third = chordTone(kind, 1);
  // Four-tone kinds put the seventh on the third string; the others put the root's octave there. C
  // major (root 0, kind 0) sounds C3 G3 C4 E4 G4 C5.
  const int32_t top = chordToneCount(kind) == 4 ? chordTone(kind, 3) : 12;
  const int32_t voicing[6] = {0, 7, top, 12 + third, 19, 24};
  const size_t length = static_cast<size_t>(ChordSampleSeconds * MediaSampleRate);
  Sound chord(length, 0.0f);
  for (int32_t string = 0; string < 6; ++string) {
    const double frequency = equalTemperedFrequency(rootIndex + voicing[string]);
    // Each string starts 16 ms after the one below it and is 16 ms shorter, so all six end
    // together at ChordSampleSeconds. String 5 starts 0.08 s in.
    const size_t offset = static_cast<size_t>(string * 0.016 * MediaSampleRate);
    Sound note = synthesizeNote(Instrument::Guitar, frequency, ChordSampleSeconds - string * 0.016, 1.0);
    // The root string is mixed at gain 1.0 and the other five at 0.8.
    mixInto(chord, note, offset, string == 0 ? 1.0 : 0.8);
  }
  // A 0.25 s release is applied over the whole mix, then the chord is scaled to a peak of 0.8.
  applyEnvelope(chord, 0.002, 0, 1, 0.25);
  normalize(chord, 0.8);
  return chord;
}
