/*
 * Shows a few introduction lines for SelectedLesson with two buttons: Start and ChangeLesson. As
 * on the info screen, drawing works in phases: phase 0 only enters the screen and focuses Start;
 * after that, each frame either runs a pending action or draws the full screen. Start picks the
 * next screen by lesson number: 1 leads to the introduction, 4 to the dummy lesson, and 2 or 3 to
 * the note selection screen after setting it up; any other value returns to the lesson choice.
 * ChangeLesson always returns to the lesson choice. Both buttons leave through leaveWidget, which
 * resets the phase to 0 for the next visit.
 */
#include "lessons/lesson_overview_screen.h"

#include <GL/gl.h>
#include <array>
#include <string>

#include "frame/globals.h"
#include "frame/toolkit/drawing_helpers.h"
#include "frame/toolkit/popup_list.h"
#include "frame/toolkit/screen_pattern.h"
#include "frame/toolkit/status_bar.h"
#include "frame/toolkit/text_field.h"
#include "lessons/lesson_screen_drawing.h"
#include "lessons/note_selection_screen.h"

int32_t LessonOverviewPhase = 0;
int32_t LessonOverviewPendingAction = 0;
int32_t LessonOverviewReleasedAction = 0;
int32_t LessonOverviewAnimationTick = 0;
int32_t LessonOverviewFont = 2;
Widget LessonOverviewStartButton;
Widget LessonOverviewChangeLessonButton;

namespace {

// These values are set by left releases of the two buttons and tested in
// getLessonOverviewButtonAction's switch.
constexpr int32_t ActionStart = 25;
constexpr int32_t ActionChangeLesson = 26;
constexpr int32_t StatusPicture = 3;

// One entry per drawn line. Line i is drawn at y 540 − 20 × i, so the 14th line (i = 13) lands at
// 280.
constexpr std::array<std::string_view, 14> IntroductionText {
    "This Lesson gives a short overview about the",
    "importance of tuning.",
    "It shows you the two main dimensions of tuning:",
    "pitch and time. ",
    "If you stretch the time, you can see the bridge from relative",
    "pitch to absolute pitch.",
    "Usually the bride starts to crack after a few seconds. That is because ",
    "your brain is not willing to keep the sound longer in your \"inner ear\".",
    "Therefore, if you wish to acquire absolute pitch, you have to find ",
    "a way to tell your brain to push the sound aside for later retrieval. ",
    "One way is to store muscle positions: muscle memory. Start actively singing",
    "or humming the pitch for a short time and ask your brain to keep that situation",
    "in the short term memory. With practice the stored muscle memory patterns will ",
    "cross over to the long term memory. ",
};
constexpr std::array<std::string_view, 8> NoteSelectionText {
    "This is the starting lesson. It makes it very easy too get started",
    "with the tuning process.",
    "The sounds to differentiate are either the same or an octave away. ",
    "The time betwee the sounds is only 1.5 seconds.",
    "By comparing the sounds, it will be easy to hit the right answer.",
    "You will soon find it boring to continue, since it will be no challenge.",
    "Therefore move on to the next lessons, until you find it challanging again.",
    "Practice and push the challanging point until you become a tuning expert.",
};
constexpr std::array<std::string_view, 1> VeskonTestText {
    "Pitch challenge: Perfect Fifth. Timing challenge: 1.5 seconds"};
constexpr std::array<std::string_view, 1> DummyText {"Dummy Lesson. How did you come here?"};

// The two texts of each control are the prompts the shared handling shows for it.
const ScreenControl OverviewControls[] {
    {&LessonOverviewStartButton,
     {.leftRelease = ActionStart},
     "Release Button to start lesson",
     "Click to start the lesson"},
    {&LessonOverviewChangeLessonButton,
     {.leftRelease = ActionChangeLesson},
     "Release Button to return to the lesson select menu",
     "Click to return to the lesson select menu"},
};
}  // namespace

const ScreenInput LessonOverviewInput {&LessonOverviewPendingAction, &LessonOverviewReleasedAction, OverviewControls};

namespace {

// Raises the alert only for field 0, and returns false in every case.
bool entryDone(int32_t fieldNo) {
  if (fieldNo == 0) setAlert("Click \"Quit\" to start exercise", "", "");
  return false;
}
const ScreenActionHooks OverviewHooks {nullptr, nullptr, entryDone, {}};

// Common exit for both buttons. It flips Flag between 0 and 1, idles the widget and clears the
// focus. Phase 0 makes the next draw enter the screen again, and clearing PromptLine leaves no
// button prompt behind.
void leaveWidget(Widget& widget) {
  widget.Flag = widget.Flag == 0 ? 1 : 0;
  widget.State = WidgetIdle;
  clearFocus();
  LessonOverviewPhase = 0;
  PromptLine.clear();
}

void drawOverviewContent() {
  const int32_t font = LessonOverviewFont;
  drawColouredText(font, HeadingBlack, "Lesson Overview ", 20, 702);
  drawLine(RuleOlive, 15, 697, 1100, 697, -6);
  drawLessonHeader(font);
  drawTextPanel(90, 240, 980, 560);
  const std::span<const std::string_view> text = lessonOverviewText(SelectedLesson);
  // With an empty span, the loop below draws nothing, so these two lines are all the panel shows.
  if (text.empty()) {
    drawColouredText(font, PanelBlack, "No Introdutory Informaion available yet", 130, 420);
    drawColouredText(font, PanelBlack, "for this Lesson:" + std::string(lessonFolderNameOf(SelectedLesson)), 130, 400);
  }
  for (size_t i = 0; i < text.size(); ++i)
    drawColouredText(font, PanelBlack, text[i], 130, 540 - 20.0 * static_cast<double>(i));
  drawControlBox(font, "Close Info box and start lesson ..");
  drawColouredText(font, HeadingBlack, "Choose new lesson ................", 350, 136);
}

}  // namespace

