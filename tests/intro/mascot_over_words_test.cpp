// The mascot never covers the words of a speech bubble or a text box: the whole introduction runs
// headless, and in every frame each character of a bubble's or a box's lines is checked against
// the figure's pictures drawn in that frame (body, mouth layer, Welcome picture), with the opacity
// of the generated pictures and the depth test as the window applies it.

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "frame/globals.h"
#include "frame/toolkit/picture_archive.h"
#include "frame/toolkit/picture_sets.h"
#include "intro/introduction_pictures.h"
#include "intro/introduction_state.h"
#include "intro/speech_bubbles.h"
#include "support/intro_recording_effects.h"

namespace {

std::string mediaFolder() { return std::string(ZELVARO_BUILD_DIR) + "/media/data/"; }

// The alpha channel of a picture, first row at the top.
struct AlphaPlane {
  int32_t width = 0;
  int32_t height = 0;
  std::vector<uint8_t> alpha;
};

std::vector<AlphaPlane> readAlphaPlanes(PictureSetId id) {
  const PictureSet& set = pictureSet(id);
  openPictureArchive(mediaFolder() + "images.prod/" + std::string(set.archiveName));
  std::vector<AlphaPlane> planes;
  for (int32_t i = 0; i < set.pictureCount; ++i) {
    const ArchivePicture& picture = set.pictures[i];
    const uint8_t* pixels = readArchivePicturePixels(picture.width, picture.height);
    AlphaPlane plane {picture.width, picture.height, {}};
    for (int32_t p = 0; p < picture.width * picture.height; ++p) plane.alpha.push_back(pixels[4 * p + 3]);
    planes.push_back(std::move(plane));
  }
  closePictureArchive();
  return planes;
}

// A picture of the figure as one frame draws it.
struct FigureLayer {
  const AlphaPlane* plane;
  int32_t x, y;
  float z;
  float tint;  // the alpha the picture is modulated with
  int32_t order;
};

// The pixels of one character of a line: its advance across, and the font's rows from below the
// baseline (descent) to the top of its tallest character.
struct CharacterCell {
  int32_t left, bottom, right, top;
  float z;
  int32_t order;
  std::string line;
};

bool isFigure(intro::DrawKind kind) {
  return kind == intro::DrawKind::MascotWelcome || kind == intro::DrawKind::MascotA || kind == intro::DrawKind::MascotB;
}

bool isBubbleOrBox(intro::DrawKind kind) {
  return kind == intro::DrawKind::BubbleDown || kind == intro::DrawKind::BubbleUp ||
         kind == intro::DrawKind::BubbleRight || kind == intro::DrawKind::TextBox || kind == intro::DrawKind::NumberBox;
}

void addCharacterCells(const DrawListView& list, const GridCommand& command, int32_t order,
                       std::vector<CharacterCell>& cells) {
  const std::string line(list.textOf(command));
  // The 9 x 15 font of the bubbles and Times Roman 24 of the boxes, as the window library draws them.
  const int32_t descent = command.large ? 7 : 4;
  const int32_t height = command.large ? 29 : 16;
  auto widthOf = [&](std::string_view text) {
    return command.large ? intro::largeTextWidth(text) : intro::bubbleTextWidth(text);
  };
  const int32_t x = static_cast<int32_t>(command.x);
  const int32_t baseline = static_cast<int32_t>(command.y);
  for (size_t i = 0; i < line.size(); ++i) {
    if (line[i] == ' ') continue;
    const int32_t right = x + widthOf(std::string_view(line).substr(0, i + 1));
    const int32_t left = right - widthOf(std::string_view(line).substr(i, 1));
    cells.push_back({left, baseline - descent, right, baseline - descent + height, command.z, order, line});
  }
}

// Whether the depth test (less; the projection puts z = -2 nearer than z = -3) lets an opaque pixel
// of the layer show where the character is: a layer drawn earlier must lie behind the character, a
// layer drawn later must not lie in front of it.
bool layerCovers(const FigureLayer& layer, const CharacterCell& cell) {
  const bool inFront = layer.order < cell.order ? layer.z >= cell.z : layer.z > cell.z;
  if (!inFront) return false;
  const AlphaPlane& plane = *layer.plane;
  for (int32_t y = std::max(cell.bottom, layer.y); y < std::min(cell.top, layer.y + plane.height); ++y) {
    const int32_t row = plane.height - 1 - (y - layer.y);
    for (int32_t x = std::max(cell.left, layer.x); x < std::min(cell.right, layer.x + plane.width); ++x) {
      // The pictures are drawn with the alpha test passing alpha above 0.1.
      if (layer.tint * static_cast<float>(plane.alpha[static_cast<size_t>(row * plane.width + x - layer.x)]) / 255.0f >
          0.1f)
        return true;
    }
  }
  return false;
}

TEST(MascotOverWords, NoPictureOfTheFigureCoversAWordOfABubbleOrABoxInAnyFrame) {
  if (!std::filesystem::exists(mediaFolder() + "images.prod/Images0")) GTEST_SKIP() << "pictures not generated";
  const std::vector<AlphaPlane> images0 = readAlphaPlanes(PictureSetId::Images0);
  const std::vector<AlphaPlane> images1 = readAlphaPlanes(PictureSetId::Images1);
  const std::vector<AlphaPlane> images14 = readAlphaPlanes(PictureSetId::Images14);
  // The figure's textures as the introduction has them loaded.
  auto planeOf = [&](uint32_t texture) -> const AlphaPlane* {
    if (texture == 0) return nullptr;
    for (size_t i = 0; i < intro::TalkingFigurePictures.size(); ++i)
      if (intro::TalkingFigurePictures[i] == texture) return &images0[i + 1];
    for (size_t i = 1; i < intro::WelcomePictures.size(); ++i)
      if (intro::WelcomePictures[i] == texture) return &images1[i - 1];
    for (size_t i = 1; i < intro::ExtraFigurePictures.size(); ++i)
      if (intro::ExtraFigurePictures[i] == texture) return &images14[i - 1];
    return nullptr;
  };

  introharness::IntroHarness harness;
  std::vector<FigureLayer> layers;
  std::vector<CharacterCell> cells;
  int32_t order = 0;
  int32_t unknownPictures = 0;
  int32_t state = 0, tick = 0;  // of the frame being drawn
  harness.effects.onList = [&](const intro::DrawCall& call, const GridDrawList& list) {
    state = intro::lessonprogress;
    tick = intro::NarrationTick;
    const DrawListView view = list;
    for (int32_t c = 0; c < view.commandCount; ++c) {
      const GridCommand& command = view.commands[c];
      ++order;
      if (isFigure(call.kind) && command.kind == GridCommandKind::Picture) {
        const AlphaPlane* plane = planeOf(command.texture);
        unknownPictures += plane == nullptr;
        if (plane != nullptr)
          layers.push_back({plane, static_cast<int32_t>(command.x), static_cast<int32_t>(command.y), command.z,
                            command.colour.a, order});
      } else if (isBubbleOrBox(call.kind) && command.kind == GridCommandKind::Text) {
        addCharacterCells(view, command, order, cells);
      }
    }
  };
  harness.enter();
  harness.prepare();

  // Each line covered, once, with the first frame it is covered in.
  std::vector<std::string> covered;
  int32_t frames = 0;
  int32_t framesWithFigureAndWords = 0;
  while (CurrentScreen == ScreenIntroduction && frames < 40000) {
    layers.clear();
    cells.clear();
    harness.effects.clear();
    harness.frame();
    ++frames;
    framesWithFigureAndWords += !layers.empty() && !cells.empty();
    for (const CharacterCell& cell : cells) {
      for (const FigureLayer& layer : layers) {
        if (!layerCovers(layer, cell)) continue;
        const std::string place = "state " + std::to_string(state) + ", \"" + cell.line + "\"";
        if (std::none_of(covered.begin(), covered.end(),
                         [&](const std::string& seen) { return seen.starts_with(place); }))
          covered.push_back(place + " from tick " + std::to_string(tick) + ": the picture at z " +
                            std::to_string(static_cast<int32_t>(layer.z)) + " covers it");
      }
    }
  }
  EXPECT_EQ(CurrentScreen, ScreenLessonChoice) << "the introduction ran to its end";
  EXPECT_GT(framesWithFigureAndWords, 30000) << "the figure talks beside its bubbles and boxes";
  EXPECT_EQ(unknownPictures, 0);
  for (const std::string& line : covered) ADD_FAILURE() << line;
}

}  // namespace
