// The resets of the run state: each puts back the values of its scopes, and only those, wherever
// the screen and a run start over.

#include "veskon/veskon_test_state.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "frame/toolkit/random_numbers.h"
#include "support/veskon_run_harness.h"
#include "veskon/veskon_test_screen.h"

using namespace runharness;

namespace {

using Scopes = std::vector<VeskonRunScope>;

// A copy of every value of the list.
struct RunState {
#define ZELVARO_RUN_STATE_MEMBER(type, name, start, scope) type name {};
  ZELVARO_VESKON_RUN_STATE(ZELVARO_RUN_STATE_MEMBER)
#undef ZELVARO_RUN_STATE_MEMBER
};

RunState currentState() {
  RunState state;
#define ZELVARO_TAKE_RUN_STATE(type, name, start, scope) state.name = ::name;
  ZELVARO_VESKON_RUN_STATE(ZELVARO_TAKE_RUN_STATE)
#undef ZELVARO_TAKE_RUN_STATE
  return state;
}

void putBack(const RunState& state) {
#define ZELVARO_PUT_BACK_RUN_STATE(type, name, start, scope) ::name = state.name;
  ZELVARO_VESKON_RUN_STATE(ZELVARO_PUT_BACK_RUN_STATE)
#undef ZELVARO_PUT_BACK_RUN_STATE
}

RunState startState() {
  RunState state;
#define ZELVARO_START_RUN_STATE(type, name, start, scope) state.name = start;
  ZELVARO_VESKON_RUN_STATE(ZELVARO_START_RUN_STATE)
#undef ZELVARO_START_RUN_STATE
  return state;
}

// A value that differs from `value`.
int32_t otherThan(int32_t value) { return value + 3; }
bool otherThan(bool value) { return !value; }
double otherThan(double value) { return value + 0.5; }
std::string otherThan(const std::string& value) { return value + "?"; }
BlockSlots otherThan(BlockSlots slots) {
  for (int32_t& slot : slots) slot += 3;
  return slots;
}

bool among(VeskonRunScope scope, const Scopes& scopes) {
  return std::find(scopes.begin(), scopes.end(), scope) != scopes.end();
}

// Every value of these scopes away from its start value, as a run leaves it.
void leaveBehind(const Scopes& scopes) {
  const RunState starts = startState();
#define ZELVARO_LEAVE_RUN_STATE(type, name, start, scope) \
  if (among(VeskonRunScope::scope, scopes)) ::name = otherThan(starts.name);
  ZELVARO_VESKON_RUN_STATE(ZELVARO_LEAVE_RUN_STATE)
#undef ZELVARO_LEAVE_RUN_STATE
}

// Every value of the cleared scopes at its start value, but those named in `setAfter` (which the
// code sets after the reset); with `left`, every other value as it was left.
void expectCleared(const Scopes& cleared, const RunState* left, const std::vector<std::string>& setAfter = {}) {
  const RunState starts = startState();
  const auto check = [&](const auto& now, const auto& startValue, const auto& leftValue, const char* name,
                         const char* scope, bool inCleared) {
    if (std::find(setAfter.begin(), setAfter.end(), name) != setAfter.end()) return;
    if (inCleared) {
      EXPECT_EQ(now, startValue) << name << " (" << scope << ") is not back at its start";
    } else if (left) {
      EXPECT_EQ(now, leftValue) << name << " (" << scope << ") was reset";
    }
  };
  const RunState& leftState = left ? *left : starts;
#define ZELVARO_EXPECT_RUN_STATE(type, name, start, scope) \
  check(::name, starts.name, leftState.name, #name, #scope, among(VeskonRunScope::scope, cleared));
  ZELVARO_VESKON_RUN_STATE(ZELVARO_EXPECT_RUN_STATE)
#undef ZELVARO_EXPECT_RUN_STATE
}

const Scopes AllScopes {VeskonRunScope::Screen, VeskonRunScope::Pointer, VeskonRunScope::Results,
                        VeskonRunScope::Run,    VeskonRunScope::Lesson,  VeskonRunScope::Kept};

// The run state of the process is put back after each test.
class VeskonRunState : public ::testing::Test {
 protected:
  void SetUp() override { kept_ = currentState(); }
  void TearDown() override { putBack(kept_); }

 private:
  RunState kept_;
};

TEST_F(VeskonRunState, EachResetPutsBackExactlyTheValuesOfItsScopes) {
  const struct {
    const char* reset;
    std::function<void()> run;
    Scopes cleared;
  } cases[] = {
      {"Screen", [] { resetVeskonRunState(VeskonRunScope::Screen); }, {VeskonRunScope::Screen}},
      {"Pointer", [] { resetVeskonRunState(VeskonRunScope::Pointer); }, {VeskonRunScope::Pointer}},
      {"Results", [] { resetVeskonRunState(VeskonRunScope::Results); }, {VeskonRunScope::Results}},
      {"Run", [] { resetVeskonRunState(VeskonRunScope::Run); }, {VeskonRunScope::Run}},
      {"Lesson", [] { resetVeskonRunState(VeskonRunScope::Lesson); }, {VeskonRunScope::Lesson}},
      // The screen's set-up after loading: its step machine, no pointer record and no run counted.
      {"setUpVeskonTestScreen",
       setUpVeskonTestScreen,
       {VeskonRunScope::Screen, VeskonRunScope::Pointer, VeskonRunScope::Run}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.reset);
    leaveBehind(AllScopes);
    const RunState left = currentState();
    c.run();
    expectCleared(c.cleared, &left);
  }
}

// The places where a run starts over, each reached with its scopes left behind by an earlier run.
TEST_F(VeskonRunState, ARunPutsBackEachScopeWhereItStartsOver) {
  seedRandom(20240601);
  RunHarness harness;
  harness.start(RunOptions {.level = 12, .mask = 15});
  const Script noAnswer = [](int32_t) { return NoteAnswer {Answer::Timeout, 0}; };
  const struct {
    const char* moment;
    bool (*reached)();
    Scopes cleared;
    std::vector<std::string> setAfter;
  } moments[] = {
      {"the preparation's first step",
       [] { return lessonprogress == 0 && StepCounter == 0; },
       {VeskonRunScope::Results, VeskonRunScope::Run},
       {}},
      {"the set-up of the run", [] { return lessonprogress == 0 && StepCounter == 40; }, {VeskonRunScope::Pointer}, {}},
      // SelectedLesson is the Veskon Test's; the run goes on to its first reference (NextStep 3).
      {"the start of the run",
       [] { return lessonprogress == 1; },
       {VeskonRunScope::Run, VeskonRunScope::Lesson},
       {"NextStep"}},
  };
  for (const auto& m : moments) {
    SCOPED_TRACE(m.moment);
    ASSERT_TRUE(harness.runUntil(m.reached, noAnswer, 100));
    leaveBehind(m.cleared);
    harness.frame();
    expectCleared(m.cleared, nullptr, m.setAfter);
  }
  EXPECT_EQ(lessonprogress, 4);
  EXPECT_EQ(NextStep, 3);
}

}  // namespace
