// The main routine of every unit-test program.

#include <gtest/gtest.h>

int main(int argc, char** argv) {
  // A death test's statement runs in a new process of this program, not in a forked copy: a fork
  // would share the read-back tests' X connection with the test process (what the child sends
  // ends that connection for both) and would carry OpenAL's and Mesa's threads only as held
  // locks. Given before the command line is read, so that --gtest_death_test_style still chooses.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
