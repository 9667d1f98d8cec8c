#include <gtest/gtest.h>

#include "support/RunStorypick.h"

namespace sp::test {
namespace {

bool Has(const RunResult& run, const std::string& fragment) { return run.out.find(fragment) != std::string::npos; }

// The game moves on from the loading scene to "Home". A player who has won every level and presses Play meets the end
// screen, whose fresh start brings back level 1; autoplay from there plays from level 1 again.
TEST(HomeStart, AfterEveryLevelPlayLeadsToTheEndScreenAndItsFreshStart) {
  TempDataDir scratch;
  const std::string args = std::string("--headless --data ") + STORYPICK_DATA_DIR + " --prefs " + scratch.path() + "/prefs.db";
  const RunResult all = Storypick(args + " --autoplay", "", scratch);
  ASSERT_EQ(all.exitCode, 0) << all.err;
  EXPECT_TRUE(Has(all, "f=0 scene load Loading"));
  EXPECT_TRUE(Has(all, "scene load Home"));
  EXPECT_TRUE(Has(all, "call MainMenu.OnButtonPlayClick"));
  EXPECT_TRUE(Has(all, "prefs UnlockLevel = 10"));

  const RunResult end = Storypick(args + " --script -", "run 0.1\npress OnButtonPlayClick\nuntil scene End max 1\npress RESTART\nrun 0.1\n", scratch);
  ASSERT_EQ(end.exitCode, 0) << end.err;
  EXPECT_TRUE(Has(end, "ui text Canvas/MainMenu/CurrentLevelText \"Level 11\""));
  EXPECT_TRUE(Has(end, "log info \"CurrentLevel\" 10 is past the last level (10); the end screen opens"));
  EXPECT_FALSE(Has(end, "scene instantiate level/"));
  EXPECT_TRUE(Has(end, "prefs delete all"));
  EXPECT_EQ(FirstErrorLine(end), "") << end.out;

  const RunResult again = Storypick(args + " --autoplay 1", "", scratch);
  ASSERT_EQ(again.exitCode, 0) << again.err;
  EXPECT_TRUE(Has(again, "ui text Canvas/MainMenu/CurrentLevelText \"Level 1\""));
  EXPECT_TRUE(Has(again, "scene instantiate level/Level1 "));
  EXPECT_TRUE(Has(again, "prefs Sound = 1")) << "a first launch again";
}

}  // namespace
}  // namespace sp::test
