/*
 * Builds draw lists for the demonstration's mock-up option panels and title pages, and fills the
 * shared popup list for the mock-up drop-downs. demoTestTitleList draws the large octave picture
 * first, shaded from the octave bytes as they stand. It then overwrites those bytes and the
 * check-box flags from its kind's row in TitleKinds, and after that appends the easy-test or
 * lesson-options panel. Because the picture is drawn before the bytes change, the picture lags one
 * frame behind a new kind. The draw* functions only pass their arguments to drawListScene under a
 * DrawKind.
 */
#include "intro/demo_option_panels.h"

#include <array>
#include <string>

#include "frame/toolkit/popup_list.h"
#include "frame/toolkit/widget.h"
#include "intro/demo_state.h"
#include "intro/introduction_pictures.h"
#include "intro/scene_lists.h"
#include "users/user_records.h"

namespace intro {

namespace {

// The translucent black of the bands over unselected octaves and of the title text.
constexpr Rgba Black04 {0.0f, 0.0f, 0.0f, 0.4f};
constexpr Rgba LabelGreen {0.1f, 0.5f, 0.1f, 0.4f};
constexpr Rgba Opaque {1.0f, 1.0f, 1.0f, 1.0f};

// The octave bands of the large picture, octave 2 at the bottom, relative to its corner.
constexpr std::array<std::array<float, 2>, 4> OctaveBands {{{6, 123}, {124, 241}, {242, 359}, {360, 477}}};

// None occurs only in the unused row 0 of TitleKinds, so every kind 1..10 draws one of the two
// panels.
enum class Panel { None, EasyTest, LessonOptions };

struct TitleKind {
  const char* title;
  // Copied into DemoOctave2Selected..DemoOctave5Selected in this order; nonzero selects an octave,
  // which leaves its band unshaded.
  std::array<uint8_t, 4> selected;  // octaves 2..5
  int32_t flagsWritten;             // 0 none, 1 only the EasyTest box (octave 5), 4 all four boxes
  // Each flag matches the negation of its selection byte. Kind 4, for example, selects {0,1,1,1}
  // and writes flags {1,0,0,0}, so only the octave-2 box is unticked.
  std::array<int32_t, 4> flags;     // 0 = ticked
  Panel panel;
};

// Kinds 1..10.
constexpr std::array<TitleKind, 11> TitleKinds {{
    {"", {0, 0, 0, 0}, 0, {0, 0, 0, 0}, Panel::None},
    {"Veskon Test", {1, 1, 1, 1}, 1, {0, 0, 0, 1}, Panel::EasyTest},
    {"Zelvaro", {1, 1, 1, 1}, 0, {0, 0, 0, 0}, Panel::LessonOptions},
    {"Veskon Test", {0, 1, 1, 1}, 1, {0, 0, 0, 0}, Panel::EasyTest},
    {"Zelvaro", {0, 1, 1, 1}, 4, {1, 0, 0, 0}, Panel::LessonOptions},
    {"Zelvaro", {0, 0, 1, 1}, 4, {1, 1, 0, 0}, Panel::LessonOptions},
    {"Zelvaro", {0, 0, 1, 0}, 4, {1, 1, 0, 1}, Panel::LessonOptions},
    {"Zelvaro", {0, 0, 1, 1}, 4, {1, 1, 0, 0}, Panel::LessonOptions},
    {"Zelvaro", {1, 1, 1, 1}, 4, {0, 0, 0, 0}, Panel::LessonOptions},
    {"Zelvaro", {0, 0, 0, 1}, 4, {1, 1, 1, 0}, Panel::LessonOptions},
    {"Zelvaro", {0, 0, 0, 0}, 4, {1, 1, 1, 1}, Panel::LessonOptions},
}};

// Pointers in octave order 2..5, so that OctaveBands, the TitleKinds arrays and octaveBoxes index
// alike.
std::array<uint8_t*, 4> octaveSelection() {
  return {&DemoOctave2Selected, &DemoOctave3Selected, &DemoOctave4Selected, &DemoOctave5Selected};
}

std::array<Widget*, 4> octaveBoxes() { return {&DemoOctave2Box, &DemoOctave3Box, &DemoOctave4Box, &DemoOctave5Box}; }

void label(GridDrawList& list, const char* text, float x, float y) { list.text(text, false, x, y, LabelGreen); }

// The popup list under a mock-up drop-down, one entry hovered.
template <size_t N>
void fillList(const Widget& opener, const std::array<std::string_view, N>& captions, int32_t hovered) {
  // Every entry takes the opener's rectangle and the popup frame is a copy of the opener, so the
  // list is placed relative to the drop-down being mocked.
  PopupFrame = opener;
  PopupListId = 2;
  PopupEntryCount = static_cast<int32_t>(N);
  for (size_t i = 0; i < N; ++i) {
    addPopupEntry(static_cast<int32_t>(i), PushButton, opener.Left, opener.Right, opener.Bottom, opener.Top, WidgetIdle,
                  1, std::string(captions[i]));
  }
  // A hovered index outside 0..N-1 marks no entry as hovered.
  if (hovered >= 0 && hovered < static_cast<int32_t>(N)) PopupEntries[static_cast<size_t>(hovered)].State = 1;
}

}  // namespace

// The picture goes in at depth -8 and the dark quads at -7. With y = 180, for example, octave 3
// (index 1) is shaded from 304 to 421, between x + 9 and x + 790.
void largePanelPictureList(int32_t x, int32_t y, GridDrawList& list) {
  list = GridDrawList {};
  const float left = static_cast<float>(x);
  const float bottom = static_cast<float>(y);
  list.picture(IntroImages53Textures[4], left, bottom, 1024, 1024, -8.0f, Opaque, true, true);
  list.texturingOff();
  const auto selection = octaveSelection();
  for (size_t octave = 0; octave < 4; ++octave) {
    if (*selection[octave]) continue;
    list.begin(GridCommandKind::Quads, -7.0f);
    const float low = bottom + OctaveBands[octave][0];
    const float high = bottom + OctaveBands[octave][1];
    list.add(left + 9, low, Black04);
    list.add(left + 790, low, Black04);
    list.add(left + 790, high, Black04);
    list.add(left + 9, high, Black04);
  }
  // Alpha test and blending are switched off at the end, after the blended picture and the bands.
  list.state(GlSwitch::AlphaTestOff);
  list.state(GlSwitch::BlendOff);
}

// The picture is drawn before this kind's selection is written, so its shading comes from the
// values left by the frame before.
void demoTestTitleList(int32_t kind, GridDrawList& list) {
  largePanelPictureList(110, 180, list);
  if (kind >= 1 && kind <= 10) {
    const TitleKind& page = TitleKinds[static_cast<size_t>(kind)];
    list.text(page.title, true, 110, 680, Black04);
    const auto selection = octaveSelection();
    for (size_t octave = 0; octave < 4; ++octave) *selection[octave] = page.selected[octave];
    // flagsWritten 1 touches only the octave-5 box, which the easy-test panel shows as its
    // EasyTest box. With 0, the flags from the previous kind stay as they were.
    if (page.flagsWritten == 1) {
      DemoOctave5Box.Flag = page.flags[3];
    } else if (page.flagsWritten == 4) {
      const auto boxes = octaveBoxes();
      for (size_t octave = 0; octave < 4; ++octave) boxes[octave]->Flag = page.flags[octave];
    }
    GridDrawList panel;
    if (page.panel == Panel::EasyTest) {
      demoEasyTestPanelList(panel);
    } else {
      demoLessonOptionsList(panel);
    }
    list.append(panel);
  }
  // The popup list is appended for every kind, including kinds outside 1..10.
  list.popupList();
}

// Starts from an empty list. The caption at (350,141) depends on DemoIdentifyDistance, the
// grid-position label and box appear only while DemoDoDistanceTest is set, and the fixed-note
// label and drop-down only while DemoEqualTemperedCenter is set.
void demoLessonOptionsList(GridDrawList& list) {
  list = GridDrawList {};
  label(list, "Select Starting ", 935, 524);
  label(list, "Grid Sensitivity ", 935, 504);
  label(list, "Identify Dist.: ", 170, 141);
  label(list, DemoIdentifyDistance ? "Perform Add Test: " : "Do Distance Test: ", 350, 141);
  if (DemoDoDistanceTest) label(list, "Show Grid Position: ", 350, 121);
  label(list, "Select Octaves: ", 565, 141);
  label(list, "Equal-tempered center: ", 565, 116);
  if (DemoEqualTemperedCenter) label(list, "Fixed note:", 810, 116);
  list.widget(DemoIdentifyDistanceBox);
  list.widget(DemoDistanceTestBox);
  if (DemoDoDistanceTest) list.widget(DemoShowGridPositionBox);
  for (Widget* box : octaveBoxes()) list.widget(*box);
  list.widget(DemoEqualTemperedBox);
  if (DemoEqualTemperedCenter) list.widget(DemoFixedNoteDropDown);
  list.widget(DemoStartingSensitivityDropDown);
  list.widget(DemoIntroductionButton);
  list.widget(DemoStatisticsButton);
  list.widget(DemoStartTestButton);
}

// Starts from an empty list and shows a subset of the lesson panel: no statistics button and no
// octave boxes except the fifth.
void demoEasyTestPanelList(GridDrawList& list) {
  list = GridDrawList {};
  label(list, "Select Starting ", 935, 524);
  label(list, "Grid Sensitivity ", 935, 504);
  label(list, "EasyTest: ", 715, 141);
  // The octave-5 box stands in for the EasyTest box, drawn without its caption "5".
  list.widget(DemoOctave5Box, true);
  list.widget(DemoStartingSensitivityDropDown);
  list.widget(DemoIntroductionButton);
  list.widget(DemoStartTestButton);
}

// Skips GridLevelNames[0], so hovered 0 marks GridLevelNames[1] and the entries run up to index
// 12.
void fillDemoLevelList(int32_t hovered) {
  std::array<std::string_view, 12> names {};
  for (size_t i = 0; i < names.size(); ++i) names[i] = GridLevelNames[i + 1];
  fillList(DemoStartingSensitivityDropDown, names, hovered);
}

// The five captions match the ones fixedNoteCaption can return.
void fillDemoFixedNoteList(int32_t hovered) {
  static constexpr std::array<std::string_view, 5> Notes {"No", "C2", "C3", "C4", "C5"};
  fillList(DemoFixedNoteDropDown, Notes, hovered);
}

void drawLargePanelPicture(int32_t x, int32_t y) { drawListScene(DrawKind::LargePanelPicture, {x, y}); }

// The tick is passed on to the scene together with the kind.
void drawDemoTestTitle(int32_t kind, int32_t tick) { drawListScene(DrawKind::DemoTestTitle, {kind, tick}); }

void drawDemoLessonOptions() { drawListScene(DrawKind::LessonOptions); }

void drawDemoEasyTestPanel() { drawListScene(DrawKind::EasyTestPanel); }

}  // namespace intro
