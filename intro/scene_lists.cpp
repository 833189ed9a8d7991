/*
 * Turns the list-scene draw calls into a grid drawing list plus a list of demonstration events,
 * and plays both through the introduction's effects. drawScene is the entry point: it sends any
 * other kind straight to effects.draw. For a list scene it calls buildSceneList at the platform
 * clock's elapsed milliseconds, then performDemoEvents, then effects.drawList. drawListScene wraps
 * a loose kind, values and texts into a DrawCall and sends it through drawScene with
 * introEffects(). Building a list may touch shared introduction state, such as DemoGridLevel while
 * one highlight is built.
 */
#include "intro/scene_lists.h"

#include <string>

#include "grid/answer_area_highlight.h"
#include "grid/answer_time_panels.h"
#include "grid/distance_bar.h"
#include "grid/pitch_cell_highlight.h"
#include "intro/demo_option_panels.h"
#include "intro/demo_score_boards.h"
#include "intro/demo_state.h"
#include "intro/demo_statistics_pages.h"
#include "intro/demo_test_screen.h"
#include "intro/introduction_screen.h"
#include "intro/introduction_state.h"
#include "intro/mascot_lip_sync.h"
#include "intro/speech_bubbles.h"
#include "lessons/lesson_choice_screen.h"
#include "platform/clock.h"

