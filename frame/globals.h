#pragma once
// The program's shared globals: folder texts, the current screen, the window size, the frame
// clock and the capture clock. Every module may read them; who writes what is said beside each.

#include <array>
#include <cstdint>
#include <string>

// Folder texts, set once by mainProgram. Each ends with '/'.
extern std::string DataFolder;         // <application data>/Brevantis/Zelvaro/
extern std::string PictureDataFolder;  // the same text; prefix of picture archives opened by screens
extern std::string LessonDataFolder;   // the same text; prefix of the lesson folders
extern std::string SoundsFolder;       // LessonDataFolder + "sounds/"
extern std::string ImagesFolder;       // LessonDataFolder + "images.prod/"
extern std::string DocumentsFolder;    // the user's documents folder
extern std::string LogPath;            // DataFolder + "ResourceFiles/debug.txt"

// Screen numbers (values of CurrentScreen).
enum ScreenNumber : int32_t {
  ScreenStartup = 0,
  ScreenTerminate = 1,
  ScreenFirstUse = 2,
  ScreenUserSelection = 3,
  ScreenAbout = 4,
  ScreenLessonChoice = 6,
  ScreenIntroduction = 8,
  ScreenLessonLoading = 11,
  ScreenNoteSelection = 12,
  ScreenLessonOverview = 14,
  ScreenLessonInfo = 15,
  ScreenLessonSample = 16,
  ScreenExercise = 17,
  ScreenVeskonTest = 18,
  ScreenDummyLesson = 19,
  ScreenTimeLineStatistics = 20,
  ScreenDayStatistics = 21,
  ScreenExerciseOverview = 22,
  ScreenReplayOptions = 23,
  ScreenReplay = 24,
  ScreenExitProgram = 25,
};

extern int32_t CurrentScreen;  // the screen drawn by the next frame
extern int32_t WindowWidth;    // kept by the reshape callback
extern int32_t WindowHeight;

// The lesson chosen on the lesson choice screen: 0 none, 1 introduction, 2 note selection,
// 3 Veskon Test, 4 dummy.
extern int32_t SelectedLesson;

// The grid level of the last block of ten notes that a Veskon Test completed in this run of the
// program, 0 none: the result screen shows it, the introduction's score page shows its level
// chooser only when it is above 0.
extern int32_t VeskonTestLevel;

// The current user, set together by the user selection screen when a user is started and read
// by every later screen: the row 0..5 (-1 before any user is started), the ID 1..10, the name,
// and the tessitura (0 none, 1 low, 2 medium, 3 high), for which the lesson files are read.
extern int32_t CurrentUserRow;
extern int32_t CurrentUserId;
extern std::string CurrentUserName;
extern int32_t CurrentTessitura;

// The program's version text, shown by the start-up screen and the about box.
extern const std::string VersionString;

// The name of the current state of a scripted screen, copied there every frame (at most 250
// characters).
extern std::string ProgressName;

// Frame clock, in milliseconds of GLUT elapsed time.
extern int32_t FrameCounter;     // frames since the clock was restarted
extern int32_t FrameClockStart;  // origin of the fixed frame grid
extern int32_t NextDelay;        // delay of the next timer call, 0..464
extern int32_t DrawTime;         // elapsed time taken just before the frame is drawn
extern int32_t LastTimerCall;    // elapsed time when the timer last scheduled itself

// One frame is 2048 samples at 44,100 Hz.
inline constexpr double FrameMs = 2048.0 * 1000.0 / 44100.0;
inline constexpr int32_t CaptureRate = 44100;
inline constexpr int32_t CaptureBlockSamples = 2048;

// The event time of a track that has nothing more to play: later than any clock reading, so that
// the timer never wakes early for it. The tune engine's scheduler owns EventTime1..3.
inline constexpr int32_t NoEventDue = 0x3fffffff;

// Capture clock, used while the microphone records.
extern bool CaptureRunning;       // set by startCapture, cleared by stopCapture
extern int32_t AudioClock;        // program time in ms locked to the captured-sample count
extern int32_t SampleBase;        // captured-sample count at AudioClock 0
extern int32_t SamplesAvailable;  // captured samples waiting at the start of the tick
extern bool ResyncAudioClock;     // the next capture tick recomputes AudioClock from the samples
extern int32_t NextBlockTime;     // AudioClock + NextDelay
extern int32_t EventTime1;        // next due time of the beat and accompaniment track
extern int32_t EventTime2;        // next due time of the melody track
extern int32_t EventTime3;        // next due time of the chord track
extern bool EventsPending;        // the timer wakes early for the event times (set by startCapture)
extern bool EarlyWake;            // this frame was scheduled at an event time
extern int32_t EarlyWakeCount;    // consecutive early-wake frames
extern bool ReplaySync;           // the replay moved AudioClock; delays count from ReplaySyncTime
extern int32_t ReplaySyncTime;

// Font number of the texts of the lesson screens (introduction, test, replay, performance view).
extern int32_t LessonScreenFont;
