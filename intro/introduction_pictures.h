#pragma once
// The introduction's picture sets, each a table of texture names indexed by picture number (entry
// 0 unused where the set counts from 1), read through the introduction's effects from the archives
// of frame/toolkit/picture_sets.h. The introduction owns its own textures of "Images44" and
// "Images53" (the Veskon Test keeps its copies), and frees every texture it read when it ends.
//
// A set with a loaded flag is read once until it is freed; freeing deletes exactly the textures
// that were read (texture name not 0) and sets each name to 0, so a name that GL has since issued
// to another screen's texture is never deleted.

#include <array>
#include <cstdint>

#include "frame/toolkit/picture_sets.h"
#include "intro/script_steps.h"

namespace intro {

extern std::array<uint32_t, Images1EntryCount> WelcomePictures;        // "Images1" 1..46
extern std::array<uint32_t, Images14EntryCount> ExtraFigurePictures;   // "Images14" 1..3
extern std::array<uint32_t, Images50EntryCount> LargeLecturePictures;  // "Images50" 1..15
extern std::array<uint32_t, Images44EntryCount> IntroImages44Textures;
extern std::array<uint32_t, Images53EntryCount> IntroImages53Textures;
extern std::array<uint32_t, Images54EntryCount> IntroImages54Textures;
extern uint32_t WideLecturePicture;                     // "Images0" picture 1, 758 x 409
extern std::array<uint32_t, 30> TalkingFigurePictures;  // "Images0" pictures 2..31
extern std::array<uint32_t, 18> LecturePictures;        // "Images0" pictures 32..48 as entries 1..17

inline const std::array<uint32_t, Images44EntryCount>& introImages44Textures() { return IntroImages44Textures; }
inline const std::array<uint32_t, Images53EntryCount>& introImages53Textures() { return IntroImages53Textures; }

// Whether the set is loaded.
bool introPicturesLoaded(IntroPictureSet set);

// Reads the whole set unless it is loaded; true when it read it now.
bool loadIntroPictures(IntroPictureSet set);

// One piece of reading a set, so that a long set can be read over several frames: piece 0 opens its
// archive, pieces 1..n read its n pictures in order, piece n + 1 closes the archive and marks the set
// loaded. True once the set is loaded (every piece then reads nothing). The pieces are given in
// order; while a set is read piece by piece no other archive is opened.
bool loadIntroPicturesPiece(IntroPictureSet set, int32_t piece);
// The pieces that reading the set takes: n + 2, or 0 when it is loaded.
int32_t introPicturesPieceCount(IntroPictureSet set);

// One step of reading "Images50": loadIntroPicturesPiece for that set (0 opens the archive, 1..15
// read its pictures, 16 closes it and marks the set loaded).
bool loadIntroImages50Step(int32_t step);

// Frees the set's textures and clears its loaded flag; a set read only partly (its archive still
// open) has its archive closed and the textures read so far freed.
void freeIntroPictures(IntroPictureSet set);

// The preparation's reading of "Images0": whether an archive opened by the preparation is open,
// and the picture that a loading step 4 or 17..63 reads into its table.
extern bool Images0ArchiveOpen;
void openImages0();
void readImages0PictureOfStep(int32_t step);
void closeImages0();

// Frees the textures read from "Images0".
void freeImages0Pictures();

// Frees every texture the introduction holds and closes an archive the preparation left open.
void freeAllIntroPictures();

// The number of textures the introduction holds (for the memory checks of the tests).
int32_t heldIntroTextureCount();

}  // namespace intro
