#pragma once
// A headless harness of the Veskon Test: whole runs frame by frame on a virtual clock, with
// scripted answers given through the screen's own input handlers, sound through OpenAL's null
// output, the generated feedback sounds, and a users file of one user in a private data folder.
// Nothing is drawn (VeskonTestDrawing is false) unless a test turns drawing on.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace runharness {

struct RunOptions {
  int32_t level = 12;
  int32_t mask = 15;
  bool strip = false;
  bool identify = false;
  bool add = false;
  bool equalTempered = false;
  int32_t fixedNote = 74;
  bool showGridPosition = false;
};

enum class Answer {
  Correct,     // press and release on the target's cell (board) or area (strip)
  Wrong,       // on a cell half a step or more from the target
  Timeout,     // no answer
  NextArea,    // on the strip, the area next to the target's (one fine step at levels 9..12)
  Beside,      // a release on the strip's last pixels (x 1022), beside every area, and no more
  ReturnQuit,  // Return on the focused Quit
  ClickQuit,   // a left click on Quit
};

struct NoteAnswer {
  Answer kind = Answer::Correct;
  int32_t afterMs = 2000;  // after the test tone began
};

// The answer to note n (0 for the run's first note).
using Script = std::function<NoteAnswer(int32_t note)>;

// What one note was, taken when its answer time ended.
struct NoteRecord {
  int32_t level;
  int32_t target;
  int32_t reference;
  int32_t targetArea;
  int32_t answered;
  bool timedOut;
};

// The virtual clock in ms, and the date the store sees.
extern int32_t VirtualNow;
inline constexpr int32_t HarnessToday = 45000;

// The virtual clock in every call; once per process: the sound objects, the data folder with its
// user (ID 1, current).
void prepareEnvironment();

class RunHarness {
 public:
  RunHarness();
  // Sets the options and enters screen 18 at the start of a run.
  void start(const RunOptions& options);
  // One frame of the frame timer: the clock moves on by one frame step, then the screen draws.
  void frame();
  // Frames until the screen is left or maxFrames have run; answers notes by the script and
  // calls `beforeFrame` (when set) before every frame. Returns the frames run.
  int32_t run(const Script& script, int32_t maxFrames = 30000);
  // Frames until the condition holds (checked before each frame), at most maxFrames; true when it held.
  bool runUntil(const std::function<bool()>& condition, const Script& script, int32_t maxFrames = 30000);

  std::function<void()> beforeFrame;
  std::vector<NoteRecord> notes;
  int32_t frames = 0;

 private:
  void answerIfDue(const Script& script, double nextFrameTime);
  void recordNoteIfEnded(int32_t stateBefore);
  double clock_ = 0.0;
  int32_t notesStarted_ = -1;
  bool answered_ = false;
  int32_t lastResponseStart_ = -1;
};

// Where to click for a cell on the pitch board at a level (window pixels, y from the bottom), and
// for an area on the strip; false when none was found.
bool boardPositionOfCell(int32_t level, int32_t cell, int32_t& x, int32_t& y);
int32_t stripXOfArea(int32_t area);

// Delivers a press and a release (GLUT coordinates: y from the top).
void clickAt(int32_t x, int32_t y, int button = 0);

}  // namespace runharness
