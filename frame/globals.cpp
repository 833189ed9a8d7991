/*
 * Defines the shared globals with their start values.
 */
#include "frame/globals.h"

std::string DataFolder;
std::string PictureDataFolder;
std::string LessonDataFolder;
std::string SoundsFolder;
std::string ImagesFolder;
std::string DocumentsFolder;
std::string LogPath;

int32_t CurrentScreen = ScreenStartup;
// The start-up size, 1124 by 765, until the reshape callback reports the real size.
int32_t WindowWidth = 1124;
int32_t WindowHeight = 765;
int32_t SelectedLesson = 0;
int32_t VeskonTestLevel = 0;
// -1 means no user has been started yet.
int32_t CurrentUserRow = -1;
int32_t CurrentUserId = 0;
std::string CurrentUserName;
int32_t CurrentTessitura = 0;
const std::string VersionString = "Zelvaro version 1.0 (Linux)";
std::string ProgressName;

int32_t FrameCounter = 0;
int32_t FrameClockStart = 0;
int32_t NextDelay = 0;
int32_t DrawTime = 0;
int32_t LastTimerCall = 0;

bool CaptureRunning = false;
int32_t AudioClock = 0;
int32_t SampleBase = 0;
int32_t SamplesAvailable = 0;
bool ResyncAudioClock = false;
int32_t NextBlockTime = 0;
// No early wake-ups happen until the tune scheduler sets these times.
int32_t EventTime1 = NoEventDue;
int32_t EventTime2 = NoEventDue;
int32_t EventTime3 = NoEventDue;
// Starts true.
bool EventsPending = true;
bool EarlyWake = false;
int32_t EarlyWakeCount = 0;
bool ReplaySync = false;
int32_t ReplaySyncTime = 0;

int32_t LessonScreenFont = 2;
