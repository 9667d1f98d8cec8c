/*
 * Checks how the ad adapter drives the game-ads SDK, through an AdapterWorld that records SDK
 * calls as text lines and keeps their callbacks for the test to fire. The fixture starts the
 * adapter and leaves initialisation unanswered; a test then answers it or not, calls the show
 * methods and compares the recorded lines in order. CallsAfterInit and Initialised both rely on
 * the first recorded call being the initialisation request. The closing tests follow the reward
 * callback, which the game-ads and mobile-ads networks share.
 */
#include <gtest/gtest.h>

#include "ads/AdapterWorld.h"

namespace sp::admanagertest {
namespace {

using Lines = std::vector<std::string>;

// A started adapter; the game-ads SDK has been asked to initialise and has not answered yet.
class ADManagerGameAds : public ::testing::Test {
 protected:
  void SetUp() override { w.Start(); }
  ADManager& a() { return w.adapter(); }
  // The SDK's calls since the initialisation request.
  Lines CallsAfterInit() const { return Lines(w.game->calls.begin() + 1, w.game->calls.end()); }
  // Completes initialisation, then erases the calls this caused. Entry 0 stays because
  // CallsAfterInit skips one entry and would otherwise drop a call under test.
  void Initialised() {
    w.game->init->completed();
    w.game->calls.erase(w.game->calls.begin() + 1, w.game->calls.end());
  }
  AdapterWorld w;
};

TEST_F(ADManagerGameAds, InitialisedWithTheGameIdentifierItLoadsBannerInterstitialAndRewarded) {
  EXPECT_EQ(w.game->calls, Lines{"initialise 1234567 live"}) << "test mode off";
  // Frames pass without an answer, which shows that loading waits for the callback and not for
  // time.
  w.Frames(3);
  EXPECT_EQ(CallsAfterInit(), Lines{}) << "nothing loads before the SDK is ready";
  w.game->init->completed();
  EXPECT_EQ(CallsAfterInit(), (Lines{"position top-centre", "load banner Banner_Android", "load Interstitial_Android",
                                     "load Rewarded_Android"}));
}

TEST_F(ADManagerGameAds, AFailedInitialisationLoadsNothingAndShowsStillGoToTheSdk) {
  w.game->init->failed("no network");
  w.Frames(3);
  EXPECT_EQ(CallsAfterInit(), Lines{});
  // Showing is not gated on a successful initialisation: the show and the load after it both reach
  // the SDK.
  a().ShowUnityInterstitialAd();
  EXPECT_EQ(CallsAfterInit(), (Lines{"show Interstitial_Android", "load Interstitial_Android"}));
}

TEST_F(ADManagerGameAds, EveryBannerErrorLoadsItAgainAtOnceThenLogsTheMessage) {
  Initialised();
  for (int i = 0; i < 3; ++i) {
    // Marks the end of the log, so LogSince returns only the lines this round adds.
    const size_t from = w.log->lines.size();
    // Each error makes the adapter load again, so back() is taken afresh to reach the latest
    // request.
    w.game->bannerLoads.back().error("offline");
    EXPECT_EQ(w.LogSince(from), Lines{"info Banner Error: offline"});
  }
  EXPECT_EQ(CallsAfterInit(), (Lines{"position top-centre", "load banner Banner_Android", "position top-centre",
                                     "load banner Banner_Android", "position top-centre", "load banner Banner_Android"}));
  w.game->bannerLoads.back().loaded();
  EXPECT_EQ(w.LogCount(LogLevel::Info, "Banner loaded"), 1);
  EXPECT_EQ(w.game->bannerShows.size(), 0u) << "loading does not show it";
}

TEST_F(ADManagerGameAds, TheBannerCodeSetsThePositionAndAnyOtherTextGivesTopLeft) {
  // Codes are case-sensitive: "tm" gives top-centre, while "TM" falls back to top-left like empty
  // or unknown text.
  const std::pair<const char*, const char*> cases[] = {
      {"tl", "top-left"},    {"tm", "top-centre"},    {"tr", "top-right"}, {"bl", "bottom-left"},
      {"bm", "bottom-centre"}, {"br", "bottom-right"}, {"", "top-left"},    {"xx", "top-left"},
      {"TM", "top-left"},
  };
  for (const auto& [code, position] : cases) {
    SCOPED_TRACE(std::string("code '") + code + "'");
    // This removes the initialisation entry too, so the comparison below reads calls directly and
    // not CallsAfterInit.
    w.game->calls.clear();
    a().ShowUnityBanner(code);
    EXPECT_EQ(w.game->calls, (Lines{std::string("position ") + position, "show banner Banner_Android"}));
  }
  // Its show options are there to be called; they do nothing.
  auto& options = w.game->bannerShows.back();
  // No expectation follows; the three calls only have to return.
  options.clicked();
  options.shown();
  options.hidden();
}

TEST_F(ADManagerGameAds, EveryBannerShowShowsAgainAndOnlyTheButtonHidesIt) {
  Initialised();
  a().ShowUnityBanner("br");
  a().ShowUnityBanner("br");
  w.engine().CallByName(a(), "HideUnityBanner");
  EXPECT_EQ(CallsAfterInit(), (Lines{"position bottom-right", "show banner Banner_Android", "position bottom-right",
                                     "show banner Banner_Android", "hide banner"}));
}

TEST_F(ADManagerGameAds, EachInterstitialShowIsFollowedByALoadWithoutATestOfReadiness) {
  Initialised();
  a().ShowUnityInterstitialAd();
  a().ShowUnityInterstitialAd();
  EXPECT_EQ(CallsAfterInit(), (Lines{"show Interstitial_Android", "load Interstitial_Android",
                                     "show Interstitial_Android", "load Interstitial_Android"}));
  // Each entry of shows is an optional listener, and an interstitial passes none.
  EXPECT_FALSE(w.game->shows.back().has_value()) << "shown without a listener";
}

// Only a completed show of "Rewarded_Android" pays.
TEST_F(ADManagerGameAds, TheRewardedShowPaysOnlyWhenWatchedToTheEnd) {
  struct Case {
    const char* placement;
    GameAdsCompletion state;
    int granted;
  };
  // The first row pays; the next two change only its completion state and the last only its
  // placement, so each condition is tested alone.
  const Case cases[] = {
      {"Rewarded_Android", GameAdsCompletion::Completed, 1},
      {"Rewarded_Android", GameAdsCompletion::Skipped, 0},
      {"Rewarded_Android", GameAdsCompletion::Unknown, 0},
      {"Interstitial_Android", GameAdsCompletion::Completed, 0},
  };
  Initialised();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.placement) + " " + CompletionName(c.state));
    int granted = 0;
    // Keeps just the initialisation entry, so each case compares only its own calls.
    w.game->calls.resize(1);
    a().ShowUnityRewardedVideo([&] { ++granted; });
    EXPECT_EQ(CallsAfterInit(), (Lines{"show Rewarded_Android listened", "load Rewarded_Android"}));
    ASSERT_TRUE(w.game->shows.back().has_value());
    w.game->shows.back()->completed(c.placement, c.state);
    EXPECT_EQ(granted, c.granted);
    w.game->shows.back()->completed(c.placement, c.state);  // reported twice: still once at most
    EXPECT_EQ(granted, c.granted);
  }
}

