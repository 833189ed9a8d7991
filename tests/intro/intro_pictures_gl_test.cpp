// The introduction's mascot, bubbles and demonstration panels drawn into a real window under Xvfb:
// read-backs of what must be seen (an opaque mascot over the board whatever blending the panel
// before it left on, a translucent bubble with crisp text, the shaded octave bands), and pictures of
// every panel kind for a person to look at (build folder "screenshots").

#include <GL/gl.h>
#include <array>
#include <cmath>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "frame/globals.h"
#include "frame/toolkit/picture_loaders.h"
#include "frame/toolkit/popup_list.h"
#include "intro/demo_option_panels.h"
#include "intro/demo_score_boards.h"
#include "intro/demo_state.h"
#include "intro/demo_statistics_pages.h"
#include "intro/demo_test_screen.h"
#include "intro/introduction_pictures.h"
#include "intro/mascot_figures.h"
#include "intro/mascot_lip_sync.h"
#include "intro/speech_bubbles.h"
#include "lessons/lesson_choice_screen.h"
#include "pixel_checks.h"
#include "support/gl_test_window.h"

namespace intro {
namespace {

using namespace intropixels;

// ---- Stand-in mascot pictures: an orange cat with a mouth layer per mouth picture ----

constexpr int32_t W = MascotWidth;
constexpr int32_t H = MascotHeight;
constexpr std::array<uint8_t, 4> Fur {230, 140, 40, 255};
constexpr std::array<uint8_t, 4> MouthDark {120, 20, 30, 255};

// Row 0 is the picture's top row.
using Texels = std::vector<uint8_t>;

void fillEllipse(Texels& t, double cx, double cy, double rx, double ry, std::array<uint8_t, 4> colour) {
  for (int32_t y = 0; y < H; ++y) {
    for (int32_t x = 0; x < W; ++x) {
      const double dx = (x - cx) / rx, dy = (y - cy) / ry;
      if (dx * dx + dy * dy <= 1.0) std::copy(colour.begin(), colour.end(), t.begin() + 4 * (y * W + x));
    }
  }
}

GLuint upload(const Texels& t) {
  GLuint texture = 0;
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, W, H, 0, GL_RGBA, GL_UNSIGNED_BYTE, t.data());
  glBindTexture(GL_TEXTURE_2D, 0);
  return texture;
}

// figure: the raised paw's height; the figures differ by where the paw is.
GLuint bodyPicture(int32_t figure) {
  Texels t(4 * W * H, 0);
  fillEllipse(t, 95, 140, 60, 55, Fur);  // body
  fillEllipse(t, 95, 70, 50, 45, Fur);   // head
  fillEllipse(t, 60, 30, 14, 22, Fur);   // ears
  fillEllipse(t, 130, 30, 14, 22, Fur);
  fillEllipse(t, 75, 60, 7, 9, {30, 30, 30, 255});  // eyes
  fillEllipse(t, 115, 60, 7, 9, {30, 30, 30, 255});
  fillEllipse(t, 160, 150 - 20.0 * figure, 14, 14, Fur);  // the paw
  return upload(t);
}

GLuint mouthPicture(double opening) {
  Texels t(4 * W * H, 0);
  fillEllipse(t, 95, 92, 18, 2 + 10 * opening, MouthDark);
  return upload(t);
}

struct MascotTables {
  std::array<uint32_t, 30> talking {};
  std::array<uint32_t, 4> extra {};
  std::array<uint32_t, 47> welcome {};
};

MascotTables currentMascot() { return {TalkingFigurePictures, ExtraFigurePictures, WelcomePictures}; }

void putMascot(const MascotTables& tables) {
  TalkingFigurePictures = tables.talking;
  ExtraFigurePictures = tables.extra;
  WelcomePictures = tables.welcome;
}

// The stand-in pictures, made once.
const MascotTables& standInMascot() {
  static const MascotTables tables = [] {
    MascotTables t;
    const double openings[4] = {0.3, 0.6, 1.0, 0.0};
    for (int32_t figure = 0; figure < 5; ++figure) {
      t.talking[static_cast<size_t>(5 * figure)] = bodyPicture(figure);
      for (int32_t m = 0; m < 4; ++m) t.talking[static_cast<size_t>(5 * figure + 1 + m)] = mouthPicture(openings[m]);
    }
    t.talking[25] = bodyPicture(2);
    t.extra[1] = bodyPicture(3);
    t.extra[2] = bodyPicture(4);
    t.extra[3] = mouthPicture(0.8);
    for (size_t i = 1; i < t.welcome.size(); ++i) t.welcome[i] = t.talking[0];
    return t;
  }();
  return tables;
}

// The generated picture sets of the build (pitch board, markers, octave picture and the mascot's
// figures), read as the introduction reads them, when the build has generated them.
bool useGeneratedPictures() {
  static const bool generated = [] {
    PictureDataFolder = std::string(ZELVARO_BUILD_DIR) + "/media/data/";
    for (const char* archive : {"Images0", "Images1", "Images14", "Images44", "Images53"}) {
      if (!std::filesystem::exists(PictureDataFolder + "images.prod/" + archive)) return false;
    }
    loadIntroPictures(IntroPictureSet::Images44);
    loadIntroPictures(IntroPictureSet::Images53);
    loadIntroPictures(IntroPictureSet::Images1);
    loadIntroPictures(IntroPictureSet::Images14);
    openImages0();
    readImages0PictureOfStep(4);
    for (int32_t step = 17; step <= 63; ++step) readImages0PictureOfStep(step);
    closeImages0();
    return true;
  }();
  return generated;
}

class IntroPicturesGlTest : public testing::Test {
 protected:
  void SetUp() override {
    if (!openTestWindow()) GTEST_SKIP() << "no display";
    static bool widgets = [] {
      createDemoWidgets(nullptr);
      return true;
    }();
    (void)widgets;
    generated = useGeneratedPictures();
    if (!generated) putMascot(standInMascot());
    resetDemoState();
    OctaveMask = 15;
    DemoNotesToDo = 96;
    DemoNotesDone = 4;
    DemoMaximumResponsTime = 2380;
    PopupOpen = false;
    CurrentTessitura = 2;
    clear();
  }

