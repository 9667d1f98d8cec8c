/*
 * Drives the shipped test scene through its buttons and checks that a press travels through the
 * mediation to the expected network. The first two tests tap buttons in an engine whose networks,
 * dialog and toasts are recorders, then run enough frames for the announced delay to pass. The
 * last one starts the program itself with the same presses as a script and looks for the method
 * calls in its output.
 */
#include <gtest/gtest.h>

#include "ads/AdsWorld.h"
#include "platform/ui/Button.h"
#include "support/RunStorypick.h"

namespace sp::adstest {
namespace {

using Calls = std::vector<std::string>;

// Finds a button by the scene's naming pattern, so "Menu" leads to "Canvas/MenuButton". A missing
// object or component throws with the method's name instead of handing back a null.
Button& ButtonOf(Engine& e, const std::string& method) {
  GameObject* go = e.Find("Canvas/" + method + "Button");
  Button* b = go ? go->GetComponent<Button>() : nullptr;
  if (!b) throw std::logic_error("no button for " + method);
  return *b;
}

// The shipped scene with every kind of ad switched on.
struct ShippedAdTest {
  AdsWorld w;
  Engine& e;
  // `w` has to be declared before `e`, because members are initialised in declaration order and
  // `e` comes out of `w`.
  ShippedAdTest() : e(w.OpenShipped("AdTest")) {
    AdSettings& s = w.settings;
    s.NeedBannerAd = "yes";
    s.admobBanner = "yes_bl";
    s.unityBanner = "yes_tr";
    s.isinSale = "yes";
    s.showads = "yes";
    s.ProirtyOrder = "A_U";
    s.Reward_ProirtyOrder = "U_A";
    s.AddDelay = 0.5f;
    s.AddDelay_lf = 1.0f;
    // Comes after the settings, since the start-up splits the two orders it finds there.
    w.StartAds();
  }
  void Tap(const std::string& method) { ASSERT_TRUE(ButtonOf(e, method).Tap()) << method; }
};

TEST(AdTestScene, TheFiveButtonsRaiseEachKindOfAd) {
  ShippedAdTest t;
  t.Tap("Menu");
  t.w.Frames(1);
  EXPECT_EQ(t.w.networks->calls, (Calls{"admob banner bl", "unity banner tr"}));
  t.w.networks->calls.clear();
  t.Tap("LC");
  // AddDelay of 0.5 s is 30 frames, so 32 leave a small margin.
  t.w.Frames(32);
  EXPECT_EQ(t.w.networks->calls, Calls{"admob interstitial"}) << "after AddDelay";
  t.Tap("LF");
  // AddDelay_lf of 1.0 s is 60 frames: nothing may come after 31, and the ad must be there after
  // 62.
  t.w.Frames(31);
  EXPECT_EQ(t.w.networks->calls.size(), 1u) << "LF waits AddDelay_lf";
  t.w.Frames(31);
  EXPECT_EQ(t.w.networks->calls, (Calls{"admob interstitial", "unity interstitial"}));
  // The reward order "U_A" rotates by itself: the first request goes to unity, the second to
  // admob, and the third, further down, to unity again.
  t.Tap("rewardCoins");
  t.Tap("rewardHealth");
  t.w.Frames(1);
  EXPECT_EQ(t.w.networks->calls, (Calls{"admob interstitial", "unity interstitial", "unity reward", "admob reward"}));
  // Both videos granted, in order: each reads the latest request's reward.
  t.w.networks->rewards.at(0)();
  ASSERT_EQ(t.w.toasts.size(), 1u);
  EXPECT_EQ(t.w.toasts[0].text, "Health_reward");
  t.Tap("rewardCoins");
  t.w.Frames(1);
  // Index 2 is the third reward request, because `rewards` holds reward callbacks alone, whatever
  // else was called.
  t.w.networks->rewards.at(2)();
  ASSERT_EQ(t.w.toasts.size(), 2u);
  EXPECT_EQ(t.w.toasts[1].text, "Coins_reward");
  EXPECT_FALSE(t.w.world.prefs.HasKey("Coin")) << "no level controller in the test scene";
}

TEST(AdTestScene, LevelButtonsCountTowardsTheRatePromptAndFollowTheirPageDelays) {
  ShippedAdTest t;
  t.w.settings.NeedRate = "yes";
  t.w.settings.RateAtNum = 2;
  t.w.settings.AddDelay_lf = 0.05f;  // the failed page switched off: its presses count nothing
  t.Tap("LF");
  t.w.Frames(40);
  t.Tap("LC");
  t.w.Frames(40);
  EXPECT_TRUE(t.w.dialogs.empty());
  // LF at 0.05 s was not counted, so the first LC was 1 and this one is 2, equal to RateAtNum. The
  // prompt takes the interstitial's place, which leaves a single network call.
  t.Tap("LC");
  t.w.Frames(40);
  EXPECT_EQ(t.w.dialogs.size(), 1u) << "the second counted opportunity, on LC";
  EXPECT_EQ(t.w.networks->calls, Calls{"admob interstitial"});
}

TEST(AdTestScene, ReachableFromTheCommandLine) {
  test::TempDataDir scratch;
  const test::RunResult r = test::Storypick(std::string("--headless --script - --data ") + STORYPICK_DATA_DIR + " --scene AdTest",
                                            "run 0.1\npress Menu\npress LC\npress LF\npress rewardCoins\npress rewardHealth\nrun 1\n",
                                            scratch);
  ASSERT_EQ(r.exitCode, 0) << r.err;
  for (const char* line : {"call AdTest.Menu", "call AdTest.LC", "call AdTest.LF", "call AdTest.rewardCoins", "call AdTest.rewardHealth"})
    EXPECT_NE(r.out.find(line), std::string::npos) << line << "\n" << r.out;
}

}  // namespace
}  // namespace sp::adstest
