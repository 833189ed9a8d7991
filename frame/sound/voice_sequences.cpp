/*
 * Runs a frame-counted state machine over the tone player's voices. The two start functions set
 * SequenceCommand and reset SequenceDelay to 0. Each frame, stepVoiceSequence runs the current
 * command once its delay reaches 0, and then counts the delay down. Every command acts on the
 * voices and then calls continueWith to set the next delay and command. The timed commands read
 * their waits from SequenceStepDelays and stop after SequenceStepCount sounds.
 */
#include "frame/sound/voice_sequences.h"

#include "frame/fatal_stop.h"
#include "frame/sound/tone_player.h"

int32_t SequenceCommand = 0;
int32_t SequenceDelay = 0;
int32_t SequenceParameter = 0;
std::array<int32_t, 9> SequenceStepDelays {};
int32_t SequenceStepCount = 0;
int32_t SequenceHoldTime = 0;
bool ShakeOnPlay = true;

// With the delay at 0, the next stepVoiceSequence runs the command at once. The parameter is read
// only by command 19.
void startVoiceSequence(int32_t command, int32_t parameter) {
  SequenceCommand = command;
  SequenceParameter = parameter;
  SequenceDelay = 0;
}

// The delays are copied, so the caller's array may change afterwards without affecting the
// sequence.
void startVoiceSequenceWithDelays(int32_t command, const std::array<int32_t, 9>& delays, int32_t count) {
  SequenceCommand = command;
  SequenceStepDelays = delays;
  SequenceStepCount = count;
  SequenceDelay = 0;
}

