/*
 * Drives the game-ads sandbox through initialise, load and show, and checks which callbacks come,
 * in what order, at what game time and on which thread. GameAdsWorld collects them: Note makes a
 * callback that records a text and the current thread, and Listener wires one to each show event.
 * Tests that need a loaded placement go through Ready, which opens the world, so device options
 * must be set before it. The others call Open themselves.
 */
#include <gtest/gtest.h>

#include <thread>

#include "AdSandboxWorld.h"

namespace sp::test {
namespace {

// The game-ads sandbox with the listener's calls noted, and the thread they came on.
struct GameAdsWorld : AdSandboxWorld {
  std::vector<std::string> calls;
  std::vector<std::thread::id> threads;

  // Returns a callback and records nothing until that is called. It captures this, so the world
  // must stay where it is while callbacks are pending.
  std::function<void()> Note(const std::string& what) {
    return [this, what] {
      calls.push_back(what);
      threads.push_back(std::this_thread::get_id());
    };
  }
  GameAdsShowListener Listener() {
    GameAdsShowListener l;
    // Note is called with the finished text and its result is run at once, hence the trailing pair
    // of parentheses.
    l.failed = [this](const std::string& p, const std::string& m) { Note("failed " + p + " " + m)(); };
    l.started = [this](const std::string& p) { Note("started " + p)(); };
    l.clicked = [this](const std::string& p) { Note("clicked " + p)(); };
    l.completed = [this](const std::string& p, GameAdsCompletion s) { Note("completed " + p + " " + CompletionName(s))(); };
    return l;
  }
  // Initialised, with `placement` loaded.
  GameAds& Ready(const std::string& placement) {
    // Initialisation is awaited before the load is asked for. Neither wait is checked: if one runs
    // out after 30 seconds of game time, the ads are still returned, with the placement not
    // loaded.
    GameAds& ads = Open().gameAds();
    bool ready = false;
    ads.Initialise("game-id", false, {[&] { ready = true; }, {}});
    Until([&] { return ready; });
    ads.Load(placement);
    // Load is given no callback here, so the sandbox's own state is polled.
    Until([&] { return PhoneServices::Of(world.engine()).gameAdsSandbox().loaded(placement); });
    return ads;
  }
};

TEST(GameAdsSandbox, InitialisationCompletesOrFailsOnTheMainThreadAfterItsLatency) {
  for (bool succeeds : {true, false}) {
    SCOPED_TRACE(succeeds ? "succeeds" : "fails");
    GameAdsWorld w;
    w.world.device.ads.gameAds.initSucceeds = succeeds;
    w.world.device.ads.gameAds.initSeconds = 0.75;
    GameAds& ads = w.Open().gameAds();
    ads.Initialise("game-id", false, {w.Note("completed"), [&](const std::string& m) { w.Note("failed " + m)(); }});
    EXPECT_TRUE(w.calls.empty()) << "never inside the call";
    // Open leaves the clock at 0, so the time reached is the latency itself: 0.75 s is 45 frames
    // of 1/60 s.
    EXPECT_NEAR(w.Until([&] { return !w.calls.empty(); }), 0.75, 1e-6);
    EXPECT_EQ(w.calls, std::vector<std::string>{succeeds ? "completed" : "failed sandbox: initialisation failed"});
    EXPECT_EQ(w.threads, std::vector<std::thread::id>{std::this_thread::get_id()});
  }
}

struct GamePlayCase {
  const char* name;
  AdAnswer answer;
  const char* completion;
  // Seconds from "started" to "completed". A watched ad lasts the 4 s set as showSeconds; a
  // skipped or closed one ends at the next frame, 1/60 s later.
  double endsAfterStart;
};

class GameAdsPlay : public ::testing::TestWithParam<GamePlayCase> {};

TEST_P(GameAdsPlay, TheAnswerGivesTheCompletionState) {
  const GamePlayCase& c = GetParam();
  GameAdsWorld w;
  w.world.device.ads.answer = c.answer;
  w.world.device.ads.gameAds.showSeconds = 4;
  GameAds& ads = w.Ready("Rewarded_Android");
  ads.Show("Rewarded_Android", w.Listener());
  const double shown = w.time();
  double started = -1;
  // The condition runs before each step, so it can also catch the time of the first call; -1 marks
  // that it has not come yet. The wait ends at the second call without stepping further, so
  // w.time() below is the end time.
  w.Until([&] {
    if (started < 0 && !w.calls.empty()) started = w.time();
    return w.calls.size() == 2;
  });
  EXPECT_EQ(w.calls, (std::vector<std::string>{"started Rewarded_Android",
                                                std::string("completed Rewarded_Android ") + c.completion}));
  EXPECT_NEAR(started, shown + 1.0 / 60, 1e-6);
  EXPECT_NEAR(w.time() - started, c.endsAfterStart, 1e-6);
  for (const auto& id : w.threads) EXPECT_EQ(id, std::this_thread::get_id());
}

INSTANTIATE_TEST_SUITE_P(Cases, GameAdsPlay,
                         ::testing::Values(GamePlayCase{"watch", AdAnswer::Watch, "completed", 4.0},
                                           GamePlayCase{"skip", AdAnswer::Skip, "skipped", 1.0 / 60},
                                           GamePlayCase{"close", AdAnswer::Close, "unknown", 1.0 / 60}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(GameAdsSandbox, APlacementThatHasNotLoadedFailsToShow) {
  GameAdsWorld w;
  w.world.device.ads.gameAds.interstitialFills = false;
  // Ready is not used, as it would step through its whole 30 seconds for a placement that never
  // loads.
  GameAds& ads = w.Open().gameAds();
  ads.Show("Interstitial_Android", w.Listener());  // never loaded
  ads.Load("Interstitial_Android");                // does not fill
  // 120 frames are 2 seconds of game time for the load to end without filling, so the second show
  // fails after a finished load and the first with none asked for.
  w.world.Frames(120);
  ads.Show("Interstitial_Android", w.Listener());
  w.world.Frames(2);
  EXPECT_EQ(w.calls, (std::vector<std::string>{"failed Interstitial_Android NOT_READY: the placement has not loaded",
                                                "failed Interstitial_Android NOT_READY: the placement has not loaded"}));
}

TEST(GameAdsSandbox, AShowUsesUpTheLoadedPlacementUntilItLoadsAgain) {
  GameAdsWorld w;
  GameAds& ads = w.Ready("Interstitial_Android");
  auto& sandbox = PhoneServices::Of(w.world.engine()).gameAdsSandbox();
  ads.Show("Interstitial_Android");  // without a listener
  // Used up by the call to Show, before any frame has passed.
  EXPECT_FALSE(sandbox.loaded("Interstitial_Android"));
  ads.Load("Interstitial_Android");
  w.Until([&] { return sandbox.loaded("Interstitial_Android"); });
  ads.Show("Interstitial_Android", w.Listener());
  // The first show had no listener, so the two calls counted belong to the second show alone.
  w.Until([&] { return w.calls.size() == 2; });
  EXPECT_EQ(w.calls, (std::vector<std::string>{"started Interstitial_Android", "completed Interstitial_Android completed"}));
}

TEST(GameAdsSandbox, AShowThatDoesNotOpenFails) {
  GameAdsWorld w;
  w.world.device.ads.gameAds.opens = false;
  GameAds& ads = w.Ready("Rewarded_Android");
  ads.Show("Rewarded_Android", w.Listener());
  // 600 frames are 10 seconds, so a late "started" or "completed" after the failure would be
  // caught.
  w.world.Frames(600);
  EXPECT_EQ(w.calls, std::vector<std::string>{
                         "failed Rewarded_Android VIDEO_PLAYER_ERROR: the sandbox network did not open the ad"});
}

}  // namespace
}  // namespace sp::test
