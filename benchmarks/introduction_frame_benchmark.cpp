// The cost of the introduction's frames: lecture part A (Welcome to UsingSinusWaves) played frame by
// frame with the real drawing into a GLUT window (run it under Xvfb, as the tests do) and the
// generated pictures, sound left out. Every frame is timed from the start of its drawing to the
// end of glFinish, on the wall clock and in processor time of the whole process (the software
// renderer's threads included); prints the rows with the dearest frames, the dearest single frames
// and the figures over all frames, to compare with the 46.44 ms that a frame may take. On a busy
// machine the wall clock has outliers that the processor time does not share.

#include <GL/freeglut.h>
#include <GL/gl.h>
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <map>
#include <time.h>
#include <vector>

#include "app/main_program.h"
#include "frame/globals.h"
#include "intro/chapter_table.h"
#include "intro/introduction_effects.h"
#include "intro/introduction_screen.h"
#include "intro/script_engine.h"

namespace {

// The real window and pictures, without sound.
class SilentEffects final : public intro::IntroEffects {
 public:
  explicit SilentEffects(intro::IntroEffects& real) : real_(real) {}

  void clearFrame() override { real_.clearFrame(); }
  void texturingOff() override { real_.texturingOff(); }
  void draw(const intro::DrawCall& call) override { real_.draw(call); }
  void drawList(const intro::DrawCall& call, const GridDrawList& list) override { real_.drawList(call, list); }
  void showFrame() override {
    real_.showFrame();
    glFinish();
  }
  void restartFrameGrid() override {}
  void holdFrameClock() override {}
  void stopSource(int32_t) override {}
  void stopSourceChecked(int32_t, int32_t) override {}
  void stopAndDetachSource(int32_t, int32_t, int32_t) override {}
  void playClip(int32_t, int32_t) override {}
  void startPreparationMusic() override {}
  void generateNarrationBuffers() override {}
  void loadNarrationClip(int32_t) override {}
  void deleteNarrationBuffers() override {}
  void openArchive(std::string_view name) override { real_.openArchive(name); }
  uint32_t readPicture(int32_t width, int32_t height) override { return real_.readPicture(width, height); }
  void closeArchive() override { real_.closeArchive(); }
  void deleteTexture(uint32_t texture) override { real_.deleteTexture(texture); }
  void setUpChordVoices(int32_t) override {}
  void playDemoSound(const intro::DemoEvent&) override {}
  void stepTonePlayer() override {}
  void stopCapture() override {}
  void setWidgetState(Widget& widget, int32_t state) override { real_.setWidgetState(widget, state); }
  void setWidgetFlag(Widget& widget, int32_t flag) override { real_.setWidgetFlag(widget, flag); }
  void setWidgetCaption(Widget& widget, std::string_view caption) override { real_.setWidgetCaption(widget, caption); }

 private:
  intro::IntroEffects& real_;
};

// Processor time of this process in ms.
double cpuMs() {
  timespec now {};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

struct FrameCost {
  int32_t state;
  int32_t tick;
  double wallMs;
  double cpuMs;
};

struct RowCost {
  int32_t state;
  int32_t first;
  int32_t last;
  std::vector<double> frameMs;  // processor time
};

double percentile(std::vector<double> values, double p) {
  std::sort(values.begin(), values.end());
  return values[static_cast<size_t>(p * static_cast<double>(values.size() - 1))];
}

}  // namespace

int main(int argc, char** argv) {
  PictureDataFolder = std::string(ZELVARO_BUILD_DIR) + "/media/data/";
  if (!std::filesystem::exists(PictureDataFolder + "images.prod/Images44")) {
    std::fprintf(stderr, "no generated pictures in %s: build the media first\n", PictureDataFolder.c_str());
    return 1;
  }
  glutInit(&argc, argv);
  glutInitDisplayMode(GLUT_DOUBLE | GLUT_RGBA | GLUT_DEPTH);
  glutInitWindowSize(1124, 765);
  glutCreateWindow("introduction frames");
  handleReshape(1124, 765);
  glClearColor(0.9f, 0.9f, 0.9f, 1.0f);
  std::printf("renderer: %s\n", reinterpret_cast<const char*>(glGetString(GL_RENDERER)));

  setUpIntroductionScreen();
  SilentEffects effects(intro::introEffects());
  intro::useIntroEffects(&effects);
  intro::enterIntroduction();
  CurrentScreen = ScreenIntroduction;
  while (intro::lessonprogress != intro::FirstChapterState) {
    NextDelay = 46;
    drawIntroductionScreen();
  }

  std::map<const intro::ScriptStep*, RowCost> rows;
  std::vector<FrameCost> frames;
  using Clock = std::chrono::steady_clock;
  while (intro::lessonprogress >= intro::FirstChapterState && intro::lessonprogress <= 15) {
    const int32_t state = intro::lessonprogress;
    const int32_t tick = intro::NarrationTick;
    const Clock::time_point start = Clock::now();
    const double cpuStart = cpuMs();
    drawIntroductionScreen();
    const double ms = cpuMs() - cpuStart;
    frames.push_back({state, tick, std::chrono::duration<double, std::milli>(Clock::now() - start).count(), ms});
    const intro::ScriptStep* row = intro::rowOfTick(intro::chapterOfState(state).steps(), tick);
    if (row == nullptr) continue;
    RowCost& cost = rows[row];
    cost.state = state;
    cost.first = row->first;
    cost.last = row->last;
    cost.frameMs.push_back(ms);
  }

  std::vector<RowCost> dearest;
  for (auto& [row, cost] : rows) dearest.push_back(cost);
  std::sort(dearest.begin(), dearest.end(),
            [](const RowCost& a, const RowCost& b) { return percentile(a.frameMs, 0.5) > percentile(b.frameMs, 0.5); });
  std::printf("the ten rows with the dearest frames (processor ms per frame: median, 95th percentile, largest):\n");
  for (size_t i = 0; i < std::min<size_t>(10, dearest.size()); ++i) {
    const RowCost& cost = dearest[i];
    std::printf("  state %2d ticks %5d..%5d  %6.2f  %6.2f  %6.2f\n", cost.state, cost.first, cost.last,
                percentile(cost.frameMs, 0.5), percentile(cost.frameMs, 0.95),
                *std::max_element(cost.frameMs.begin(), cost.frameMs.end()));
  }
  std::sort(frames.begin(), frames.end(), [](const FrameCost& a, const FrameCost& b) { return a.cpuMs > b.cpuMs; });
  std::printf("the five dearest frames (processor ms, wall ms):\n");
  for (size_t i = 0; i < std::min<size_t>(5, frames.size()); ++i)
    std::printf("  state %2d tick %5d  %6.2f  %6.2f\n", frames[i].state, frames[i].tick, frames[i].cpuMs,
                frames[i].wallMs);
  std::vector<double> wall, cpu;
  for (const FrameCost& frame : frames) {
    wall.push_back(frame.wallMs);
    cpu.push_back(frame.cpuMs);
  }
  std::printf("all %zu frames, processor ms: median %.2f, 99th percentile %.2f, largest %.2f\n", cpu.size(),
              percentile(cpu, 0.5), percentile(cpu, 0.99), percentile(cpu, 1.0));
  std::printf("all %zu frames, wall ms: median %.2f, 99th percentile %.2f, largest %.2f (a frame lasts 46.44 ms)\n",
              wall.size(), percentile(wall, 0.5), percentile(wall, 0.99), percentile(wall, 1.0));
  intro::useIntroEffects(nullptr);
  return 0;
}
