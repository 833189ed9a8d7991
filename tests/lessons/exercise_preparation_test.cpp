// The preparation of a lesson's exercise: shuffled parts (their pitches kept, their beat events
// re-counted), random pitches by tessitura, interval moves, last pitches and interval marks, and
// the lesson loading screen on the generated lesson folders.

#include "lessons/exercise_preparation.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "frame/globals.h"
#include "frame/toolkit/random_numbers.h"
#include "lesson_test_support.h"
#include "lessons/lesson_loading.h"
#include "lessons/note_conversion.h"
#include "music/note_staff_position.h"
#include "music/staff_positions.h"
#include "music/tune_engine_state.h"
#include "option_globals_keeper.h"
#include "support/fatal_stop_catcher.h"

namespace {

// A lesson made of texts: the tune, its chords and the parts file, read and converted as the
// lesson loading screen reads its files. Returns the part count.
int32_t loadLesson(const std::string& tune, const std::string& parts, const std::string& chords = "") {
  // Nothing here sets ExerciseNoteCount, so the parts file is checked against the count left by
  // the note conversion, which therefore runs first. Without chords, a one-bar C chord is read.
  readTune(tune);
  convertAbcNotes();
  readChords(chords.empty() ? std::string("M:4/4\nL:1/1\nK:C\n\"C\"C|]\n") : chords);
  convertAbcChords();
  int32_t partCount = 0;
  readExercisePartsText(parts, "ExerciseParts.txt", partCount, ExerciseTimeFactor);
  return partCount;
}

// Pitches of notes first through last, both ends included.
std::vector<int32_t> pitches(int32_t first, int32_t last) {
  std::vector<int32_t> result;
  for (int32_t j = first; j <= last; ++j) result.push_back(exerciseNote(j).Pitch);
  return result;
}

// Joins the one-character labels of count events starting at first.
std::string eventLabels(int32_t first, int32_t count) {
  std::string labels;
  for (int32_t j = first; j < first + count; ++j) labels += beatEvent(j).Label;
  return labels;
}

// One bar of four quarters at 60 a minute in C. Its notes have pitches 27, 31, 34 and 39, counted
// in semitones from A1 at 0.
constexpr const char* FourQuarters = "X:1\nM:4/4\nL:1/4\nQ:1/4=60\nK:C\n|C E G c|]\n";

TEST(ExercisePreparation, AShuffledPartKeepsItsPitchesAndIsCountedAfresh) {
  bool orderChanged = false;
  for (uint32_t seed = 1; seed <= 30; ++seed) {
    SCOPED_TRACE(seed);
    // The lesson is loaded again for each seed, so every shuffle starts from the written order.
    // The seed is set after loading, so the draws in prepareExercise follow from it alone.
    const int32_t parts = loadLesson(FourQuarters, "Pitch\n1.0\n0;3;s;27;39;a;27;n.\n");
    seedRandom(seed);
    prepareExercise(parts, 0);

    std::vector<int32_t> now = pitches(0, 3);
    // Any one of the thirty seeds that moves a note passes the check after the loop.
    if (now != std::vector<int32_t> {27, 31, 34, 39}) orderChanged = true;
    std::sort(now.begin(), now.end());
    EXPECT_EQ(now, (std::vector<int32_t> {27, 31, 34, 39})) << "the same four notes";

    // The notes follow each other from the part's start, a quarter (16 64ths, 1000 ms) apart.
    for (int32_t k = 0; k < 4; ++k) {
      EXPECT_EQ(exerciseNote(k).StartTime, 16.0 * k);
      EXPECT_EQ(exerciseNote(k).StartTimeMs, 1000 * k);
      EXPECT_EQ(exerciseNote(k).FirstBeatEvent, 4 * k);
    }
    // 16 events, counted 1 e + a 2 e + a ..., 4 64ths apart, each naming its note.
    EXPECT_EQ(eventLabels(0, 16), "1e+a2e+a3e+a4e+a");
    for (int32_t j = 0; j < 16; ++j) {
      const BeatEvent& e = beatEvent(j);
      EXPECT_EQ(e.Time, 4.0 * j) << j;
      EXPECT_EQ(e.TimeMs, 250 * j) << j;
      EXPECT_EQ(e.Note, j / 4) << j;
      EXPECT_EQ(e.SoundingOnset, j % 4 == 0 ? 1 : 0) << j;
      // The last event's gap is not checked.
      if (j < 15) {
        EXPECT_EQ(e.GapMs, 250) << j;
      }
    }
    EXPECT_EQ(beatEvent(0).BarFlag, 1) << "the bar line before the part stays with its first event";
    EXPECT_EQ(exerciseNote(0).BarKind, abcNote(0).BarKind);
    for (int32_t k = 1; k < 4; ++k) EXPECT_EQ(exerciseNote(k).BarKind, 0) << k;
    // Count labels are set afresh from each note's new place: the third note, on beat three, gets
    // label 3.
    EXPECT_EQ(std::string(1, exerciseNote(2).CountLabel), "3");
    // The tune engine starts from the prepared order.
    EXPECT_EQ(pitches(0, 3), (std::vector<int32_t> {OriginalExerciseNotes[0].Pitch, OriginalExerciseNotes[1].Pitch,
                                                    OriginalExerciseNotes[2].Pitch, OriginalExerciseNotes[3].Pitch}));
  }
  EXPECT_TRUE(orderChanged) << "thirty shuffles never changed the order";
}

TEST(ExercisePreparation, PartsWithTupletsTiesOrBeamsKeepTheirOrder) {
  const struct {
    const char* what;
    const char* tune;
    const char* part;
  } cases[] = {
      {"a triplet in a shuffled part", "X:1\nM:4/4\nL:1/8\nQ:1/4=60\nK:C\n|(3CEG c2 e2 g2|]\n", "0;5;s;27;39;a;27;n."},
      {"a tie in a part of random naturals", "X:1\nM:4/4\nL:1/4\nQ:1/4=60\nK:C\n|C- C E G|]\n", "0;3;c;27;39;a;27;n."},
      {"beamed eighths", "X:1\nM:4/4\nL:1/8\nQ:1/4=60\nK:C\n|CE GB c2 e2|]\n", "0;5;r;27;39;a;27;n."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const int32_t parts = loadLesson(c.tune, std::string("Pitch\n1.0\n") + c.part + "\n");
    const ExercisePart part = exercisePart(0);
    // The pitches as written, before preparation. Every seed must leave them unchanged, even for
    // the random kinds c and r and with tessitura 1, which elsewhere moves pitches two octaves
    // down.
    const std::vector<int32_t> before = pitches(part.Start, part.End);
    EXPECT_FALSE(partMayBeShuffled(part));
    for (uint32_t seed = 1; seed <= 5; ++seed) {
      seedRandom(seed);
      loadLesson(c.tune, std::string("Pitch\n1.0\n") + c.part + "\n");
      prepareExercise(parts, 1);
      EXPECT_EQ(pitches(part.Start, part.End), before);
    }
  }
}

TEST(ExercisePreparation, RandomNaturalPitchesFollowTheTessitura) {
  const struct {
    int32_t tessitura;
    int32_t low, high;
  } cases[] = {{0, 27, 39}, {3, 27, 39}, {2, 15, 27}, {1, 3, 15}};
  const std::string tune = "X:1\nM:4/4\nL:1/4\nQ:1/4=60\nK:C\n|C C C C|C C C C|]\n";
  // Traced from the cases: tessitura 0 and 3 keep the written range 27..39, 2 moves it one octave
  // down to 15..27, and 1 moves it two octaves down to 3..15.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.tessitura);
    // The 75 slots hold pitches 0 to 74, A1 to B7, the range that moves are held to.
    std::vector<bool> seen(75, false);
    for (uint32_t seed = 1; seed <= 40; ++seed) {
      const int32_t parts = loadLesson(tune, "Pitch\n1.0\n0;7;c;27;39;a;27;n.\n");
      seedRandom(seed);
      prepareExercise(parts, c.tessitura);
      for (int32_t j = 0; j <= 7; ++j) {
        const ExerciseNote& note = exerciseNote(j);
        ASSERT_GE(note.Pitch, c.low);
        ASSERT_LE(note.Pitch, c.high);
        EXPECT_EQ(note.Accidental, ' ') << "natural notes only: " << note.Pitch;
        // A natural note's PitchPosition is a multiple of 10, and the note is written where it
        // sounds.
        EXPECT_EQ(note.PitchPosition % 10, 0);
        EXPECT_EQ(note.StaffPosition, note.PitchPosition);
        EXPECT_GT(note.BandHigh, note.BandLow);
        seen[static_cast<size_t>(note.Pitch)] = true;
      }
    }
    EXPECT_TRUE(seen[static_cast<size_t>(c.low)] && seen[static_cast<size_t>(c.high)]) << "both ends are drawn";
  }
}

TEST(ExercisePreparation, RandomPitchesIncludeBlackKeysSpelledByTheKey) {
  bool black = false;
  for (uint32_t seed = 1; seed <= 20; ++seed) {
    // The range 27..32 with kind r includes the black keys 28 and 30.
    const int32_t parts =
        loadLesson("X:1\nM:4/4\nL:1/4\nQ:1/4=60\nK:F\n|C C C C|]\n", "Pitch\n1.0\n0;3;r;27;32;a;27;n.\n");
    seedRandom(seed);
    prepareExercise(parts, 0);
    EXPECT_TRUE(FlatSpelling) << "F major writes flats";
    for (int32_t j = 0; j <= 3; ++j) {
      const ExerciseNote& note = exerciseNote(j);
      // A position ending in 5 lies between two naturals. In F the flat spelling writes it with _
      // on the position 5 above.
      if (note.PitchPosition % 10 != 5) continue;
      black = true;
      EXPECT_EQ(note.Accidental, '_');
      EXPECT_EQ(note.StaffPosition, note.PitchPosition + 5);
    }
  }
  EXPECT_TRUE(black);
}

TEST(ExercisePreparation, ALowVoiceNeverGetsPitchesBelowTheLowestNote) {
  // C2..E2 moved two octaves down would lie below A1; the range is held at A1.
  for (uint32_t seed = 1; seed <= 20; ++seed) {
    const int32_t parts = loadLesson(FourQuarters, "Pitch\n1.0\n0;3;r;3;7;a;27;n.\n");
    seedRandom(seed);
    prepareExercise(parts, 1);
    // Every note lands on 0, so pitches below A1 are held there rather than dropped or wrapped.
    for (int32_t j = 0; j <= 3; ++j) EXPECT_EQ(exerciseNote(j).Pitch, 0);
  }
}

TEST(ExercisePreparation, MovesSetEverySecondNoteFromTheNoteBefore) {
  const std::string tune = "X:1\nM:4/4\nL:1/4\nQ:1/4=60\nK:C\n|C D E F|G A B c|]\n";
  const struct {
    const char* move;
    int32_t interval;  // 99: up or down by one
  } cases[] = {{"u0", 0}, {"u2", 2}, {"d3", -3}, {"u12", 12}, {"r1", 99}, {"R4", 1000}, {"n", 1000}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.move);
    const int32_t parts = loadLesson(tune, std::string("Pitch\n1.0\n0;7;f;27;39;a;27;") + c.move + ".\n");
    const std::vector<int32_t> before = pitches(0, 7);
    // The seed fixes the direction that r1 draws.
    seedRandom(7);
    prepareExercise(parts, 0);
    for (int32_t j = 0; j <= 7; ++j) {
      const ExerciseNote& note = exerciseNote(j);
      // 1000 marks the moves R4 and n, which leave every pitch as written. Even-indexed notes are
      // never moved.
      if (j % 2 == 0 || c.interval == 1000) {
        EXPECT_EQ(note.Pitch, before[static_cast<size_t>(j)]) << j;
        continue;
      }
      // The previous note is even-indexed and unmoved, so d is the move measured from the pitch it
      // was set from.
      const int32_t d = note.Pitch - exerciseNote(j - 1).Pitch;
      if (c.interval == 99) {
        EXPECT_TRUE(d == 1 || d == -1) << j;
      } else {
        EXPECT_EQ(d, c.interval) << j;
      }
      EXPECT_EQ(note.MovedDown, d < 0 ? 1 : 0) << j;
      // The staff position is worked out again from the moved pitch.
      EXPECT_EQ(note.PitchPosition, staffPositionOf(note.Pitch)) << j;
    }
  }
}

