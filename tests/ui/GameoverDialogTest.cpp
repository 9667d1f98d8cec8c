/*
 * Plays the game scene into a wrong answer, skips the continue offer and checks the game-over
 * dialog that follows, from its first moment to the level replay at its end. The fixture records
 * the trace length just before the skip, so replays are counted from there and the level's first
 * start stays out. No frame runs between the skip and the test body, so frame numbers in the tests
 * are measured from the skip.
 */
#include <gtest/gtest.h>

#include "level/MenuManager.h"
#include "ui/DialogHarness.h"
#include "ui/GameoverDialog.h"
#include "ui/PreferenceKeys.h"

namespace sp::uitest {
namespace {
using leveltest::GameScene;

// A wrong answer at level 1 and a skip of the continue offer: the game-over dialog has just woken.
class GameOver : public ::testing::Test {
 public:
  void SetUp() override {
    s.prefs.SetInt(prefkey::Coin, 120);
    s.Open();
    ASSERT_TRUE(s.PlayToQuestion());
    s.Answer(false);
    ASSERT_TRUE(s.PlayToDialog("ContinueDialog"));
    s.Frames(1);
    skippedAt = s.trace.size();
    ASSERT_TRUE(ButtonAt(s, "ContinueDialog/BtnSkip").Tap());
    dialog = &DialogOf<GameoverDialog>(s, "GameOverDialog");
  }
  // Reads through the dialog pointer, so it can be used just as long as the dialog exists; the end
  // test removes the dialog after 181 frames.
  Vector3 CenterScale() const { return dialog->centerText.get()->transform().localScale(); }
  float PanelAlpha() const { return dialog->panel.get()->color().a; }
  // Lines "timeline Level1 time 0.000" since the skip: each is a replay from the start.
  int Replays() const {
    int n = 0;
    for (size_t i = skippedAt; i < s.trace.size(); ++i) n += s.trace[i].find("timeline Level1 time 0.000") != std::string::npos;
    return n;
  }

  GameScene s;
  GameoverDialog* dialog = nullptr;
  size_t skippedAt = 0;
};

TEST_F(GameOver, TheCaptionIsSetDuringTheWake) {
  EXPECT_EQ(dialog->wastedTxt.get()->text(), "Wasted");
  EXPECT_EQ(CenterScale(), (Vector3{0, 0, 0}));
}

TEST_F(GameOver, GrowsShrinksAndFadesOutCubicOverThreeSeconds) {
  // Read before a frame has run, so the fade is checked against the panel's own starting opacity.
  const float alpha = PanelAlpha();
  // At 60 frames a second, frame 30 is halfway through the growth: 1 - 0.5^3 = 0.875. Frame 90 is
  // halfway through the shrinking, which leaves 0.5^3 = 0.125, and frame 150 leaves the same
  // fraction of the panel's alpha.
  struct Check {
    const char* name;
    int frames;  // since the skip
    Vector3 scale;
    float alpha;
  } const checks[] = {
      {"the middle of the first second: out-cubic 0.875", 30, {0.875f, 0.875f, 0}, alpha},
      {"grown", 60, {1, 1, 0}, alpha},
      {"shrinking", 90, {0.125f, 0.125f, 0}, alpha},
      {"shrunk", 120, {0, 0, 0}, alpha},
      {"fading", 150, {0, 0, 0}, alpha * 0.125f},
  };
  int at = 0;
  for (const auto& c : checks) {
    // Frame numbers in the table are totals, so this steps by the difference and the rows must
    // stay in ascending order.
    s.Frames(c.frames - at);
    at = c.frames;
    EXPECT_NEAR(CenterScale().x, c.scale.x, 1e-5) << c.name;
    EXPECT_NEAR(CenterScale().y, c.scale.y, 1e-5) << c.name;
    EXPECT_EQ(CenterScale().z, 0.0f) << c.name;
    EXPECT_NEAR(PanelAlpha(), c.alpha, 1e-5) << c.name;
  }
  EXPECT_EQ(Replays(), 0) << "nothing restarts before the end";
  EXPECT_TRUE(s.timeline().paused());
}

TEST_F(GameOver, ItsEndReplaysTheLevelExactlyOnceAndRemovesIt) {
  // One frame short of three seconds; the 180th frame completes the fade and restarts the level,
  // and the dialog is gone after the next one.
  s.Frames(179);
  EXPECT_EQ(Replays(), 0);
  EXPECT_EQ(s.Dialogs("GameOverDialog"), 1);
  s.Frames(1);
  EXPECT_EQ(Replays(), 1);
  EXPECT_EQ(s.levels().currentSubLevel, 0);
  EXPECT_TRUE(s.timeline().playing());
  s.Frames(1);
  EXPECT_EQ(s.Dialogs("GameOverDialog"), 0);
  EXPECT_EQ(s.engine().Find("GameOverDialog"), nullptr);
  // Two more seconds give a repeated completion time to show, and the timeline must then stand
  // near two seconds.
  s.Frames(120);
  EXPECT_EQ(Replays(), 1) << "the completion ran once";
  EXPECT_GT(s.timeline().time(), 1.9);
  EXPECT_EQ(s.game().currentCoin, 120);
  // The replay asks the first question again, and the level can be won from it.
  ASSERT_TRUE(s.PlayToQuestion());
  EXPECT_EQ(s.levels().currentSubLevel, 0);
  s.Answer(true);
  ASSERT_TRUE(s.PlayToDialog("VictoryDialog"));
}

}  // namespace
}  // namespace sp::uitest
