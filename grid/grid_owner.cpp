/*
 * Builds GridOwner records that point into one GridOwnerState, choosing the strip bottom, stop
 * base and marker depth by owner. It also ends the program through the owner's stop numbers.
 */
#include "grid/grid_owner.h"

#include "frame/fatal_stop.h"

// The same offset gives 18500 + offset for the test and 7000 + offset for the introduction.
void stopGrid(const GridOwner& owner, int32_t offset) { stopProgram(0, owner.stopBase + offset); }

// The record only borrows state's fields, so state must outlive every use of the returned owner.
GridOwner makeGridOwner(GridOwnerState& state, bool isIntroduction) {
  GridOwner owner {};
  owner.gridLevel = &state.gridLevel;
  owner.fineStepShift = &state.fineStepShift;
  owner.targetCell = &state.targetCell;
  owner.referenceCell = &state.referenceCell;
  owner.xDistanceTestPosition = &state.xDistanceTestPosition;
  owner.yDistanceTestPosition = &state.yDistanceTestPosition;
  owner.distanceTest = &state.distanceTest;
  owner.distanceStripBottom = isIntroduction ? IntroductionStripBottom : VeskonTestStripBottom;
  owner.stopBase = isIntroduction ? IntroductionStopBase : VeskonTestStopBase;
  owner.statisticsBarStop = owner.stopBase + 19;
  owner.images44Textures = nullptr;
  owner.images53Textures = nullptr;
  owner.areaMarkerDepth = isIntroduction ? -7.0f : -8.0f;
  return owner;
}
