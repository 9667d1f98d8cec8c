/*
 * Checks the results and latencies of mobile ads initialisation and of interstitial and rewarded
 * loads. Each test sets the options on the device, opens the world at time 0, makes the requests
 * and steps frames until the callbacks have come. As the clock starts at 0, the time returned by
 * Until is the latency itself.
 */
#include <gtest/gtest.h>

#include "AdSandboxWorld.h"

namespace sp::test {
namespace {

struct LoadCase {
  // Becomes part of the test name, where googletest takes only letters, digits and underscores,
  // hence "2_5s" for 2.5 seconds.
  const char* name;
  bool fills;
  double loadSeconds;
  double completesAt;  // never inside the call: at the next frame at the earliest
};

class MobileAdsLoad : public ::testing::TestWithParam<LoadCase> {};

TEST_P(MobileAdsLoad, InterstitialAndRewardedFillOrFailAfterTheLatency) {
  const LoadCase& c = GetParam();
  AdSandboxWorld w;
  w.world.device.ads.mobileAds.interstitialFills = c.fills;
  w.world.device.ads.mobileAds.rewardedFills = c.fills;
  w.world.device.ads.mobileAds.loadSeconds = c.loadSeconds;
  MobileAds& ads = w.Open().mobileAds();
  std::shared_ptr<InterstitialAd> interstitial;
  std::shared_ptr<RewardedAd> rewarded;
  std::optional<AdFailure> interstitialError, rewardedError;
  int completions = 0;
  // A load ends with either an ad or a failure, and the checks below want exactly one of them set.
  // The count goes up last, after the results are stored.
  ads.LoadInterstitial("unit-i", {}, [&](std::shared_ptr<InterstitialAd> ad, std::optional<AdFailure> e) {
    interstitial = ad;
    interstitialError = e;
    w.heard.Note("interstitial");
    ++completions;
  });
  ads.LoadRewarded("unit-r", {}, [&](std::shared_ptr<RewardedAd> ad, std::optional<AdFailure> e) {
    rewarded = ad;
    rewardedError = e;
    w.heard.Note("rewarded");
    ++completions;
  });
  const double at = w.Until([&] { return completions == 2; });
  // With a latency of 0 the expected time is 1/60, one frame after the request.
  EXPECT_NEAR(at, c.completesAt, 1e-6);
  EXPECT_EQ(w.heard.lines(), (std::vector<std::string>{"interstitial", "rewarded"}));  // in the order asked
  EXPECT_EQ(interstitial != nullptr, c.fills);
  EXPECT_EQ(rewarded != nullptr, c.fills);
  EXPECT_EQ(interstitialError.has_value(), !c.fills);
  EXPECT_EQ(rewardedError.has_value(), !c.fills);
  if (c.fills) {
    EXPECT_TRUE(interstitial->CanShow());
    EXPECT_TRUE(rewarded->ResponseInfo().has_value());
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, MobileAdsLoad,
                         ::testing::Values(LoadCase{"fills_after_1s", true, 1.0, 1.0}, LoadCase{"fails_after_1s", false, 1.0, 1.0},
                                           LoadCase{"fills_after_2_5s", true, 2.5, 2.5},
                                           LoadCase{"no_latency_fills_next_frame", true, 0, 1.0 / 60}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(MobileAdsSandbox, InitialisationSucceedsOrFailsAfterItsLatency) {
  for (bool succeeds : {true, false}) {
    SCOPED_TRACE(succeeds ? "succeeds" : "fails");
    AdSandboxWorld w;
    w.world.device.ads.mobileAds.initSucceeds = succeeds;
    w.world.device.ads.mobileAds.initSeconds = 0.5;
    MobileAds& ads = w.Open().mobileAds();
    // The outer optional tells whether the callback has come, the inner one whether it brought a
    // status. A single optional could not tell a failed initialisation from one still pending.
    std::optional<std::optional<MobileAdsStatus>> got;
    ads.Initialise([&](std::optional<MobileAdsStatus> status) { got = status; });
    EXPECT_NEAR(w.Until([&] { return got.has_value(); }), 0.5, 1e-6);
    EXPECT_EQ(got->has_value(), succeeds);
  }
}

}  // namespace
}  // namespace sp::test
