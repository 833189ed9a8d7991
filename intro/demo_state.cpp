#include "intro/demo_state.h"

#include <string>

#include "intro/introduction_pictures.h"

namespace intro {

int32_t DemoGridLevel = 3;
int32_t DemoFineStepShift = 2;
int32_t DemoTargetCell = 27;
int32_t DemoReferenceCell = 27;
int32_t DemoAnsweredCell = 1;
int32_t DemoAnswerArea = 0;
int32_t DemoXDistancePosition = 0;
int32_t DemoYDistancePosition = 0;
uint8_t DemoDistanceTest = 0;
uint8_t DemoTestShowGridPosition = 0;
int32_t DemoTimePhase = 0;
int32_t DemoShownTime = 0;
uint8_t DemoTimeoutFlag = 0;
int32_t DemoNotesToDo = 100;
int32_t DemoAllowedErrors = 1;
int32_t DemoFixedNote = 74;
uint8_t DemoAddTest = 0;
int32_t DemoStatsDayNumber = 0;

int32_t DemoSavedGridLevel = 3;
int32_t DemoPreviousTimePhase = 0;
int32_t DemoAnswerFrames = 0;
int32_t DemoResponseStart = 0;
int32_t DemoTimeUsed = 0;
int32_t DemoTimeBarStep = 0;
int32_t DemoMaximumResponsTime = 0;
int32_t DemoNotesDone = 0;
uint8_t DemoPassedFlag = 0;
uint8_t DemoAbortFlag = 0;
uint8_t DemoClickFlag = 0;
int32_t DemoClickPhase = 0;
uint8_t DemoPointerFlag = 0;
int32_t DemoPointerState = 0;
int32_t DemoTargetArea = 0;
int32_t DemoHighlightFill = 0;
double DemoToneFrequency = 0.0;

int32_t DemoExpectedInstrument = 0;
int32_t DemoAnswerResult = 0;
int32_t DemoNoteChoice = 0;

uint8_t DemoIdentifyDistance = 0;
uint8_t DemoDoDistanceTest = 0;
uint8_t DemoShowGridPosition = 0;
uint8_t DemoOctave2Selected = 0;
uint8_t DemoOctave3Selected = 0;
uint8_t DemoOctave4Selected = 0;
uint8_t DemoOctave5Selected = 0;
uint8_t DemoEqualTemperedCenter = 0;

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
  if (mockUp.kind == CheckBox) return *mockUp.checked ? 0 : 1;
  return 1;
}

}  // namespace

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
  const std::string score = std::to_string(DemoScoreNumber);
  const std::string day = std::to_string(DemoStatsDayNumber);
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
  for (const MockUp& mockUp : mockUps) {
    createWidget(mockUp.fieldNo, *mockUp.widget, mockUp.kind, mockUp.left, mockUp.right, mockUp.bottom, mockUp.top,
                 WidgetIdle, flagOf(mockUp), mockUp.caption, previous);
    previous = mockUp.widget;
  }
}

void setDemoStartValues() {
  DemoShownTime = 0;
  DemoTimeoutFlag = 0;
  DemoTimePhase = 0;
  DemoGridLevel = 3;
  // No fine-step shift: a demonstration that starts on a fine level must not take over the shift
  // of an earlier run of the introduction.
  DemoFineStepShift = 2;
  DemoTargetCell = 27;
  DemoReferenceCell = 27;
  DemoAllowedErrors = 1;
  DemoDistanceTest = 0;
  DemoTestShowGridPosition = 0;
  DemoEqualTemperedCenter = 0;
  DemoFixedNote = 74;
  DemoIdentifyDistance = 0;
  DemoAddTest = 0;
}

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
