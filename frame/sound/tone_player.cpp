/*
 * Drives four playback voices on sources 8..11. Each VoiceRecord holds what to play (instrument,
 * note, tone frequency) and how its note looks on the staff. Set-up functions fill the records;
 * playVoice stops a started voice and prepares its source through prepareVoiceSource, which picks
 * a sample or synthesizes into the voice's tone buffer; startSnapshotVoice and startVoiceSources
 * then start the prepared sources. VoiceSample records what was prepared and VoicePlayingSample
 * what was started, and stopAllVoices stops only the started sources.
 */
#include "frame/sound/tone_player.h"

#include <cmath>

#include "frame/fatal_stop.h"
#include "frame/sound/sound_layer.h"
#include "frame/sound/voice_sequences.h"
#include "music/staff_positions.h"

// The voice numbers are set here, so the records name their voices before any set-up call.
VoiceRecord Voice1 {.VoiceNumber = 1}, Voice2 {.VoiceNumber = 2}, Voice3 {.VoiceNumber = 3}, Voice4 {.VoiceNumber = 4};
VoiceRecord VoiceSnapshot1 {}, VoiceSnapshot2 {}, VoiceSnapshot3 {}, VoiceSnapshot4 {};
std::array<int32_t, 5> VoiceSample {};
std::array<int32_t, 5> VoicePlayingSample {};
int32_t LastShownVoice = 0;
int32_t ShakeStep = 0;
int32_t ShakeOffsetX = 0;
int32_t ShakeOffsetY = 0;
double TwoToneFrequency1 = 0, TwoToneFrequency2 = 0;
int32_t TwoToneLength1 = 0, TwoToneLength2 = 0, TwoToneGap = 0;
double AltTwoToneFrequency1 = 0, AltTwoToneFrequency2 = 0;
int32_t AltTwoToneLength1 = 0, AltTwoToneLength2 = 0, AltTwoToneGap = 0;

namespace {

// Instrument samples cover C2..C6.
constexpr int32_t LowestSampleNote = 3;
constexpr int32_t HighestSampleNote = 51;

bool hasInstrumentSample(int32_t note) { return note >= LowestSampleNote && note <= HighestSampleNote; }

bool isVoiceNumber(int32_t v) { return v >= 1 && v <= 4; }

ALuint sourceOfVoice(int32_t v) { return SoundSources[static_cast<size_t>(7 + v)]; }

}  // namespace

VoiceRecord& voiceRecord(int32_t v) {
  switch (v) {
    case 1: return Voice1;
    case 2: return Voice2;
    case 3: return Voice3;
    // Any v other than 1..3 lands on Voice4, including 0 and out-of-range values.
    default: return Voice4;
  }
}

VoiceRecord& voiceSnapshot(int32_t k) {
  switch (k) {
    case 1: return VoiceSnapshot1;
    case 2: return VoiceSnapshot2;
    case 3: return VoiceSnapshot3;
    default: return VoiceSnapshot4;
  }
}

int32_t fluteSampleOfNote(int32_t note) {
  if (!hasInstrumentSample(note)) stopProgram(note, 18001);
  // Notes 3..51 give samples 1..49; note 36 gives 34.
  return note - 2;
}

int32_t sineSampleOfNote(int32_t note) {
  if (!hasInstrumentSample(note)) stopProgram(0, 18002);
  return note + 108;
}

int32_t maleSampleOfNote(bool flat, int32_t note) {
  if (!hasInstrumentSample(note)) stopProgram(0, 18003);
  // With the flat flag, the first of samples 258..277 whose note index equals the note is used; a
  // note none of them match falls through to note + 59.
  if (flat) {
    // The recordings under flat names sound the black keys C#2..A#5.
    for (int32_t sample = 258; sample <= 277; ++sample)
      if (sampleNoteIndex(sample) == note) return sample;
  }
  return note + 59;
}

bool voiceUsesFlatSpelling(const VoiceRecord& voice) { return voice.WrittenPosition > voice.StaffPosition; }

int32_t sourceXOfVoice(int32_t x) {
  // X = 428 gives 96 / 96 x 100 = 100, and the centre 332 gives 0; nearbyint rounds in the current
  // rounding mode, by default half to even.
  return static_cast<int32_t>(std::nearbyint(static_cast<double>(x - VoiceCentreX) / 96.0 * 100.0));
}

