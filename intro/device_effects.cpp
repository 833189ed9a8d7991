// The introduction's real effects: the window through GL and the toolkit, sound through OpenAL and
// the sound layer, pictures through the archive reader.

#include <AL/al.h>
#include <GL/gl.h>
#include <filesystem>

#include "frame/capture_device.h"
#include "frame/fatal_stop.h"
#include "frame/globals.h"
#include "frame/sound/sound_layer.h"
#include "frame/sound/tone_player.h"
#include "frame/sound/voice_sequences.h"
#include "frame/toolkit/picture_archive.h"
#include "frame/toolkit/screen_pattern.h"
#include "frame/trace.h"
#include "intro/demo_state.h"
#include "intro/introduction_effects.h"
#include "intro/introduction_state.h"
#include "intro/narration_clips.h"
#include "intro/narration_plan.h"
#include "intro/scene_drawing.h"
#include "platform/clock.h"

namespace intro {

namespace {

// The sample entry that receives the preparation music.
constexpr int32_t MusicBuffer = 254;

// Forwards each introduction effect to the program's GL, OpenAL, sound-layer, picture-archive and
// widget routines. Source and clip numbers are used directly as indices into SoundSources and
// NarrationBuffers, with no range check.
class DeviceEffects final : public IntroEffects {
 public:
  void clearFrame() override { beginScreenDrawing(); }
  void texturingOff() override { glDisable(GL_TEXTURE_2D); }
  void draw(const DrawCall& call) override { drawSceneCall(call); }
  void drawList(const DrawCall&, const GridDrawList& list) override { drawGridList(introductionGridOwner(), list); }
  void showFrame() override { showScreenFrame(); }
  void restartFrameGrid() override { ::restartFrameGrid(); }
  // Putting the frame grid's start 20 seconds in the past makes each following frame already due,
  // so the frames are drawn without waiting.
  void holdFrameClock() override { FrameClockStart = -20000; }
  uint32_t workClockMs() override { return platform::tickCountMs(); }

  // Goes through the sound layer's stop and does no OpenAL error check afterwards.
  void stopSource(int32_t source) override { ::stopSource(SoundSources[static_cast<size_t>(source)]); }

  void stopSourceChecked(int32_t source, int32_t stopNumber) override {
    alSourceStop(SoundSources[static_cast<size_t>(source)]);
    stopOnAlError(stopNumber);
  }

  // The source is stopped before its buffer is detached, since OpenAL refuses a buffer change on a
  // playing source. Setting AL_BUFFER to 0 leaves the source with no buffer.
  void stopAndDetachSource(int32_t source, int32_t stopStop, int32_t detachStop) override {
    stopSourceChecked(source, stopStop);
    alSourcei(SoundSources[static_cast<size_t>(source)], AL_BUFFER, 0);
    stopOnAlError(detachStop);
  }

  void playClip(int32_t source, int32_t clip) override {
    playSample(SoundSources[static_cast<size_t>(source)], NarrationBuffers[static_cast<size_t>(clip)]);
    // The test build reports when the frame that starts a clip was drawn and when the frame grid
    // had it due, so that end-to-end runs can tell whether the narration keeps its time.
    if (TraceEnabled) {
      // The start of the frame counted last on the grid. For example, a start of 1000,
      // FrameCounter 3 and FrameMs 20 give a due time of 1040 to compare with DrawTime.
      const double due = FrameClockStart + (FrameCounter - 1) * FrameMs;
      traceLine("clip", "%d tick %d drawn %d due %.0f", clip, NarrationTick, DrawTime, due);
    }
  }

  // The music is decoded again on each call into the fixed MusicBuffer entry. The source is reset
  // onto that buffer so that playback begins at the start.
  void startPreparationMusic() override {
    const std::string path = SoundsFolder + "HeIsAJollyGoodFellow.ogg";
    if (!loadOggFile(path, SoundBuffers[MusicBuffer])) stopProgramForFile(0, 7046, path);
    const ALuint source = SoundSources[MusicSource];
    resetSourceWithBuffer(source, SoundBuffers[MusicBuffer]);
    alSourcePlay(source);
  }

  void generateNarrationBuffers() override {
    generateSoundBuffers(NarrationBufferCount, NarrationBuffers.data());
    stopOnAlError(7047);
  }

