#include "app/main_program.h"

#include <GL/freeglut.h>
#include <GL/gl.h>
#include <cfenv>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <malloc.h>

#include "app/screen_table.h"
#include "app/startup_screen.h"
#include "app/terminate_screen.h"
#include "frame/capture_device.h"
#include "frame/fatal_stop.h"
#include "frame/frame_timer.h"
#include "frame/globals.h"
#include "frame/sound/sound_device.h"
#include "frame/toolkit/picture_loaders.h"
#include "frame/toolkit/random_numbers.h"
#include "frame/toolkit/text_field.h"
#include "platform/clock.h"
#include "platform/folders.h"
#include "platform/window_presence.h"

void setUpFolders(const std::string& applicationData, const std::string& documents) {
  DataFolder = applicationData + "/Brevantis/Zelvaro/";
  LogPath = DataFolder + "ResourceFiles/debug.txt";
  DocumentsFolder = documents;
  PictureDataFolder = DataFolder;
  LessonDataFolder = DataFolder;
  SoundsFolder = LessonDataFolder + "sounds/";
  ImagesFolder = LessonDataFolder + "images.prod/";
}

void setUpProjection() {
  glClear(GL_COLOR_BUFFER_BIT);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glOrtho(0, WindowWidth, 0, WindowHeight, 0, 16);
  glMatrixMode(GL_MODELVIEW);
}

void handleReshape(int width, int height) {
  WindowWidth = width;
  WindowHeight = height;
  glViewport(0, 0, width, height);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glOrtho(0, width, 0, height, 0, 16);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  glutPostRedisplay();
}

namespace {

// On every way out (endProgram, which then closes the log): the audio library finds no source,
// buffer or device left.
void closeSoundDevices() {
  closeCaptureDevice();
  closeSoundOutput();
}

// The X server is gone, and the window with it.
[[noreturn]] void endWithoutWindowSystem(const char* displayName) {
  std::fprintf(stderr, "Zelvaro: the connection to the X display %s is lost\n", displayName);
  endProgram(1);
}

void createWindow(int argc, char** argv) {
  WindowWidth = 1124;
  WindowHeight = 765;
  glutInit(&argc, argv);
  // Every frame swaps and depth-tests: double buffering and a depth buffer are required.
  glutInitDisplayMode(GLUT_DOUBLE | GLUT_RGBA | GLUT_DEPTH);
  glutInitWindowPosition(25, 25);
  glutInitWindowSize(WindowWidth, WindowHeight);
  glutCreateWindow("Zelvaro");
  platform::watchWindowPresence();
  platform::closeWindowOnEndRequests();
  platform::whenWindowSystemLost(endWithoutWindowSystem);
}

void registerCallbacks() {
  installScreenTable(ScreenTable);
  glutDisplayFunc(displayCurrentScreen);
  glutReshapeFunc(handleReshape);
  glutKeyboardFunc(handleKeyboard);
  glutSpecialFunc(handleSpecialKey);
  glutMouseFunc(handleMouse);
  glutMotionFunc(handleMotion);
  glutPassiveMotionFunc(handlePassiveMotion);
  glutEntryFunc(handleEntry);
  holdButtonEventsWhile(textEntryClosing);
}

}  // namespace

void mainProgram(int argc, char** argv) {
  // One malloc arena for all threads. Apart from the start-up's sample decoding, whose sounds the
  // main thread frees, the other threads allocate little; arenas of their own would keep those
  // freed pages, megabytes per thread.
  mallopt(M_ARENA_MAX, 1);
  // Trace lines of the strip hit test go to standard output; a closed pipe must not end the program.
  std::signal(SIGPIPE, SIG_IGN);

  setUpFolders(platform::applicationDataFolder(), platform::documentsFolder());
  if (const int32_t code = openLog(LogPath)) std::exit(code);

  setShutdownRoutine(closeSoundDevices);
  openSoundOutput();
  // Floating-point exceptions stay masked (the default here); rounding stays to nearest.
  std::fesetround(FE_TONEAREST);

  CurrentScreen = ScreenStartup;
  if (!openCaptureAtStartup()) CurrentScreen = ScreenTerminate;

  createWindow(argc, argv);
  setUpProjection();
  glClearColor(0.9f, 0.9f, 0.9f, 1.0f);
  registerCallbacks();

  seedRandom(platform::tickCountMs());
  // The terminate screen and the start-up screen both draw the loop animation and the status bar
  // from their first frame on: their pictures are read before either is drawn.
  loadScreenPictures();
  setUpTerminateScreen();
  setUpStartupScreen();

  DrawTime = platform::elapsedMs();
  LastTimerCall = DrawTime;
  glutTimerFunc(46, runFrameTimer, 1);
  glutMainLoop();
  endProgram(0);
}
