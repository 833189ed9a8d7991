#pragma once
// The four-voice tone player. Voice v (1..4) sounds on SoundSources[7 + v], either an instrument
// sample (flute, sine or male voice) or a sine tone synthesized at an exact frequency into
// ToneBuffers[v - 1]. A voice also carries what the staff needs to draw its note and the flags the
// voice sequences read.
//
// A voice's life: set up (setUpNoteVoice / setUpChordVoices, then the caller sets Instrument,
// ToneFrequency and ToneLength) -> prepared (playVoice: Armed, the source holds its buffer and
// position) -> started (startSnapshotVoice / startVoiceSources) -> stopped (stopAllVoices, or the
// next playVoice of the same voice).
//
// The Veskon Test and the introduction sound a tone of any frequency like this:
//   Voice1.Instrument = InstrumentSine; Voice1.ToneFrequency = f; Voice1.ToneLength = 2000;
//   VoiceSnapshot1 = Voice1; startVoiceSequence(6, 0);   then stepVoiceSequence() every frame.
//
// Stops: 18001 (hint: the note) / 18002 / 18003 an instrument sample asked for a note outside
// 3..51 (C2..C6); the sound operations' own stops.

#include <array>
#include <cstdint>

inline constexpr int32_t InstrumentSilent = 0;
inline constexpr int32_t InstrumentFlute = 1;
inline constexpr int32_t InstrumentSine = 2;
inline constexpr int32_t InstrumentMaleVoice = 7;

// X of a centred voice; every set-up writes it.
inline constexpr int32_t VoiceCentreX = 332;

// ToneFrequency of the two-tone pattern; any other negative value is the alternate pattern.
inline constexpr double TwoTonePattern = -8.0;

// The silent sample a silent voice holds, and the marks of a synthesized tone (375 + v).
inline constexpr int32_t SilentSample = 279;
inline constexpr int32_t SynthesizedToneMark = 375;

struct VoiceRecord {
  int32_t VoiceNumber = 0;                 // 1..4: which voice, and so which source
  int32_t X = 0;                           // horizontal position, 332 = centre
  int32_t Note = 0;                        // note index 0..74 (0 = A1, 3 = C2, 36 = A4)
  int32_t WrittenPosition = 0;             // staff position the note is written at
  int32_t StaffPosition = 0;               // staff position of Note (staffPositionOf)
  int32_t PointKind = 0;                   // colour 0..2 of the staff's pitch point
  int32_t Volume = 0;                      // percent: gain Volume / 100, brightness of the drawn note
  std::array<float, 3> SourcePosition {};  // x, y, z of the source; y stays 1.5
  int32_t Instrument = 0;                  // InstrumentSilent, ..Flute, ..Sine, ..MaleVoice
  bool Shown = false;                      // the sequences that play shown voices play it
  bool Armed = false;                      // prepared by playVoice, may be started
  double ToneFrequency = 0.0;              // 0 sample, > 0 synthesized tone of that many Hz, < 0 two tones
  int32_t ToneLength = 0;                  // ms of a synthesized tone
  int32_t Shaking = 0;                     // 1: the staff draws the note with the shake offset
};

extern VoiceRecord Voice1, Voice2, Voice3, Voice4;
// Whole copies of voice records; the sequences read a snapshot's VoiceNumber and Shown only.
extern VoiceRecord VoiceSnapshot1, VoiceSnapshot2, VoiceSnapshot3, VoiceSnapshot4;

// Voice v's record (1..4) and snapshot k (1..4).
VoiceRecord& voiceRecord(int32_t v);
VoiceRecord& voiceSnapshot(int32_t k);

// Indexed 1..4 (entry 0 unused). VoiceSample: the sample last prepared on the voice's source (279
// silent, 376..379 a synthesized tone). VoicePlayingSample: the sample started, 0 = not started.
extern std::array<int32_t, 5> VoiceSample;
extern std::array<int32_t, 5> VoicePlayingSample;

// The highest v whose snapshot v is Shown, 0 when none; set by findLastShownVoice.
extern int32_t LastShownVoice;

// The shake cycle: step 0..9 and the offset of the drawn note (-1, 0 or 1 each).
extern int32_t ShakeStep;
extern int32_t ShakeOffsetX;
extern int32_t ShakeOffsetY;

// Two-tone settings (start at 0).
extern double TwoToneFrequency1, TwoToneFrequency2;
extern int32_t TwoToneLength1, TwoToneLength2, TwoToneGap;
extern double AltTwoToneFrequency1, AltTwoToneFrequency2;
extern int32_t AltTwoToneLength1, AltTwoToneLength2, AltTwoToneGap;

// ---- Sample choice (pure) ----

// Flute note 3..51 -> sample m - 2 (1..49); otherwise stop 18001 with the note as hint.
int32_t fluteSampleOfNote(int32_t note);
// Sine note 3..51 -> sample m + 108 (111..159); otherwise stop 18002.
int32_t sineSampleOfNote(int32_t note);
// Male voice note 3..51 -> sample m + 59 (62..110); with the flat flag the black keys C#2..A#5 take
// the recordings under flat names, 258..277. Otherwise stop 18003.
int32_t maleSampleOfNote(bool flat, int32_t note);
// The male voice's flat flag: the note is written above its chromatic position.
bool voiceUsesFlatSpelling(const VoiceRecord& voice);

// The x argument of setUpSourceAt for a voice at X: (X - 332) / 96 x 100, rounded.
int32_t sourceXOfVoice(int32_t x);

// ---- Set-up ----

// Voice1 on the note: centred, full volume, flute, shown, sample; then VoiceSnapshot1 := Voice1.
void setUpNoteVoice(int32_t note);
// Voices 1..4 on the note and 4, 7, 10 semitones above it, centred, full volume, hidden, samples;
// instruments and snapshots are left as they are.
void setUpChordVoices(int32_t note);
// The starting state of the voices (which they also have before any call): ToneFrequency of all
// four voices 0, voice numbers 1..4.
// ---- Playing ----

// Prepares voice v's source without starting it (depth kind: 1 single voice, 2 a pair, n a chord
// of n voices). v outside 1..4 does nothing.
void playVoice(int32_t v, int32_t depthKind);
// The four ways playVoice prepares a source (by ToneFrequency: 0, > 0, -8, other negative).
void playVoiceSample(int32_t v, int32_t depthKind);
void playVoiceTone(int32_t v, int32_t depthKind);
void playVoiceTwoTones(int32_t v, int32_t depthKind);
void playVoiceTwoTonesAlt(int32_t v, int32_t depthKind);

// Starts the flagged voices (index 0..3 for voices 1..4), in voice order.
void startVoiceSources(const std::array<bool, 4>& voices);
// Starts, once each and in voice order, the Armed voices named by the first count snapshots.
void startSnapshotVoice(int32_t count);
// Stops every started voice, clears the shake marks, ShakeStep, the sequence command and delay,
// and Armed of all four voices.
void stopAllVoices();

// ---- Shaking ----

void shakeVoice(int32_t v);
void shakeAllVoices();
void stopShakingVoices();
// Sets ShakeOffsetX/Y for the step (0..9) and advances it, 9 wrapping to 0.
void nextShakeOffset(int32_t& step);

void findLastShownVoice();
