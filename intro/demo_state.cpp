/*
 * Defines the demonstration's values and mock-up widgets, and gives the code that creates, resets
 * and shares them. The values come from the ZELVARO_DEMO_VALUES list, which is expanded once here
 * into definitions with start values and once in resetDemoState into assignments.
 * createDemoWidgets builds 32 widgets from a table in one chain, with check-box flags and captions
 * taken from the current values. introductionGridOwner exposes the grid-related values to the grid
 * code through pointers.
 */
#include "intro/demo_state.h"

#include <string>

#include "intro/introduction_pictures.h"

namespace intro {

// Each list entry becomes a definition holding its start value, for example `int32_t DemoGridLevel
// = 3;`.
#define ZELVARO_DEFINE_DEMO_VALUE(type, name, start) type name = start;
ZELVARO_DEMO_VALUES(ZELVARO_DEFINE_DEMO_VALUE)
#undef ZELVARO_DEFINE_DEMO_VALUE

Widget DemoStartTestButton, DemoStatisticsButton, DemoIntroductionButton;
Widget DemoLowNoteButton, DemoHighNoteButton;
Widget DemoTrumpetButton, DemoGuitarButton, DemoPianoButton, DemoOrganButton, DemoViolinButton;
Widget DemoScoreExitButton, DemoScoreNumberField, DemoScoreDownButton, DemoScoreUpButton;
Widget DemoScoreStartTestButton, DemoScoreNewTestButton, DemoScoreRepeatTestButton;
Widget DemoIdentifyDistanceBox, DemoDistanceTestBox, DemoShowGridPositionBox;
Widget DemoOctave2Box, DemoOctave3Box, DemoOctave4Box, DemoOctave5Box, DemoEqualTemperedBox;
Widget DemoFixedNoteDropDown, DemoStartingSensitivityDropDown;
Widget DemoStatsDayField, DemoStatsPreviousButton, DemoStatsNextButton, DemoStatsShowButton;
Widget DemoStatsExportButton;

namespace {

// One row of the widget table. fieldNo is nonzero only for the two text fields (1 and 2), and
// `checked` is set only for check boxes.
struct MockUp {
  Widget* widget;
  int32_t fieldNo;
  int32_t kind;
  int32_t left, right, bottom, top;
  const char* caption;
  const uint8_t* checked;  // a check box: ticked while this is true
};

// A check box is ticked while its flag is 0, so each box's flag is the negation of its boolean.
int32_t flagOf(const MockUp& mockUp) {
  // A widget that is not a check box always gets flag 1. A check box gets 0 while its byte is
  // nonzero.
  if (mockUp.kind == CheckBox) return *mockUp.checked ? 0 : 1;
  return 1;
}

}  // namespace

// The four matched values are the cells listed for DemoFixedNote. The start value 74, and any
// other value, gives "No".
const char* fixedNoteCaption(int32_t fixedNote) {
  switch (fixedNote) {
    case 3: return "C2";
    case 15: return "C3";
    case 27: return "C4";
    case 39: return "C5";
    default: return "No";
  }
}

void createDemoWidgets(Widget* previous) {
  // The two strings live until the function returns, so the c_str pointers stored in the table
  // stay valid through the creation loop.
  const std::string score = std::to_string(DemoScoreNumber);
  const std::string day = std::to_string(DemoStatsDayNumber);
  // Check-box flags and the fixed-note caption are read from the demonstration values when the
  // widgets are created. Title pages later overwrite the octave flags directly.
  const MockUp mockUps[] {
      {&DemoStartTestButton, 0, PushButton, 835, 955, 135, 153, "Start Test", nullptr},
      {&DemoStatisticsButton, 0, PushButton, 30, 225, 110, 128, "Statistics last test", nullptr},
      {&DemoIntroductionButton, 0, PushButton, 30, 150, 135, 153, "Introduction", nullptr},
      {&DemoLowNoteButton, 0, PushButton, 650, 740, 313, 331, "LowNote", nullptr},
      {&DemoHighNoteButton, 0, PushButton, 650, 740, 593, 611, "HighNote", nullptr},
      {&DemoTrumpetButton, 0, PushButton, 190, 280, 313, 331, "Trumpet", nullptr},
      {&DemoGuitarButton, 0, PushButton, 310, 400, 313, 331, "Guitar", nullptr},
      {&DemoPianoButton, 0, PushButton, 430, 520, 313, 331, "Piano", nullptr},
      {&DemoOrganButton, 0, PushButton, 550, 640, 313, 331, "Organ", nullptr},
      {&DemoViolinButton, 0, PushButton, 670, 760, 313, 331, "Violin", nullptr},
      {&DemoScoreExitButton, 0, PushButton, 650, 770, 146, 164, "Exit", nullptr},
      {&DemoScoreNumberField, 1, TextField, 510, 555, 290, 308, score.c_str(), nullptr},
      {&DemoScoreDownButton, 0, PushButton, 480, 500, 290, 308, "<", nullptr},
      {&DemoScoreUpButton, 0, PushButton, 565, 585, 290, 308, ">", nullptr},
      {&DemoScoreStartTestButton, 0, PushButton, 605, 725, 290, 308, "Start Test", nullptr},
      {&DemoScoreNewTestButton, 0, PushButton, 650, 770, 124, 142, "New Test", nullptr},
      {&DemoScoreRepeatTestButton, 0, PushButton, 785, 905, 124, 142, "Repeat Test", nullptr},
      {&DemoIdentifyDistanceBox, 0, CheckBox, 310, 330, 135, 153, "", &DemoIdentifyDistance},
      {&DemoDistanceTestBox, 0, CheckBox, 520, 540, 135, 153, "", &DemoDoDistanceTest},
      {&DemoShowGridPositionBox, 0, CheckBox, 520, 540, 115, 133, "", &DemoShowGridPosition},
      {&DemoOctave2Box, 0, CheckBox, 710, 730, 135, 153, "2", &DemoOctave2Selected},
      {&DemoOctave3Box, 0, CheckBox, 740, 760, 135, 153, "3", &DemoOctave3Selected},
      {&DemoOctave4Box, 0, CheckBox, 770, 790, 135, 153, "4", &DemoOctave4Selected},
      {&DemoOctave5Box, 0, CheckBox, 800, 820, 135, 153, "5", &DemoOctave5Selected},
      {&DemoEqualTemperedBox, 0, CheckBox, 770, 790, 112, 130, "", &DemoEqualTemperedCenter},
      {&DemoFixedNoteDropDown, 0, DropDownOpener, 910, 950, 112, 130, fixedNoteCaption(DemoFixedNote), nullptr},
      {&DemoStartingSensitivityDropDown, 0, DropDownOpener, 930, 1030, 470, 490, "Grid1200", nullptr},
      {&DemoStatsDayField, 2, TextField, 620, 665, 30, 48, day.c_str(), nullptr},
      {&DemoStatsPreviousButton, 0, PushButton, 590, 610, 30, 48, "<", nullptr},
      {&DemoStatsNextButton, 0, PushButton, 675, 695, 30, 48, ">", nullptr},
      {&DemoStatsShowButton, 0, PushButton, 710, 760, 30, 48, "Show", nullptr},
      {&DemoStatsExportButton, 0, PushButton, 880, 950, 30, 48, "Export", nullptr},
  };
  // Each widget is passed the one before it, starting from the caller's `previous`, so the widgets
  // chain in table order.
  for (const MockUp& mockUp : mockUps) {
    createWidget(mockUp.fieldNo, *mockUp.widget, mockUp.kind, mockUp.left, mockUp.right, mockUp.bottom, mockUp.top,
                 WidgetIdle, flagOf(mockUp), mockUp.caption, previous);
    previous = mockUp.widget;
  }
}

// Expands the same list into assignments, so every value in ZELVARO_DEMO_VALUES returns to its
// start value.
void resetDemoState() {
#define ZELVARO_RESET_DEMO_VALUE(type, name, start) name = start;
  ZELVARO_DEMO_VALUES(ZELVARO_RESET_DEMO_VALUE)
#undef ZELVARO_RESET_DEMO_VALUE
}

void setDemoStartValues() {
  // The start values are the values the demonstration's state starts from; among them no
  // fine-step shift, so a demonstration that starts on a fine level does not take over the shift
  // of an earlier run of the introduction.
  resetDemoState();
}

// Built once, on the first call. It holds pointers to the demonstration's grid values, so the grid
// code reads and writes those globals directly. The texture pointers are taken at that first call.
const GridOwner& introductionGridOwner() {
  static const GridOwner owner {
      &DemoGridLevel,
      &DemoFineStepShift,
      &DemoTargetCell,
      &DemoReferenceCell,
      &DemoXDistancePosition,
      &DemoYDistancePosition,
      &DemoDistanceTest,
      IntroductionStripBottom,
      IntroductionStopBase,
      7019,
      introImages44Textures().data(),
      introImages53Textures().data(),
      -7.0f,
  };
  return owner;
}

}  // namespace intro
