/*
 * Runs one example script through the executable and reads the printed trace to check the order
 * and timing of the three dialogs. SetUp makes a new run for every test and splits its output into
 * lines. Each test then finds its events by line index and compares the indices for order and the
 * printed times for delays.
 */
#include <gtest/gtest.h>

#include "support/RunStorypick.h"

namespace sp::test {
namespace {

// examples/dialogs.txt through the executable: the continue, game-over and victory dialogs on
// level 1, pressed as a player presses them.
class DialogsScript : public ::testing::Test {
 protected:
  void SetUp() override {
    run = Storypick(kArgs, ReadExample("dialogs.txt"), scratch);
    // A fatal failure in SetUp keeps the test body from running, so no test searches the trace of
    // a failed run.
    ASSERT_EQ(run.exitCode, 0) << run.err;
    lines = run.Lines();
  }
  long Find(const std::string& fragment, long from = 0) const { return FindLine(lines, fragment, from); }
  int Count(const std::string& fragment) const { return CountLines(lines, fragment); }
  // The index must come from a successful Find: a -1 would be cast to a huge index, which the
  // vector does not check.
  double TimeOf(long i) const { return TimeOfLine(lines[static_cast<size_t>(i)]); }

  const std::string kArgs = std::string("--headless --script - --data ") + STORYPICK_DATA_DIR + " --scene Game";
  TempDataDir scratch;
  RunResult run;
  std::vector<std::string> lines;
};

TEST_F(DialogsScript, TooFewCoinsToastWhileTheCountdownRunsToTheHomeButton) {
  const long press = Find("call ReviveDialog.OnBtnWatchVideoClick");
  ASSERT_GE(press, 0);
  const long ui = Find("log info Running on UI thread", press);
  const long toast = Find("toast \"No enough coins, Get some coins \"", press);
  ASSERT_GE(ui, 0);
  // A missing line gives -1, so with ui at 0 or more this comparison also proves that the toast
  // was logged.
  EXPECT_LT(ui, toast);
  EXPECT_EQ(TimeOf(toast), TimeOf(press)) << "the toast lands in the frame it was asked in";
  long at = Find("ui text ContinueDialog/Countdown \"5\"");
  ASSERT_GE(at, 0);
  const double started = TimeOf(at);
  // Each number is searched for from the line of the one before, so the countdown must run in
  // order, 5 to 0.
  for (const char* n : {"4", "3", "2", "1", "0"}) {
    const long next = Find(std::string("ui text ContinueDialog/Countdown \"") + n + "\"", at);
    ASSERT_GT(next, at) << n;
    at = next;
  }
  const long home = Find("ui scale ContinueDialog/BtnHome 1 1 1");
  EXPECT_NEAR(TimeOf(home) - started, 5.0, 0.02);
  EXPECT_NE(Find("show ContinueDialog/Countdown", home), -1);
  EXPECT_NE(lines[static_cast<size_t>(Find("show ContinueDialog/Countdown", home))].find("text=\"0\""), std::string::npos);
  // The first coin line after the press must be the first in the trace to store 50.
  EXPECT_EQ(Find("prefs Coin", press), Find("prefs Coin = 50")) << "no coins move until the win";
}

TEST_F(DialogsScript, SkipFailsIntoTheGameOverAnimationWhoseEndReplaysOnce) {
  const long skip = Find("call ReviveDialog.OnBtnSkipClick");
  ASSERT_GE(skip, 0);
  const long fail = Find("sfx_fail", skip);
  const long dialog = Find("scene instantiate dialogs/GameOver", skip);
  const long caption = Find("ui text GameOverDialog/Center/Caption \"Wasted\"", skip);
  EXPECT_TRUE(fail < dialog && dialog < caption);
  EXPECT_EQ(TimeOf(caption), TimeOf(skip));
  const long replay = Find("timeline Level1 time 0.000", skip);
  ASSERT_GE(replay, 0);
  // Three seconds are 180 whole frames of 1/60 s, so both printed times round alike and the
  // tolerance can be tiny.
  EXPECT_NEAR(TimeOf(replay) - TimeOf(skip), 3.0, 1e-9);
  // The count covers the whole trace, so the level's first start may not log this line either.
  EXPECT_EQ(Count("timeline Level1 time 0.000"), 1);
  EXPECT_LT(Find("ui color GameOverDialog 0 0 0 0", skip), replay) << "faded out, then the replay";
}

TEST_F(DialogsScript, TheVictoryButtonsAppearThreeSecondsOnAndNextPlaysLevelTwo) {
  const long started = Find("ui text VictoryDialog/Title \"You are a hero!\"");
  ASSERT_GE(started, 0);
  const long watch = Find("ui active VictoryDialog/BtnVideo false", started);
  EXPECT_EQ(TimeOf(watch), TimeOf(started)) << "the video offer is there from the start";
  for (const char* button : {"BtnNext", "BtnRestart", "BtnHome"}) {
    const long shown = Find(std::string("ui scale VictoryDialog/") + button + " 1 1 1", started);
    ASSERT_GE(shown, 0) << button;
    EXPECT_NEAR(TimeOf(shown) - TimeOf(started), 3.0, 1e-9) << button;
  }
  const long next = Find("call VictoryDialog.OnBtnNextLevelClick");
  ASSERT_GE(next, 0);
  // Stored levels count from 0, so 1 means level 2. The store must be the very next line after the
  // call.
  EXPECT_EQ(Find("prefs CurrentLevel = 1", next), next + 1);
  EXPECT_GE(Find("scene instantiate level/Level2", next), 0);
  EXPECT_GE(Find("prefs Coin is int 50"), 0);
}

TEST_F(DialogsScript, TheSameScriptGivesTheSameTrace) {
  const RunResult again = Storypick(kArgs, ReadExample("dialogs.txt"), scratch);
  EXPECT_EQ(again.out, run.out);
}

}  // namespace
}  // namespace sp::test