TEST(ExercisePreparation, MovesStayWithinTheNotesAndLeaveRestsAlone) {
  const int32_t parts =
      loadLesson("X:1\nM:4/4\nL:1/4\nQ:1/4=60\nK:C\n|A,,, z C, D,|]\n", "Pitch\n1.0\n0;3;f;3;51;a;27;d5.\n");
  // The rest's stored pitch is taken before preparation, to show that the d5 move on note 1 skips
  // it.
  const int32_t restPitch = exerciseNote(1).Pitch;
  prepareExercise(parts, 0);
  EXPECT_EQ(exerciseNote(0).Pitch, 0) << "A1";
  EXPECT_EQ(exerciseNote(1).Pitch, restPitch) << "the rest is not moved";
  EXPECT_EQ(exerciseNote(3).Pitch, exerciseNote(2).Pitch - 5);
  // Direct moves past either end are held at 0 and 74, and MovedDown still follows the sign of the
  // move.
  moveNoteByInterval(3, -40);
  EXPECT_EQ(exerciseNote(3).Pitch, 0) << "held at A1";
  EXPECT_EQ(exerciseNote(3).MovedDown, 1);
  moveNoteByInterval(3, 90);
  EXPECT_EQ(exerciseNote(3).Pitch, 74) << "held at B7";
}

