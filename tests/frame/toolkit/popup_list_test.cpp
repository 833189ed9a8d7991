// The popup list: where its entries and frame lie, which region hides texts while it is open, and
// how a screen opens and closes it.

#include "frame/toolkit/popup_list.h"

#include <array>
#include <gtest/gtest.h>
#include <string_view>

#include "frame/toolkit/text_drawing.h"
#include "support/toolkit_state.h"

namespace {

class PopupListTest : public ::testing::Test {
 protected:
  void SetUp() override {
    resetToolkitState();
    createWidget(0, opener, DropDownOpener, 930, 1030, 470, 490, WidgetIdle, 2, "Grid100", nullptr);
  }
  void openTwelve() {
    static constexpr std::array<std::string_view, 12> names {"Grid1200", "Grid600", "Grid300", "Grid200",
                                                             "Grid100",  "Grid50",  "Grid33",  "Grid25",
                                                             "Grid20",   "Grid16",  "Grid12",  "Grid7"};
    openPopupList(1, opener, names, "Choose your Starting Grid Sensitivity from the menu");
  }
  Widget opener;
};

TEST_F(PopupListTest, TwelveEntriesReachDownTo206AndTheFrameSpans204To492) {
  openTwelve();
  EXPECT_TRUE(PopupOpen);
  EXPECT_EQ(PopupListId, 1);
  EXPECT_EQ(PopupEntryCount, 12);
  for (int i = 0; i < 12; ++i) {
    SCOPED_TRACE(i);
    const Widget& entry = PopupEntries[static_cast<size_t>(i)];
    EXPECT_EQ(entry.Bottom, 470 - 22 * (i + 1));
    EXPECT_EQ(entry.Top, 490 - 22 * (i + 1));
    EXPECT_EQ(entry.Left, 930);
    EXPECT_EQ(entry.Right, 1030);
    EXPECT_EQ(entry.Kind, PushButton);
    EXPECT_EQ(entry.State, WidgetIdle);
    EXPECT_EQ(entry.Flag, 1);
  }
  EXPECT_EQ(PopupEntries[11].Bottom, 206);
  EXPECT_EQ(PopupEntries[11].Top, 226);
  EXPECT_EQ(PopupEntries[11].Caption, "Grid7");
  const PixelRect frame = popupFrameRect();
  EXPECT_EQ(frame.Left, 928);
  EXPECT_EQ(frame.Right, 1032);
  EXPECT_EQ(frame.Bottom, 204);
  EXPECT_EQ(frame.Top, 492);
  EXPECT_EQ(PopupFrame.Caption, "Grid100");
  EXPECT_EQ(PopupFrame.Flag, 2);  // the opener as the screen had set it
  EXPECT_EQ(PromptLine, "Choose your Starting Grid Sensitivity from the menu");
}

TEST_F(PopupListTest, TextsAreHiddenOnlyOverTheEntriesOfAnOpenList) {
  struct Case {
    double x, y;
    bool hidden;
  };
  const Case cases[] {
      {934, 474, false},   // anchored on the title row (a caption of the opener)
      {934, 468, false},   // on the region's top bound (opener bottom - 2)
      {934, 467.5, true},  // just below it
      {934, 300, true},   {928.5, 300, true}, {1031.5, 300, true},
      {928, 300, false},  {1032, 300, false},  // on the left and right bounds
      {934, 204.5, true}, {934, 204, false},   // the bottom bound: last entry's bottom - 2
      {500, 300, false},
  };
  openTwelve();
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
    EXPECT_EQ(popupCovers(c.x, c.y), c.hidden);
    EXPECT_EQ(textHiddenByPopup(c.x, c.y), c.hidden);
  }
  PopupOpen = false;
  for (const Case& c : cases) EXPECT_FALSE(textHiddenByPopup(c.x, c.y));
}

TEST_F(PopupListTest, AtMostSixteenEntriesAndAnEmptyPromptKeepsTheLine) {
  std::array<std::string_view, 20> names;
  names.fill("x");
  PromptLine = "kept";
  openPopupList(2, opener, names, "");
  EXPECT_EQ(PopupEntryCount, 16);
  EXPECT_EQ(PromptLine, "kept");
  EXPECT_EQ(popupFrameRect().Bottom, 470 - 22 * 16 - 2);
}

TEST_F(PopupListTest, AddPopupEntryIgnoresIndicesOutsideTheList) {
  addPopupEntry(16, PushButton, 0, 10, 100, 120, 0, 1, "beyond");
  addPopupEntry(-1, PushButton, 0, 10, 100, 120, 0, 1, "before");
  for (const Widget& entry : PopupEntries) EXPECT_TRUE(entry.Caption.empty());
  addPopupEntry(15, CheckBox, 0, 10, 400, 420, 4, 0, "last");
  EXPECT_EQ(PopupEntries[15].Kind, CheckBox);
  EXPECT_EQ(PopupEntries[15].Bottom, 400 - 22 * 16);
  EXPECT_EQ(PopupEntries[15].State, 4);
  EXPECT_EQ(PopupEntries[15].Flag, 0);
}

TEST_F(PopupListTest, TakingAChoiceClosesTheList) {
  openTwelve();
  closePopupListAfterChoice();
  EXPECT_FALSE(PopupOpen);
  EXPECT_EQ(PopupListId, 0);
  // The entries keep their contents until the next opening.
  EXPECT_EQ(PopupEntries[0].Caption, "Grid1200");
}

}  // namespace
