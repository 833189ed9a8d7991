#pragma once
// An owner of the pitch grid. The grid model and the grid painters are one code base serving two
// owners, the Veskon Test and the introduction's demonstration grid (and, for the statistics bars
// and marker pictures, the day statistics screen). Each routine is handed the owner whose grid state
// it reads and writes, whose band of the distance strip it uses, whose stop numbers it ends the
// program with and whose picture textures it binds. The owner keeps its state in its own
// module-level values; the record only points at them.

#include <cstdint>

struct GridOwner {
  // The owner's grid state.
  int32_t* gridLevel;              // GridSensitivity 1..12 (GridLevel, DemoGridLevel)
  int32_t* fineStepShift;          // 0..4, 2 = none (FineStepShift, DemoFineStepShift)
  int32_t* targetCell;             // PitchCell (TargetCell, DemoTargetCell)
  int32_t* referenceCell;          // PitchCell (ReferenceCell, DemoReferenceCell)
  int32_t* xDistanceTestPosition;  // pointer on the strip, window pixels from the left
  int32_t* yDistanceTestPosition;  // pointer on the strip, pixels from the window's bottom
  uint8_t* distanceTest;           // answers on the distance strip when not 0 (TestDistanceTest, DemoDistanceTest)

  int32_t distanceStripBottom;  // lower edge of the owner's distance strip: 131 test, 283 introduction
  int32_t stopBase;             // 18500 test, 7000 introduction; stop numbers count up from it
  int32_t statisticsBarStop;    // the one fatal stop of the statistics bars: 18519, 7019, 9512

  // Picture textures of the owner, indexed by picture number (entry 0 unused); read when drawn, so
  // a handle still 0 binds the default texture. Either may be null when the owner draws no such
  // picture.
  const uint32_t* images44Textures;  // pictures 1..3 are the area markers
  const uint32_t* images53Textures;  // 1 octave picture, 2 cell marker, 3 small marker
  float areaMarkerDepth;             // -8 test, -7 introduction
};

inline constexpr int32_t VeskonTestStopBase = 18500;
inline constexpr int32_t IntroductionStopBase = 7000;
inline constexpr int32_t VeskonTestStripBottom = 131;
inline constexpr int32_t IntroductionStripBottom = 283;

// Ends the program with error hint 0 and the owner's stop number stopBase + offset.
[[noreturn]] void stopGrid(const GridOwner& owner, int32_t offset);

// The grid state of one owner as plain values, for owners (and tests) that keep it in one record.
struct GridOwnerState {
  int32_t gridLevel = 0;
  int32_t fineStepShift = 0;
  int32_t targetCell = 0;
  int32_t referenceCell = 0;
  int32_t xDistanceTestPosition = 0;
  int32_t yDistanceTestPosition = 0;
  uint8_t distanceTest = 0;
};

// An owner over `state` with the test's (isIntroduction false) or the introduction's strip, stop
// numbers and marker depth; no textures.
GridOwner makeGridOwner(GridOwnerState& state, bool isIntroduction);
