/*
 * Decides and starts the play-along sounds. Pure decision functions pick a sample and a gain. The
 * play functions record the sample in the track's playing variable and start it through
 * playAlongSound. The playDue routines move each track's cursor, marking entries with the
 * AudioClock time they were played, with -1 meaning unplayed. resetPlayAlongTracks has to run
 * before a playback. Count-off and accompaniment share EventTime1, so restartAccompanimentTrack
 * puts the beat events back after the count-off.
 */
#include "tunes/play_along_scheduler.h"

#include <cmath>

#include "frame/globals.h"
#include "lessons/exercise_preparation.h"
#include "lessons/lesson_settings.h"
#include "lessons/note_conversion.h"
#include "music/exercise_records.h"
#include "music/tune_engine_state.h"
#include "tunes/play_along_sound.h"

int32_t ClickPlaying = 0;
int32_t CountOffClickStyle = 0;

namespace {

ExerciseNote& noteAt(int32_t i) { return ExerciseNotes[static_cast<size_t>(i)]; }
ExerciseNote& chordAt(int32_t i) { return ExerciseChords[static_cast<size_t>(i)]; }
BeatEvent& eventAt(int32_t i) { return BeatEvents[static_cast<size_t>(i)]; }

// Rounds to nearest under the current rounding mode; used for the count-off's due times.
int32_t rounded(double value) { return static_cast<int32_t>(std::nearbyint(value)); }

// The end of a note or chord on the AudioClock.
int32_t endOf(const ExerciseNote& note) { return note.StartTimeMs + note.DurationMs + TuneTimeOrigin; }

// Stops only when a click was started, and zeroes ClickPlaying so that a second call does nothing.
void stopClickSource() {
  if (ClickPlaying == 0) return;
  playAlongSound().stopSource(ClickSource);
  ClickPlaying = 0;
}

// MelodyNotePlaying takes the sample even when a zero gain starts nothing, so the next note still
// stops the source.
void playInVoice(int32_t voice, int32_t note, char mark) {
  MelodyNotePlaying = voiceSampleOf(voice, note);
  const float gain = gainOfMark(mark);
  if (MelodyNotePlaying != 0 && gain > 0.0f) playAlongSound().playSample(MelodySource, MelodyNotePlaying, gain);
}

// The inclusive range of chord samples, as playChordSample tests it.
constexpr int32_t FirstChordSample = 160;
constexpr int32_t LastChordSample = 219;

}  // namespace

float gainOfMark(char mark) {
  switch (mark) {
    case ' ': return 0.5f;
    case 'L': return 1.0f;
    case 'T': return 0.25f;
    default: return 0.0f;
  }
}

// Voice 2 with note 10 gives 69, while note 52 gives 0 because it is outside 3..51.
int32_t voiceSampleOf(int32_t voice, int32_t note) {
  switch (voice) {
    case 1: return note >= 3 && note <= 63 ? note - 2 : 0;
    case 2: return note >= 3 && note <= 51 ? note + 59 : 0;
    case 3: return note >= 3 && note <= 51 ? note + 108 : 0;
    case 4: return note >= 3 && note <= 51 ? note - 2 : 0;
    default: return 0;
  }
}

// Option 0 silences even the beat. Option 5 speaks BeatNumber 0..15 as 226..241. A beat clicks at
// full gain only when its note starts there and is not a rest, and at 0.25 otherwise. Options 4
// and 5 click the subdivisions of kinds 2 to 4 only on an onset.
Click accompanimentClickOf(const BeatEvent& event, int32_t beatClicks, bool noteSounds) {
  const int32_t b = beatClicks;
  const bool onset = event.SoundingOnset != 0;
  const bool rhythm = (b == 4 || b == 5) && onset;
  const bool voiced = b == 5;
  switch (event.Kind) {
    case 1: {
      if (b == 0) return {};
      int32_t sample = BeatClick;
      if (voiced) {
        sample = event.BeatNumber >= 0 && event.BeatNumber <= 15 ? FirstNumberedClick + event.BeatNumber
                                                                 : OtherNumberedClick;
      }
      return {sample, onset && noteSounds ? 1.0f : 0.25f};
    }
    case 2: return b == 2 || b == 3 || rhythm ? Click {voiced ? AndVoiceClick : AndClick} : Click {};
    case 3: return b == 3 || rhythm ? Click {voiced ? EeVoiceClick : EeClick} : Click {};
    case 4: return b == 3 || rhythm ? Click {voiced ? AaVoiceClick : AaClick} : Click {};
    // Kinds 5 and 6 click for every option from 2 up, onset or not.
    case 5: return b >= 2 ? Click {voiced ? TripVoiceClick : TripClick} : Click {};
    case 6: return b >= 2 ? Click {voiced ? LetVoiceClick : LetClick} : Click {};
    default: return {};
  }
}

