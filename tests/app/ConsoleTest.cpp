#include <gtest/gtest.h>

#include "support/RunStorypick.h"

namespace sp::test {
namespace {

bool Has(const RunResult& run, const std::string& fragment) { return run.out.find(fragment) != std::string::npos; }

// The console (no --headless) shows the menus and the end screen as it shows level play: the
// labels, the tappable buttons with their pictures, and the addresses the game opens. After a tap
// it plays on only until the menu has changed, or a moment when nothing changes and no story plays.
class Console : public ::testing::Test {
 protected:
  RunResult Play(const std::string& commands) {
    return Storypick(std::string("--data ") + STORYPICK_DATA_DIR + " --prefs " + scratch.path() + "/prefs.db", commands, scratch);
  }
  TempDataDir scratch;
};

TEST_F(Console, ShowsTheSettingsPanelAtOnceAndTheStorePageItOpens) {
  const RunResult run = Play("press ShowSetting\npress OnBtnRateClick\npress OnBtnCloseClick\nquit\n");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_TRUE(Has(run, "--- Home  t=0.0833333\n"));
  EXPECT_TRUE(Has(run, "  Canvas/MainMenu/CurrentLevelText: Level 1\n"));
  EXPECT_TRUE(Has(run, "  [Canvas/MainMenu/PlayButton] MainMenu.OnButtonPlayClick (button_play)\n"));
  // The panel's labels and buttons one frame after the tap, not ten seconds later.
  EXPECT_TRUE(Has(run, "--- Home  t=0.116667\n  Canvas/MainMenu/CurrentLevelText: Level 1\n"));
  EXPECT_TRUE(Has(run, "  Canvas/SettingPanel/SettingTxt: Settings\n"));
  EXPECT_TRUE(Has(run, "  [Canvas/SettingPanel/LanguageButton] SettingDialog.OnBtnLanguageClick ButtonLanguage.SetFlags (flag_united_kingdom)\n"));
  EXPECT_TRUE(Has(run, "url open https://play.google.com/store/apps/details?id=com.storypick.game\n"));
  // The rate button changes nothing on the screen: a moment (0.1 s) on, not the ten seconds that a
  // level's story may take to its next question.
  EXPECT_TRUE(Has(run, "--- Home  t=0.25\n"));
}

TEST_F(Console, ShowsTheEndScreenAfterTheLastLevelAndItsFreshStart) {
  const RunResult won = Storypick(std::string("--headless --autoplay --data ") + STORYPICK_DATA_DIR + " --prefs " + scratch.path() + "/prefs.db", "", scratch);
  ASSERT_EQ(won.exitCode, 0) << won.err;
  const RunResult run = Play("press OnButtonPlayClick\npress RESTART\nquit\n");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_TRUE(Has(run, "  Canvas/MainMenu/CurrentLevelText: Level 11\n"));
  EXPECT_TRUE(Has(run, "\n  [Canvas/EndScreen/RestartButton] ENDSCENE.RESTART (button_restart)\n"));
  const size_t fresh = run.out.rfind("--- Home");
  ASSERT_NE(fresh, std::string::npos);
  EXPECT_NE(run.out.find("  Canvas/MainMenu/CurrentLevelText: Level 1\n", fresh), std::string::npos);
}

// Level play in real time: about four seconds to the continue offer.
TEST_F(Console, ShowsTheContinueOfferAndItsToastForTooFewCoins) {
  const RunResult run = Storypick(std::string("--data ") + STORYPICK_DATA_DIR + " --scene Game --prefs " + scratch.path() + "/prefs.db",
                                  "answer wrong\npress OnBtnWatchVideoClick\nquit\n", scratch);
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_TRUE(Has(run, "  [ContinueDialog/BtnSkip] ReviveDialog.OnBtnSkipClick\n"));
  EXPECT_TRUE(Has(run, "  ContinueDialog/BtnSkip/Label: No, thanks\n")) << "the dialog's labels, set when it started";
  EXPECT_TRUE(Has(run, " toast \"No enough coins, Get some coins \"\n"));
}

}  // namespace
}  // namespace sp::test