TEST_F(ADManagerGameAds, TheButtonsRewardedShowInvokesNothingEvenWatchedToTheEnd) {
  int granted = 0;
  a().ShowUnityRewardedVideo([&] { ++granted; });
  w.engine().CallByName(a(), "ShowUnityRe");
  // Completes the first show as well as the button's, so a callback still tied to its own show
  // would be caught with granted at 1.
  for (auto& show : w.game->shows) show->completed("Rewarded_Android", GameAdsCompletion::Completed);
  EXPECT_EQ(granted, 0) << "the button's show replaced the armed callback";
}

// The last rewarded show of either network holds the reward action.
TEST_F(ADManagerGameAds, ALaterShowOnTheOtherNetworkReplacesTheRewardAction) {
  w.InitialiseMobileAds(true);
  auto admob = w.mobile->FillRewarded(0);
  w.Frame();
  int first = 0, second = 0;
  a().ShowAdmobRewardedVideo([&] { ++first; });
  a().ShowUnityRewardedVideo([&] { ++second; });
  // This is the game-ads show, armed last: its completion takes second to 1, and the callback
  // armed for mobile ads stays unpaid.
  w.game->shows.back()->completed("Rewarded_Android", GameAdsCompletion::Completed);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
  // And the other way round: a mobile ads show after a game-ads one.
  int third = 0;
  // Counts into first again, which is still 0, so the final check covers both replaced callbacks
  // at once.
  a().ShowUnityRewardedVideo([&] { ++first; });
  // The first mobile ad is closed before FillRewarded(1) fills the next request. SDK events are
  // raised through OnSdkThread, and a frame follows each before the test goes on.
  OnSdkThread([&] { admob->closed.Raise(); });
  w.Frame();
  auto next = w.mobile->FillRewarded(1);
  w.Frame();
  a().ShowAdmobRewardedVideo([&] { ++third; });
  // Only the callback armed by the latest show may be paid, so third reaches 1 while first does
  // not move.
  OnSdkThread([&] { next->reward(AdReward{1, "coin"}); });
  w.Frame();
  EXPECT_EQ(third, 1);
  EXPECT_EQ(first, 0);
}

}  // namespace
}  // namespace sp::admanagertest
