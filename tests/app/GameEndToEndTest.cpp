/*
 * Plays the game through its executable, by script and by autoplay, and checks the trace for
 * order, frames and stored values. LevelOneScript runs the level 1 script anew for each test, and
 * most checks search forward from an anchor line such as a tap or a call. The autoplay tests count
 * levels and button taps instead, and one of them passes progress from one run to the next through
 * a shared prefs file. A search without a match gives -1, which the order checks rely on.
 */
#include <gtest/gtest.h>

#include "support/RunStorypick.h"

namespace sp::test {
namespace {

// "t=2.017 f=121 ..." -> "f=121"
std::string FrameOf(const std::string& line) { return line.substr(line.find(" f=") + 1, line.find(' ', line.find(" f=") + 1) - line.find(" f=") - 1); }

// Skips the ten characters of "position=(" and lets std::stof stop at the comma, so
// "position=(2.970, 0.000" gives 2.97. The line must hold a position: without one, npos + 10 wraps
// round to 9 and parsing starts at an unrelated character.
float XOf(const std::string& showLine) { return std::stof(showLine.substr(showLine.find("position=(") + 10)); }

// Shared by the fixture and the autoplay test, which appends its prefs argument with a leading
// space.
const std::string kGame = std::string("--headless --script - --data ") + STORYPICK_DATA_DIR + " --scene Game";

class LevelOneScript : public ::testing::Test {
 protected:
  void SetUp() override {
    run = Storypick(kGame, ReadExample("level1.txt"), scratch);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    lines = run.Lines();
  }
  TempDataDir scratch;
  RunResult run;
  std::vector<std::string> lines;
};

TEST_F(LevelOneScript, TheCameraStandsAheadOfTheGirl) {
  const long camera = FindLine(lines, "show MainCamera");
  const long girl = FindLine(lines, "show Level1/Girl");
  ASSERT_GE(camera, 0);
  ASSERT_GE(girl, 0);
  EXPECT_NEAR(XOf(lines[camera]) - XOf(lines[girl]), 2.97f, 1e-4);
}

TEST_F(LevelOneScript, AWrongAnswerPaintsTheWholeFirstLevelBarAndOpensTheContinueDialogSilently) {
  const long tap = FindLine(lines, "input tap Canvas/OptionPanel/Option2");
  ASSERT_GE(tap, 0);
  // The tap's frame is the yardstick for the test: the stage pictures and the jump on the timeline
  // must carry the same frame number, not just come later.
  const std::string frame = FrameOf(lines[tap]);
  const long click = FindLine(lines, "oneshot AudioManager/SoundSource sfx_click", tap);
  const long wrong = FindLine(lines, "oneshot AudioManager/SoundSource sfx_incorrect", tap);
  ASSERT_GE(click, 0);
  EXPECT_LT(click, wrong);
  // One wrong answer has to repaint all three stages. The search starts at the tap, so an earlier
  // paint cannot stand in for one of them.
  for (const char* stage : {"Stage1 stage_fail", "Stage2 stage_fail", "Stage3 stage_fail"}) {
    const long painted = FindLine(lines, stage, tap);
    ASSERT_GE(painted, 0) << stage;
    EXPECT_EQ(FrameOf(lines[painted]), frame) << stage;
  }
  // Failure frame 300: 5 s on the level's timeline.
  EXPECT_EQ(FrameOf(lines[FindLine(lines, "timeline Level1 time 5.000", tap)]), frame);
  const long dialog = FindLine(lines, "scene instantiate dialogs/Continue", tap);
  ASSERT_GE(dialog, 0);
  // Walks back from the dialog's line to the first line of another frame, so it covers what that
  // frame logged up to and including the dialog.
  for (long i = dialog; i >= 0 && FrameOf(lines[i]) == FrameOf(lines[dialog]); --i)
    EXPECT_EQ(lines[i].find(" audio "), std::string::npos) << "the continue dialog comes without a sound: " << lines[i];
}

TEST_F(LevelOneScript, AVictoryUnlocksOncePlaysTheWinThenAddsTheCoins) {
  const long victory = FindLine(lines, "call LevelSignalReceiver.SignalVictory");
  ASSERT_GE(victory, 0);
  const long unlock = FindLine(lines, "prefs UnlockLevel = 1", victory);
  const long win = FindLine(lines, "sfx_win", victory);
  const long dialog = FindLine(lines, "scene instantiate dialogs/Victory", victory);
  const long coins = FindLine(lines, "prefs Coin = 50", victory);
  const long shown = FindLine(lines, "ui text Canvas/LeftUI/GoldTxt \"50\"", victory);
  // The strict chain also proves that every line exists: a missing one would be -1 and break it at
  // that place. The order matters to a player's progress, since the unlock is stored before the
  // win sound and the dialog, and the coins are shown only after they are stored.
  EXPECT_TRUE(victory < unlock && unlock < win && win < dialog && dialog < coins && coins < shown);
  // Replays of the won level add coins but unlock nothing more.
  EXPECT_EQ(FindLine(lines, "prefs UnlockLevel = ", unlock + 1), -1);
  // A win brings 50 coins, so four wins give 50, 100, 150 and 200, which is just the price of the
  // continue tested next.
  EXPECT_GE(FindLine(lines, "prefs Coin = 200"), 0);
  EXPECT_EQ(FindLine(lines, "prefs CurrentLevel"), -1) << "level play never writes the level to play";
}

TEST_F(LevelOneScript, AContinueSpendsTwoHundredCoinsAndResumesAtTheContinueFrame) {
  const long revive = FindLine(lines, "call GameManager.OnRevive");
  ASSERT_GE(revive, 0);
  EXPECT_GE(FindLine(lines, "sfx_reward", revive), revive);
  // The spend must come right after the call, with exactly one other line between them. The
  // balance goes from 200 to 0.
  EXPECT_EQ(FindLine(lines, "prefs Coin = 0", revive), revive + 2);
  EXPECT_GE(FindLine(lines, "timeline Level1 time 0.500", revive), 0);  // continue frame 30
  EXPECT_GE(FindLine(lines, "call LevelSignalReceiver.OpenOption", revive), 0) << "the question is asked again";
  // The balance starts from 0 after the continue, so a store of 50 shows one more win.
  EXPECT_GE(FindLine(lines, "prefs Coin = 50", revive), 0) << "and won";
}

TEST_F(LevelOneScript, TheSameScriptGivesTheSameTrace) {
  const RunResult again = Storypick(kGame, ReadExample("level1.txt"), scratch);
  EXPECT_EQ(again.out, run.out);
}

TEST(Autoplay, PlaysEveryLevelToTheLastAndKeepsProgressForTheNextRun) {
  TempDataDir scratch;
  // All runs that get this argument share one prefs file. That is how the second run sees the
  // progress of the first.
  const std::string prefs = " --prefs " + scratch.path() + "/prefs.db";
  const RunResult two = Storypick(std::string("--headless --autoplay 2 --data ") + STORYPICK_DATA_DIR + " --scene Game" + prefs, "", scratch);
  ASSERT_EQ(two.exitCode, 0) << two.err;
  EXPECT_GE(FindLine(two.Lines(), "scene instantiate level/Level2"), 0);
  // The run stops at its second win without pressing the next button, so level 3 is not loaded and
  // the stored level to play is still level 2.
  EXPECT_EQ(FindLine(two.Lines(), "scene instantiate level/Level3"), -1);
  // The next run starts where the stored "CurrentLevel" says: level 2 again.
  const RunResult next = Storypick(kGame + prefs, "until tappable OnOptBtn1Click\nprefs CurrentLevel UnlockLevel Coin\n", scratch);
  ASSERT_EQ(next.exitCode, 0) << next.err;
  EXPECT_GE(FindLine(next.Lines(), "scene instantiate level/Level2"), 0);
  // Two wins leave UnlockLevel at 2 and 2 x 50 = 100 coins, read back here by a separate process
  // from the prefs file.
  EXPECT_GE(FindLine(next.Lines(), "prefs UnlockLevel is int 2"), 0);
  EXPECT_GE(FindLine(next.Lines(), "prefs Coin is int 100"), 0);

  // A whole launch, through the loading scene that brings the ad mediation, plays every level cleanly.
  const RunResult all = Storypick(std::string("--headless --autoplay --data ") + STORYPICK_DATA_DIR, "", scratch);
  ASSERT_EQ(all.exitCode, 0) << all.err;
  const auto lines = all.Lines();
  EXPECT_GE(FindLine(lines, "scene instantiate level/Level10"), 0);
  EXPECT_GE(FindLine(lines, "prefs UnlockLevel = 10"), 0);
  EXPECT_EQ(FirstErrorLine(all), "");
}

}  // namespace
}  // namespace sp::test

