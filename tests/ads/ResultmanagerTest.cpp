/*
 * Follows a rewarded video request from the choice of a network to the coins, toast and log lines
 * it leads to. Rewarding prepares the world, a test calls ShowReward_order, and the recorder in
 * w.networks keeps the reward callback, so nothing is granted until the test runs it. The turn
 * among the networks and the type of the pending reward carry over from one request to the next.
 */
#include <gtest/gtest.h>

#include <climits>

#include "ads/AdsWorld.h"
#include "level/GameManager.h"
#include "ui/LeftUI.h"

namespace sp::adstest {
namespace {

using Calls = std::vector<std::string>;

// The level controller, when the world has one, holding `coins`; the reward order split by the start-up.
AdsWorld& Rewarding(AdsWorld& w, std::optional<std::string> order, int coins = 50) {
  // Open comes first so that a level controller can exist to take the coins; without one the
  // pointer is null and `coins` goes unused.
  w.Open();
  if (GameManager* game = GameManager::instance.get()) game->currentCoin = coins;
  w.settings.Reward_ProirtyOrder = std::move(order);
  w.StartAds();
  return w;
}

// Dereferences the instance without a check, so it is for worlds built with a level controller, as
// AdsWorld(true) does.
int Coins() { return GameManager::instance.get()->currentCoin; }

TEST(RewardedVideo, TheRewardOrderRotatesOverTheNetworksWithTheCallback) {
  struct Case {
    const char* name;
    std::optional<std::string> order;
    Calls calls;  // over four requests
    std::vector<const char*> lines;
  };
  // The turn moves over the entries of the text, even those that lead to no call. In "U__I" these
  // are U, an empty one and I: requests 1 and 4 ask U, request 2 has nobody to ask, and request 3
  // logs its line without a network call, hence two calls out of four.
  const Case cases[] = {
      {"A alone", "A", {"admob reward", "admob reward", "admob reward", "admob reward"}, {"Reward Admob ad"}},
      {"A and U alternate", "A_U", {"admob reward", "unity reward", "admob reward", "unity reward"},
       {"Reward Admob ad", "Reward Unity ad"}},
      {"empty entry and third network", "U__I", {"unity reward", "unity reward"}, {"Reward Unity ad", "Reward IronSource ad"}},
      {"empty text", "", {}, {}},
      {"absent", std::nullopt, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AdsWorld w(true);
    Rewarding(w, c.order);
    for (int i = 0; i < 4; ++i) w.ads().ShowReward_order(i % 2 ? OrvAds::Health_reward : OrvAds::Coins_reward);
    EXPECT_EQ(w.networks->calls, c.calls);
    EXPECT_EQ(w.networks->rewards.size(), c.calls.size());
    for (const char* line : c.lines) EXPECT_GE(w.Logged(line), 1) << line;
    if (!c.order) {
      EXPECT_EQ(OrvAds::Reward_InPrority, 0) << "an empty list leaves the index at 0";
    }
  }
}

TEST(RewardedVideo, ACoinsRewardPays200OnceAfterItsToast) {
  AdsWorld w(true);
  Rewarding(w, "A", 50);
  w.ads().ShowReward_order(OrvAds::Coins_reward);
  ASSERT_EQ(w.networks->rewards.size(), 1u);
  EXPECT_EQ(Coins(), 50) << "nothing before the video has granted its reward";
  // Running the stored callback plays the part of the network granting the reward: 50 + 200 = 250,
  // which must reach the controller, the saved prefs and the label alike.
  w.networks->rewards[0]();
  EXPECT_EQ(Coins(), 250);
  EXPECT_EQ(w.world.prefs.GetInt("Coin", 0), 250);
  EXPECT_EQ(LeftUI::instance.get()->GoldTxt.get()->text(), "250");
  ASSERT_EQ(w.toasts.size(), 1u);
  EXPECT_EQ(w.toasts[0].text, "Coins_reward");
  EXPECT_EQ(w.toasts[0].coinsThen, 50) << "the toast comes before the coins";
  w.networks->rewards[0]();
  EXPECT_EQ(Coins(), 250) << "a callback grants once";
  EXPECT_EQ(w.toasts.size(), 1u);
  EXPECT_TRUE(w.LoggedError("granted once already"));
}

TEST(RewardedVideo, AHealthRewardShowsItsToastAndLeavesTheCoins) {
  AdsWorld w(true);
  Rewarding(w, "U", 50);
  w.ads().ShowReward_order(OrvAds::Health_reward);
  w.networks->rewards.at(0)();
  EXPECT_EQ(Coins(), 50);
  EXPECT_FALSE(w.world.prefs.HasKey("Coin"));
  ASSERT_EQ(w.toasts.size(), 1u);
  EXPECT_EQ(w.toasts[0].text, "Health_reward");
}

TEST(RewardedVideo, AVideoThatNeverGrantsPaysNothing) {
  AdsWorld w(true);
  Rewarding(w, "A_U", 50);
  w.ads().ShowReward_order(OrvAds::Coins_reward);  // skipped or closed: the adapter never calls back
  w.Frames(60);
  EXPECT_EQ(Coins(), 50);
  EXPECT_TRUE(w.toasts.empty());
}

// The type belongs to the latest request, not to the callback. Callback 0 came from a coins
// request but runs after the health request, so it pays nothing; callback 1 came from the health
// request but runs after another coins request, so it pays 200.
TEST(RewardedVideo, EachRewardGrantsTheLatestRequestsType) {
  AdsWorld w(true);
  Rewarding(w, "A_U", 50);
  w.ads().ShowReward_order(OrvAds::Coins_reward);
  w.ads().ShowReward_order(OrvAds::Health_reward);
  w.networks->rewards.at(0)();
  EXPECT_EQ(Coins(), 50);
  w.ads().ShowReward_order(OrvAds::Coins_reward);
  w.networks->rewards.at(1)();
  EXPECT_EQ(Coins(), 250);
  ASSERT_EQ(w.toasts.size(), 2u);
  EXPECT_EQ(w.toasts[0].text, "Health_reward");
  EXPECT_EQ(w.toasts[1].text, "Coins_reward");
}

TEST(RewardedVideo, AHugeTotalSaturatesInsteadOfTurningNegative) {
  AdsWorld w(true);
  // This is 100 below the limit, so adding 200 would overflow an int by 100; the sum has to stop
  // at INT_MAX.
  Rewarding(w, "A", INT_MAX - 100);
  w.ads().ShowReward_order(OrvAds::Coins_reward);
  w.networks->rewards.at(0)();
  EXPECT_EQ(Coins(), INT_MAX);
}

TEST(RewardedVideo, WithoutALevelControllerACoinsRewardShowsItsToastAlone) {
  AdsWorld w;
  Rewarding(w, "A");
  w.ads().ShowReward_order(OrvAds::Coins_reward);
  w.networks->rewards.at(0)();
  ASSERT_EQ(w.toasts.size(), 1u);
  EXPECT_EQ(w.toasts[0].text, "Coins_reward");
  EXPECT_FALSE(w.world.prefs.HasKey("Coin"));
  EXPECT_TRUE(w.LoggedError("GameManager.instance is absent"));
}

TEST(RewardedVideo, ARewardAfterItsHandlerWentIsLostAndLogged) {
  AdsWorld w(true);
  Rewarding(w, "A", 50);
  w.ads().ShowReward_order(OrvAds::Coins_reward);
  // The request went out while the handler was alive, so the callback outlives its target and has
  // to notice that when it runs.
  w.engine().Destroy(w.rewards().gameObject());
  w.Frames(1);
  w.networks->rewards.at(0)();
  EXPECT_EQ(Coins(), 50);
  EXPECT_TRUE(w.LoggedError("its reward is lost"));
}

TEST(RewardedVideo, WithNoRewardHandlerNoVideoIsShownAndTheTurnWaits) {
  AdsWorld w;
  Rewarding(w, "A_U");
  w.engine().Destroy(w.rewards().gameObject());
  w.Frames(1);
  w.ads().ShowReward_order(OrvAds::Coins_reward);
  EXPECT_TRUE(w.networks->calls.empty());
  EXPECT_TRUE(w.LoggedError("Resultmanager.mee is absent"));
  // The index still points at A, so a request refused for lack of a handler does not cost that
  // network its turn.
  EXPECT_EQ(OrvAds::Reward_InPrority, 0);
}

TEST(RewardedVideo, AJavaErrorIsLoggedAndTheTurnStillPasses) {
  AdsWorld w;
  Rewarding(w, "A_U");
  // The failing AdMob call is not recorded, yet it uses up its turn: the second request goes to U,
  // so the list holds the Unity call alone.
  w.networks->failNextWith = "java.lang.IllegalStateException: not ready";
  w.ads().ShowReward_order(OrvAds::Coins_reward);
  EXPECT_EQ(w.Logged("error came java.lang.IllegalStateException: not ready"), 1);
  w.ads().ShowReward_order(OrvAds::Coins_reward);
  EXPECT_EQ(w.networks->calls, Calls{"unity reward"});
}

TEST(RewardedVideo, TheRewardTurnRunsOnAcrossControllers) {
  AdsWorld w;
  Rewarding(w, "A_U");
  w.ads().ShowReward_order(OrvAds::Coins_reward);
  w.engine().LoadScene("Ads");  // a new controller and a new handler
  w.Frames(1);
  // The new controller gets the same recorder, so calls from before and after the scene load land
  // in one list. StartAds runs again but must not reset the index, or the second request would ask
  // A once more.
  w.ads().networks = w.networks;
  w.StartAds();
  w.ads().ShowReward_order(OrvAds::Coins_reward);
  EXPECT_EQ(w.networks->calls, (Calls{"admob reward", "unity reward"}));
}

TEST(RewardedVideo, TheToastButtonsShowTheirToastAlone) {
  AdsWorld w(true);
  Rewarding(w, "A", 50);
  w.rewards().coinsVideoReward();
  w.rewards().healthVideoReward();
  ASSERT_EQ(w.toasts.size(), 2u);
  EXPECT_EQ(w.toasts[0].text, "Coins_reward");
  EXPECT_EQ(w.toasts[1].text, "Health_reward");
  EXPECT_EQ(Coins(), 50);
}

}  // namespace
}  // namespace sp::adstest
