#pragma once
// The two owners of the grid as the tests use them: each with its own state record.

#include "grid/grid_owner.h"

struct TestOwners {
  GridOwnerState testState;
  GridOwnerState introductionState;
  GridOwner test = makeGridOwner(testState, false);
  GridOwner introduction = makeGridOwner(introductionState, true);
};