TEST(ExercisePreparation, LastPitchesOfParts) {
  const int32_t parts = loadLesson("X:1\nM:4/4\nL:1/4\nQ:1/4=60\nK:C\n|z z z z|E z z z|G A z c|]\n",
                                   "Pitch\n1.0\n0;3;f;3;51;a;27;n.\n4;7;f;3;51;a;27;n.\n8;11;f;3;51;a;27;n.\n");
  prepareExercise(parts, 0);
  // A part of rests only gets LastPitch 36. Otherwise rests are passed over when the last sounding
  // note is sought.
  EXPECT_EQ(exercisePart(0).LastPitch, 36) << "all rests";
  EXPECT_EQ(exercisePart(1).LastPitch, 31) << "only the first note sounds";
  EXPECT_EQ(exercisePart(2).LastPitch, 39) << "the last sounding note";
}

TEST(ExercisePreparation, IntervalMarksLeaveOutThePartsFirstOrLastNote) {
  const std::string tune = "X:1\nM:4/4\nL:1/4\nQ:1/4=60\nK:C\n|C D E F|G A B c|]\n";
  const struct {
    const char* type;
    const char* marks;
  } cases[] = {{"IntervalFirst", "01111101"}, {"IntervalLast", "11111010"}, {"Pitch", "00000000"}};
  // The parts are 0..5 and 6..7. IntervalFirst leaves notes 0 and 6 unmarked, and IntervalLast
  // leaves notes 5 and 7 unmarked.
  for (const auto& c : cases) {
    const int32_t parts = loadLesson(tune, std::string(c.type) + "\n1.0\n0;5;f;3;51;a;27;n.\n6;7;f;3;51;a;27;n.\n");
    // Marks are cleared first, so that a case which sets none cannot pass on marks left by the
    // case before.
    for (int32_t j = 0; j <= 7; ++j) ExerciseNotes[static_cast<size_t>(j)].IntervalMark = 0;
    prepareExercise(parts, 0);
    std::string marks;
    for (int32_t j = 0; j <= 7; ++j) marks += static_cast<char>('0' + exerciseNote(j).IntervalMark);
    EXPECT_EQ(marks, c.marks) << c.type;
  }
}