  void loadNarrationClip(int32_t clip) override {
    const std::string& path = NarrationSoundNames[static_cast<size_t>(clip)];
    const ALuint buffer = NarrationBuffers[static_cast<size_t>(clip)];
    // The hum clip is a WAV file and all other clips are Ogg. Passing an error_code lets
    // is_regular_file report a missing or unreachable file without throwing. Both checks end in
    // stop 7049 with the path.
    if (clip == HumClip) {
      std::error_code error;
      if (!std::filesystem::is_regular_file(path, error)) stopProgramForFile(0, 7049, path);
      if (!loadWaveFile(path, buffer)) stopProgramForFile(0, 7049, path);
      return;
    }
    // A missing or undecodable clip is this module's stop, named with its path.
    ALenum format = 0;
    // Decoding writes into the shared DecodeBuffer, at most DecodeBufferBytes long. It returns
    // nonzero on failure; on success it sets the format, sample rate and decoded byte count that
    // alBufferData needs.
    ALsizei rate = 0;
    int32_t bytes = 0;
    if (decodeOggSound(path.c_str(), DecodeBuffer.data(), DecodeBufferBytes, format, rate, bytes) != 0)
      stopProgramForFile(0, 7048, path);
    // Clears any earlier pending OpenAL error, so the check below sees only the error from
    // alBufferData.
    alGetError();
    alBufferData(buffer, format, DecodeBuffer.data(), bytes, rate);
    if (alGetError() != AL_NO_ERROR) stopProgramForFile(0, 7048, path);
  }

  void deleteNarrationBuffers() override {
    alDeleteBuffers(NarrationBufferCount, NarrationBuffers.data());
    stopOnAlError(7004);
    // Zeroing the names keeps the table from holding buffer names that have just been deleted.
    NarrationBuffers.fill(0);
  }

  void openArchive(std::string_view archiveName) override {
    openPictureArchive(PictureDataFolder + "images.prod/" + std::string(archiveName));
  }
  uint32_t readPicture(int32_t width, int32_t height) override { return readArchivePicture(width, height, 0); }
  void closeArchive() override { closePictureArchive(); }
  void deleteTexture(uint32_t texture) override {
    const GLuint name = texture;
    glDeleteTextures(1, &name);
  }

  void setUpChordVoices(int32_t note) override { ::setUpChordVoices(note); }
  void stepTonePlayer() override {
    nextShakeOffset(ShakeStep);
    stepVoiceSequence();
  }
  // PlayTone sets Voice1 up as a sine tone with the event's frequency and length, snapshots it,
  // and then starts it. RepeatTone starts the voice that is already set up. StartAnswerTime only
  // starts the sequence. StopAllVoices and every other kind return before anything is started, and
  // nothing sounds unless withSound is set.
  void playDemoSound(const DemoEvent& event) override {
    switch (event.kind) {
      case DemoEventKind::StopAllVoices: ::stopAllVoices(); return;
      case DemoEventKind::PlayTone:
        Voice1.Instrument = InstrumentSine;
        Voice1.ToneFrequency = event.frequency;
        Voice1.ToneLength = event.number;
        VoiceSnapshot1 = Voice1;
        findLastShownVoice();
        break;
      case DemoEventKind::RepeatTone: findLastShownVoice(); break;
      case DemoEventKind::StartAnswerTime: break;
      default: return;
    }
    if (event.withSound) {
      shakeAllVoices();
      startVoiceSequence(6, 0);
    }
  }
  void stopCapture() override { ::stopCapture(); }
  void setWidgetState(Widget& widget, int32_t state) override { widget.State = state; }
  void setWidgetFlag(Widget& widget, int32_t flag) override { widget.Flag = flag; }
  void setWidgetCaption(Widget& widget, std::string_view caption) override { widget.Caption = caption; }
};

// The real effects are a single static object, and ActiveEffects points to it until a test puts in
// others.
DeviceEffects RealEffects;
IntroEffects* ActiveEffects = &RealEffects;

}  // namespace

IntroEffects& introEffects() { return *ActiveEffects; }

// Passing null returns to the real effects, so ActiveEffects is never null.
void useIntroEffects(IntroEffects* effects) { ActiveEffects = effects != nullptr ? effects : &RealEffects; }

}  // namespace intro