namespace {

// The fields every set-up writes.
void setUpVoiceOnNote(VoiceRecord& voice, int32_t v, int32_t note) {
  voice.VoiceNumber = v;
  voice.X = VoiceCentreX;
  voice.Note = note;
  voice.StaffPosition = staffPositionOf(note);
  voice.Volume = 100;
  voice.SourcePosition = {0.0f, 1.5f, 1.0f};
  // A frequency of 0 sends playVoice down the sample path.
  voice.ToneFrequency = 0.0;
}

}  // namespace

void setUpNoteVoice(int32_t note) {
  setUpVoiceOnNote(Voice1, 1, note);
  Voice1.Instrument = InstrumentFlute;
  Voice1.Shown = true;
  VoiceSnapshot1 = Voice1;
}

void setUpChordVoices(int32_t note) {
  // Semitone steps of root, major third, fifth and minor seventh: note 20 gives voices on 20, 24,
  // 27 and 30.
  const int32_t intervals[4] = {0, 4, 7, 10};
  for (int32_t v = 1; v <= 4; ++v) {
    VoiceRecord& voice = voiceRecord(v);
    setUpVoiceOnNote(voice, v, note + intervals[v - 1]);
    voice.Shown = false;
  }
}

namespace {

enum class VoiceSound { Sample, Tone, TwoTones, AltTwoTones };

// Chooses what voice v's source will hold, records it in VoiceSample, stops the source, fills the
// tone buffer for a synthesized sound and places the source. Any instrument other than the four
// leaves everything as it was.
void prepareVoiceSource(int32_t v, int32_t depthKind, VoiceSound sound) {
  VoiceRecord& voice = voiceRecord(v);
  const int32_t instrument = voice.Instrument;
  if (instrument != InstrumentSilent && instrument != InstrumentFlute && instrument != InstrumentSine &&
      instrument != InstrumentMaleVoice)
    return;
  const ALuint source = sourceOfVoice(v);
  const ALuint toneBuffer = ToneBuffers[static_cast<size_t>(v - 1)];
  int32_t sample = SilentSample;
  // A silent voice keeps SilentSample even on the tone paths, so it never synthesizes and plays
  // the silent buffer.
  if (instrument != InstrumentSilent) {
    if (sound == VoiceSound::Sample) {
      // The note comes from the staff position, not from Note, so a position changed after set-up
      // changes the sample.
      const int32_t note = semitoneOfStaffPosition(voice.StaffPosition);
      if (instrument == InstrumentFlute)
        sample = fluteSampleOfNote(note);
      else if (instrument == InstrumentSine)
        sample = sineSampleOfNote(note);
      else
        sample = maleSampleOfNote(voiceUsesFlatSpelling(voice), note);
    } else {
      // Marks 376..379 keep the synthesized case apart from every sample number.
      sample = SynthesizedToneMark + v;
    }
  }
  VoiceSample[static_cast<size_t>(v)] = sample;
  stopSource(source);
  ALuint buffer = toneBuffer;
  if (sample == SynthesizedToneMark + v) {
    if (sound == VoiceSound::Tone)
      synthesizeTone(source, voice.ToneLength, toneBuffer, voice.ToneFrequency);
    else if (sound == VoiceSound::TwoTones)
      synthesizeTwoTones(source, TwoToneLength1, TwoToneLength2, TwoToneFrequency1, TwoToneFrequency2, TwoToneGap,
                         toneBuffer);
    else
      synthesizeTwoTones(source, AltTwoToneLength1, AltTwoToneLength2, AltTwoToneFrequency1, AltTwoToneFrequency2,
                         AltTwoToneGap, toneBuffer);
  } else {
    buffer = SoundBuffers[static_cast<size_t>(sample)];
  }
  // Volume becomes the gain percent, and the voice's own position array is passed, so the record
  // keeps the new x and depth.
  setUpSourceAt(source, buffer, voice.Volume, sourceXOfVoice(voice.X), depthKind, voice.SourcePosition);
}

}  // namespace