TEST(ExercisePreparation, ViewScaleCopiesAndClearedFrameTables) {
  const int32_t parts = loadLesson(FourQuarters, "Pitch\n2.0\n0;3;f;3;51;a;27;n.\n");
  // The frame tables get stray values before preparation, which must clear them. OriginalTempo 0
  // must be replaced by the tune's 60, and the time factor 2.0 enters TimeScale.
  FrameAltPitchFlag[5] = 3;
  FrameAltPitch[6463] = 440.0;
  FrameAltHeight[0] = 1.5f;
  OriginalTempo = 0;
  prepareExercise(parts, 0);
  // 60 beats a minute: 1000 ms a beat, 2100 / 1000 x 0.034 x 2 pixels per ms.
  EXPECT_FLOAT_EQ(TimeScale, 0.1428f);
  EXPECT_EQ(ViewTimeSpan, 8964);
  EXPECT_EQ(OriginalTempo, 60);
  EXPECT_EQ(FrameAltPitchFlag[5], 0);
  EXPECT_EQ(FrameAltPitch[6463], 0.0);  // the last frame of the tables
  EXPECT_EQ(FrameAltHeight[0], 0.0f);
  // Preparation leaves copies of the notes and beat events in the Original tables.
  EXPECT_EQ(OriginalExerciseNotes[2].Pitch, exerciseNote(2).Pitch);
  EXPECT_EQ(OriginalBeatEvents[9].Label, beatEvent(9).Label);
}

TEST(ExercisePreparation, ABeatEventOfAnUncountableKindStopsTheShuffle) {
  // Beat event kinds 0, 5, 6 and 7 stop the shuffle with 7270, while kind 4 is counted.
  for (int32_t kind : {0, 5, 6, 7}) {
    loadLesson(FourQuarters, "Pitch\n1.0\n0;3;s;27;39;a;27;n.\n");
    BeatEvents[0].Kind = kind;
    EXPECT_FATAL_STOP(shufflePart(exercisePart(0)), 7270) << kind;
  }
  // A part that starts on the last quarter of a beat is counted on into the next beat.
  loadLesson(FourQuarters, "Pitch\n1.0\n0;3;s;27;39;a;27;n.\n");
  BeatEvents[0].Kind = 4;
  BeatEvents[0].Label = 'a';
  BeatEvents[0].BeatNumber = 3;
  shufflePart(exercisePart(0));
  // The first event keeps its a, and counting restarts at 1 in the next beat.
  EXPECT_EQ(eventLabels(0, 6), "a1e+a2");
}