// Counts 0, 4, 8 and so on are beats. Style 3 gives 220, 221, 222 and 221 for counts 0 to 3. Style
// 5 on beat 3 gives 228.
int32_t countOffClickOf(int32_t count, int32_t style, int32_t beat) {
  if (count < 0) return 0;
  switch (count % 4) {
    case 0:
      if (style != 5) return BeatClick;
      return beat >= 1 && beat <= 16 ? FirstNumberedClick - 1 + beat : OtherNumberedClick;
    case 1: return style == 3 ? EeClick : 0;
    case 2: return style == 2 || style == 3 ? AndClick : 0;
    default: return style == 3 ? EeClick : 0;  // the same sample as the count after the beat
  }
}

void playClick(int32_t sample) {
  ClickPlaying = sample;
  if (sample != 0) playAlongSound().playSample(ClickSource, sample, 1.0f);
}

void playClickQuiet(int32_t sample) {
  ClickPlaying = sample;
  if (sample != 0) playAlongSound().playSample(ClickSource, sample, 0.25f);
}

void playFluteNote(int32_t note, char mark) { playInVoice(1, note, mark); }
void playMaleVoiceNote(int32_t note, char mark) { playInVoice(2, note, mark); }
void playSineNote(int32_t note, char mark) { playInVoice(3, note, mark); }
void playFemaleVoiceNote(int32_t note, char mark) { playInVoice(4, note, mark); }

void playChordSample(int32_t sample, char mark) {
  ChordPlaying = sample;
  const float gain = gainOfMark(mark);
  if (sample >= FirstChordSample && sample <= LastChordSample && gain > 0.0f) {
    playAlongSound().playSample(ChordSource, sample, gain);
  }
}

void playDueCountOff(int32_t time, int32_t& count) {
  if (time >= EventTime1) {
    stopClickSource();
    // CountOffBeat starts at 0, so the first beat is 1. With MeterNumerator 3, beat 3 wraps to 1.
    if (count >= 0 && count % 4 == 0) CountOffBeat = CountOffBeat % (MeterNumerator > 0 ? MeterNumerator : 1) + 1;
    playClick(countOffClickOf(count, CountOffClickStyle, CountOffBeat));
    const double countMs = MeterDenominator > 0 ? BeatDurationMs / MeterDenominator : BeatDurationMs / 4.0;
    // With BeatDurationMs 500 and denominator 4, each count lasts 125 ms, so after count 0
    // EventTime1 is 125 and after count 1 it is 250. Only one count fires per call, however late
    // the time is.
    EventTime1 = rounded(countMs * (count + 1));
    count += 1;
  }
  EventTime2 = EventTime1 + ViewTimeSpan;
  EventTime3 = EventTime1 + ViewTimeSpan;
}

