#pragma once
// The id of the test process, the same in the process that runs a death test's statement: that is
// a new process of the test program, started by the test process, which runs the test's set-up
// again. Files that both write or read are named by it.

#include <gtest/gtest.h>
#include <unistd.h>

inline pid_t testProcessId() { return GTEST_FLAG_GET(internal_run_death_test).empty() ? getpid() : getppid(); }