TEST(ExercisePreparation, SpellingAndFileNamesOfTheLessons) {
  // The flat keys are 2, 4, 5, 7, 9, 11 and 13. A second argument of 1 also makes key 0 flat.
  for (int32_t key = 0; key < 15; ++key) {
    const bool flat = key == 2 || key == 4 || key == 5 || key == 7 || key == 9 || key == 11 || key == 13;
    EXPECT_EQ(flatSpellingOfKey(key, 0), flat) << key;
    EXPECT_EQ(flatSpellingOfKey(key, 1), flat || key == 0) << key;
  }
  // The data folder is a global, so it is saved here and put back at the end.
  const std::string saved = LessonDataFolder;
  LessonDataFolder = "/data/";
  const struct {
    int32_t lesson;
    const char* folder;
  } cases[] = {{1, "Introduction"}, {2, "Lesson1"}, {3, "Lesson2"}, {4, "lesson1"}};
  // Lesson 4's folder name is lower case. Lessons 0 and 5 return false and leave the names as they
  // were.
  for (const auto& c : cases) {
    LessonFileNames names;
    ASSERT_TRUE(lessonFileNames(c.lesson, names));
    EXPECT_EQ(names.notes, std::string("/data/") + c.folder + "/ABC-Notes.txt");
    EXPECT_EQ(names.chords, std::string("/data/") + c.folder + "/ABC-Chords.txt");
    EXPECT_EQ(names.parts, std::string("/data/") + c.folder + "/ExerciseParts.txt");
  }
  LessonFileNames untouched {"n", "c", "p"};
  EXPECT_FALSE(lessonFileNames(0, untouched));
  EXPECT_FALSE(lessonFileNames(5, untouched));
  EXPECT_EQ(untouched.notes, "n");
  LessonDataFolder = saved;
}

// The lesson loading screen on the lesson folders that the build generates.
class LessonLoading : public ::testing::Test {
 protected:
  // Lessons are read from the build's generated media folder, with tessitura 2.
  void SetUp() override {
    saved_ = LessonDataFolder;
    LessonDataFolder = std::string(ZELVARO_BUILD_DIR) + "/media/data/";
    CurrentTessitura = 2;
  }
  // SelectedLesson and CurrentTessitura go back to 0, so later tests start from that state.
  void TearDown() override {
    LessonDataFolder = saved_;
    SelectedLesson = 0;
    CurrentTessitura = 0;
  }
  std::string saved_;
  OptionGlobalsKeeper options_;
};

TEST_F(LessonLoading, EachLessonIsPreparedAndHandedToItsScreen) {
  const struct {
    int32_t lesson;
    int32_t screen;
  } cases[] = {{1, ScreenIntroduction}, {2, ScreenNoteSelection}, {3, ScreenNoteSelection}, {4, ScreenDummyLesson}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.lesson);
    SelectedLesson = c.lesson;
    CurrentScreen = ScreenLessonLoading;
    // A different sensitivity for each lesson shows that the bands take this run's value, not one
    // left from the lesson before.
    PitchSensitivity = 40 + c.lesson;
    {
      FatalStopCatcher catcher;
      prepareLesson();
    }
    EXPECT_EQ(CurrentScreen, c.screen);
    EXPECT_GT(ExerciseNoteCount, 0);
    EXPECT_EQ(PitchBandCents, 40 + c.lesson) << "the pitch bands take the sensitivity the lesson was started with";
    EXPECT_GT(ViewTimeSpan, 0);
  }
}

TEST_F(LessonLoading, WithoutALessonNothingIsReadAndTheChoiceComesBack) {
  // Lesson numbers outside 1..4, negatives included, send the screen back to the choice.
  // ExerciseNoteCount kept at 123 shows that no file was read.
  for (int32_t lesson : {0, 5, -1}) {
    SelectedLesson = lesson;
    CurrentScreen = ScreenLessonLoading;
    ExerciseNoteCount = 123;
    prepareLesson();
    EXPECT_EQ(CurrentScreen, ScreenLessonChoice);
    EXPECT_EQ(ExerciseNoteCount, 123);
  }
}

TEST_F(LessonLoading, AMissingLessonFileIsTheReadersStop) {
  // 3503 comes from the file reader, not from the parts-file stops 7254 to 7270.
  LessonDataFolder = "/nonexistent/";
  SelectedLesson = 3;
  EXPECT_FATAL_STOP(prepareLesson(), 3503);
}

}  // namespace
