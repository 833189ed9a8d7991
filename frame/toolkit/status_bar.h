#pragma once
// The Alert and the status bar. The bottom left of every screen that has one shows the status bar:
// a framed panel with a small picture, the screen's status text and up to four help lines. The
// same panel shows the Alert, a message of up to three lines that the user must dismiss with a
// click (or Return or Escape) before anything else on the screen reacts. All help and message
// texts of the screens go through the shared lines below.

#include <GL/gl.h>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

extern std::string AlertLine1;   // an Alert is shown while it is not empty
extern std::string AlertLine2;   // with an empty AlertLine1: a help line under the status text
extern std::string AlertLine3;   // likewise
extern std::string ToolTipLine;  // the tool-tip of the widget under the pointer
extern std::string PromptLine;   // an instruction for the current input
// What the current screen does when the Alert is dismissed: 0 nothing, other values are the
// screen's own codes. Screens set it to 0 when they are entered.
extern int32_t AlertFollowUp;

// The status-bar pictures, read from the picture archive "Images9" at start-up by the start-up
// screen; picture 0 belongs to the Alert. A picture whose texture is still 0 is not drawn.
inline constexpr int32_t StatusBarPictureCount = 14;
inline constexpr int32_t StatusBarPictureWidth = 119;
inline constexpr int32_t StatusBarPictureHeight = 82;
extern std::array<GLuint, StatusBarPictureCount> StatusBarPictures;

// The Alert's own dismiss hint, drawn under its three lines.
inline constexpr std::string_view AlertDismissHint = " Click anywhere to dismiss Alert";

// Sets the three lines, then the drawing colour (0.9, 0.9, 0.9, 0.4). Three empty texts remove the
// Alert and the help lines.
void setAlert(std::string_view line1, std::string_view line2, std::string_view line3);

inline bool alertShown() { return !AlertLine1.empty(); }

// The panel in pixels relative to its origin (12, 12) of the window.
inline constexpr int32_t StatusBarOriginX = 12;
inline constexpr int32_t StatusBarOriginY = 12;
inline constexpr int32_t StatusBarTextX = 129;
inline constexpr int32_t StatusBarRightEdge = 973;
inline constexpr int32_t NarrowStatusBarRightEdge = 439;

enum StatusBarFrame : int32_t {
  StatusFrameNone = 0,
  StatusFrameBlack = 1,  // top and right edges, a rule under the first row, the left edge of the texts
  StatusFrameRed = 2,    // the Alert's closed box
};

struct StatusBarRow {
  std::string_view Text;  // points into the shared lines or the caller's text
  int32_t Y;              // relative to the panel origin
};

// What one status bar shows: the picture, the frame and the non-empty text rows.
struct StatusBarLayout {
  int32_t PictureNo = 0;
  int32_t Frame = StatusFrameNone;
  int32_t RightEdge = 0;
  std::array<StatusBarRow, 5> Rows {};
  int32_t RowCount = 0;
};

// The layout of drawStatusBarOfWidth (narrow = false) or of drawNarrowStatusBar (narrow = true,
// rightEdge 439) from the shared lines as they are now.
StatusBarLayout statusBarLayout(int32_t pictureNo, std::string_view statusText, int32_t rightEdge, bool narrow);

// The ordinary bar (right edge 973); an Alert takes it over.
void drawStatusBar(int32_t pictureNo, std::string_view statusText);
// The narrow bar (right edge 439): always the black frame; the Alert layout only for picture 0.
void drawNarrowStatusBar(int32_t pictureNo, std::string_view statusText);
// The ordinary bar with the caller's right edge; 0 means no frame while no Alert is shown.
void drawStatusBarOfWidth(int32_t pictureNo, std::string_view statusText, int32_t rightEdge);