namespace sp::test {
namespace {

// Autoplay goes the player's road: Play on the home screen, then each victory dialog's next button
// once it can be tapped, and the last one into the end screen.
TEST(Autoplay, FromHomePressesPlayAndEachNextButtonIntoTheEndScreen) {
  TempDataDir scratch;
  const std::string args = std::string("--headless --data ") + STORYPICK_DATA_DIR + " --autoplay";
  const RunResult all = Storypick(args, "", scratch);
  ASSERT_EQ(all.exitCode, 0) << all.err;
  const auto lines = all.Lines();
  const long play = FindLine(lines, "input tap Canvas/MainMenu/PlayButton");
  ASSERT_GE(play, 0);
  // Ten levels give ten taps, because the last victory dialog has its next button pressed too.
  EXPECT_EQ(CountLines(lines, "input tap VictoryDialog/BtnNext"), 10);
  EXPECT_EQ(CountLines(lines, "refused"), 0) << "no tap before the buttons appear";
  const long end = FindLine(lines, "scene load End");
  ASSERT_GE(end, 0);
  // The scene load must directly follow the button's call, which ties the end screen to this press
  // and not to some later event.
  EXPECT_NE(lines[static_cast<size_t>(end - 1)].find("call VictoryDialog.OnBtnNextLevelClick"), std::string::npos);
  // Stored levels count from 0, so level 10 is stored as 9 and a 10 would point past the last
  // level.
  EXPECT_EQ(FindLine(lines, "prefs CurrentLevel = 10"), -1) << "the last next button stores nothing";

  const RunResult three = Storypick(args + " 3", "", scratch);
  ASSERT_EQ(three.exitCode, 0) << three.err;
  const auto some = three.Lines();
  // Only the wins before the last one are followed by a next tap: three wins, two taps, and level
  // 4 is not loaded.
  EXPECT_EQ(CountLines(some, "input tap VictoryDialog/BtnNext"), 2) << "the third win ends the run";
  EXPECT_GE(FindLine(some, "scene instantiate level/Level3"), 0);
  EXPECT_EQ(FindLine(some, "scene instantiate level/Level4"), -1);
}

}  // namespace
}  // namespace sp::test
