/*
 * Builds the draw list for one frame of the talking mascot. zorboFigureList picks the body
 * texture, finds from the talk segments whether the position falls in a sentence's talk or in the
 * rest after it, and lays the matching mouth picture over the body. The texture lookups index the
 * picture tables by figure, five entries for each of figures 0..4. The drawZorboTalkingCycles
 * overloads and drawMascotPicture build a list at the origin and pass it to drawGridList, while
 * the lip sync calls the list builders directly with the mascot's place. A refused figure or rest
 * code ends the list with a stop instead of a mouth picture.
 */
#include "intro/mascot_figures.h"

#include <string>

#include "intro/introduction_pictures.h"

namespace intro {

namespace {

// The colour the lip sync draws the mascot with.
constexpr Rgba MascotTint {1.0f, 1.0f, 1.0f, 0.4f};

// Figures 6 and 7 talk with figure 1's mouths.
int32_t mouthSetOf(int32_t figure) { return figure <= 4 ? figure : 1; }

// The stop of a refused rest-mouth code: 7008 .. 7015 for figures 0 .. 7.
int32_t figureStop(int32_t figure) { return 7008 + figure; }

// Whether a figure accepts a rest-mouth code.
bool acceptsRestMouth(int32_t figure, int32_t code) {
  // Figure 5 is one picture with no separate mouth, so it accepts only code 4; codes 0..3 are
  // refused for it.
  if (figure == 5) return code == 4;
  // Codes 0..3 (A, B, C, D) exist in every talking set, since figures 6 and 7 borrow figure 1's
  // mouths.
  if (code >= 0 && code <= 3) return true;
  // Code 5 is accepted only by figures 6 and 7; negative codes and 4 or 5 on figures 0..4 fall
  // through to false.
  return (figure == 6 || figure == 7) && code == 5;
}

void addPicture(GridDrawList& list, uint32_t texture, float x, float y, float z) {
  list.picture(texture, x, y, static_cast<float>(MascotWidth), static_cast<float>(MascotHeight), z, MascotTint, false,
               true);
}

}  // namespace

Mouth cycleMouth(int32_t position) {
  static constexpr Mouth Cycle[6] = {Mouth::A, Mouth::B, Mouth::C, Mouth::C, Mouth::B, Mouth::A};
  // The second modulo keeps negative positions in 0..5: position -1 gives ((-1 % 6) + 6) % 6 = 5,
  // mouth A.
  return Cycle[((position % 6) + 6) % 6];
}

uint32_t bodyTexture(int32_t figure) {
  // Each of figures 0..4 owns five consecutive entries starting at 5 × figure, body first; figure
  // 3's body is entry 15.
  if (figure >= 0 && figure <= 4) return TalkingFigurePictures[static_cast<size_t>(5 * figure)];
  // Figures 6 and 7 map to ExtraFigurePictures entries 1 and 2; figure 5 and out-of-range figures
  // get texture 0.
  if (figure == 6 || figure == 7) return ExtraFigurePictures[static_cast<size_t>(figure - 5)];
  return 0;
}

uint32_t mouthTexture(int32_t figure, Mouth mouth) {
  if (figure < 0 || figure > 7) return 0;
  switch (mouth) {
    // The single picture is the same for every figure; the range check above only rejects unknown
    // figures.
    case Mouth::Single: return TalkingFigurePictures[25];
    case Mouth::Extra: return ExtraFigurePictures[3];
    default: {
      const int32_t set = mouthSetOf(figure);
      // Mouths A..D follow the body: figure 2's mouth C is entry 5 × 2 + 1 + 2 = 13; figure 6 uses
      // set 1, so its mouth B is entry 7.
      return TalkingFigurePictures[static_cast<size_t>(5 * set + 1 + static_cast<int32_t>(mouth))];
    }
  }
}

void zorboFigureList(int32_t figure, int32_t position, const TalkSegments& talk, bool threeSentences, float x, float y,
                     GridDrawList& list) {
  // Reset first so a list reused across frames carries nothing from an earlier frame.
  list = GridDrawList {};
  // The three-sentence form accepts figures 0..5, the one-sentence form 0..7.
  const int32_t lastFigure = threeSentences ? 5 : 7;
  if (figure < 0 || figure > lastFigure) {
    list.logLine("drawZorboTalkingCycles: unkown figure=" + std::to_string(figure));
    list.stop(7014);
    return;
  }
  // The mascot is opaque where its pictures are: no blending, whatever the previous drawing left.
  list.state(GlSwitch::BlendOff);
  // Figure 5 ignores the position and draws its single picture only when rest 1 is code 4.
  if (figure == 5) {
    if (talk.rest1 != 4) {
      list.stop(7013);
      return;
    }
    addPicture(list, mouthTexture(5, Mouth::Single), x, y, -2.0f);
    return;
  }
  // Figures 6 and 7 put their body at z -4 rather than -3; the mouth is at -2 in either case.
  addPicture(list, bodyTexture(figure), x, y, figure <= 4 ? -3.0f : -4.0f);

  // The sentence whose talk or rest holds the position.
  int32_t restCode = -1;
  int32_t talkPosition = -1;
  // The bounds are tested in order; with oneSentence every start and end equals talkLength, so a
  // position below it talks and any other falls through to rest3, which holds the same code.
  if (position < talk.end1) {
    talkPosition = position;
  } else if (position < talk.start2) {
    restCode = talk.rest1;
  } else if (position < talk.end2) {
    // Each later sentence restarts the cycle at its own start, so its first frame shows mouth A.
    talkPosition = position - talk.start2;
  } else if (position < talk.start3) {
    restCode = talk.rest2;
  } else if (position < talk.end3) {
    talkPosition = position - talk.start3;
  } else {
    restCode = talk.rest3;
  }
  Mouth mouth;
  if (talkPosition >= 0) {
    mouth = cycleMouth(talkPosition);
  } else {
    // The rest code is only checked when a rest is due, so talk frames draw even with a code the
    // figure refuses.
    if (!acceptsRestMouth(figure, restCode)) {
      list.stop(figureStop(figure));
      return;
    }
    // The Mouth values equal the rest codes 0..5, so code 3 becomes mouth D.
    mouth = static_cast<Mouth>(restCode);
  }
  addPicture(list, mouthTexture(figure, mouth), x, y, -2.0f);
}

void drawZorboTalkingCycles(int32_t figure, int32_t position, int32_t talkLength, int32_t restMouth) {
  GridDrawList list;
  zorboFigureList(figure, position, oneSentence(talkLength, restMouth), false, 0.0f, 0.0f, list);
  drawGridList(list);
}

void drawZorboTalkingCycles(int32_t figure, int32_t position, int32_t end1, int32_t rest1, int32_t start2, int32_t end2,
                            int32_t rest2, int32_t start3, int32_t end3, int32_t rest3) {
  GridDrawList list;
  // Passing true refuses figures 6 and 7 for this form.
  zorboFigureList(figure, position, TalkSegments {end1, rest1, start2, end2, rest2, start3, end3, rest3}, true, 0.0f,
                  0.0f, list);
  drawGridList(list);
}

void mascotPictureList(uint32_t texture, float x, float y, GridDrawList& list) {
  list = GridDrawList {};
  list.state(GlSwitch::BlendOff);
  // The plain picture goes at z -6, deeper than the talking figure's -2..-4.
  addPicture(list, texture, x, y, -6.0f);
}

void drawMascotPicture(uint32_t texture) {
  GridDrawList list;
  mascotPictureList(texture, 0.0f, 0.0f, list);
  drawGridList(list);
}

}  // namespace intro