// The spans point at namespace-level arrays, so they stay valid after the call. Every lesson
// outside 1..4 gets an empty span.
std::span<const std::string_view> lessonOverviewText(int32_t lesson) {
  switch (lesson) {
    case 1: return IntroductionText;
    case 2: return NoteSelectionText;
    case 3: return VeskonTestText;
    case 4: return DummyText;
    default: return {};
  }
}

void setUpLessonOverviewScreen() {
  LessonOverviewPhase = 0;
  // Both buttons share the same x range; Start sits 20 units above ChangeLesson.
  createWidget(0, LessonOverviewStartButton, PushButton, 660, 780, 158, 176, WidgetIdle, 1, "Start", nullptr);
  createWidget(0, LessonOverviewChangeLessonButton, PushButton, 660, 780, 138, 156, WidgetIdle, 1, "ChangeLesson",
               nullptr);
  LessonOverviewAnimationTick = 0;
  LessonOverviewFont = 2;
}

void drawLessonOverviewButtons() { drawScreenButtons(LessonOverviewInput); }

void getLessonOverviewButtonAction() {
  takeReleasedAction(LessonOverviewInput);
  // When the shared handling reports true, this returns before the pending action is cleared.
  if (runSharedAction(LessonOverviewInput, OverviewHooks, LessonOverviewAnimationTick)) return;
  switch (LessonOverviewPendingAction) {
    case ActionStart:
      leaveWidget(LessonOverviewStartButton);
      // Example: SelectedLesson 3 fails the first two tests, so it sets up the note selection
      // screen and goes there.
      if (SelectedLesson == 1) {
        CurrentScreen = ScreenIntroduction;
      } else if (SelectedLesson == 4) {
        CurrentScreen = ScreenDummyLesson;
      } else if (SelectedLesson == 2 || SelectedLesson == 3) {
        setUpNoteSelectionScreen();
        CurrentScreen = ScreenNoteSelection;
      } else {
        // No lesson to start: back to where one is chosen.
        CurrentScreen = ScreenLessonChoice;
      }
      break;
    case ActionChangeLesson:
      leaveWidget(LessonOverviewChangeLessonButton);
      // Lessons 2..4 set up the note selection screen before returning, even though the target is
      // the lesson choice.
      if (SelectedLesson >= 2 && SelectedLesson <= 4) setUpNoteSelectionScreen();
      CurrentScreen = ScreenLessonChoice;
      break;
    default: break;
  }
  // Any other value is dropped here.
  LessonOverviewPendingAction = 0;
}

void drawLessonOverviewScreen() {
  if (LessonOverviewPhase == 0) {
    enterScreen();
    setFocus(&LessonOverviewStartButton);
    LessonOverviewPhase = 1;
    return;
  }
  // A frame with a pending or released action only runs it, redraws the buttons and shows the
  // frame. It skips the content, popup, caret and status bar.
  if (LessonOverviewPendingAction != 0 || LessonOverviewReleasedAction != 0) {
    getLessonOverviewButtonAction();
    drawLessonOverviewButtons();
    showScreenFrame();
    return;
  }
  beginScreenDrawing();
  drawLoopAnimation(LessonOverviewAnimationTick / AnimationTicksPerPicture);
  drawOverviewContent();
  drawLessonOverviewButtons();
  drawPopupList();
  drawFieldCaret();
  drawStatusBar(StatusPicture, "Read the Introduction to the lesson");
  // The tick goes to finishScreenFrame rather than being advanced here.
  finishScreenFrame(LessonOverviewAnimationTick);
}

void handleLessonOverviewKey(unsigned char key, int, int) {
  // Keys count only in phase 1, outside text editing, and once the shared check accepts them.
  if (!screenTakesKey(LessonOverviewInput, key) || LessonOverviewPhase != 1 || EditingActive) return;
  if (key == KeyReturn && LessonOverviewStartButton.Focus) {
    LessonOverviewPendingAction = ActionStart;
    return;
  }
  // AlertFollowUp is reset to 0 before the alert is raised.
  AlertFollowUp = 0;
  setAlert(key == KeyReturn ? "Click \"Quit\"" : "Click \"Quit\" or hit <Return>", "to return", "");
}

void handleLessonOverviewSpecialKey(int, int, int) { screenTakesSpecialKey(); }

// False during the entry frame, so input waits until the focus is on Start.
bool lessonOverviewTakesInput() { return LessonOverviewPhase == 1; }