namespace intro {

// Both outputs are cleared first, so a kind without a case, such as any kind before MascotWelcome,
// leaves an empty list and no events. Each case reads its numbers by position in call.values and
// its lines from call.texts, in the layout listed beside its DrawKind.
void buildSceneList(const DrawCall& call, int32_t elapsedMs, GridDrawList& list, DemoEvents& events) {
  list = GridDrawList {};
  events = DemoEvents {};
  const auto& v = call.values;
  const auto& t = call.texts;
  const GridOwner& owner = introductionGridOwner();
  switch (call.kind) {
    // The three mascot cases pass v[0], v[1] and v[2] as x, y and tick, with the lip-sync table of
    // their time line; Welcome uses a different constant from parts A and B.
    case DrawKind::MascotWelcome: lipSyncList(welcomeLipSyncTable(), 7017, v[0], v[1], v[2], list); break;
    case DrawKind::MascotA: lipSyncList(partALipSyncTable(), 7026, v[0], v[1], v[2], list); break;
    case DrawKind::MascotB: lipSyncList(partBLipSyncTable(), 7026, v[0], v[1], v[2], list); break;
    case DrawKind::BubbleDown:
      placedSpeechBubbleList(BubbleTail::Down, v[0], v[1], v[2], v[3], v[4], t[0], t[1], t[2], list);
      break;
    case DrawKind::BubbleUp:
      placedSpeechBubbleList(BubbleTail::Up, v[0], v[1], v[2], v[3], v[4], t[0], t[1], t[2], list);
      break;
    case DrawKind::BubbleRight:
      placedSpeechBubbleList(BubbleTail::Right, v[0], v[1], v[2], v[3], v[4], t[0], t[1], t[2], list);
      break;
    case DrawKind::TextBox: placedIntroTextBoxList(v[0], v[1], v[2], v[3], t[0], t[1], list); break;
    case DrawKind::NumberBox:
      // The number is written in decimal and joined to the first text as one line, with an empty
      // second line: v[4] = 12 and t[0] = " notes" give "12 notes".
      placedIntroTextBoxList(v[0], v[1], v[2], v[3], std::to_string(v[4]) + std::string(t[0]), "", list);
      break;
    case DrawKind::DemoTestScreen:
      // Only the test screen receives the event list; v[1] and v[2] become the with-sound and
      // advance-time flags when nonzero.
      demoTestScreenFrame(v[0], v[1] != 0, v[2] != 0, v[3], elapsedMs, list, events);
      break;
    case DrawKind::TimePhasePanel: demoTimePhasePanelList(v[0], v[1], list); break;
    case DrawKind::AnswerTimeBar: demoAnswerTimeBarList(v[0], v[1], list); break;
    case DrawKind::NotesToDoBox: notesToDoBoxList(DemoNotesToDo, list); break;
    case DrawKind::AllowedErrorsBox: allowedErrorsBoxList(DemoAllowedErrors, list); break;
    case DrawKind::DemoTestTitle: demoTestTitleList(v[0], list); break;
    case DrawKind::LargePanelPicture: largePanelPictureList(v[0], v[1], list); break;
    case DrawKind::LessonOptions: demoLessonOptionsList(list); break;
    case DrawKind::EasyTestPanel: demoEasyTestPanelList(list); break;
    // The two popup-list kinds fill the shared popup list and leave the drawing list empty.
    case DrawKind::LevelList: fillDemoLevelList(v[0]); break;
    case DrawKind::FixedNoteList: fillDemoFixedNoteList(v[0]); break;
    case DrawKind::OptionList: demoOptionListList(v[0], v[1], v[2], list); break;
    case DrawKind::ScoreFormula: scoreFormulaList(v[0], v[1], v[2], list); break;
    // The maximum time arrives in hundredths of a second, so 433 becomes 4.33; v[2] is not read.
    case DrawKind::ScoreOverview: demoScoreOverviewList(v[0], v[1], v[3] / 100.0, list); break;
    case DrawKind::ScoreButtons: demoScoreButtonsList(list); break;
    case DrawKind::StatisticSummary: demoStatisticSummaryList(v[0], v[2], list); break;
    case DrawKind::DayStatistics: demoDayStatisticsList(v[0], list); break;
    case DrawKind::CellHighlight: {
      // A highlight on another level than the demonstration's (a reference shown as its half-step
      // cell) puts that level in while the list is built and takes the demonstration's back.
      const int32_t ownLevel = DemoGridLevel;
      // Zero in v[5] keeps the current level.
      if (v[5] != 0) DemoGridLevel = v[5];
      pitchCellHighlightList(owner, v[0], v[1], v[2], v[3], v[4], list);
      DemoGridLevel = ownLevel;
      break;
    }
    case DrawKind::AnswerAreaHighlight: answerAreaHighlightList(owner, v[0], v[1], v[2], v[3], list); break;
    case DrawKind::DistanceBar: distanceBarList(owner, list); break;
    case DrawKind::TimeoutOverlay: timeoutOverlayList(list); break;
    case DrawKind::OctavePicture:
      // The coordinates are passed as floats; OctaveMask selects the octaves left unshaded.
      list.octavePicture(static_cast<float>(v[0]), static_cast<float>(v[1]), v[2], OctaveMask);
      break;
    default: break;
  }
}

// Runs only the first events.count entries, in the order the scene added them. All four sound
// kinds go to playDemoSound with the whole event; the other kinds use event.number or nothing.
// RestartChapter calls changeIntroChapter at once, while the frame is still being drawn.
void performDemoEvents(const DemoEvents& events, IntroEffects& effects) {
  for (int32_t i = 0; i < events.count; ++i) {
    const DemoEvent& event = events.events[static_cast<size_t>(i)];
    switch (event.kind) {
      case DemoEventKind::StopAllVoices:
      case DemoEventKind::PlayTone:
      case DemoEventKind::RepeatTone:
      case DemoEventKind::StartAnswerTime: effects.playDemoSound(event); break;
      case DemoEventKind::StopSource: effects.stopSource(event.number); break;
      case DemoEventKind::SetStepCounter: setStepCounter(event.number); break;
      case DemoEventKind::RestartChapter: changeIntroChapter(); break;
      case DemoEventKind::RestartFrameGrid: effects.restartFrameGrid(); break;
    }
  }
}

void drawListScene(DrawKind kind, const std::array<int32_t, DrawValueCount>& values,
                   const std::array<std::string_view, 3>& texts) {
  // The values and text views are copied into a fresh call, so the viewed strings must stay alive
  // until the drawing is done.
  DrawCall call;
  call.kind = kind;
  call.values = values;
  call.texts = texts;
  drawScene(call, introEffects());
}

void drawScene(const DrawCall& call, IntroEffects& effects) {
  if (!isListScene(call.kind)) {
    effects.draw(call);
    return;
  }
  GridDrawList list;
  DemoEvents events;
  // The clock is read once, so the whole build sees one elapsed time. The events run before
  // effects.drawList, so the frame's tones and clock changes reach the effects ahead of its
  // drawing.
  buildSceneList(call, platform::elapsedMs(), list, events);
  performDemoEvents(events, effects);
  effects.drawList(call, list);
}

}  // namespace intro
