/*
 * Checks the ad adapter step by step against fake ad SDKs that record requests and answer only
 * when a test tells them to. The usual path is to start the world, complete the mobile ads
 * initialisation, fill a recorded load, run a frame, show the ad, raise its events through
 * OnSdkThread and run another frame. The frames matter: what the mobile ads SDK reports about
 * loads, events and rewards takes effect only in the next frame update, so state checked before it
 * is still the old one. Loads are addressed by index, 0 being the first one requested.
 */
#include <gtest/gtest.h>

#include <thread>

#include "ads/AdapterWorld.h"
#include "ads/AdsTypes.h"

namespace sp::admanagertest {
namespace {

using Lines = std::vector<std::string>;

// ---------------------------------------------------------------- one adapter per run

TEST(ADManager, TheFirstAdapterRegistersItselfAndOutlivesSceneLoads) {
  AdapterWorld w;
  w.Start();
  ADManager* first = ADManager::_instance.get();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(ADManager::Instance(w.engine()), first);
  w.engine().LoadScene("Home");
  w.Frames(2);
  EXPECT_EQ(w.engine().activeSceneName(), "Home");
  EXPECT_EQ(ADManager::Instance(w.engine()), first) << "the same adapter, kept across the load";
  EXPECT_EQ(w.engine().FindObjectsOfType<ADManager>().size(), 1u);
  EXPECT_EQ(w.mobile->inits.size(), 1u);
  // Comparing the whole list shows two things at once: the SDK was initialised a single time, and
  // no placement is loaded before it has answered.
  EXPECT_EQ(w.game->calls, Lines{"initialise 1234567 live"});
}

// A scene that carries an adapter again, or a second adapter beside the first: the later one
// removes its own object and initialises nothing.
TEST(ADManager, ALaterAdapterDestroysItsOwnObjectAndInitialisesNothing) {
  struct Case {
    const char* name;
    const char* loading;  // the objects of the first scene
    const char* then;     // the scene loaded next, or none
  };
  // Must outlive the loop below, because the case keeps only a pointer into this text.
  const std::string two = "[" + AdapterObject("Ads") + ", " + AdapterObject("AdsToo") + "]";
  // A null loading scene stands for the usual one with a single adapter, and a null next scene
  // means that no second load happens.
  for (const Case c : {Case{"scene loaded again", nullptr, "Again"}, Case{"two in one scene", two.c_str(), nullptr}}) {
    SCOPED_TRACE(c.name);
    AdapterWorld w;
    w.data.Scenes({{"Loading", c.loading ? c.loading : "[" + AdapterObject() + "]"},
                   {"Again", "[" + AdapterObject("AdsAgain") + "]"}});
    w.Start("Loading", false);
    ADManager* first = ADManager::_instance.get();
    ASSERT_NE(first, nullptr);
    // With two adapters in one scene the one listed first, Ads, is registered, and AdsToo is the
    // one that goes.
    EXPECT_EQ(first->gameObject().name(), "Ads");
    if (c.then) {
      w.engine().LoadScene(c.then);
      w.Frames(2);
    }
    w.Frames(1);
    EXPECT_EQ(ADManager::Instance(w.engine()), first);
    ASSERT_EQ(w.engine().FindObjectsOfType<ADManager>().size(), 1u) << "the later adapter's object is gone";
    EXPECT_EQ(w.engine().Find("AdsToo"), nullptr);
    EXPECT_EQ(w.engine().Find("AdsAgain"), nullptr);
    EXPECT_EQ(w.mobile->inits.size(), 1u);
    EXPECT_EQ(w.game->calls.size(), 1u);
  }
}

// A component that asks for the adapter while it wakes, before the adapter itself has woken.
class EarlyAsker : public Component {
 public:
  void Awake() override { found = ADManager::Instance(engine()); }
  ADManager* found = nullptr;
};

TEST(ADManager, AskedForBeforeItWakesTheAccessorRegistersTheAdapterItFinds) {
  AdapterWorld w;
  w.registry.Add<EarlyAsker>("EarlyAsker");
  // Asker is listed before the adapter's object so that it wakes first and its question comes
  // before the adapter could register itself.
  w.data.Scenes({{"Loading", R"([{"name": "Asker", "components": [{"type": "EarlyAsker"}]}, )" + AdapterObject() + "]"},
                 {"Home", "[]"}});
  w.Start("Loading", false);
  auto* asker = w.engine().Find("Asker")->GetComponent<EarlyAsker>();
  ASSERT_NE(asker->found, nullptr);
  EXPECT_EQ(asker->found, ADManager::_instance.get());
  EXPECT_EQ(asker->found->gameObject().name(), "Ads");
  EXPECT_FALSE(asker->found->gameObject().destroyRequested()) << "the adapter it registered is not a second copy";
  // When the adapter wakes afterwards it is already registered. It has to recognise itself as that
  // instance, so that it neither destroys its object nor skips the initialisation, which happens
  // exactly once.
  EXPECT_EQ(w.mobile->inits.size(), 1u);
  ADManager* registered = asker->found;
  // An adapter registered through the accessor must survive scene loads just like one that
  // registered itself on waking.
  w.engine().LoadScene("Home");
  w.Frames(2);
  EXPECT_EQ(ADManager::Instance(w.engine()), registered) << "kept across the load";
}

TEST(ADManager, WithNoAdapterAnywhereTheAccessorGivesNone) {
  AdapterWorld w;
  w.data.Scenes({{"Home", R"([{"name": "Menu"}])"}});
  w.Start("Home", false);
  // The accessor looks for an adapter and does not create one, so callers must be ready for null.
  EXPECT_EQ(ADManager::Instance(w.engine()), nullptr);
}

// ---------------------------------------------------------------- initialisation

TEST(ADManagerMobileAds, InitialisedItLoadsAnInterstitialThenARewardedAdByTheirUnits) {
  AdapterWorld w;
  w.Start();
  EXPECT_TRUE(w.mobile->interstitialLoads.empty()) << "nothing loads before the SDK is ready";
  // Marks the end of the log, so that only lines written from here on are compared.
  const size_t from = w.log->lines.size();
  w.InitialiseMobileAds(true);
  EXPECT_EQ(w.LogSince(from), Lines{"info Mobile ads SDK initialisation complete."});
  ASSERT_EQ(w.mobile->interstitialLoads.size(), 1u);
  EXPECT_EQ(w.mobile->interstitialLoads[0].adUnit, "interstitial-unit");
  ASSERT_EQ(w.mobile->rewardedLoads.size(), 1u);
  EXPECT_EQ(w.mobile->rewardedLoads[0].adUnit, "rewarded-unit");
  // This call does not wait for the mobile ads SDK's answer: the first test sees it too, although
  // no answer is given there.
  EXPECT_EQ(w.game->calls.front(), "initialise 1234567 live") << "the game-ads SDK right after";
}

TEST(ADManagerMobileAds, AFailedInitialisationLoadsNothingUntilTheFirstShowRequestOfEachKind) {
  AdapterWorld w;
  w.Start();
  w.InitialiseMobileAds(false);
  EXPECT_EQ(w.LogCount(LogLevel::Error, "Mobile ads SDK initialisation failed."), 1);
  w.Frames(3);
  EXPECT_TRUE(w.mobile->interstitialLoads.empty());
  EXPECT_TRUE(w.mobile->rewardedLoads.empty());
  // Each kind recovers separately: this show requests an interstitial and leaves the rewarded ad
  // unloaded until its own show below.
  w.adapter().ShowAdmobInterstitial();
  EXPECT_EQ(w.LogCount(LogLevel::Error, "Interstitial ad is not ready yet."), 1);
  EXPECT_EQ(w.mobile->interstitialLoads.size(), 1u);
  EXPECT_TRUE(w.mobile->rewardedLoads.empty());
  // A null callback is accepted; the refused show still logs its error and starts the load.
  w.adapter().ShowAdmobRewardedVideo(nullptr);
  EXPECT_EQ(w.LogCount(LogLevel::Error, "Rewarded ad is not ready yet."), 1);
  EXPECT_EQ(w.mobile->rewardedLoads.size(), 1u);
}

// ---------------------------------------------------------------- interstitial

// A started adapter whose mobile ads SDK has initialised.
class Initialised : public ::testing::Test {
 protected:
  // Leaves one interstitial load and one rewarded load requested but unanswered, so a test decides
  // when and how they complete.
  void SetUp() override {
    w.Start();
    w.InitialiseMobileAds(true);
  }
  ADManager& a() { return w.adapter(); }
  AdapterWorld w;
};

using ADManagerInterstitial = Initialised;

TEST_F(ADManagerInterstitial, LoadedShownAndClosedItLoadsTheNextAtOnce) {
  auto ad = w.mobile->FillInterstitial(0);
  EXPECT_EQ(a().interstitial, nullptr) << "held only once the frame update has run the event";
  size_t from = w.log->lines.size();
  w.Frame();
  EXPECT_EQ(w.LogSince(from), Lines{"info Interstitial ad loaded with response : fake response"});
  EXPECT_EQ(a().interstitial, ad);
  a().ShowAdmobInterstitial();
  EXPECT_TRUE(ad->shown);
  EXPECT_EQ(w.LogCount(LogLevel::Info, "Showing interstitial ad."), 1);
  // Raising the close changes nothing yet. The next frame logs it, destroys the shown ad, clears
  // the adapter's pointer and requests load 1, all in one update.
  OnSdkThread([&] { ad->closed.Raise(); });
  from = w.log->lines.size();
  w.Frame();
  EXPECT_EQ(w.LogSince(from), Lines{"info Interstitial Ad full screen content closed."});
  EXPECT_TRUE(ad->destroyed) << "the shown ad is released before the next load";
  EXPECT_EQ(a().interstitial, nullptr);
  ASSERT_EQ(w.mobile->interstitialLoads.size(), 2u);
  EXPECT_EQ(w.mobile->interstitialLoads[1].adUnit, "interstitial-unit");
}

TEST(ADManagerInterstitialLoad, AFailedLoadIsLoggedAndNothingRetriesUntilTheNextShow) {
  struct Case {
    const char* name;
    bool withAd;
    std::optional<AdFailure> error;
    const char* line;
  };
  // An error decides the outcome even when an ad comes with it, and a missing ad counts as a
  // failure even without an error, which leaves the text after the colon empty. In the third case
  // an ad is passed along with code 0, yet the adapter holds nothing.
  const Case cases[] = {
      {"error", false, AdFailure{3, "no fill"}, "interstitial ad failed to load an ad with error : code 3: no fill"},
      {"neither ad nor error", false, std::nullopt, "interstitial ad failed to load an ad with error : "},
      {"an ad and an error", true, AdFailure{0, "internal"}, "interstitial ad failed to load an ad with error : code 0: internal"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AdapterWorld x;
    x.Start();
    x.InitialiseMobileAds(true);
    std::shared_ptr<InterstitialAd> ad = c.withAd ? std::make_shared<FakeInterstitial>() : nullptr;
    OnSdkThread([&] { x.mobile->interstitialLoads[0].done(ad, c.error); });
    // Three frames give a retry time to appear. The load count goes from 1 to 2 only with the
    // explicit show further down.
    x.Frames(3);
    EXPECT_EQ(x.LogCount(LogLevel::Error, c.line), 1);
    EXPECT_EQ(x.adapter().interstitial, nullptr);
    EXPECT_EQ(x.mobile->interstitialLoads.size(), 1u) << "no retry";
    x.adapter().ShowAdmobInterstitial();
    EXPECT_EQ(x.mobile->interstitialLoads.size(), 2u);
  }
}

TEST_F(ADManagerInterstitial, FailingToOpenIsLoggedAndLoadsAgain) {
  auto ad = w.mobile->FillInterstitial(0);
  w.Frame();
  a().ShowAdmobInterstitial();
  OnSdkThread([&] { ad->failedToOpen.Raise(AdFailure{1, "already showing"}); });
  w.Frame();
  EXPECT_EQ(w.LogCount(LogLevel::Error, "Interstitial ad failed to open full screen content with error : code 1: already showing"), 1);
  // Failing to open ends the ad just as a close does: it is destroyed, and the load count goes
  // from 1 to 2.
  EXPECT_EQ(w.mobile->interstitialLoads.size(), 2u);
  EXPECT_TRUE(ad->destroyed);
}

// The order of completion, not of request, decides which ad is held. Load 0 is pending since
// initialisation and the early show adds load 1. Load 1 completes first and is held; then load 0
// completes and takes its place, and the ad from load 1 is destroyed.
TEST_F(ADManagerInterstitial, AShowBeforeTheFirstLoadStartsASecondAndTheLastToCompleteIsHeld) {
  a().ShowAdmobInterstitial();
  EXPECT_EQ(w.LogCount(LogLevel::Error, "Interstitial ad is not ready yet."), 1);
  ASSERT_EQ(w.mobile->interstitialLoads.size(), 2u) << "the first load is not cancelled";
  auto second = w.mobile->FillInterstitial(1);
  w.Frame();
  auto first = w.mobile->FillInterstitial(0);
  w.Frame();
  EXPECT_EQ(a().interstitial, first);
  EXPECT_TRUE(second->destroyed) << "the ad it replaced is released";
  EXPECT_EQ(w.LogCount(LogLevel::Info, "Interstitial ad loaded with response : fake response"), 2);
}

TEST_F(ADManagerInterstitial, AnAdThatCannotShowIsNotShownButLoadedAgain) {
  auto ad = w.mobile->FillInterstitial(0);
  w.Frame();
  a().ShowAdmobInterstitial();
  a().ShowAdmobInterstitial();  // the first is on screen: it can no longer be shown
  EXPECT_EQ(w.LogCount(LogLevel::Info, "Showing interstitial ad."), 1);
  EXPECT_EQ(w.LogCount(LogLevel::Error, "Interstitial ad is not ready yet."), 1);
  // Load 0 came from the initialisation and load 1 from the refused second call. A successful show
  // requests nothing by itself, since the next load waits for the ad to close or fail.
  EXPECT_EQ(w.mobile->interstitialLoads.size(), 2u);
}

// ---------------------------------------------------------------- rewarded ad

using ADManagerRewarded = Initialised;

TEST(ADManagerRewardedLoad, ALoadCompletionIsJudgedErrorFirstThenMissingAd) {
  struct Case {
    const char* name;
    bool withAd;
    std::optional<AdFailure> error;
    LogLevel level;
    const char* line;
  };
  // The table runs through the four combinations of ad and error. Unlike the interstitial, a
  // rewarded load that brings neither has a message of its own.
  const Case cases[] = {
      {"error", false, AdFailure{2, "network"}, LogLevel::Error, "Rewarded ad failed to load an ad with error : code 2: network"},
      {"an ad and an error", true, AdFailure{2, "network"}, LogLevel::Error, "Rewarded ad failed to load an ad with error : code 2: network"},
      {"neither", false, std::nullopt, LogLevel::Error, "Unexpected error: Rewarded load event fired with null ad and null error."},
      {"an ad", true, std::nullopt, LogLevel::Info, "Rewarded ad loaded with response : fake response"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AdapterWorld x;
    x.Start();
    x.InitialiseMobileAds(true);
    std::shared_ptr<RewardedAd> ad = c.withAd ? std::make_shared<FakeRewarded>() : nullptr;
    OnSdkThread([&] { x.mobile->rewardedLoads[0].done(ad, c.error); });
    x.Frame();
    EXPECT_EQ(x.LogCount(c.level, c.line), 1);
    // An error leaves the field null even if an ad was passed. Without an error the field equals
    // the ad given, which is itself null in the "neither" case.
    EXPECT_EQ(x.adapter().rewardedAd, c.error ? nullptr : ad);
    EXPECT_EQ(x.mobile->rewardedLoads.size(), 1u) << "no retry";
  }
}

TEST_F(ADManagerRewarded, TheSixEventsAreLoggedInTheirOrderOfArrivalAndCloseLoadsAgain) {
  auto ad = w.mobile->FillRewarded(0);
  w.Frame();
  a().ShowAdmobRewardedVideo(nullptr);
  // Taken after the show, so that the show's own log line stays out of the comparison.
  const size_t from = w.log->lines.size();
  // The five events are raised before any frame runs and are handled together in the next one, so
  // the exact list below proves that their order is kept.
  OnSdkThread([&] {
    ad->opened.Raise();
    ad->impressionRecorded.Raise();
    ad->paid.Raise(AdPayment{1500, "USD"});
    ad->clicked.Raise();
    ad->closed.Raise();
  });
  w.Frame();
  EXPECT_EQ(w.LogSince(from), (Lines{"info Rewarded ad full screen content opened.", "info Rewarded ad recorded an impression.",
                                     "info Rewarded ad paid 1500 USD.", "info Rewarded ad was clicked.",
                                     "info Rewarded ad full screen content closed."}));
  EXPECT_TRUE(ad->destroyed);
  EXPECT_EQ(w.mobile->rewardedLoads.size(), 2u);
}

TEST_F(ADManagerRewarded, FailingToOpenIsLoggedLoadsAgainAndGrantsNothing) {
  auto ad = w.mobile->FillRewarded(0);
  w.Frame();
  int granted = 0;
  // A callback is armed on purpose, to show that an ad which never opened does not pay it.
  a().ShowAdmobRewardedVideo([&] { ++granted; });
  OnSdkThread([&] { ad->failedToOpen.Raise(AdFailure{4, "expired"}); });
  w.Frame();
  EXPECT_EQ(w.LogCount(LogLevel::Error, "Rewarded ad failed to open full screen content with error : code 4: expired"), 1);
  EXPECT_EQ(w.mobile->rewardedLoads.size(), 2u);
  EXPECT_EQ(granted, 0);
}

TEST_F(ADManagerRewarded, TheRewardIsLoggedAndGrantedOnceOnTheMainThread) {
  auto ad = w.mobile->FillRewarded(0);
  w.Frame();
  int granted = 0;
  std::thread::id grantedOn;
  a().ShowAdmobRewardedVideo([&] {
    ++granted;
    grantedOn = std::this_thread::get_id();
  });
  EXPECT_EQ(w.LogCount(LogLevel::Info, "Showing rewarded ad."), 1);
  // The handler the adapter gave to the ad with the show. The test calls it in the SDK's place.
  ASSERT_TRUE(ad->reward);
  OnSdkThread([&] { ad->reward(AdReward{10, "coins"}); });
  EXPECT_EQ(granted, 0) << "not on the SDK's thread, not before the frame update";
  w.Frame();
  EXPECT_EQ(granted, 1);
  EXPECT_EQ(grantedOn, std::this_thread::get_id());
  EXPECT_EQ(w.LogCount(LogLevel::Info, "Rewarded ad granted a reward: 10 coins"), 1);
  // The same show reporting its reward again grants nothing more.
  OnSdkThread([&] { ad->reward(AdReward{2.5, "coins"}); });
  // The first reward used up the callback, so this one is logged but pays nothing. The two log
  // lines also show how amounts print: 2.5 keeps its fraction, and 10 has no decimals.
  w.Frame();
  EXPECT_EQ(w.LogCount(LogLevel::Info, "Rewarded ad granted a reward: 2.5 coins"), 1);
  EXPECT_EQ(granted, 1);
}

TEST_F(ADManagerRewarded, NothingShowableDropsTheCallbackEvenWhenTheLoadItStartsCompletes) {
  int granted = 0;
  a().ShowAdmobRewardedVideo([&] { ++granted; });
  EXPECT_EQ(w.LogCount(LogLevel::Error, "Rewarded ad is not ready yet."), 1);
  // Load 0 was requested at initialisation and load 1 by this refused show. Filling load 1 makes
  // an ad available, but the request that caused it is over: the ad is held without being shown,
  // and it takes another call to show it.
  ASSERT_EQ(w.mobile->rewardedLoads.size(), 2u);
  auto ad = w.mobile->FillRewarded(1);
  w.Frame();
  EXPECT_EQ(a().rewardedAd, ad);
  EXPECT_FALSE(ad->shown);
  EXPECT_FALSE(ad->reward);
  EXPECT_EQ(granted, 0);
  // No reward action is left waiting for an ad that is shown later.
  EXPECT_EQ(a().localCallback, nullptr);
}

TEST_F(ADManagerRewarded, TheButtonsShowIsRewardedInTheLogAndInvokesNothing) {
  // An earlier show armed a callback that was never paid: the button's show replaces it.
  auto first = w.mobile->FillRewarded(0);
  w.Frame();
  int granted = 0;
  a().ShowAdmobRewardedVideo([&] { ++granted; });
  // The ad closes without reporting a reward, so the first callback stays unpaid when the next ad
  // is loaded.
  OnSdkThread([&] { first->closed.Raise(); });
  w.Frame();
  auto second = w.mobile->FillRewarded(1);
  w.Frame();
  // The button's call finds the method by its name, so this string has to match the name the
  // adapter exposes. No callback comes with it, and that absence replaces the one armed earlier:
  // the 5 gems are logged and granted stays 0.
  w.engine().CallByName(a(), "ShowAdmobRe");
  OnSdkThread([&] { second->reward(AdReward{5, "gems"}); });
  w.Frame();
  EXPECT_EQ(w.LogCount(LogLevel::Info, "Rewarded ad granted a reward: 5 gems"), 1);
  EXPECT_EQ(granted, 0);
}

// ---------------------------------------------------------------- banner view

TEST(ADManagerBanner, TheCodeSetsThePositionAndAnyOtherTextGivesTopCentre) {
  // Codes must match exactly. Upper case, a missing letter, a leading space and the empty text all
  // fall through to the top centre.
  const std::pair<const char*, BannerPosition> cases[] = {
      {"tl", BannerPosition::TopLeft},      {"tm", BannerPosition::TopCenter},    {"tr", BannerPosition::TopRight},
      {"bl", BannerPosition::BottomLeft},   {"bm", BannerPosition::BottomCenter}, {"br", BannerPosition::BottomRight},
      {"BR", BannerPosition::TopCenter},    {"", BannerPosition::TopCenter},      {"b", BannerPosition::TopCenter},
      {" br", BannerPosition::TopCenter},
  };
  for (const auto& [code, position] : cases) {
    SCOPED_TRACE(std::string("code '") + code + "'");
    AdapterWorld w;
    w.Start();
    // The mobile ads initialisation has not been answered here, so a banner request does not wait
    // for it. The view is loaded, hidden and shown within the call itself, with no frame in
    // between.
    w.adapter().RequestAdmobBanner(code);
    ASSERT_EQ(w.mobile->banners.size(), 1u);
    const FakeBannerView& view = *w.mobile->banners[0];
    EXPECT_EQ(view.position, position);
    EXPECT_EQ(view.adUnit, "banner-unit");
    EXPECT_EQ(view.size.width, 320);
    EXPECT_EQ(view.size.height, 100);
    EXPECT_EQ(view.calls, (Lines{"load", "hide", "show"}));
    EXPECT_EQ(w.LogCount(LogLevel::Info, "==> Banner AD CALL"), 1);
  }
}

TEST(ADManagerBanner, OnlyTheFirstRequestMakesABannerForTheWholeRun) {
  AdapterWorld w;
  w.Start();
  ADManager& a = w.adapter();
  a.RequestAdmobBanner("br");
  const size_t from = w.log->lines.size();
  a.RequestAdmobBanner("tl");
  w.engine().LoadScene("Home");
  w.Frames(2);
  a.RequestAdmobBanner("bm");
  EXPECT_EQ(w.mobile->banners.size(), 1u);
  EXPECT_EQ(w.mobile->banners[0]->position, BannerPosition::BottomRight);
  // The three calls are the load, hide and show of the first request. The requests for "tl" and,
  // after the scene change, for "bm" add none and leave the banner at the bottom right.
  EXPECT_EQ(w.mobile->banners[0]->calls.size(), 3u) << "loaded once";
  EXPECT_EQ(w.LogSince(from), Lines{}) << "later requests log nothing";
}

TEST(ADManagerBanner, ItsLoadOutcomeIsLoggedAndAFailureIsNotRetried) {
  for (const bool fails : {false, true}) {
    SCOPED_TRACE(fails ? "fails" : "loads");
    AdapterWorld w;
    w.Start();
    w.adapter().RequestAdmobBanner("tm");
    // Kept so that it can be compared at the end with the view the adapter still holds.
    auto view = w.mobile->banners[0];
    OnSdkThread([&] {
      if (fails)
        view->loadFailed.Raise(AdFailure{3, "no fill"});
      else
        view->loaded.Raise();
    });
    w.Frame();
    if (fails)
      EXPECT_EQ(w.LogCount(LogLevel::Error, "Banner view failed to load an ad with error : code 3: no fill"), 1);
    else
      EXPECT_EQ(w.LogCount(LogLevel::Info, "Banner view loaded an ad with response : banner response"), 1);
    // A view that failed to load still counts as the one banner of the run, so asking again
    // neither reloads it nor makes another.
    w.adapter().RequestAdmobBanner("tm");
    EXPECT_EQ(view->calls, (Lines{"load", "hide", "show"}));
    EXPECT_EQ(w.adapter().bannerView, view);
  }
}

TEST(ADManagerBanner, TheShowAndHideButtonsActOnlyOnABannerThatExists) {
  AdapterWorld w;
  w.Start();
  ADManager& a = w.adapter();
  // Without a banner both calls do nothing; in particular, showing does not create one.
  w.engine().CallByName(a, "HideAdmobBanner");
  w.engine().CallByName(a, "ShowAdmobBanner");
  EXPECT_TRUE(w.mobile->banners.empty());
  a.RequestAdmobBanner("tm");
  w.engine().CallByName(a, "HideAdmobBanner");
  w.engine().CallByName(a, "ShowAdmobBanner");
  // The first three entries come from the request itself, the last two from the buttons.
  EXPECT_EQ(w.mobile->banners[0]->calls, (Lines{"load", "hide", "show", "hide", "show"}));
}

// ---------------------------------------------------------------- after the adapter has gone

TEST(ADManager, EventsThatArriveAfterTheAdapterHasGoneAreDropped) {
  AdapterWorld w;
  w.Start();
  w.InitialiseMobileAds(true);
  auto ad = w.mobile->FillRewarded(0);
  w.Frame();
  // The callback is armed and its reward still outstanding, so a reward handled after the
  // adapter's destruction would fail the test.
  w.adapter().ShowAdmobRewardedVideo([] { FAIL() << "the adapter is gone"; });
  int gameCallbacks = 0;
  // Answering the initialisation now gets the placements requested, which provides the banner load
  // that reports an error further down.
  w.game->init->completed();  // the game-ads SDK's answer, while the adapter lives
  // Holds the number of calls the game-ads fake has recorded so far. That number must be unchanged
  // at the end.
  gameCallbacks = static_cast<int>(w.game->calls.size());
  w.engine().Destroy(w.adapter().gameObject());
  w.Frame();
  ASSERT_EQ(ADManager::Instance(w.engine()), nullptr);
  // With a living adapter the reward would run the callback and the close would request a second
  // rewarded load.
  OnSdkThread([&] {
    ad->reward(AdReward{10, "coins"});
    ad->closed.Raise();
  });
  // Both answers normally lead to new loads: a banner error reloads the banner, and a completed
  // initialisation requests the placements. With the adapter gone, neither may add a call.
  w.game->bannerLoads.at(0).error("offline");
  w.game->init->completed();
  w.Frames(2);
  EXPECT_EQ(w.mobile->rewardedLoads.size(), 1u);
  EXPECT_EQ(static_cast<int>(w.game->calls.size()), gameCallbacks);
  EXPECT_FALSE(w.log->Contains(LogLevel::Info, "Rewarded ad granted"));
}

}  // namespace
}  // namespace sp::admanagertest