void playVoiceSample(int32_t v, int32_t depthKind) { prepareVoiceSource(v, depthKind, VoiceSound::Sample); }
void playVoiceTone(int32_t v, int32_t depthKind) { prepareVoiceSource(v, depthKind, VoiceSound::Tone); }
void playVoiceTwoTones(int32_t v, int32_t depthKind) { prepareVoiceSource(v, depthKind, VoiceSound::TwoTones); }
void playVoiceTwoTonesAlt(int32_t v, int32_t depthKind) { prepareVoiceSource(v, depthKind, VoiceSound::AltTwoTones); }

void playVoice(int32_t v, int32_t depthKind) {
  if (!isVoiceNumber(v)) return;
  // A voice that was already started is stopped and its started mark cleared before it is prepared
  // again.
  if (VoicePlayingSample[static_cast<size_t>(v)] != 0) {
    stopSource(sourceOfVoice(v));
    VoicePlayingSample[static_cast<size_t>(v)] = 0;
  }
  VoiceRecord& voice = voiceRecord(v);
  voice.Armed = true;
  // Exactly -8 picks the main two-tone pattern; every other negative value picks the alternate
  // one.
  if (voice.ToneFrequency == 0.0)
    playVoiceSample(v, depthKind);
  else if (voice.ToneFrequency > 0.0)
    playVoiceTone(v, depthKind);
  else if (voice.ToneFrequency == TwoTonePattern)
    playVoiceTwoTones(v, depthKind);
  else
    playVoiceTwoTonesAlt(v, depthKind);
}

void startVoiceSources(const std::array<bool, 4>& voices) {
  // All started marks are set first and the play calls follow in a second pass, so the starts come
  // back to back.
  for (int32_t v = 1; v <= 4; ++v)
    if (voices[static_cast<size_t>(v - 1)])
      VoicePlayingSample[static_cast<size_t>(v)] = VoiceSample[static_cast<size_t>(v)];
  for (int32_t v = 1; v <= 4; ++v)
    if (voices[static_cast<size_t>(v - 1)]) playSource(sourceOfVoice(v));
}

void startSnapshotVoice(int32_t count) {
  if (count < 1 || count > 4) return;
  std::array<bool, 4> marked {};
  // The marks are booleans, so a voice named by several snapshots starts once; voices that are not
  // Armed are skipped.
  for (int32_t k = 1; k <= count; ++k) {
    const int32_t v = voiceSnapshot(k).VoiceNumber;
    if (isVoiceNumber(v) && voiceRecord(v).Armed) marked[static_cast<size_t>(v - 1)] = true;
  }
  startVoiceSources(marked);
}

void stopAllVoices() {
  for (int32_t v = 1; v <= 4; ++v) {
    // Only started sources are stopped; a source that was prepared but not started stays as it is.
    if (VoicePlayingSample[static_cast<size_t>(v)] != 0) {
      stopSource(sourceOfVoice(v));
      VoicePlayingSample[static_cast<size_t>(v)] = 0;
    }
  }
  stopShakingVoices();
  ShakeStep = 0;
  SequenceCommand = 0;
  SequenceDelay = 0;
  for (int32_t v = 1; v <= 4; ++v) voiceRecord(v).Armed = false;
}

void shakeVoice(int32_t v) {
  if (isVoiceNumber(v)) voiceRecord(v).Shaking = 1;
}

void shakeAllVoices() {
  for (int32_t v = 1; v <= 4; ++v) voiceRecord(v).Shaking = 1;
}

void stopShakingVoices() {
  for (int32_t v = 1; v <= 4; ++v) voiceRecord(v).Shaking = 0;
}

void nextShakeOffset(int32_t& step) {
  constexpr int32_t offsets[10][2] = {{0, 0},  {1, 0},   {1, 1},  {0, 1},  {-1, 1},
                                      {-1, 0}, {-1, -1}, {0, -1}, {1, -1}, {1, 0}};
  // The offsets walk a ring around the origin, so step 2 gives (1, 1); a step outside 0..9 leaves
  // the offsets unchanged and is only incremented.
  if (step >= 0 && step <= 9) {
    ShakeOffsetX = offsets[step][0];
    ShakeOffsetY = offsets[step][1];
  }
  step = step == 9 ? 0 : step + 1;
}

void findLastShownVoice() {
  LastShownVoice = 0;
  // Scanning from 4 down finds the highest shown snapshot; if none is shown, the value stays 0.
  for (int32_t v = 4; v >= 1; --v) {
    if (voiceSnapshot(v).Shown) {
      LastShownVoice = v;
      return;
    }
  }
}