void playDueAccompaniment(int32_t time, int32_t& cursor) {
  if (cursor < 0 || cursor >= BeatEventCount) {
    EventTime1 = NoEventDue;
    return;
  }
  BeatEvent& event = eventAt(cursor);
  const int32_t due = event.TimeMs + TuneTimeOrigin;
  // A played event still under the cursor has its Played moved to its due time from the current
  // TuneTimeOrigin, and the cursor stays.
  if (event.Played == -1 && due <= time) {
    event.Played = due;
    stopClickSource();
    const bool noteSounds = noteAt(event.Note).Letter != 'r';
    const Click click = accompanimentClickOf(event, BeatClicks, noteSounds);
    // Any gain below 1 plays quietly at 0.25.
    if (click.gain < 1.0f) {
      playClickQuiet(click.sample);
    } else {
      playClick(click.sample);
    }
    cursor += 1;
  } else if (event.Played != -1) {
    event.Played = due;
  }
  EventTime1 = cursor < BeatEventCount ? eventAt(cursor).TimeMs + TuneTimeOrigin : NoEventDue;
}

void playDueMelodyNote(int32_t time, int32_t& cursor) {
  // The cursor may equal ExerciseNoteCount and read the end record. Once past it, the track sets
  // NoEventDue.
  if (cursor < 0 || cursor > ExerciseNoteCount) {
    EventTime2 = NoEventDue;
    return;
  }
  ExerciseNote& note = noteAt(cursor);
  const int32_t due = note.StartTimeMs + TuneTimeOrigin;
  if (note.PlayedAt == -1 && due <= time) {
    note.PlayedAt = due;
    // A tied later note (TieMark 2 or 3) with the previous note's Decoration neither stops nor
    // restarts the sample, so the sound goes on.
    const bool heldOver =
        cursor > 0 && (note.TieMark == 2 || note.TieMark == 3) && note.Decoration == noteAt(cursor - 1).Decoration;
    if (MelodyNotePlaying != 0 && !heldOver) {
      playAlongSound().stopSource(MelodySource);
      MelodyNotePlaying = 0;
    }
    if (note.Letter != 'r' && !heldOver) playInVoice(SongPartVoice, note.Pitch, note.Decoration);
    // The timer next wakes at this note's end.
    EventTime2 = endOf(note);
    cursor += 1;
    return;
  }
  if (note.PlayedAt != -1) note.PlayedAt = due;
  // Nothing is due yet, so the timer wakes at the end of the note before the cursor.
  EventTime2 = endOf(noteAt(cursor > 0 ? cursor - 1 : 0));
}

void playDueChord(int32_t time, int32_t& cursor) {
  if (cursor < 0 || cursor > ExerciseChordCount) {
    EventTime3 = NoEventDue;
    return;
  }
  ExerciseNote& chord = chordAt(cursor);
  const int32_t due = chord.StartTimeMs + TuneTimeOrigin;
  if (chord.PlayedAt == -1 && due <= time) {
    chord.PlayedAt = due;
    // Without a chord symbol, or with guitar chords off, the chord is still marked played and
    // passed.
    if (!chord.ChordSymbol.empty() && PlayGuitarChords) {
      if (ChordPlaying != 0) {
        playAlongSound().stopSource(ChordSource);
        ChordPlaying = 0;
      }
      playChordSample(chord.ChordCode, chord.Decoration);
    }
    EventTime3 = endOf(chord);
    cursor += 1;
    return;
  }
  EventTime3 = endOf(chordAt(cursor > 0 ? cursor - 1 : 0));
}

void resetPlayAlongTracks() {
// Each X(name, start) expands to name = start;, so a value added to the list is reset here.
#define ZELVARO_RESET_PLAY_ALONG_TRACK_STATE(name, start) name = start;
  ZELVARO_PLAY_ALONG_TRACK_STATE(ZELVARO_RESET_PLAY_ALONG_TRACK_STATE)
#undef ZELVARO_RESET_PLAY_ALONG_TRACK_STATE
  for (int32_t i = 0; i <= ExerciseNoteCount; ++i) noteAt(i).PlayedAt = -1;
  for (int32_t i = 0; i <= ExerciseChordCount; ++i) chordAt(i).PlayedAt = -1;
  restartAccompanimentTrack();
}

void restartAccompanimentTrack() {
  for (int32_t j = 0; j < BeatEventCount; ++j) eventAt(j).Played = -1;
  NextBeatEvent = 0;
}
