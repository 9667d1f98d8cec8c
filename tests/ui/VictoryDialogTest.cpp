/*
 * Plays a level to its victory dialog and checks what the dialog shows, when its buttons become
 * tappable and where each one leads. Tests get the dialog either by answering the questions
 * through WinLevel or by calling OnVictory directly. One frame then starts the dialog, and the
 * reveal delay counts from that start, so a test must step past it before tapping a way on.
 * Effects on scenes are checked a frame after the tap.
 */
#include <gtest/gtest.h>

#include "ui/DialogHarness.h"
#include "ui/PreferenceKeys.h"
#include "ui/VictoryDialog.h"

namespace sp::uitest {
namespace {
using leveltest::GameScene;

// The buttons held back by the reveal delay. BtnVideo is left out because it can be tapped as soon
// as the dialog spawns.
const char* const kRevealed[] = {"VictoryDialog/BtnNext", "VictoryDialog/BtnRestart", "VictoryDialog/BtnHome"};

// The stored level won through its questions; returns with the victory dialog just spawned. Each
// answer comes a frame after its question opens, as a player's tap does.
void WinLevel(GameScene& s) {
  // Compared with the count at entry, not with zero, so an earlier dialog still present does not
  // end the loop at once.
  const int before = s.Dialogs("VictoryDialog");
  while (s.Dialogs("VictoryDialog") == before) {
    ASSERT_TRUE(s.StepUntil([&] { return s.Asking() || s.Dialogs("VictoryDialog") > before; }));
    // The wait also ends when the dialog appears; with no question open there is nothing to
    // answer, and the loop condition then stops the loop.
    if (!s.Asking()) continue;
    s.Frames(1);
    s.Answer(true);
  }
}

TEST(VictoryDialog, ShowsTheLevelsCoinsTheVideoOfferAndLocalisedCaptions) {
  GameScene s;
  s.Open();
  WinLevel(s);
  // Enabled inside its instantiation: the coins and the offer are there before it starts.
  EXPECT_EQ(TextAt(s, "VictoryDialog/Coins/Amount"), "50");
  EXPECT_TRUE(ButtonAt(s, "VictoryDialog/BtnVideo").Tappable());
  EXPECT_EQ(TextAt(s, "VictoryDialog/BtnVideo/Label"), "");
  s.Frames(1);
  EXPECT_EQ(TextAt(s, "VictoryDialog/BtnVideo/Label"), "Claim");
  EXPECT_EQ(TextAt(s, "VictoryDialog/Title"), "You are a hero!");
  EXPECT_FALSE(s.Logged(LogLevel::Error, ""));
}

// The three ways on stay at scale 0, untappable, until 3.0 s after the dialog starts; taps on
// them before then do nothing.
TEST(VictoryDialog, NextReplayAndHomeAreUntappableForThreeSeconds) {
  // Declared before the scene that uses its path, so it is destroyed after it.
  DataWithMenuScenes data;
  GameScene s(data.path());
  s.Open();
  WinLevel(s);
  s.Frames(1);
  const double started = s.engine().clock().time;
  const double coins = s.game().currentCoin;
  // The margin of 1/120 s is half a frame at 60 frames a second, which keeps rounding in the
  // summed clock from adding or dropping a step. The last pass begins near 2.983 s and its frame
  // brings the clock to 3.0 s.
  while (s.engine().clock().time + 1.0 / 120 < started + VictoryDialog::kRevealDelay) {
    for (const char* path : kRevealed) {
      Button& b = ButtonAt(s, path);
      ASSERT_STREQ(b.RefusalReason(), "scale 0") << path << " at " << s.engine().clock().time - started;
      ASSERT_FALSE(b.Tap()) << path;
    }
    s.Frames(1);
  }
  EXPECT_NEAR(s.engine().clock().time - started, 3.0, 1e-6);
  for (const char* path : kRevealed) EXPECT_TRUE(ButtonAt(s, path).Tappable()) << path;
  // A scene load shows only after a frame, so one more runs before checking that the early taps
  // had no effect.
  s.Frames(1);
  EXPECT_EQ(s.engine().activeSceneName(), "Game") << "the early taps loaded nothing";
  EXPECT_EQ(s.Dialogs("VictoryDialog"), 1) << "and replayed nothing";
  EXPECT_EQ(s.game().currentCoin, coins);
}

TEST(VictoryDialog, WatchVanishesAtOnceAndTheRevealStillComes) {
  GameScene s;
  s.Open();
  WinLevel(s);
  s.Frames(1);
  Button& watch = ButtonAt(s, "VictoryDialog/BtnVideo");
  ASSERT_TRUE(watch.Tap());
  EXPECT_FALSE(watch.gameObject().activeSelf());
  EXPECT_EQ(TextAt(s, "VictoryDialog/Coins/Amount"), "50") << "the coins shown stay";
  // 180 frames at 60 a second make up the 3 s delay, counted from the frame that started the
  // dialog.
  s.Frames(180);
  for (const char* path : kRevealed) EXPECT_TRUE(ButtonAt(s, path).Tappable()) << path;
  EXPECT_FALSE(watch.Tappable()) << "one video per dialog";
}

TEST(VictoryDialog, NextLevelStoresTheFollowingIndexOrOpensTheEndAfterTheLast) {
  struct Case {
    const char* name;
    int current;  // "CurrentLevel" of the won level
    const char* scene;
    int stored;
  } const cases[] = {
      {"level index 4 of 10", 4, "Game", 5},
      {"the last level", 9, "End", 9},
      {"a level replayed from the grid", 1, "Game", 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    DataWithMenuScenes data;
    GameScene s(data.path());
    s.prefs.SetInt(prefkey::CurrentLevel, c.current);
    s.prefs.SetInt(prefkey::UnlockLevel, 7);
    s.Open();
    ASSERT_EQ(s.levels().totalLevel, 10);
    s.game().OnVictory();
    // One frame to start the dialog and 180 for the delay.
    s.Frames(181);
    // Marks the end of the trace so that the count below leaves out CurrentLevel writes made
    // before the tap.
    const size_t from = s.trace.size();
    ASSERT_TRUE(ButtonAt(s, "VictoryDialog/BtnNext").Tap());
    s.Frames(1);
    EXPECT_EQ(s.engine().activeSceneName(), c.scene);
    EXPECT_EQ(s.prefs.GetInt(prefkey::CurrentLevel, -1), c.stored);
    int writes = 0;
    for (size_t i = from; i < s.trace.size(); ++i) writes += s.trace[i].find("prefs CurrentLevel") != std::string::npos;
    EXPECT_EQ(writes, c.current + 1 == 10 ? 0 : 1) << "the end screen stores nothing";
  }
}

TEST(VictoryDialog, ReplayRemovesTheDialogAndPlaysTheLevelAgainForItsCoins) {
  GameScene s;
  s.Open();
  GameObject* level = s.levels().levelInstance();
  WinLevel(s);
  s.Frames(181);
  EXPECT_EQ(s.game().currentCoin, 50);
  ASSERT_TRUE(ButtonAt(s, "VictoryDialog/BtnRestart").Tap());
  // Checked before any frame runs: the tap itself rewinds the level, while the dialog is looked
  // for only after the next frame.
  EXPECT_EQ(s.levels().currentSubLevel, 0);
  EXPECT_DOUBLE_EQ(s.timeline().time(), 0.0);
  EXPECT_TRUE(s.timeline().playing());
  s.Frames(1);
  EXPECT_EQ(s.Dialogs("VictoryDialog"), 0);
  EXPECT_EQ(s.levels().levelInstance(), level) << "the same template plays again";
  EXPECT_EQ(s.game().currentCoin, 50) << "a replay takes nothing back";
  WinLevel(s);
  EXPECT_EQ(s.game().currentCoin, 100);
  EXPECT_EQ(s.Dialogs("VictoryDialog"), 1);
}

TEST(VictoryDialog, HomeOpensTheHomeScene) {
  DataWithMenuScenes data;
  GameScene s(data.path());
  s.Open();
  WinLevel(s);
  s.Frames(181);
  ASSERT_TRUE(ButtonAt(s, "VictoryDialog/BtnHome").Tap());
  s.Frames(1);
  EXPECT_EQ(s.engine().activeSceneName(), "Home");
  EXPECT_EQ(s.engine().Find("VictoryDialog"), nullptr) << "the dialog goes with the level scene";
}

}  // namespace
}  // namespace sp::uitest
