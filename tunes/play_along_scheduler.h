#pragma once
// The play-along tracks of a tune exercise: count-off clicks before the tune, rhythm clicks on
// the beat events (the accompaniment track), the melody in a chosen voice and guitar chords. Each
// track has a cursor into its table and a next due time that the frame timer wakes for:
//
//   track                       due time     cursor          table           source
//   count-off, accompaniment    EventTime1   NextBeatEvent   count, events   ClickSource (6)
//   melody                      EventTime2   NextMelodyNote  ExerciseNotes   MelodySource (2)
//   chords                      EventTime3   NextChord       ExerciseChords  ChordSource (3)
//
// The playDue routines are called with the current AudioClock on every early wake and on the
// replay's playback frames; each plays what is due, moves its cursor past it and sets its track's
// next due time. Table times are tune time; TuneTimeOrigin (the AudioClock time of tune time 0)
// is added to each, so that holding the tune delays every track alike. A cursor never passes its
// table's end (the end record of the notes and chords, the last counted beat event); a track with
// nothing left sets its due time to NoEventDue. Sound goes through play_along_sound.h.

#include <cstdint>

#include "music/abc_records.h"

// The sample last started on the click source, 0 none (the melody's and the chords' are
// MelodyNotePlaying and ChordPlaying, tune_engine_state.h). A track stops its source before a new
// event only while its number is not 0, and sets it to 0 when it does.
extern int32_t ClickPlaying;

// The click pattern of the count-off: 0 (no control changes it) clicks the beats only with sample
// 220; 2 adds the half beats, 3 the quarter beats; 5 speaks the beat numbers.
extern int32_t CountOffClickStyle;

// Click samples.
inline constexpr int32_t BeatClick = 220;
inline constexpr int32_t EeClick = 221;
inline constexpr int32_t AndClick = 222;
inline constexpr int32_t AaClick = 223;
inline constexpr int32_t TripClick = 224;
inline constexpr int32_t LetClick = 225;
inline constexpr int32_t FirstNumberedClick = 226;  // beat numbers 1..16: 226..241
inline constexpr int32_t OtherNumberedClick = 242;  // a beat number outside 1..16
inline constexpr int32_t EeVoiceClick = 243;
inline constexpr int32_t AndVoiceClick = 244;
inline constexpr int32_t AaVoiceClick = 245;
inline constexpr int32_t TripVoiceClick = 246;
inline constexpr int32_t LetVoiceClick = 247;

// ---- Decisions ----

// The gain of a note's loudness mark: ' ' 0.5, 'L' 1, 'T' 0.25; any other mark plays nothing (0).
float gainOfMark(char mark);

// The sample of note index `note` in a melody voice (SongPartVoice): 1 flute (3..63 give 1..61),
// 2 male voice (3..51 give 62..110), 3 sine (3..51 give 111..159), 4 "female" (3..51 give the
// flute's 1..49); 0 for a note outside the voice's range and for voice 0 or another value.
int32_t voiceSampleOf(int32_t voice, int32_t note);

// The click of a beat event under the BeatClicks option (0..5); sample 0 clicks nothing.
// `noteSounds`: the event's note is not a rest.
struct Click {
  int32_t sample = 0;
  float gain = 1.0f;
};
Click accompanimentClickOf(const BeatEvent& event, int32_t beatClicks, bool noteSounds);

// The sample of count-off count `count` (every fourth one a beat) in a click style; `beat` is the
// count of the bar (CountOffBeat) that a beat count has just reached.
int32_t countOffClickOf(int32_t count, int32_t style, int32_t beat);

// ---- Playing ----

// ClickPlaying := sample; a sample other than 0 starts on the click source at gain 1 (quiet: 0.25).
void playClick(int32_t sample);
void playClickQuiet(int32_t sample);

// MelodyNotePlaying := the voice's sample of the note (voiceSampleOf); one other than 0 starts on
// the melody source at the gain of the mark.
void playFluteNote(int32_t note, char mark);
void playMaleVoiceNote(int32_t note, char mark);
void playSineNote(int32_t note, char mark);
void playFemaleVoiceNote(int32_t note, char mark);

// ChordPlaying := sample; a chord sample (160..219) starts on the chord source at the gain of the
// mark. Codes of the chords without a sample (280..375) play nothing.
void playChordSample(int32_t sample, char mark);

// Count-off: when time has reached EventTime1, the count's click (by CountOffClickStyle; a beat
// count advances CountOffBeat through 1..MeterNumerator), EventTime1 := round(BeatDurationMs /
// MeterDenominator x (count + 1)) and count + 1. Always EventTime2 and EventTime3 := EventTime1 +
// ViewTimeSpan, so that melody and chords do not wake the timer during the count-off.
void playDueCountOff(int32_t time, int32_t& count);

// The accompaniment, melody and chord tracks (see the header comment). Held-over notes (a tie's
// later note with the mark of the note before) let the sounding sample go on.
void playDueAccompaniment(int32_t time, int32_t& cursor);
void playDueMelodyNote(int32_t time, int32_t& cursor);
void playDueChord(int32_t time, int32_t& cursor);

// Every value a track keeps between its events, with the value a playback starts it from: the
// cursors and sounding samples of the tune engine (tune_engine_state.h), the click source's sample,
// the count-off's beat and the due times the frame timer wakes for (frame/globals.h). They are
// defined where the modules that read them can reach them; resetPlayAlongTracks puts back this list.
#define ZELVARO_PLAY_ALONG_TRACK_STATE(X) \
  X(NextMelodyNote, 0)                    \
  X(NextChord, 0)                         \
  X(NextBeatEvent, 0)                     \
  X(MelodyNotePlaying, 0)                 \
  X(ChordPlaying, 0)                      \
  X(ClickPlaying, 0)                      \
  X(CountOffBeat, 0)                      \
  X(EventTime1, NoEventDue)               \
  X(EventTime2, NoEventDue)               \
  X(EventTime3, NoEventDue)

// Before a playback: every value of the list above at its start (the cursors 0, no sample
// sounding, CountOffBeat 0, no event due), and every note, chord and beat event unplayed
// (PlayedAt -1, end records included).
void resetPlayAlongTracks();

// After the count-off: every beat event unplayed and NextBeatEvent 0, so that the accompaniment
// starts from the tune's first event.
void restartAccompanimentTrack();
