/*
 * Checks that the coin label shows the number last given to it, read back without stepping a
 * frame.
 */
#include <gtest/gtest.h>

#include <climits>

#include "level/GameSceneHarness.h"

namespace sp::leveltest {
namespace {

TEST(CoinCounter, ShowsTheLastTotalInPlainDigits) {
  GameScene s;
  s.Open();
  LeftUI& ui = *LeftUI::instance.get();
  // The two int limits show that neither end of the range is cut short or wraps.
  for (const auto& [coins, shown] : {std::pair{0, "0"}, std::pair{1250, "1250"}, std::pair{-200, "-200"},
                                     std::pair{INT_MAX, "2147483647"}, std::pair{INT_MIN, "-2147483648"}}) {
    ui.UpdateUICoin(coins);
    EXPECT_EQ(ui.GoldTxt.get()->text(), shown);
  }
  // The label ends at 7 and not 12, because each call gives a total, not an amount to add.
  ui.UpdateUICoin(5);
  ui.UpdateUICoin(7);
  EXPECT_EQ(ui.GoldTxt.get()->text(), "7") << "two calls in a frame: the second stands";
}

}  // namespace
}  // namespace sp::leveltest
