#pragma once
// Where the pitch board of the grid screens lies in the board picture (picture 1 of Images53),
// which the screens draw 1:1 with its lower-left corner at window (20, 50).
//
// The painters' board: semitone column m (0..12) of octave row r (0..3) covers window x
// X(m) = 24 + 77 m .. X(m + 1) - 1 (column 12 up to 1025) and window y 52 + 152 r .. 203 + 152 r;
// neighbouring cells leave one unit between them, on which the picture draws its grid lines.

#include <cstdint>

inline constexpr int32_t BoardPictureLeft = 20;    // window x of the picture's left edge
inline constexpr int32_t BoardPictureBottom = 50;  // window y of the picture's bottom edge
inline constexpr int32_t BoardPictureSize = 1024;

inline constexpr int32_t boardColumnLeft(int32_t column) { return 24 + 77 * column; }
inline constexpr int32_t boardRowBottom(int32_t row) { return 52 + 152 * row; }
inline constexpr int32_t boardRowTop(int32_t row) { return 203 + 152 * row; }
inline constexpr int32_t BoardRight = 1025;

// The picture pixel (column, row from the top) that shows the window pixel (x, y) (y upward,
// pixel centres at + 0.5).
inline constexpr int32_t boardPictureColumn(int32_t windowX) { return windowX - BoardPictureLeft; }
inline constexpr int32_t boardPictureRow(int32_t windowY) {
  return BoardPictureBottom + BoardPictureSize - 1 - windowY;
}
