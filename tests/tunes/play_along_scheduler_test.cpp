// The play-along tracks with a recorder in place of the sound: the count-off, the clicks of the
// beat events, the melody in its voices with ties and marks, the chords, and what the tracks do at
// the end of their tables.

#include "tunes/play_along_scheduler.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <vector>

#include "engine_test_support.h"
#include "tune_fixture.h"
#include "tunes/view_time_axis.h"

namespace {

using tunestest::EngineTest;
using tunestest::playsOn;
using tunestest::SoundCall;
using tunestest::SoundCalls;

class PlayAlongTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    SongPartVoice = 1;
    BeatClicks = 1;
    PlayGuitarChords = 1;
    CountOffClickStyle = 0;
    TuneTimeOrigin = 0;
  }
  void TearDown() override {
    SongPartVoice = 1;
    BeatClicks = 3;
    PlayGuitarChords = 0;
    EngineTest::TearDown();
  }
  // Runs every track at each time from 0 to `untilMs` in 1 ms steps.
  void playUntil(int32_t untilMs) {
    for (int32_t t = 0; t <= untilMs; ++t) {
      playDueAccompaniment(t, NextBeatEvent);
      playDueMelodyNote(t, NextMelodyNote);
      playDueChord(t, NextChord);
    }
  }
};

TEST_F(PlayAlongTest, TheCountOffClicksEveryBeatOfTheBar) {
  prepareTune("X:1\nM:3/4\nL:1/4\nQ:1/4=80\nK:C\n|C D E|]\n");
  resetPlayAlongTracks();
  EventTime1 = 0;
  int32_t count = 0;
  std::vector<int32_t> times;
  std::vector<int32_t> beats;
  for (int32_t k = 0; k < 13; ++k) {
    const size_t before = SoundCalls.size();
    playDueCountOff(EventTime1 - 1, count);  // an early wake before the count changes nothing
    EXPECT_EQ(SoundCalls.size(), before);
    EXPECT_EQ(count, k);
    playDueCountOff(EventTime1, count);
    times.push_back(EventTime1);
    if (k % 4 == 0) beats.push_back(CountOffBeat);
    EXPECT_EQ(EventTime2, EventTime1 + ViewTimeSpan);
    EXPECT_EQ(EventTime3, EventTime1 + ViewTimeSpan);
  }
  // 750 ms a beat in 3/4: a count every 187.5 ms, rounded to the even millisecond.
  EXPECT_EQ(std::vector<int32_t>(times.begin(), times.begin() + 6),
            (std::vector<int32_t> {188, 375, 562, 750, 938, 1125}));
  EXPECT_EQ(beats, (std::vector<int32_t> {1, 2, 3, 1}));
  // Only the beats click (counts 0, 4, 8, 12), each stopping the click before.
  const std::vector<SoundCall> clicks = playsOn(ClickSource);
  ASSERT_EQ(clicks.size(), 4u);
  for (const SoundCall& click : clicks) EXPECT_EQ(click, (SoundCall {'p', ClickSource, 220, 1.0f}));
}

TEST_F(PlayAlongTest, TheCountOffStylesAddHalfAndQuarterBeatsOrSpeakTheNumbers) {
  EXPECT_EQ(countOffClickOf(0, 0, 1), 220);
  EXPECT_EQ(countOffClickOf(2, 0, 1), 0);
  EXPECT_EQ(countOffClickOf(2, 2, 1), 222);
  EXPECT_EQ(countOffClickOf(1, 2, 1), 0);
  EXPECT_EQ(countOffClickOf(1, 3, 1), 221);
  EXPECT_EQ(countOffClickOf(3, 3, 1), 221);  // the same sample as after the beat
  EXPECT_EQ(countOffClickOf(0, 5, 3), 228);
  EXPECT_EQ(countOffClickOf(0, 5, 17), 242);
  EXPECT_EQ(countOffClickOf(-4, 0, 1), 0);
}

