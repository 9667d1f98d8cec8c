/*
 * Runs the ad adapter against simulated ad networks whose timing and outcomes come from the device
 * settings, and judges it by its log, the networks' trace and the ads it holds. A test builds a
 * fresh world, edits the settings first if it needs a failure or a certain answer, launches, calls
 * the adapter and advances time until the networks have responded. The seconds passed to Run must
 * therefore cover the initialisation, load and play times they follow. The last test also checks
 * which threads the events and the reward run on.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <thread>

#include "ads/AdapterWorld.h"
#include "platform/PhoneServices.h"

namespace sp::admanagertest {
namespace {

// The adapter over the sandbox networks of the device profile: initialisation after 0.5 s, loads
// after 1 s, a watched ad plays 5 s.
class OnSandboxes : public AdapterWorld {
 public:
  // The settings are edited before the adapter starts, so a failure chosen here already applies to
  // the first initialisation and the first loads.
  explicit OnSandboxes(const std::function<void(AdSandboxSettings&)>& set = {}) {
    onDoubles = false;
    if (set) set(device.ads);
  }
  // Initialisation ends at 0.5 s and the loads it starts take 1 s more, so they finish at about
  // 1.5 s and leave half a second to spare.
  void Launch() {
    Start();
    Run(2);  // initialised, and the first ads loaded
  }
  PhoneServices& phone() { return PhoneServices::Of(engine()); }
  bool Traced(const std::string& line) const {
    const auto ad = TraceOf("ad");
    return std::find(ad.begin(), ad.end(), line) != ad.end();
  }
  // Matches part of a line, unlike Traced, which needs the whole line. A short fragment can count
  // the lines of both networks; a longer one narrows the count to one network or placement.
  int TracedCount(const std::string& fragment) const {
    const auto ad = TraceOf("ad");
    return static_cast<int>(std::count_if(ad.begin(), ad.end(), [&](const std::string& l) {
      return l.find(fragment) != std::string::npos;
    }));
  }
};

TEST(ADManagerSandbox, AtLaunchBothNetworksInitialiseAndLoadTheirAds) {
  OnSandboxes w;
  w.Launch();
  EXPECT_EQ(w.LogCount(LogLevel::Info, "Mobile ads SDK initialisation complete."), 1);
  // The numbers run across both kinds of ad, so #1 and #2 also pin the order: interstitial first,
  // then rewarded.
  EXPECT_TRUE(w.Traced("mobile-ads load interstitial #1 for interstitial-unit"));
  EXPECT_TRUE(w.Traced("mobile-ads load rewarded #2 for rewarded-unit"));
  EXPECT_TRUE(w.Traced("game-ads initialise 1234567"));
  for (const char* placement : {"load banner Banner_Android", "load Interstitial_Android", "load Rewarded_Android"})
    EXPECT_EQ(w.TracedCount(std::string("game-ads ") + placement), 1) << placement;
  ADManager& a = w.adapter();
  ASSERT_NE(a.interstitial, nullptr);
  ASSERT_NE(a.rewardedAd, nullptr);
  EXPECT_TRUE(w.log->Contains(LogLevel::Info, "Interstitial ad loaded with response : "));
  EXPECT_TRUE(w.log->Contains(LogLevel::Info, "Rewarded ad loaded with response : "));
  EXPECT_EQ(w.LogCount(LogLevel::Info, "Banner loaded"), 1);
}

TEST(ADManagerSandbox, AFailedInitialisationOfEitherNetworkLoadsNothingOfIt) {
  OnSandboxes w([](AdSandboxSettings& s) {
    s.mobileAds.initSucceeds = false;
    s.gameAds.initSucceeds = false;
  });
  w.Launch();
  EXPECT_EQ(w.LogCount(LogLevel::Error, "Mobile ads SDK initialisation failed."), 1);
  EXPECT_EQ(w.TracedCount(" load"), 0);
  // A show with nothing held logs the error and requests a load itself, which is the single
  // interstitial load counted below.
  w.adapter().ShowAdmobInterstitial();
  EXPECT_EQ(w.LogCount(LogLevel::Error, "Interstitial ad is not ready yet."), 1);
  EXPECT_EQ(w.TracedCount("mobile-ads load interstitial"), 1);
}

TEST(ADManagerSandbox, AnInterstitialShownAndClosedIsLoadedAgain) {
  OnSandboxes w;
  w.Launch();
  ADManager& a = w.adapter();
  a.ShowAdmobInterstitial();
  // The 6 s cover the 5 s of play, so the ad has closed and the second load has been requested.
  // That load needs 1 s of its own, hence the further 1.5 s before the new ad is checked.
  w.Run(6);
  EXPECT_EQ(w.LogCount(LogLevel::Info, "Showing interstitial ad."), 1);
  EXPECT_EQ(w.LogCount(LogLevel::Info, "Interstitial Ad full screen content closed."), 1);
  EXPECT_EQ(w.TracedCount("mobile-ads load interstitial"), 2);
  w.Run(1.5);
  ASSERT_NE(a.interstitial, nullptr);
  EXPECT_TRUE(a.interstitial->CanShow()) << "the next one is ready";
}

TEST(ADManagerSandbox, LoadAndOpenFailuresAreLoggedWithTheSdksText) {
  {
    OnSandboxes w([](AdSandboxSettings& s) { s.mobileAds.interstitialFills = s.mobileAds.rewardedFills = false; });
    w.Launch();
    EXPECT_EQ(w.LogCount(LogLevel::Error, "interstitial ad failed to load an ad with error : code 3: No fill."), 1);
    EXPECT_EQ(w.LogCount(LogLevel::Error, "Rewarded ad failed to load an ad with error : code 3: No fill."), 1);
    // Three more seconds leave room for further 1 s loads, so a count still at 2, one per kind,
    // shows that a failure starts none.
    w.Run(3);
    EXPECT_EQ(w.TracedCount("mobile-ads load"), 2) << "nothing retries a failed load";
  }
  {
    OnSandboxes w([](AdSandboxSettings& s) { s.mobileAds.opens = false; });
    w.Launch();
    w.adapter().ShowAdmobInterstitial();
    // The refusal to open arrives within 0.1 s. By then the second load has been requested but has
    // not finished.
    w.Run(0.1);
    EXPECT_EQ(w.LogCount(LogLevel::Error, "Interstitial ad failed to open full screen content with error : code 2: "
                                          "The sandbox network did not open the ad."),
              1);
    EXPECT_EQ(w.TracedCount("mobile-ads load interstitial"), 2);
  }
}

// The player's answer decides: watched to its end pays once, skipped or closed pays nothing; the
// next rewarded ad loads after the close either way.
TEST(ADManagerSandbox, ARewardedVideoPaysOnlyWhenWatched) {
  for (const AdAnswer answer : {AdAnswer::Watch, AdAnswer::Skip, AdAnswer::Close}) {
    SCOPED_TRACE(AnswerName(answer));
    OnSandboxes w([&](AdSandboxSettings& s) { s.answer = answer; });
    w.Launch();
    int granted = 0;
    w.adapter().ShowAdmobRewardedVideo([&] { ++granted; });
    w.Run(6);
    EXPECT_EQ(granted, answer == AdAnswer::Watch ? 1 : 0);
    EXPECT_EQ(w.LogCount(LogLevel::Info, "Rewarded ad granted a reward: 10 Reward"), answer == AdAnswer::Watch ? 1 : 0);
    EXPECT_EQ(w.LogCount(LogLevel::Info, "Rewarded ad full screen content closed."), 1);
    // Payment and close are reported for all three answers, so only the reward tells a watched ad
    // from the others. The two rewarded loads are the one at launch and the one after the close.
    EXPECT_EQ(w.LogCount(LogLevel::Info, "Rewarded ad paid 1500 USD."), 1);
    EXPECT_EQ(w.TracedCount("mobile-ads load rewarded"), 2);
  }
}

TEST(ADManagerSandbox, TheGameAdsRewardedPlacementPaysOnlyWhenCompleted) {
  for (const AdAnswer answer : {AdAnswer::Watch, AdAnswer::Skip, AdAnswer::Close}) {
    SCOPED_TRACE(AnswerName(answer));
    OnSandboxes w([&](AdSandboxSettings& s) { s.answer = answer; });
    w.Launch();
    int granted = 0;
    w.adapter().ShowUnityRewardedVideo([&] { ++granted; });
    w.Run(6);
    EXPECT_EQ(granted, answer == AdAnswer::Watch ? 1 : 0);
    // Launch made the first load and the show led to the second, for each of the three answers, so
    // the reload does not depend on a reward.
    EXPECT_EQ(w.TracedCount("game-ads load Rewarded_Android"), 2) << "loaded again right after the show";
  }
}

TEST(ADManagerSandbox, OneMobileAdsBannerPerLaunchAtItsFirstPosition) {
  OnSandboxes w;
  w.Launch();
  ADManager& a = w.adapter();
  a.RequestAdmobBanner("br");
  // The banner outlasts the scene change, so the later request for "tl" finds one in place and
  // changes neither the number of banners nor the position.
  w.engine().LoadScene("Home");
  w.Run(2);
  a.RequestAdmobBanner("tl");
  const auto& banners = w.phone().mobileAdsSandbox().network().banners();
  ASSERT_EQ(banners.size(), 1u);
  EXPECT_EQ(banners[0].position, BannerPosition::BottomRight);
  EXPECT_TRUE(banners[0].loaded);
  EXPECT_TRUE(banners[0].visible);
  EXPECT_EQ(w.LogCount(LogLevel::Info, "==> Banner AD CALL"), 1);
  EXPECT_TRUE(w.log->Contains(LogLevel::Info, "Banner view loaded an ad with response : sandbox banner-unit"));
}

TEST(ADManagerSandbox, TheGameAdsBannerShowsWhereItsCodeSaysAndReloadsAfterEachError) {
  {
    OnSandboxes w;
    w.Launch();
    w.adapter().ShowUnityBanner("bm");
    const auto& banners = w.phone().gameAdsSandbox().network().banners();
    ASSERT_EQ(banners.size(), 1u);
    EXPECT_EQ(banners[0].placement, "Banner_Android");
    EXPECT_EQ(banners[0].position, BannerPosition::BottomCenter);
    EXPECT_TRUE(banners[0].visible);
  }
  {
    OnSandboxes w([](AdSandboxSettings& s) { s.gameAds.bannerFills = false; });
    w.Start();
    // The first load starts at 0.5 s, and each error starts the next load at once, with errors at
    // 1.5, 2.5 and 3.5 s. At 3.6 s that makes three errors and four loads, the fourth still
    // pending.
    w.Run(3.6);  // initialised at 0.5 s, then an error every second
    EXPECT_EQ(w.LogCount(LogLevel::Info, "Banner Error: NO_FILL: the sandbox network has no banner"), 3);
    EXPECT_EQ(w.TracedCount("game-ads load banner Banner_Android"), 4);
  }
}

// The mobile ads sandbox raises every event on its own thread; the adapter handles them on the
// main thread, so the reward action runs there.
TEST(ADManagerSandboxThread, EventsComeOnTheSdkThreadAndTheRewardRunsOnTheMainThread) {
  OnSandboxes w;
  w.Launch();
  ADManager& a = w.adapter();
  ASSERT_NE(a.rewardedAd, nullptr);
  std::thread::id closedOn;
  // This handler runs directly on the thread that raises the event, so it records where the event
  // came from, while the reward action records where the adapter handled it.
  a.rewardedAd->closed.Add([&] { closedOn = std::this_thread::get_id(); });
  int granted = 0;
  // Starts out naming no thread, so it can equal the main thread's id only if the reward action
  // really ran.
  std::thread::id grantedOn;
  a.ShowAdmobRewardedVideo([&] {
    ++granted;
    grantedOn = std::this_thread::get_id();
  });
  w.Run(6);
  EXPECT_EQ(closedOn, w.phone().mobileAdsSandbox().sdkThreadId());
  EXPECT_NE(closedOn, std::this_thread::get_id());
  EXPECT_EQ(granted, 1);
  EXPECT_EQ(grantedOn, std::this_thread::get_id());
}

}  // namespace
}  // namespace sp::admanagertest
