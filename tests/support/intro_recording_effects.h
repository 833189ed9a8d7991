#pragma once
// The introduction's recording effects and a headless harness over them: the introduction runs
// frame by frame without a window, sound or timer, and every effect is recorded (what was drawn,
// started, stopped, loaded and freed, with the frame's state and tick), so that tests compare exact
// ticks, events and drawing arguments. Textures and buffers are counted as the real ones would be:
// names are issued and deleted, and the live ones can be counted at any time.

#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "frame/globals.h"
#include "intro/introduction_effects.h"
#include "intro/introduction_screen.h"

namespace introharness {

enum class Effect {
  Draw,
  ShowFrame,
  RestartGrid,
  HoldClock,
  StopSource,
  StopSourceChecked,
  StopAndDetach,
  PlayClip,
  StartMusic,
  GenerateBuffers,
  LoadClip,
  DeleteBuffers,
  OpenArchive,
  ReadPicture,
  CloseArchive,
  DeleteTexture,
  ChordVoices,
  TonePlayerStep,
  StopCapture,
  WidgetState,
  DemoSound,
};

struct Record {
  Effect effect = Effect::Draw;
  int32_t state = 0;  // lessonprogress when the effect happened
  int32_t tick = 0;   // NarrationTick when it happened
  int32_t a = 0;      // the effect's numbers: source, clip, picture width, ...
  int32_t b = 0;
  std::string text;           // archive name, progress name of a shown frame
  intro::DrawCall call {};    // a drawing
  intro::DemoEvent sound {};  // a sound of the demonstration
};

class RecordingEffects final : public intro::IntroEffects {
 public:
  std::vector<Record> records;
  std::set<uint32_t> liveTextures;
  uint32_t nextTexture = 1;
  int32_t liveBuffers = 0;
  bool archiveOpen = false;
  std::string openArchiveName;
  // The work clock stands still unless a test gives pictures and clips a cost: then that many
  // milliseconds pass with every picture read and every clip loaded.
  uint32_t workClock = 0;
  uint32_t pictureMs = 0;
  uint32_t clipMs = 0;
  // Sees every scene's list as it is drawn (its textures are the ones loaded at that moment).
  std::function<void(const intro::DrawCall&, const GridDrawList&)> onList;

  void clear() { records.clear(); }

  void clearFrame() override {}
  void texturingOff() override {}
  void draw(const intro::DrawCall& call) override {
    Record record = make(Effect::Draw);
    record.call = call;
    records.push_back(record);
  }
  // A scene's list: recorded as its call, with the stop the list ends in (0: none) as `a`.
  void drawList(const intro::DrawCall& call, const GridDrawList& list) override {
    Record record = make(Effect::Draw, list.stopNumber());
    record.call = call;
    records.push_back(record);
    if (onList) onList(call, list);
  }
  void playDemoSound(const intro::DemoEvent& event) override {
    Record record = make(Effect::DemoSound, static_cast<int32_t>(event.kind), event.number);
    record.sound = event;
    records.push_back(record);
  }
  void showFrame() override { records.push_back(make(Effect::ShowFrame, 0, 0, ProgressName)); }
  void restartFrameGrid() override { records.push_back(make(Effect::RestartGrid)); }
  void holdFrameClock() override { records.push_back(make(Effect::HoldClock)); }
  uint32_t workClockMs() override { return workClock; }
  void stopSource(int32_t source) override { records.push_back(make(Effect::StopSource, source)); }
  void stopSourceChecked(int32_t source, int32_t stop) override {
    records.push_back(make(Effect::StopSourceChecked, source, stop));
  }
  void stopAndDetachSource(int32_t source, int32_t stopStop, int32_t) override {
    records.push_back(make(Effect::StopAndDetach, source, stopStop));
  }
  void playClip(int32_t source, int32_t clip) override { records.push_back(make(Effect::PlayClip, source, clip)); }
  void startPreparationMusic() override { records.push_back(make(Effect::StartMusic)); }
  void generateNarrationBuffers() override {
    liveBuffers += 290;
    records.push_back(make(Effect::GenerateBuffers));
  }
  void loadNarrationClip(int32_t clip) override {
    workClock += clipMs;
    records.push_back(make(Effect::LoadClip, clip));
  }
  void deleteNarrationBuffers() override {
    liveBuffers -= 290;
    records.push_back(make(Effect::DeleteBuffers));
  }
  void openArchive(std::string_view name) override {
    archiveOpen = true;
    openArchiveName = name;
    records.push_back(make(Effect::OpenArchive, 0, 0, std::string(name)));
  }
  uint32_t readPicture(int32_t width, int32_t height) override {
    workClock += pictureMs;
    records.push_back(make(Effect::ReadPicture, width, height, openArchiveName));
    liveTextures.insert(nextTexture);
    return nextTexture++;
  }
  void closeArchive() override {
    archiveOpen = false;
    records.push_back(make(Effect::CloseArchive, 0, 0, openArchiveName));
  }
  void deleteTexture(uint32_t texture) override {
    liveTextures.erase(texture);
    records.push_back(make(Effect::DeleteTexture, static_cast<int32_t>(texture)));
  }
  void setUpChordVoices(int32_t note) override { records.push_back(make(Effect::ChordVoices, note)); }
  void stepTonePlayer() override { records.push_back(make(Effect::TonePlayerStep)); }
  void stopCapture() override { records.push_back(make(Effect::StopCapture)); }
  void setWidgetState(Widget& widget, int32_t state) override {
    widget.State = state;
    records.push_back(make(Effect::WidgetState, state));
  }
  void setWidgetFlag(Widget& widget, int32_t flag) override { widget.Flag = flag; }
  void setWidgetCaption(Widget& widget, std::string_view caption) override { widget.Caption = caption; }

  // The records of one kind, in order.
  std::vector<Record> of(Effect effect) const {
    std::vector<Record> found;
    for (const Record& record : records)
      if (record.effect == effect) found.push_back(record);
    return found;
  }

 private:
  static Record make(Effect effect, int32_t a = 0, int32_t b = 0, std::string text = {}) {
    Record record;
    record.effect = effect;
    record.state = intro::lessonprogress;
    record.tick = intro::NarrationTick;
    record.a = a;
    record.b = b;
    record.text = std::move(text);
    return record;
  }
};

// The harness: the recording effects put in, the screen set up once, the introduction entered as
// the lesson loading screen enters it.
class IntroHarness {
 public:
  RecordingEffects effects;

  IntroHarness();
  ~IntroHarness();
  IntroHarness(const IntroHarness&) = delete;
  IntroHarness& operator=(const IntroHarness&) = delete;

  // Enters screen 8 in its entry state.
  void enter();
  // One frame of the frame timer: the display callback draws screen 8 (nothing when another screen
  // is current). NextDelay stands at 46 ms, as on the frame grid.
  void frame();
  // Frames until the condition holds (checked before each frame); false after maxFrames.
  template <typename Condition>
  bool runUntil(Condition condition, int32_t maxFrames = 100000) {
    for (int32_t i = 0; i < maxFrames; ++i) {
      if (condition()) return true;
      frame();
    }
    return condition();
  }
  // Runs the preparation and the waiting state: the next frame draws Welcome tick 0.
  void prepare();
  // A left click (press and release) on a widget through the screen's mouse handler.
  void click(const Widget& widget);
};

}  // namespace introharness
