/*
 * Tests the continue dialog: its countdown, the home button revealed when that runs out, and its
 * three ways on, which are paying coins, skipping and going home. Some tests open it directly
 * through the menu manager, others play to the question and answer wrong so that the timeline and
 * coins are in a real state. The dialog starts in the first frame after it opens, so values set
 * before that frame count as its configuration. Label changes are read from the trace, which also
 * shows numbers that lasted less than a frame.
 */
#include <gtest/gtest.h>

#include "level/MenuManager.h"
#include "ui/DialogHarness.h"
#include "ui/MyToast.h"
#include "ui/PreferenceKeys.h"
#include "ui/ReviveDialog.h"

namespace sp::uitest {
namespace {
using leveltest::GameScene;

// The trace text before the label's value; what follows it on the line is the value in quotes.
const char kCount[] = "ui text ContinueDialog/Countdown ";

// Texts the countdown label took in the trace since `from`, in order.
std::vector<std::string> CountShown(const GameScene& s, size_t from) {
  std::vector<std::string> shown;
  // The array's size includes the terminating zero, hence the minus 1 to land on the opening
  // quote.
  for (size_t i = from; i < s.trace.size(); ++i)
    if (auto at = s.trace[i].find(kCount); at != std::string::npos) shown.push_back(s.trace[i].substr(at + sizeof kCount - 1));
  return shown;
}

// The button counts as revealed at exactly full scale; the dialog hides it by scale, not by
// deactivating it.
bool HomeRevealed(const ReviveDialog& d) { return d.btnHome.get()->transform().localScale() == Vector3::One(); }

// A continue dialog opened by the level controller, with its countdown length set before it starts.
ReviveDialog& OpenContinue(GameScene& s, float countDownMax) {
  s.Open();
  MenuManager::instance.get()->ShowRetrieve();
  ReviveDialog& d = DialogOf<ReviveDialog>(s, "ContinueDialog");
  // No frame has run since the dialog was opened, so its start still finds this value.
  d.countDownMax = countDownMax;
  return d;
}

TEST(ContinueCountdown, StartsAtTheWholeSecondsAndRevealsHomeOnceBelowZero) {
  struct Case {
    const char* name;
    float countDownMax;
    double dt;
    std::vector<std::string> firstFrame;  // what the label showed in the frame the dialog started
    // The label shows the seconds cut to a whole number. 5.0 shows 5, then 4.98 shows 4 within the
    // same frame; 2.5 falls to 2.48 and stays at 2, so one text is traced. In the last row 1.2 -
    // 1.5 is -0.3: home appears and the label keeps 1.
    bool revealedAtOnce;
  } const cases[] = {
      {"5.0: 5 at the start, 4 once any time has passed", 5.0f, 1.0 / 60, {"\"5\"", "\"4\""}, false},
      {"2.5 starts at 2", 2.5f, 1.0 / 60, {"\"2\""}, false},
      {"0: 0, home on the first frame", 0.0f, 1.0 / 60, {"\"0\""}, true},
      {"one frame from 1.2 to below 0 leaves 1", 1.2f, 1.5, {"\"1\""}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    GameScene s;
    s.dt = c.dt;
    ReviveDialog& d = OpenContinue(s, c.countDownMax);
    // Taken after the opening, so texts set while the dialog was created are left out.
    const size_t from = s.trace.size();
    EXPECT_FALSE(HomeRevealed(d)) << "the template hides home";
    s.Frames(1);
    EXPECT_EQ(CountShown(s, from), c.firstFrame);
    EXPECT_EQ(HomeRevealed(d), c.revealedAtOnce);
    EXPECT_FLOAT_EQ(d.countdown, c.countDownMax - static_cast<float>(c.dt));
  }
}

TEST(ContinueCountdown, CountsEachSecondDownToZeroWhichStaysAfterTheReveal) {
  GameScene s;
  ReviveDialog& d = OpenContinue(s, 5.0f);
  const size_t from = s.trace.size();
  int frames = 0;
  // The limit ends the loop if home does not appear; about 300 frames are expected.
  while (!HomeRevealed(d) && frames < 400) {
    s.Frames(1);
    ++frames;
  }
  EXPECT_EQ(CountShown(s, from), (std::vector<std::string>{"\"5\"", "\"4\"", "\"3\"", "\"2\"", "\"1\"", "\"0\""}));
  // Five seconds are 300 frames, and the value has to fall below zero, not just reach it, so one
  // more is expected; the tolerance covers rounding in the summed float.
  EXPECT_NEAR(frames, 301, 1) << "home appears when 5 s have run out";
  EXPECT_LT(d.countdown, 0.0f);
  const size_t revealed = s.trace.size();
  // Two more seconds take the countdown to about -2, which the bound of -1.9 below checks.
  s.Frames(120);
  EXPECT_TRUE(CountShown(s, revealed).empty()) << "the display keeps its last number";
  EXPECT_EQ(TextAt(s, "ContinueDialog/Countdown"), "0");
  EXPECT_TRUE(HomeRevealed(d));
  EXPECT_LT(d.countdown, -1.9f) << "never clamped";
  EXPECT_EQ(s.Dialogs("ContinueDialog"), 1) << "it never closes by itself";
}

TEST(ContinueDialog, CaptionsAreLocalisedWhenItStarts) {
  GameScene s;
  s.Open();
  MenuManager::instance.get()->ShowRetrieve();
  // Still empty, as the captions are set at the dialog's start, in the frame that follows.
  EXPECT_EQ(TextAt(s, "ContinueDialog/BtnContinue/Label"), "");
  s.Frames(1);
  EXPECT_EQ(TextAt(s, "ContinueDialog/BtnContinue/Label"), "Continue ?");
  EXPECT_EQ(TextAt(s, "ContinueDialog/BtnSkip/Label"), "No, thanks");
  EXPECT_FALSE(s.Logged(LogLevel::Error, ""));
}

// A wrong answer at level 1's question, then the continue button with a coin total around the price,
// before and after home appears.
TEST(ContinueDialog, TwoHundredCoinsContinueAndOneFewerOnlyToastsThread) {
  struct Case {
    const char* name;
    int coins;
    bool afterReveal;
  } const cases[] = {
      {"exactly 200", 200, false}, {"exactly 200, home shown", 200, true},
      {"199", 199, false},         {"199, home shown", 199, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    GameScene s;
    s.prefs.SetInt(prefkey::Coin, c.coins);
    s.Open();
    ASSERT_TRUE(s.PlayToQuestion());
    // The level data gives the resume point in frames at 60 a second; the timeline counts in
    // seconds.
    const double retrieve = s.levels().singleLevel.get()->sceneTimeRange[0].retrieve / 60.0;
    s.Answer(false);
    ASSERT_TRUE(s.PlayToDialog("ContinueDialog"));
    ReviveDialog& d = DialogOf<ReviveDialog>(s, "ContinueDialog");
    // 320 frames outlast the five-second countdown and 2 do not, so both sides of the reveal are
    // covered.
    s.Frames(c.afterReveal ? 320 : 2);
    ASSERT_EQ(HomeRevealed(d), c.afterReveal);
    const float countdown = d.countdown;
    ASSERT_TRUE(ButtonAt(s, "ContinueDialog/BtnContinue").Tap());
    s.Frames(1);
    // Paying removes the dialog at the end of the frame, so its reference may be used in the other
    // branch but not in this one.
    if (c.coins >= 200) {
      EXPECT_EQ(s.game().currentCoin, 0);
      EXPECT_EQ(s.prefs.GetInt(prefkey::Coin, -1), 0);
      EXPECT_EQ(s.Dialogs("ContinueDialog"), 0);
      EXPECT_TRUE(s.timeline().playing());
      EXPECT_DOUBLE_EQ(s.timeline().time(), retrieve) << "resumed at the continue frame";
      EXPECT_EQ(s.TraceCount(" toast "), 0);
    } else {
      EXPECT_EQ(s.game().currentCoin, 199);
      EXPECT_EQ(s.prefs.GetInt(prefkey::Coin, -1), 199);
      EXPECT_EQ(s.Dialogs("ContinueDialog"), 1);
      EXPECT_TRUE(s.timeline().paused());
      EXPECT_LT(d.countdown, countdown) << "the countdown runs on";
      EXPECT_EQ(s.TraceCount("toast \"No enough coins, Get some coins \""), 1) << "with its trailing blank";
      ASSERT_TRUE(ButtonAt(s, "ContinueDialog/BtnContinue").Tap()) << "and it can be pressed again";
      s.Frames(1);
      EXPECT_EQ(s.TraceCount("toast \"No enough coins, Get some coins \""), 2);
    }
  }
}

TEST(ContinueDialog, SkipPlaysTheFailCueAndOpensGameOverBeforeItGoes) {
  GameScene s;
  s.prefs.SetInt(prefkey::Coin, 500);
  s.Open();
  ASSERT_TRUE(s.PlayToQuestion());
  s.Answer(false);
  ASSERT_TRUE(s.PlayToDialog("ContinueDialog"));
  s.Frames(1);
  const size_t from = s.trace.size();
  ASSERT_TRUE(ButtonAt(s, "ContinueDialog/BtnSkip").Tap());
  // The dialog asked to go, and goes at the end of this frame.
  EXPECT_TRUE(s.engine().Find("ContinueDialog")->destroyRequested());
  // Just the lines from the tap itself, copied before the next frame adds more.
  const std::vector<std::string> t(s.trace.begin() + static_cast<long>(from), s.trace.end());
  // Gives the first matching line, or -1. The cue must therefore be checked for presence first,
  // since a missing one would count as earlier than the game-over dialog.
  auto index = [&](const std::string& fragment) {
    for (size_t i = 0; i < t.size(); ++i)
      if (t[i].find(fragment) != std::string::npos) return static_cast<long>(i);
    return -1L;
  };
  EXPECT_GE(index("sfx_fail"), 0);
  EXPECT_LT(index("sfx_fail"), index("instantiate dialogs/GameOver"));
  s.Frames(1);
  EXPECT_EQ(s.Dialogs("ContinueDialog"), 0);
  EXPECT_EQ(s.Dialogs("GameOverDialog"), 1);
  EXPECT_EQ(s.game().currentCoin, 500) << "a skip costs nothing";
  EXPECT_TRUE(s.timeline().paused());
}

TEST(ContinueDialog, HomeOpensTheHomeSceneOnceRevealed) {
  DataWithMenuScenes data;
  GameScene s(data.path());
  s.Open();
  MenuManager::instance.get()->ShowRetrieve();
  Button& home = ButtonAt(s, "ContinueDialog/BtnHome");
  s.Frames(2);
  EXPECT_FALSE(home.Tap()) << "hidden while the countdown runs";
  // With the 2 frames above this makes 302, just past the reveal at about 301.
  s.Frames(300);
  ASSERT_TRUE(home.Tap());
  // The scene change takes place in this frame and removes the dialog, so the button reference
  // ends here.
  s.Frames(1);
  EXPECT_EQ(s.engine().activeSceneName(), "Home");
}

// The dialog carries its own toast service for its home button; once it goes, the scene's service
// is the one that answers again.
TEST(ContinueDialog, TheToastServiceOutlivesTheDialogsCopyThread) {
  GameScene s;
  // Exactly the price, so the continue below succeeds and removes the dialog with its copy of the
  // service.
  s.prefs.SetInt(prefkey::Coin, 200);
  s.Open();
  // Kept for comparing identity: the published instance changes while the dialog is open and must
  // come back to this very object.
  MyToast* sceneService = MyToast::mee.get();
  ASSERT_NE(sceneService, nullptr);
  ASSERT_TRUE(s.PlayToQuestion());
  s.Answer(false);
  ASSERT_TRUE(s.PlayToDialog("ContinueDialog"));
  EXPECT_NE(MyToast::mee.get(), sceneService) << "the dialog's copy publishes itself";
  ASSERT_TRUE(ButtonAt(s, "ContinueDialog/BtnContinue").Tap());
  s.Frames(1);
  EXPECT_EQ(MyToast::mee.get(), sceneService);
  // Shows that the restored service still works, beyond being the same pointer.
  MyToast::mee.get()->MyShowToastMethod("You got 50 coins");
  s.Frames(1);
  EXPECT_EQ(s.TraceCount("toast \"You got 50 coins\""), 1);
}

}  // namespace
}  // namespace sp::uitest
