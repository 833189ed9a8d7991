/*
 * Draws coloured vertical timing lines for every scored note played on the current page, comparing
 * the moment of its attack peak with its beat. addHintsOf converts the peak sample to
 * milliseconds, picks the beat centre and the bar space that sets the line's x, then chooses
 * colours. The colour depends on whether the attack was early, late or inside the window, and on
 * whether the onset and body peaks crossed Silence. onBeatHintsList opens one Lines command, and
 * every vertex pair added after it becomes one line.
 */
#include "tunes/view_on_beat_hints.h"

#include "frame/globals.h"
#include "lessons/exercise_preparation.h"
#include "lessons/lesson_settings.h"
#include "lessons/note_conversion.h"
#include "music/tune_engine_state.h"
#include "tunes/view_note_times.h"

namespace {

constexpr Rgba Early {1.0f, 1.0f, 0.0f, 0.4f};
constexpr Rgba Late {0.0f, 0.0f, 1.0f, 0.4f};
constexpr Rgba OnBeat {0.0f, 0.753f, 0.0f, 0.4f};
constexpr Rgba Disturbed {1.0f, 0.8f, 1.0f, 0.4f};
constexpr Rgba LoudBody {1.0f, 0.0f, 0.0f, 0.4f};
constexpr Rgba Earned {0.0f, 1.0f, 0.4f, 0.4f};
constexpr Rgba BodyPeak {0.0f, 1.0f, 1.0f, 0.4f};
// Peak level that divides quiet from sounding, compared with OnsetPeakLevel and BodyPeakLevel.
constexpr int32_t Silence = 8000;

// Example: sample 22050 at a CaptureRate of 44100 is 500 ms.
double sampleMs(int32_t sample) { return sample * 1000.0 / CaptureRate; }

// A hint line at a time (ms, fractional) with a bar space, 1 pixel right of its place on the
// time axis, from y 600 up to `top`.
void addLine(ViewDrawList& list, double time, int32_t barSpace, double top, Rgba colour) {
  // x = (time + barSpace - ViewLeftTime) x TimeScale + NotesStartX + 1, kept fractional; the two
  // vertices below form one segment of the open Lines command.
  const auto x =
      static_cast<float>((time + barSpace - ViewLeftTime) * static_cast<double>(TimeScale) + NotesStartX + 1);
  list.add(x, 600.0f, colour);
  list.add(x, static_cast<float>(top), colour);
}

void addHintsOf(ViewDrawList& list, int32_t i) {
  const ExerciseNote& note = viewNote(i);
  const double measured = sampleMs(note.OnsetPeakSample);
  // Example: a BeatAccuracy of 5 gives a window of plus or minus 50 ms around the centre.
  const double tolerance = BeatAccuracy * 10.0;
  double centre = note.StartTimeMs;
  // The current note is measured against the live TuneTimeOrigin, later-scored notes after the
  // first against their stored ScoredOrigin, and note 0 against its StartTimeMs alone.
  if (i == CurrentNoteIndex) {
    centre += TuneTimeOrigin;
  } else if (i != 0) {
    centre += note.ScoredOrigin;
  }
  // Louder attacks draw taller lines: a level of 10240 reaches y 630.
  const double attackTop = 620 + note.OnsetPeakLevel / 1024;
  // Lines of an attack before its beat stand in the bar of the note before (a bar line may lie
  // between them).
  const int32_t ownSpace = note.BarSpaceTotal;
  const int32_t earlySpace = i > 0 ? viewNote(i - 1).BarSpaceTotal : ownSpace;
  const bool loudBody = note.BodyPeakLevel > Silence;
  if (measured < centre - tolerance) {
    addLine(list, measured, earlySpace, attackTop, Early);
  } else if (measured > centre + tolerance) {
    addLine(list, measured, ownSpace, attackTop, Late);
  } else {
    // Inside the window, an attack before the centre still uses the previous note's bar space.
    const int32_t space = measured < centre ? earlySpace : ownSpace;
    // Rests and notes with TieMark 2 or 3 take the quiet-or-disturbed branch instead of the attack
    // branch.
    const bool quietOrContinued = note.Letter == 'r' || note.TieMark == 2 || note.TieMark == 3;
    if (quietOrContinued) {
      const bool stayedQuiet = note.OnsetPeakLevel < Silence && note.BodyPeakLevel < Silence;
      const Rgba colour = loudBody ? LoudBody : stayedQuiet ? OnBeat : Disturbed;
      if (stayedQuiet) {
        // A quiet one is drawn at its beat centre, not at the measured peak.
        addLine(list, centre, ownSpace, attackTop, colour);
      } else {
        addLine(list, measured, space, attackTop, colour);
      }
    } else {
      addLine(list, measured, space, attackTop, loudBody ? LoudBody : OnBeat);
      // The taller Earned line, reaching y 680, needs a loud attack together with a quiet body.
      if (!loudBody && note.BodyPeakLevel < Silence && note.OnsetPeakLevel >= Silence) {
        addLine(list, measured, space, 680, Earned);
      }
    }
  }
  // Added after whichever branch ran, so early and late notes with a loud body get this line too.
  if (loudBody) addLine(list, sampleMs(note.BodyPeakSample), ownSpace, 620 + note.BodyPeakLevel / 1024, BodyPeak);
}

}  // namespace

void onBeatHintsList(ViewDrawList& list) {
  if (ShowOnBeatHints == 0) return;
  list.begin(GridCommandKind::Lines, -9.0f);
  // Runs through the current note inclusive, capped at the last real note.
  for (int32_t i = 0; i <= CurrentNoteIndex && i <= ExerciseNoteCount - 1; ++i) {
    const ExerciseNote& note = viewNote(i);
    // Skips notes played before PageStartTime, which includes unplayed notes (PlayedAt -1)
    // whenever PageStartTime is zero or more.
    if (note.PlayedAt < PageStartTime) continue;
    addHintsOf(list, i);
  }
}

void drawOnBeatHints() { drawComputedList(onBeatHintsList); }
