#pragma once
// Fuzz targets run the parsers in-process: a fatal stop (the parser's sound reaction to bad input)
// must not end the fuzzing, so it is turned into an exception that the target catches.

#include "support/fatal_stop_catcher.h"