TEST_F(PlayAlongTest, EachBeatEventClicksByItsKindAndTheClickOption) {
  struct Row {
    int32_t kind;
    int32_t clicks;
    bool onset;
    bool sounds;
    int32_t beatNumber;
    int32_t sample;
    float gain;
  };
  const Row rows[] = {
      {1, 0, true, true, 0, 0, 1.0f},     {1, 1, true, true, 0, 220, 1.0f},    {1, 1, true, false, 0, 220, 0.25f},
      {1, 1, false, true, 0, 220, 0.25f}, {1, 4, true, true, 2, 220, 1.0f},    {1, 5, true, true, 2, 228, 1.0f},
      {1, 5, true, true, 15, 241, 1.0f},  {1, 5, false, true, 16, 242, 0.25f}, {2, 1, true, true, 0, 0, 1.0f},
      {2, 2, false, true, 0, 222, 1.0f},  {2, 3, false, true, 0, 222, 1.0f},   {2, 4, false, true, 0, 0, 1.0f},
      {2, 4, true, true, 0, 222, 1.0f},   {2, 5, true, true, 0, 244, 1.0f},    {3, 2, false, true, 0, 0, 1.0f},
      {3, 3, false, true, 0, 221, 1.0f},  {3, 4, true, true, 0, 221, 1.0f},    {3, 5, true, true, 0, 243, 1.0f},
      {3, 5, false, true, 0, 0, 1.0f},    {4, 2, false, true, 0, 0, 1.0f},     {4, 3, false, true, 0, 223, 1.0f},
      {4, 5, true, true, 0, 245, 1.0f},   {5, 1, true, true, 0, 0, 1.0f},      {5, 2, false, true, 0, 224, 1.0f},
      {5, 4, false, true, 0, 224, 1.0f},  {5, 5, false, true, 0, 246, 1.0f},   {6, 1, true, true, 0, 0, 1.0f},
      {6, 3, false, true, 0, 225, 1.0f},  {6, 5, false, true, 0, 247, 1.0f},   {0, 3, true, true, 0, 0, 1.0f},
  };
  for (const Row& r : rows) {
    BeatEvent event {};
    event.Kind = r.kind;
    event.SoundingOnset = r.onset ? 1 : 0;
    event.BeatNumber = r.beatNumber;
    const Click click = accompanimentClickOf(event, r.clicks, r.sounds);
    EXPECT_EQ(click.sample, r.sample) << r.kind << " " << r.clicks << " " << r.onset << r.sounds;
    if (r.sample != 0) {
      EXPECT_EQ(click.gain, r.gain) << r.kind << " " << r.clicks << " " << r.onset << r.sounds;
    }
  }
}

TEST_F(PlayAlongTest, TheAccompanimentClicksTheBeatsAndQuietlyOnRests) {
  prepareTune("X:1\nM:4/4\nL:1/4\nQ:1/4=60\nK:C\n|C z E F|]\n");
  resetPlayAlongTracks();
  playUntil(3999);
  const std::vector<SoundCall> clicks = playsOn(ClickSource);
  ASSERT_EQ(clicks.size(), 4u);  // the beats; 'e', '+' and 'a' never click with beat clicks
  EXPECT_EQ(clicks[0].gain, 1.0f);
  EXPECT_EQ(clicks[1].gain, 0.25f);  // the rest's beat
  EXPECT_EQ(BeatEvents[4].Played, 1000);
  EXPECT_EQ(EventTime1, 4000);  // the end record's first event
}

TEST_F(PlayAlongTest, TheMelodyPlaysInItsVoiceAndATieWithTheSameMarkPlaysOnce) {
  prepareTune("X:1\nM:4/4\nL:1/4\nQ:1/4=60\nK:C\n|C-C D- TD|]\n");
  resetPlayAlongTracks();
  playUntil(4100);
  const std::vector<SoundCall> notes = playsOn(MelodySource);
  // C4 (flute 25) once for the tie; D4 (27), and again at a quarter of the gain for its soft mark.
  EXPECT_EQ(notes, (std::vector<SoundCall> {
                       {'p', MelodySource, 25, 0.5f}, {'p', MelodySource, 27, 0.5f}, {'p', MelodySource, 27, 0.25f}}));
  EXPECT_EQ(ExerciseNotes[1].PlayedAt, 1000);  // the held-over note counts as played
  // The end record's onset stopped the last note; past it nothing is due.
  EXPECT_EQ(SoundCalls.back(), (SoundCall {'s', MelodySource, 0, 0.0f}));
  EXPECT_EQ(MelodyNotePlaying, 0);
  EXPECT_EQ(NextMelodyNote, ExerciseNoteCount + 1);
  EXPECT_EQ(EventTime2, NoEventDue);
}

TEST_F(PlayAlongTest, NotesOutsideAVoiceAndUnknownMarksPlayNothing) {
  const struct {
    int32_t voice;
    int32_t note;
    char mark;
    int32_t sample;  // MelodyNotePlaying afterwards
    bool plays;
  } cases[] = {
      {1, 3, 'L', 1, true},    {1, 63, ' ', 61, true},  {1, 64, ' ', 0, false},  {1, 2, ' ', 0, false},
      {2, 51, ' ', 110, true}, {2, 52, ' ', 0, false},  {3, 27, 'T', 135, true}, {4, 27, ' ', 25, true},
      {0, 27, ' ', 0, false},  {1, 27, '.', 25, false},
  };
  for (const auto& c : cases) {
    SoundCalls.clear();
    switch (c.voice) {
      case 1: playFluteNote(c.note, c.mark); break;
      case 2: playMaleVoiceNote(c.note, c.mark); break;
      case 3: playSineNote(c.note, c.mark); break;
      case 4: playFemaleVoiceNote(c.note, c.mark); break;
      default: MelodyNotePlaying = voiceSampleOf(0, c.note); break;
    }
    EXPECT_EQ(MelodyNotePlaying, c.sample) << c.voice << " " << c.note;
    EXPECT_EQ(SoundCalls.size(), c.plays ? 1u : 0u) << c.voice << " " << c.note;
  }
}

