// Lecture part B drawn into a real window under Xvfb at chosen ticks, with the generated pictures:
// read-backs of what the scenes must show (the red band over the distance bar, the grid layout's
// lines, a highlighted cell), and a picture of one frame of every chapter for a person to look at
// (build folder "screenshots", intro_part_b_*.png).
//
// The introduction runs headless through the recording harness up to the tick; only the frame of
// the tick is drawn, by effects that draw and read pictures for real and keep the sound silent.

#include <GL/gl.h>
#include <filesystem>
#include <gtest/gtest.h>
#include <optional>
#include <string>

#include "frame/globals.h"
#include "frame/toolkit/picture_archive.h"
#include "frame/toolkit/screen_pattern.h"
#include "grid/grid_draw_list.h"
#include "intro/chapter_table.h"
#include "intro/demo_state.h"
#include "intro/introduction_effects.h"
#include "intro/scene_drawing.h"
#include "pixel_checks.h"
#include "support/gl_test_window.h"
#include "support/intro_recording_effects.h"

namespace {

// Real pictures always (the textures must be real when the frame is drawn), real drawing only
// while `drawing` is set, no sound.
class CameraEffects final : public intro::IntroEffects {
 public:
  bool drawing = false;

  void clearFrame() override {
    if (!drawing) return;
    glClear(GL_DEPTH_BUFFER_BIT);  // as the display callback does before every screen
    beginScreenDrawing();
  }
  void texturingOff() override {
    if (drawing) glDisable(GL_TEXTURE_2D);
  }
  void draw(const intro::DrawCall& call) override {
    if (drawing) intro::drawSceneCall(call);
  }
  void drawList(const intro::DrawCall&, const GridDrawList& list) override {
    if (drawing) drawGridList(intro::introductionGridOwner(), list);
  }
  void showFrame() override {
    if (drawing) glFinish();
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
  void openArchive(std::string_view archiveName) override {
    openPictureArchive(PictureDataFolder + "images.prod/" + std::string(archiveName));
  }
  uint32_t readPicture(int32_t width, int32_t height) override { return readArchivePicture(width, height, 0); }
  void closeArchive() override { closePictureArchive(); }
  void deleteTexture(uint32_t texture) override {
    const GLuint name = texture;
    glDeleteTextures(1, &name);
  }
  void setUpChordVoices(int32_t) override {}
  void stepTonePlayer() override {}
  void playDemoSound(const intro::DemoEvent&) override {}
  void stopCapture() override {}
  void setWidgetState(Widget& widget, int32_t state) override { widget.State = state; }
  void setWidgetFlag(Widget& widget, int32_t flag) override { widget.Flag = flag; }
  void setWidgetCaption(Widget& widget, std::string_view caption) override { widget.Caption = caption; }
};

class PartBScenes : public testing::Test {
 protected:
  static std::string mediaFolder() { return std::string(ZELVARO_BUILD_DIR) + "/media/data/"; }

  void SetUp() override {
    if (!openTestWindow()) GTEST_SKIP() << "no display";
    if (!std::filesystem::exists(mediaFolder() + "images.prod/Images54")) GTEST_SKIP() << "pictures not generated";
    PictureDataFolder = mediaFolder();
    harness_.emplace();
    intro::useIntroEffects(&camera_);
    harness_->enter();
    harness_->prepare();
  }

  void TearDown() override { harness_.reset(); }

  // Runs headless to the tick of the state (by ">>" to the state, then frame by frame) and draws
  // that tick's frame for real.
  Picture frameAt(int32_t state, int32_t tick) {
    while (intro::lessonprogress < state) {
      intro::IntroductionPendingAction = intro::ActionNextChapter;
      harness_->frame();
    }
    EXPECT_TRUE(harness_->runUntil([&] { return intro::NarrationTick == tick; }, 20000)) << tick;
    camera_.drawing = true;
    harness_->frame();
    camera_.drawing = false;
    return readBackBuffer();
  }

  static void save(const Picture& picture, const std::string& name) {
    const std::string folder = std::string(ZELVARO_BUILD_DIR) + "/screenshots";
    std::filesystem::create_directories(folder);
    EXPECT_TRUE(savePng(picture, folder + "/intro_part_b_" + name + ".png"));
  }

  static bool reddish(const std::array<int, 3>& p) { return p[0] > p[1] + 40 && p[0] > p[2] + 40; }

  CameraEffects camera_;
  std::optional<introharness::IntroHarness> harness_;
};

TEST_F(PartBScenes, TheRedBandCoversTheDistanceBarFromItsTick) {
  const Picture before = frameAt(17, 1905);
  const Picture band = frameAt(17, 1906);
  EXPECT_FALSE(reddish(before.at(300, 300)));
  EXPECT_TRUE(reddish(band.at(300, 300)));
  EXPECT_TRUE(reddish(band.at(1000, 340)));
  EXPECT_FALSE(reddish(band.at(300, 400))) << "only the bar";
  const Picture upper = frameAt(17, 2019);
  EXPECT_FALSE(reddish(upper.at(300, 300)));
  EXPECT_TRUE(reddish(upper.at(800, 300)));
}

TEST_F(PartBScenes, TheGridLayoutLinesLieOnTheColumnAndRowBorders) {
  const Picture picture = frameAt(23, 13814);
  save(picture, "grid_layout_lines");
  EXPECT_TRUE(reddish(picture.at(25 + 769 / 2, 300)));  // column border 5 at x 409.5
  EXPECT_TRUE(reddish(picture.at(600, 54 + 151)));      // row border 1 at y 205.25
  EXPECT_FALSE(reddish(picture.at(450, 300)));
}

// One frame of every chapter of part B, for a person to look at: each draws its scene over the
// window's grey and the mascot in it.
TEST_F(PartBScenes, OneFrameOfEveryChapter) {
  const struct {
    int32_t state;
    int32_t tick;
    const char* name;
  } moments[] {
      {16, 200, "16_first_difference"}, {17, 1290, "17_perfect_fifth"},    {17, 2500, "17_octaves_ignored"},
      {17, 3180, "17_path_down"},       {17, 3920, "17_logged_answer"},    {18, 4900, "18_count"},
      {18, 6500, "18_minus_38"},        {19, 7196, "19_ticked_easy_test"}, {19, 8500, "19_housing"},
      {20, 10200, "20_minor_thirds"},   {20, 10390, "20_up_and_down"},     {21, 12000, "21_equal_tempered"},
      {22, 13500, "22_day_selection"},  {23, 14300, "23_deviation"},       {23, 15130, "23_challenge"},
      {23, 15320, "23_accuracy"},       {23, 15580, "23_closing"},
  };
  for (const auto& m : moments) {
    SCOPED_TRACE(m.name);
    const Picture picture = frameAt(m.state, m.tick);
    EXPECT_GT(intropixels::drawnShare(picture, 0, 0, picture.width - 1, picture.height - 1), 0.05);
    EXPECT_TRUE(intropixels::anyPixelIn(picture, 0, 0, picture.width - 1, picture.height - 1, intropixels::orangeFur));
    save(picture, m.name);
  }
}

}  // namespace