  static void clear() {
    glClearColor(0.9f, 0.9f, 0.9f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    glDisable(GL_TEXTURE_2D);
    glDisable(GL_ALPHA_TEST);
    glLineWidth(1.0f);
  }

  static void save(const std::string& name) {
    const std::string folder = std::string(ZELVARO_BUILD_DIR) + "/screenshots";
    std::filesystem::create_directories(folder);
    EXPECT_TRUE(savePng(readBackBuffer(), folder + "/" + name + ".png"));
  }

  static std::array<int, 3> pixel(int x, int y) { return readBackBuffer().at(x, y); }

  bool generated = false;
};

void expectNear(std::array<int, 3> got, std::array<int, 3> expected, const char* what) {
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(got[static_cast<size_t>(i)], expected[static_cast<size_t>(i)], 3)
        << what << ": " << got[0] << "," << got[1] << "," << got[2];
  }
}

TEST_F(IntroPicturesGlTest, MascotIsOpaqueOverThePanelsAndTheBubbleTranslucent) {
  // the stand-in mascot, whose colours are known
  const MascotTables generatedMascot = currentMascot();
  putMascot(standInMascot());
  // the panel before leaves blending on
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  drawDemoTestScreen(1, false, false, 0);
  glEnable(GL_BLEND);
  const auto besideBefore = pixel(800 + 5, 250 + 5);
  lipSyncWelcome(800, 250, 66);
  // the mascot's fur as it is in its picture, not faded to alpha 0.4
  expectNear(pixel(800 + 95, 250 + 210 - 140), {230, 140, 40}, "fur");
  // mouth A of figure 0 at tick 66 over the face
  expectNear(pixel(800 + 95, 250 + 210 - 92), {120, 20, 30}, "mouth");
  // outside the figure the background stays (the alpha test cuts the transparent texels)
  expectNear(pixel(800 + 5, 250 + 5), besideBefore, "beside the figure");

  // a bubble over a black quad: white at alpha 0.5 over black, the text blue
  glDisable(GL_BLEND);
  glColor4f(0, 0, 0, 1);
  glBegin(GL_QUADS);
  glVertex3f(600, 600, -4);
  glVertex3f(1000, 600, -4);
  glVertex3f(1000, 700, -4);
  glVertex3f(600, 700, -4);
  glEnd();
  drawSpeechBubbleTailDown(620, 610, 300, 70, 40, "WWWWWWWW", "", "");
  expectNear(pixel(900, 620), {128, 128, 128}, "bubble over black");
  EXPECT_FALSE(glIsEnabled(GL_BLEND));
  // a pixel of the first text line is blue
  bool blue = false;
  const Picture picture = readBackBuffer();
  for (int x = 625; x < 700 && !blue; ++x) {
    for (int y = 660; y < 676 && !blue; ++y) {
      const auto p = picture.at(x, y);
      blue = p[2] > 200 && p[0] < 60 && p[1] < 60;
    }
  }
  EXPECT_TRUE(blue);
  save("intro_mascot_over_idle_screen");
  putMascot(generatedMascot);
}

TEST_F(IntroPicturesGlTest, FiguresAndBubbles) {
  for (int32_t figure = 0; figure <= 7; ++figure) {
    glPushMatrix();
    glTranslatef(static_cast<float>(10 + 138 * figure), 500, 0);
    glColor4f(1, 1, 1, 0.4f);
    glEnable(GL_TEXTURE_2D);
    drawZorboTalkingCycles(figure, figure, 3, figure == 5 ? 4 : figure >= 6 ? 5 : 3);
    glPopMatrix();
  }
  drawSpeechBubbleTailUp(40, 300, 315, 70, 150, "Zelvaro is a training program", "that prepares you for ",
                         "the Veskon Test.");
  drawSpeechBubbleTailRight(420, 300, 250, 50, 10, "Let me give you an overview of  ", "the Veskon Test.", "");
  drawSpeechBubbleTailDown(760, 330, 300, 50, 220, "Don't be misled ", "by the displayed Veskon.", "");
  drawIntroTextBox(40, 120, 330, 60, "Veskon Test", "Overview");
  drawIntroTextBox(420, 120, 250, 40, "Grid Sensitivity", "");
  const Picture picture = readBackBuffer();
  for (int32_t figure = 0; figure <= 7; ++figure) {
    const int left = 10 + 138 * figure;
    EXPECT_TRUE(anyPixelIn(picture, left, 500, left + 130, 720, orangeFur)) << "figure " << figure;
  }
  // The bubbles' text in blue, their white at alpha 0.5 over the grey.
  EXPECT_TRUE(anyPixelIn(picture, 45, 300, 340, 370, bubbleBlue)) << "tail up";
  EXPECT_TRUE(anyPixelIn(picture, 425, 300, 660, 350, bubbleBlue)) << "tail right";
  EXPECT_TRUE(anyPixelIn(picture, 765, 330, 1055, 380, bubbleBlue)) << "tail down";
  expectNear(picture.at(650, 305), {243, 243, 243}, "bubble over grey");
  // The boxes: white inside a pink frame.
  expectNear(picture.at(350, 130), {255, 255, 255}, "box inside");
  expectNear(picture.at(650, 130), {255, 255, 255}, "one-line box inside");
  EXPECT_TRUE(anyPixelIn(picture, 36, 150, 44, 150, boxPink));
  EXPECT_TRUE(anyPixelIn(picture, 416, 140, 424, 140, boxPink));
  save("intro_figures_and_bubbles");
}

// A line of a bubble or a box across the figure's head (above its mouth) keeps every pixel it has
// without the figure, whether the figure is drawn before the words or after them.
TEST_F(IntroPicturesGlTest, TheFigureStandsBehindTheWordsOfBubblesAndBoxes) {
  const MascotTables generatedMascot = currentMascot();
  putMascot(standInMascot());
  // The stand-in at (600, 300): its head's fur fills x 645..745, y 395..485 and its mouth ends at
  // y 430; the words stand on baseline 450.
  const int left = 650, bottom = 445, right = 740, top = 475;
  auto figure = [] { lipSyncWelcome(600, 300, 66); };
  auto count = [&](bool (*colour)(const Rgb&)) {
    const Picture picture = readBackBuffer();
    int found = 0;
    for (int y = bottom; y <= top; ++y)
      for (int x = left; x <= right; ++x) found += colour(picture.at(x, y));
    return found;
  };
  figure();
  ASSERT_GT(count(orangeFur), (right - left) * (top - bottom) / 2) << "the head lies under the words";

  const struct {
    const char* name;
    void (*words)();
    bool (*colour)(const Rgb&);
  } cases[] {
      {"bubble", [] { drawSpeechBubbleTailDown(600, 400, 400, 70, 40, "WWWWWWWWWWWWWWWWWWWWWW", "", ""); }, bubbleBlue},
      {"box", [] { drawIntroTextBox(600, 440, 400, 40, "WWWWWWWWWWWWWWWW", ""); }, boxPink},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    clear();
    c.words();
    const int alone = count(c.colour);
    EXPECT_GT(alone, 100);
    clear();
    figure();
    c.words();
    EXPECT_EQ(count(c.colour), alone) << "the figure drawn first";
    clear();
    c.words();
    figure();
    EXPECT_EQ(count(c.colour), alone) << "the figure drawn last";
  }
  save("intro_figure_behind_box_words");
  putMascot(generatedMascot);
}

TEST_F(IntroPicturesGlTest, DemonstrationTestScreenPhases) {
  if (!generated) GTEST_SKIP() << "no generated pictures";
  struct Shot {
    const char* name;
    int32_t phase;
    int32_t tick;
    void (*prepare)();
  };
  const Shot shots[] = {
      {"intro_demo_reference", 2, 10, [] { DemoGridLevel = 2; }},
      {"intro_demo_count_in", 3, 13,
       [] {
         DemoGridLevel = 5;
         DemoReferenceCell = 91;
       }},
      {"intro_demo_answer_time_distance", 4, 0,
       [] {
         DemoGridLevel = 5;
         DemoReferenceCell = 91;
         DemoTargetCell = 75;
         DemoDistanceTest = 1;
         DemoAddTest = 1;
         DemoTimePhase = 3;
         DemoAnswerFrames = 60;
       }},
      {"intro_demo_feedback_wrong", 5, 45,
       [] {
         DemoGridLevel = 5;
         DemoReferenceCell = 91;
         DemoTargetCell = 95;
         DemoAnsweredCell = 93;
         DemoTimePhase = 5;
         DemoShownTime = 2380;
         DemoTimeBarStep = 51;
       }},
      {"intro_demo_feedback_target", 5, 120,
       [] {
         DemoGridLevel = 5;
         DemoReferenceCell = 91;
         DemoTargetCell = 95;
         DemoAnsweredCell = 93;
         DemoTimePhase = 5;
         DemoShownTime = 2380;
         DemoTimeBarStep = 51;
       }},
  };
  for (const Shot& shot : shots) {
    SetUp();
    shot.prepare();
    drawDemoTestScreen(shot.phase, false, false, shot.tick);
    lipSyncWelcome(880, 330, 200);
    drawSpeechBubbleTailRight(650, 450, 220, 50, 10, "Here you see the test", "as it runs.", "");
    const Picture picture = readBackBuffer();
    // The screen's grid covers most of its area; the mascot and the bubble stand over it.
    EXPECT_GT(drawnShare(picture, 25, 55, 1020, 655), 0.9) << shot.name;
    EXPECT_TRUE(anyPixelIn(picture, 880, 330, 1040, 560, orangeFur)) << shot.name;
    EXPECT_TRUE(anyPixelIn(picture, 655, 450, 865, 500, bubbleBlue)) << shot.name;
    save(shot.name);
  }
}

TEST_F(IntroPicturesGlTest, TitlePagesAndBoards) {
  if (!generated) GTEST_SKIP() << "no generated pictures";
  // kind 6 shades octaves 2, 3 and 5 from its second frame on
  drawDemoTestTitle(6, 0);
  clear();
  PopupOpen = true;
  fillDemoFixedNoteList(3);
  DemoEqualTemperedCenter = 1;
  drawDemoTestTitle(6, 0);
  PopupOpen = false;
  drawDemoOptionList(30, 425, 5);
  // a shaded band (octave 2, picture y 6..123 at 180) is darker than the open band of octave 4
  const auto shaded = pixel(110 + 700, 180 + 60);
  const auto open = pixel(110 + 700, 180 + 300);
  EXPECT_LT(shaded[0] + shaded[1] + shaded[2], open[0] + open[1] + open[2]);
  save("intro_title_kind6_fixed_note_list");

  clear();
  drawDemoTestTitle(3, 0);
  drawDemoTestTitle(3, 0);
  save("intro_title_kind3_easy_test");

  clear();
  PopupOpen = true;
  fillDemoLevelList(5);
  drawDemoTestTitle(2, 0);
  PopupOpen = false;
  save("intro_title_kind2_level_list");
}

TEST_F(IntroPicturesGlTest, ScoreAndStatisticsPages) {
  if (!generated) GTEST_SKIP() << "no generated pictures";
  drawScoreFormula(30, 50, 4);
  drawDemoScoreOverview(1, 7, 0, 4.33);
  lipSyncWelcome(880, 380, 1022);
  Picture picture = readBackBuffer();
  // The formula in its red frame, white inside; the mascot beside the overview.
  EXPECT_TRUE(anyPixelIn(picture, 27, 150, 34, 150, pureRed));
  expectNear(picture.at(400, 70), {255, 255, 255}, "formula board");
  EXPECT_TRUE(anyPixelIn(picture, 880, 380, 1050, 600, orangeFur));
  save("intro_score_overview");

  // The summary and the day's page colour the cells of the demonstration's statistics: passed
  // green, hesitant yellow, failed red.
  const auto expectStatisticColours = [](const Picture& page, const char* what) {
    EXPECT_TRUE(pureGreen(page.at(100, 585))) << what;
    EXPECT_TRUE(pureYellow(page.at(520, 435))) << what;
    EXPECT_TRUE(pureRed(page.at(520, 285))) << what;
  };
  clear();
  DemoGridLevel = 3;
  drawDemoStatisticSummary(1, false, 0);
  expectStatisticColours(readBackBuffer(), "summary");
  save("intro_statistic_summary");

  clear();
  drawDemoDayStatistics(1, 0);
  picture = readBackBuffer();
  // The timeline's vertical axis and its curve halfway through the 100 days.
  EXPECT_TRUE(anyPixelIn(picture, 27, 400, 34, 400, dark));
  EXPECT_TRUE(anyPixelIn(picture, 498, 150, 502, 450, dark));
  save("intro_timeline_page");

  clear();
  drawDemoDayStatistics(2, 0);
  picture = readBackBuffer();
  expectStatisticColours(picture, "day page");
  EXPECT_TRUE(anyPixelIn(picture, 30, 685, 740, 710, dark)) << "the day's headline";
  save("intro_day_page");
}

}  // namespace
}  // namespace intro