namespace {

// D1..D9.
int32_t stepDelay(int32_t d) { return SequenceStepDelays[static_cast<size_t>(d - 1)]; }

// A delay of 0 skips the countdown, so the next command runs in the following frame.
void continueWith(int32_t delay, int32_t command) {
  SequenceDelay = delay;
  SequenceCommand = command;
}

void prepareShaking(int32_t v, int32_t depthKind) {
  playVoice(v, depthKind);
  if (ShakeOnPlay) shakeVoice(v);
}

// Stop, then prepare the voice named by snapshot k (only when Shown, unless `regardless`) and start
// it as if snapshot k were snapshot 1.
void soundSnapshot(int32_t k, bool regardless) {
  stopAllVoices();
  const VoiceRecord& snapshot = voiceSnapshot(k);
  if (regardless || snapshot.Shown) prepareShaking(snapshot.VoiceNumber, 1);
  const int32_t v = snapshot.VoiceNumber;
  // Only voices 1..4 that are Armed are started, one at a time, by setting a single flag in the
  // array.
  if (v >= 1 && v <= 4 && voiceRecord(v).Armed) {
    std::array<bool, 4> voices {};
    voices[static_cast<size_t>(v - 1)] = true;
    startVoiceSources(voices);
  }
}

// Stop, prepare the voices of the Shown snapshots at depth kind n (their number), start the first
// n snapshots.
void soundChord() {
  // The Shown snapshots are counted before anything starts, because the count is both the depth
  // kind and how many snapshot voices are started. With three Shown snapshots, each is prepared at
  // kind 3 and startSnapshotVoice(3) runs.
  int32_t shown = 0;
  for (int32_t k = 1; k <= 4; ++k)
    if (voiceSnapshot(k).Shown) ++shown;
  stopAllVoices();
  for (int32_t k = 1; k <= 4; ++k)
    if (voiceSnapshot(k).Shown) prepareShaking(voiceSnapshot(k).VoiceNumber, shown);
  startSnapshotVoice(shown);
}

// Commands 12, 15, 16, 17: snapshot k for 40 frames, then the next snapshot, or 18 after the last
// shown one.
void soundSnapshotInTurn(int32_t k, int32_t next) {
  soundSnapshot(k, false);
  // Reaching LastShownVoice goes to 18, which stops the voices, instead of moving on to the next
  // snapshot.
  continueWith(40, LastShownVoice == k ? 18 : next);
}

// Commands 21, 23, 25, 27: sound snapshot k for D(2k) frames, then `next` (its silence).
void soundTimedSnapshot(int32_t k, int32_t next) {
  soundSnapshot(k, false);
  continueWith(stepDelay(2 * k), next);
}

// Commands 22, 24, 26, 28: stop, then the silence D(2k + 1); done after the count-th sound.
void silenceAfterSnapshot(int32_t k, int32_t next) {
  stopAllVoices();
  // With a count of 2 the steps run 20 (wait D1), 21 (sound D2), 22 (silence D3), 23 (sound D4),
  // then 24 (silence D5), and then 1.
  continueWith(stepDelay(2 * k + 1), SequenceStepCount == k ? 1 : next);
}

void runCommand() {
  switch (SequenceCommand) {
    case 1:
    case 18:
      stopAllVoices();
      continueWith(0, 0);
      break;
    case 2: continueWith(20, 6); break;
    case 3: continueWith(20, 8); break;
    case 4: continueWith(20, 9); break;
    case 5: continueWith(20, 10); break;
    case 6:
    case 7: {
      const int32_t hold = SequenceCommand == 6 ? 40 : SequenceHoldTime;
      stopAllVoices();
      prepareShaking(1, 1);
      startVoiceSources({true, false, false, false});
      continueWith(hold, 1);
      break;
    }
    case 8:
    case 9:
    case 10:
      soundSnapshot(SequenceCommand - 6, true);
      continueWith(40, 1);
      break;
    case 11:
      soundChord();
      continueWith(80, 1);
      break;
    case 12: soundSnapshotInTurn(1, 15); break;
    case 13: continueWith(20, 11); break;
    case 14: continueWith(20, 12); break;
    case 15: soundSnapshotInTurn(2, 16); break;
    case 16: soundSnapshotInTurn(3, 17); break;
    case 17: soundSnapshotInTurn(4, 0); break;
    case 19: continueWith(SequenceParameter, 1); break;
    // A count of 0 skips every sound and goes straight to the stop after D1.
    case 20: continueWith(stepDelay(1), SequenceStepCount == 0 ? 1 : 21); break;
    case 21: soundTimedSnapshot(1, 22); break;
    case 22: silenceAfterSnapshot(1, 23); break;
    case 23: soundTimedSnapshot(2, 24); break;
    case 24: silenceAfterSnapshot(2, 25); break;
    case 25: soundTimedSnapshot(3, 26); break;
    case 26: silenceAfterSnapshot(3, 27); break;
    case 27: soundTimedSnapshot(4, 28); break;
    case 28: silenceAfterSnapshot(4, 27); break;
    case 29: continueWith(stepDelay(1), SequenceStepCount == 0 ? 1 : 30); break;
    case 30:
      soundChord();
      continueWith(stepDelay(2), 1);
      break;
    case 31:
      stopAllVoices();
      for (int32_t k = 1; k <= 2; ++k)
        if (voiceSnapshot(k).Shown) prepareShaking(voiceSnapshot(k).VoiceNumber, 2);
      startSnapshotVoice(2);
      continueWith(stepDelay(2), 32);
      break;
    case 32:
      stopAllVoices();
      // A count of 1 ends after the first pair.
      continueWith(stepDelay(3), SequenceStepCount == 1 ? 1 : 33);
      break;
    case 33:
      stopAllVoices();
      prepareShaking(3, 2);
      prepareShaking(4, 2);
      startVoiceSources({false, false, true, true});
      continueWith(stepDelay(4), 34);
      break;
    case 34:
      stopAllVoices();
      continueWith(stepDelay(5), 1);
      break;
    case 35: stopProgram(0, 18004);
    default: break;  // 0 is idle; unknown commands hold the sequence where it is
  }
}

}  // namespace

// The command runs before the countdown, so a delay d set in frame t is cut to d - 1 in that same
// frame, and the next command runs in frame t + d. Delays 0 and 1 both run the next command in the
// next frame. Once the command is 0, nothing counts down.
void stepVoiceSequence() {
  if (SequenceDelay == 0) runCommand();
  if (SequenceCommand != 0 && SequenceDelay > 0) --SequenceDelay;
}
