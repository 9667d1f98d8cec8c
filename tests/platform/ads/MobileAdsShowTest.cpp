/*
 * Follows a rewarded ad from Show to its end and checks the events, their order and their game
 * times under different player answers. LoadedRewarded opens the world, loads one ad and attaches
 * handlers that add a name and time to events; Show adds the reward to the same list. Device
 * options must be set before Load, since that opens the world. The answer comes either from the
 * device's default or from adAnswers, and decides whether the ad plays on, ends early or keeps
 * waiting.
 */
#include <gtest/gtest.h>

#include "AdSandboxWorld.h"

namespace sp::test {
namespace {

// A loaded rewarded ad of the mobile ads sandbox whose every event is noted with its game time.
struct LoadedRewarded : AdSandboxWorld {
  std::shared_ptr<RewardedAd> ad;
  std::vector<std::pair<std::string, double>> events;  // written on the SDK thread, read after the frame

  PhoneServices& Load() {
    PhoneServices& phone = Open();
    phone.mobileAds().LoadRewarded("unit-r", {}, [this](std::shared_ptr<RewardedAd> a, std::optional<AdFailure>) { ad = a; });
    Until([&] { return ad != nullptr; });
    // Builds one handler for each event name. The time is read when the event is raised, not when
    // the handler is attached.
    auto note = [this](const std::string& what) { return [this, what] { events.push_back({what, time()}); }; };
    ad->opened.Add(note("opened"));
    ad->closed.Add(note("closed"));
    ad->failedToOpen.Add([this](const AdFailure& f) { events.push_back({"failed to open: " + f.Text(), time()}); });
    return phone;
  }
  void Show() {
    ad->Show([this](const AdReward& r) { events.push_back({"reward " + r.type, time()}); });
  }
  std::vector<std::string> names() const {
    std::vector<std::string> out;
    for (const auto& e : events) out.push_back(e.first);
    return out;
  }
  // Gives the time of the first event with that name, or -1 if there is none. Game time starts at
  // 0, so "at least 0" serves as the test for "has happened".
  double at(const std::string& what) const {
    for (const auto& e : events)
      if (e.first == what) return e.second;
    return -1;
  }
};

struct PlayCase {
  const char* name;
  AdAnswer answer;
  std::vector<std::string> events;
  double closedAfterOpen;  // seconds from the open to the close
};

class MobileAdsPlay : public ::testing::TestWithParam<PlayCase> {};

TEST_P(MobileAdsPlay, TheAnswerEndsTheAdAndOnlyAWatchedAdRewards) {
  const PlayCase& c = GetParam();
  LoadedRewarded w;
  w.world.device.ads.answer = c.answer;
  w.world.device.ads.mobileAds.showSeconds = 5;
  w.Load();
  const double shownAt = w.time();
  w.Show();
  EXPECT_TRUE(w.events.empty()) << "nothing is raised inside Show";
  // The ad counts as used from the call to Show, a frame before it opens.
  EXPECT_FALSE(w.ad->CanShow());
  w.Until([&] { return w.at("closed") >= 0; });
  EXPECT_EQ(w.names(), c.events);
  EXPECT_NEAR(w.at("opened"), shownAt + 1.0 / 60, 1e-6) << "opens at the next frame";
  EXPECT_NEAR(w.at("closed") - w.at("opened"), c.closedAfterOpen, 1e-6);
}

// The reward comes before the close, and only for a watched ad. That one stays open for the 5
// seconds of showSeconds, the others for a single frame.
INSTANTIATE_TEST_SUITE_P(
    Cases, MobileAdsPlay,
    ::testing::Values(PlayCase{"watch", AdAnswer::Watch, {"opened", "reward Reward", "closed"}, 5.0},
                      PlayCase{"skip", AdAnswer::Skip, {"opened", "closed"}, 1.0 / 60},
                      PlayCase{"close", AdAnswer::Close, {"opened", "closed"}, 1.0 / 60}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MobileAdsShow, AnAdThatDoesNotOpenRaisesFailedToOpenAndNothingElse) {
  LoadedRewarded w;
  w.world.device.ads.mobileAds.opens = false;
  w.Load();
  w.Show();
  w.Until([&] { return !w.events.empty(); });
  // Ten more seconds of game time, in which no open, reward or close may follow the failure.
  w.world.Frames(600);
  EXPECT_EQ(w.names(), std::vector<std::string>{"failed to open: code 2: The sandbox network did not open the ad."});
}

TEST(MobileAdsShow, AShownAdCannotBeShownAgain) {
  LoadedRewarded w;
  w.Load();
  w.Show();
  w.Until([&] { return w.at("closed") >= 0; });
  // Emptied so that the next event seen can only come from the second show.
  w.events.clear();
  EXPECT_FALSE(w.ad->CanShow());
  w.Show();
  w.Until([&] { return !w.events.empty(); });
  ASSERT_EQ(w.names().size(), 1u);
  // rfind with position 0 matches only at the start, so the code is fixed and the message after it
  // is left open.
  EXPECT_EQ(w.names()[0].rfind("failed to open: code 1:", 0), 0u) << w.names()[0];
}

TEST(MobileAdsShow, WithNoDefaultAnswerTheAdWaitsForThePlayerThenPlaysToItsEnd) {
  LoadedRewarded w;
  w.world.device.ads.answer = std::nullopt;
  w.world.device.ads.mobileAds.showSeconds = 5;
  PhoneServices& phone = w.Load();
  w.Show();
  // 1200 frames are 20 seconds, four times the play time, and still the ad stays open without an
  // answer.
  w.world.Frames(20 * 60);
  EXPECT_EQ(w.names(), std::vector<std::string>{"opened"});
  EXPECT_EQ(phone.adAnswers().waiting(), 1u);
  const double answeredAt = w.time();
  // True here, where an ad was waiting for the answer. Given with no ad waiting, as in the next
  // test, it returns false and the answer is kept for the next ad.
  EXPECT_TRUE(phone.adAnswers().Give(AdAnswer::Watch));
  w.Until([&] { return w.at("closed") >= 0; });
  EXPECT_EQ(w.names(), (std::vector<std::string>{"opened", "reward Reward", "closed"}));
  // Past its play time already: it ends at the next frame.
  EXPECT_NEAR(w.at("closed"), answeredAt + 1.0 / 60, 1e-6);
}

TEST(MobileAdsShow, AnAnswerGivenAheadGoesToTheNextAdInsteadOfTheDefault) {
  LoadedRewarded w;
  w.world.device.ads.answer = AdAnswer::Watch;
  PhoneServices& phone = w.Load();
  EXPECT_FALSE(phone.adAnswers().Give(AdAnswer::Skip));
  w.Show();
  w.Until([&] { return w.at("closed") >= 0; });
  EXPECT_EQ(w.names(), (std::vector<std::string>{"opened", "closed"}));
  const auto ad = w.world.TraceOf("ad");
  EXPECT_NE(std::find(ad.begin(), ad.end(), "mobile-ads rewarded #1 answer skip"), ad.end());
}

TEST(MobileAdsShow, AShownAdThatTheGameLetsGoStillPlaysToItsClose) {
  LoadedRewarded w;
  w.Load();
  w.Show();
  // A weak pointer does not keep the ad alive, and the attached handlers capture the world and not
  // the ad, so after the reset below only the sandbox can be holding it.
  std::weak_ptr<RewardedAd> watched = w.ad;
  w.ad.reset();
  EXPECT_FALSE(watched.expired()) << "the network holds the ad it shows";
  w.Until([&] { return w.at("closed") >= 0; });
  EXPECT_EQ(w.names(), (std::vector<std::string>{"opened", "reward Reward", "closed"}));
  // The release is checked one frame after the close event, not in the moment it is raised.
  w.world.Frames(1);
  EXPECT_TRUE(watched.expired()) << "and lets it go once it has closed";
}

TEST(MobileAdsShow, ADestroyedAdRaisesNothingMore) {
  LoadedRewarded w;
  w.world.device.ads.answer = std::nullopt;
  PhoneServices& phone = w.Load();
  w.Show();
  w.Until([&] { return !w.events.empty(); });
  // Destroyed while open and waiting. The answer given next would otherwise lead to a reward and a
  // close.
  w.ad->Destroy();
  phone.adAnswers().Give(AdAnswer::Watch);
  w.world.Frames(600);
  EXPECT_EQ(w.names(), std::vector<std::string>{"opened"});
  EXPECT_FALSE(w.ad->CanShow());
}

TEST(MobileAdsShow, FreeingTheServicesWithALoadInFlightIsSafe) {
  // The load holds the game's callback; the SDK thread stops before the schedule goes.
  auto w = std::make_unique<AdSandboxWorld>();
  // This reference points into the world and must not be used after the reset. No frame is stepped
  // after the load is asked for, so it is still pending then.
  PhoneServices& phone = w->Open();
  phone.mobileAds().LoadInterstitial("unit", {}, [](std::shared_ptr<InterstitialAd>, std::optional<AdFailure>) {});
  w.reset();
  SUCCEED();
}

}  // namespace
}  // namespace sp::test
