#pragma once
// The mascot Zorbo as a talking figure: a body picture with a mouth picture laid over it. While a
// narration sentence plays, the mouth runs the cycle A B C C B A, one picture per frame; between
// sentences it rests in a chosen position. One call draws one figure for one frame at the current
// origin (the lip sync translates to the mascot's place first).
//
// The pictures are 190 x 210 textures: TalkingFigurePictures holds the five-picture sets of figures
// 0 to 4 (body, mouth A, B, C, rest mouth D at entries 5f .. 5f + 4) and the single picture of
// figure 5 (entry 25); ExtraFigurePictures holds the bodies of figures 6 and 7 (pictures 1, 2) and
// an extra mouth (picture 3), and figures 6 and 7 talk with figure 1's mouths.
//
// Rest-mouth codes: 0 mouth A, 1 mouth B, 2 mouth C, 3 rest mouth D, 4 the single picture of figure
// 5 (it only confirms the figure), 5 the extra mouth (figures 6 and 7 only). A code a figure does
// not accept stops the program (7008 + figure for figures 0..4, 7013 for 5, 7014 for 6, 7015 for
// 7) when the rest mouth is due; an unknown figure writes "drawZorboTalkingCycles: unkown figure="
// and its number to the log and stops with 7014.

#include <cstdint>

#include "grid/grid_draw_list.h"

namespace intro {

inline constexpr int32_t MascotWidth = 190;
inline constexpr int32_t MascotHeight = 210;

// Mouth pictures: the cycle's A, B, C, the rest mouth D, figure 5's single picture, the extra mouth.
enum class Mouth : int32_t { A = 0, B = 1, C = 2, D = 3, Single = 4, Extra = 5 };

// The cycle's mouth at a talk position (frames since the sentence's start): p mod 6 -> A B C C B A.
Mouth cycleMouth(int32_t position);

// The talking segments of one call: sentence k talks while start k <= position < end k (sentence 1
// starts at 0); rest k is the rest-mouth code shown after it.
struct TalkSegments {
  int32_t end1;
  int32_t rest1;
  int32_t start2;
  int32_t end2;
  int32_t rest2;
  int32_t start3;
  int32_t end3;
  int32_t rest3;
};

// The one-sentence form: talks while position < talkLength, then shows the rest mouth.
inline TalkSegments oneSentence(int32_t talkLength, int32_t restMouth) {
  return {talkLength, restMouth, talkLength, talkLength, restMouth, talkLength, talkLength, restMouth};
}

// What one figure draws at origin (x, y) with the colour `tint`: the body (z -3, figures 6 and 7
// z -4) and the mouth (z -2), the alpha test left on; or the stops above. `threeSentences` refuses
// figures 6 and 7 like any unknown figure, and figure 5 tests only rest 1.
void zorboFigureList(int32_t figure, int32_t position, const TalkSegments& talk, bool threeSentences, float x, float y,
                     GridDrawList& list);

// The picture drawn for a rest-mouth code or a cycle mouth of a figure (figures 0..7), or 0.
uint32_t mouthTexture(int32_t figure, Mouth mouth);
uint32_t bodyTexture(int32_t figure);

// The one-sentence form (figures 0..7). A talk length of 0 draws the figure silent.
void drawZorboTalkingCycles(int32_t figure, int32_t position, int32_t talkLength, int32_t restMouth);
// The three-sentence form (figures 0..5).
void drawZorboTalkingCycles(int32_t figure, int32_t position, int32_t end1, int32_t rest1, int32_t start2, int32_t end2,
                            int32_t rest2, int32_t start3, int32_t end3, int32_t rest3);

// One plain mascot picture (the Welcome chapter's walk-in): 190 x 210 at the current origin, z -6,
// alpha test on.
void mascotPictureList(uint32_t texture, float x, float y, GridDrawList& list);
void drawMascotPicture(uint32_t texture);

}  // namespace intro