TEST_F(PlayAlongTest, ChordsWithASampleSoundAndTheOthersStaySilent) {
  prepareTune(FourNotesTune, "X:1\nL:1/4\n\"C\"z \"Cdim\"z \"Am\"z2|]\n");
  ExerciseChords[1].ChordCode = 280;  // the reader keeps only the codes of the chords with a sample
  resetPlayAlongTracks();
  playUntil(2100);
  EXPECT_EQ(playsOn(ChordSource),
            (std::vector<SoundCall> {{'p', ChordSource, 160, 0.5f}, {'p', ChordSource, 206, 0.5f}}));
  // The diminished chord (280) was taken as playing, so the chord after it stopped the source.
  EXPECT_EQ(std::count(SoundCalls.begin(), SoundCalls.end(), SoundCall {'s', ChordSource, 0, 0.0f}), 2);
  EXPECT_EQ(EventTime3, 2000 + 999999);  // the last chord sounds to the end
  PlayGuitarChords = 0;
  resetPlayAlongTracks();
  SoundCalls.clear();
  playUntil(2100);
  EXPECT_TRUE(playsOn(ChordSource).empty());
}

TEST_F(PlayAlongTest, NoTrackPlaysWhatLiesBehindTheEndOfItsTable) {
  prepareTune(FourNotesTune);
  // Left from a longer tune: records behind the end records that look due.
  ExerciseNote stale = ExerciseNotes[1];
  stale.StartTimeMs = 10;
  ExerciseNotes[static_cast<size_t>(ExerciseNoteCount) + 1] = stale;
  ExerciseChords[static_cast<size_t>(ExerciseChordCount) + 1] = stale;
  BeatEvents[static_cast<size_t>(BeatEventCount)].TimeMs = 10;
  BeatEvents[static_cast<size_t>(BeatEventCount)].Kind = 1;
  resetPlayAlongTracks();
  playUntil(6000);
  EXPECT_EQ(playsOn(MelodySource).size(), 4u);
  EXPECT_EQ(playsOn(ClickSource).size(), 5u);  // four beats and the end record's
  EXPECT_EQ(NextBeatEvent, BeatEventCount);
  EXPECT_EQ(NextChord, ExerciseChordCount + 1);
  EXPECT_EQ(EventTime1, NoEventDue);
  EXPECT_EQ(EventTime2, NoEventDue);
  EXPECT_EQ(EventTime3, NoEventDue);
}

TEST_F(PlayAlongTest, TheResetPutsBackEveryTrackValueAndUnplaysEveryRow) {
  prepareTune(FourNotesTune);
  playUntil(6000);
  // Whatever a playback leaves, including values a playback never reaches.
#define ZELVARO_LEAVE_TRACK_STATE(name, start) name = 4321;
  ZELVARO_PLAY_ALONG_TRACK_STATE(ZELVARO_LEAVE_TRACK_STATE)
#undef ZELVARO_LEAVE_TRACK_STATE
  resetPlayAlongTracks();
#define ZELVARO_EXPECT_TRACK_STATE(name, start) EXPECT_EQ(name, start) << #name;
  ZELVARO_PLAY_ALONG_TRACK_STATE(ZELVARO_EXPECT_TRACK_STATE)
#undef ZELVARO_EXPECT_TRACK_STATE
  for (int32_t i = 0; i <= ExerciseNoteCount; ++i) EXPECT_EQ(ExerciseNotes[static_cast<size_t>(i)].PlayedAt, -1) << i;
  for (int32_t i = 0; i <= ExerciseChordCount; ++i) EXPECT_EQ(ExerciseChords[static_cast<size_t>(i)].PlayedAt, -1) << i;
  for (int32_t j = 0; j < BeatEventCount; ++j) EXPECT_EQ(BeatEvents[static_cast<size_t>(j)].Played, -1) << j;
}

TEST_F(PlayAlongTest, AWakeBeforeTheNextEventOnlySetsTheDueTimes) {
  prepareTune(FourNotesTune);
  resetPlayAlongTracks();
  playDueMelodyNote(0, NextMelodyNote);
  playDueMelodyNote(0, NextMelodyNote);  // the same time again: nothing more
  playDueMelodyNote(999, NextMelodyNote);
  EXPECT_EQ(playsOn(MelodySource).size(), 1u);
  EXPECT_EQ(EventTime2, 1000);
  EXPECT_EQ(NextMelodyNote, 1);
  // A tune held by 93 ms delays every track alike.
  TuneTimeOrigin = 93;
  playDueMelodyNote(1000, NextMelodyNote);
  EXPECT_EQ(playsOn(MelodySource).size(), 1u);
  EXPECT_EQ(EventTime2, 1093);
  playDueMelodyNote(1093, NextMelodyNote);
  EXPECT_EQ(ExerciseNotes[1].PlayedAt, 1093);
}

}  // namespace
