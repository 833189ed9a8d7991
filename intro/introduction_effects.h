#pragma once
// Every effect of the introduction on the world outside its own variables goes through one
// interface: the window (drawing, showing a frame, the frame clock), the sound sources and
// buffers, the picture archives and textures, the tone player and the mock-up widgets. The program
// uses the real implementation (intro/device_effects.cpp: GL, OpenAL, the archive reader); the
// tests put in a recording one, so that the whole introduction runs headless, frame by frame, in
// seconds, and its ticks, events and drawing arguments can be compared exactly.
//
// The routines that fail fatally in the real implementation name their stop numbers here; a
// recording implementation never stops.

#include <array>
#include <cstdint>
#include <string_view>

#include "frame/toolkit/widget.h"
#include "grid/grid_draw_list.h"
#include "intro/demo_events.h"
#include "intro/script_steps.h"

namespace intro {

// A drawing with its values evaluated for the frame.
struct DrawCall {
  DrawKind kind = DrawKind::Text;
  std::array<int32_t, DrawValueCount> values {};
  std::array<std::string_view, 3> texts {};
};

class IntroEffects {
 public:
  virtual ~IntroEffects() = default;

  // ---- Window and frame clock ----
  virtual void clearFrame() = 0;  // clear the colour buffer, depth test "less"
  virtual void texturingOff() = 0;
  virtual void draw(const DrawCall& call) = 0;
  // A scene computed as a drawing list (the mascot, bubbles, boxes and demonstration panels): the
  // call it was made for and the finished list, drawn on the demonstration's grid.
  virtual void drawList(const DrawCall& call, const GridDrawList& list) = 0;
  virtual void showFrame() = 0;         // flush and swap (the tests' frame read-back hook runs here)
  virtual void restartFrameGrid() = 0;  // FrameCounter := 0, FrameClockStart := the elapsed time
  virtual void holdFrameClock() = 0;    // FrameClockStart := -20000: the next frames run back to back
  // Milliseconds of a monotonic clock, by which the preparation measures the work of its frames. The
  // default clock stands still: every loading step then runs whole in its one frame.
  virtual uint32_t workClockMs() { return 0; }

  // ---- Sound ----
  virtual void stopSource(int32_t source) = 0;  // no error check
  // Stops the source; an OpenAL error afterwards is the stop number.
  virtual void stopSourceChecked(int32_t source, int32_t stopNumber) = 0;
  // Stops the source and detaches its buffer, each followed by an error check with its own stop.
  virtual void stopAndDetachSource(int32_t source, int32_t stopStop, int32_t detachStop) = 0;
  virtual void playClip(int32_t source, int32_t clip) = 0;  // narration buffer `clip` at gain 1
  // The preparation music: decode "HeIsAJollyGoodFellow.ogg" into SoundBuffers[254] (failure 7046)
  // and play it on source 4 from the start.
  virtual void startPreparationMusic() = 0;
  virtual void generateNarrationBuffers() = 0;       // 290 buffers (7047)
  virtual void loadNarrationClip(int32_t clip) = 0;  // Ogg Vorbis clip 1..287 (7048), WAV clip 288 (7049)
  virtual void deleteNarrationBuffers() = 0;         // the 290 buffers (7004)

  // ---- Pictures ----
  virtual void openArchive(std::string_view archiveName) = 0;       // in the pictures folder
  virtual uint32_t readPicture(int32_t width, int32_t height) = 0;  // the next picture as a texture
  virtual void closeArchive() = 0;
  virtual void deleteTexture(uint32_t texture) = 0;

  // ---- Tone player, capture and widgets ----
  virtual void setUpChordVoices(int32_t note) = 0;
  virtual void stepTonePlayer() = 0;  // the shake offset and the voice sequence of the frame
  // A sound of the demonstration on the tone player: a tone event of intro/demo_events.h.
  virtual void playDemoSound(const DemoEvent& event) = 0;
  virtual void stopCapture() = 0;
  virtual void setWidgetState(Widget& widget, int32_t state) = 0;
  virtual void setWidgetFlag(Widget& widget, int32_t flag) = 0;
  virtual void setWidgetCaption(Widget& widget, std::string_view caption) = 0;
};

// The effects the introduction uses now: the real ones unless a test put in others.
IntroEffects& introEffects();
// Puts in other effects (null: the real ones again).
void useIntroEffects(IntroEffects* effects);

// The narration source and the preparation music's source.
inline constexpr int32_t NarrationSource = 1;
inline constexpr int32_t MusicSource = 4;

}  // namespace intro
