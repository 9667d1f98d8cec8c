/*
 * Checks that mobile ads events are raised on one SDK thread and that their work can be moved to
 * the main thread without changing its order. Handlers note their thread in heard and push work
 * into HandOver, which an Update stage system empties on the main thread in each frame. Comparing
 * heard with ran shows both sides of the hand-over.
 */
#include <gtest/gtest.h>

#include <functional>
#include <mutex>
#include <thread>

#include "AdSandboxWorld.h"

namespace sp::test {
namespace {

// The adapter's side of the hand-over: handlers queue work as events arrive (on the SDK's
// thread); the main thread runs it in the frame update, in the order of arrival.
class HandOver {
 public:
  // The lock covers only the push, so the SDK thread is held up no longer than that.
  void Queue(std::function<void()> work) {
    std::lock_guard lock(mutex_);
    queue_.push_back(std::move(work));
  }
  // Takes the whole queue under the lock and runs it after letting go. Work may therefore queue
  // more work without locking the mutex twice; what it adds waits for the next Run.
  void Run() {
    std::vector<std::function<void()>> batch;
    {
      std::lock_guard lock(mutex_);
      batch.swap(queue_);
    }
    for (auto& w : batch) w();
  }

 private:
  std::mutex mutex_;
  std::vector<std::function<void()>> queue_;
};

TEST(MobileAdsSandboxThread, EveryEventArrivesOnTheSdkThreadAndRunsOnTheMainThreadInArrivalOrder) {
  AdSandboxWorld w;
  w.world.device.ads.mobileAds.clicks = true;
  PhoneServices& phone = w.Open();
  MobileAds& ads = phone.mobileAds();
  Engine& engine = w.world.engine();
  HandOver handOver;
  std::vector<std::string> ran;  // main thread only
  engine.AddStageSystem(FrameStage::Update, "adapter queue", [&] { handOver.Run(); });
  // Each handler notes its thread, then hands its work over.
  auto on = [&](const std::string& what) {
    // The text is copied into both closures, because the parameter is gone by the time they run.
    return [&, what] {
      w.heard.Note(what);
      handOver.Queue([&ran, what] { ran.push_back(what); });
    };
  };
  std::shared_ptr<RewardedAd> rewarded;
  ads.Initialise([&](std::optional<MobileAdsStatus>) { on("initialised")(); });
  ads.LoadRewarded("unit-r", {}, [&](std::shared_ptr<RewardedAd> ad, std::optional<AdFailure>) {
    on("loaded")();
    // Queued after the "loaded" entry, so once rewarded is set that entry has already run. The
    // closure's copy of the pointer keeps the ad alive until then.
    handOver.Queue([&rewarded, ad] { rewarded = ad; });  // the ad itself is only touched on the main thread
  });
  ASSERT_GT(w.Until([&] { return rewarded != nullptr; }), 0);
  rewarded->opened.Add(on("opened"));
  rewarded->impressionRecorded.Add(on("impression"));
  rewarded->paid.Add([&](const AdPayment& p) { on("paid " + std::to_string(p.valueMicros) + " " + p.currencyCode)(); });
  rewarded->clicked.Add(on("clicked"));
  rewarded->closed.Add(on("closed"));
  rewarded->Show([&](const AdReward& r) { on("reward " + std::to_string(static_cast<int>(r.amount)) + " " + r.type)(); });
  // Waits on ran and not on heard, so the last hand-over has finished too. Until gives -1 when
  // time runs out, which fails the assertion.
  ASSERT_GT(w.Until([&] { return !ran.empty() && ran.back() == "closed"; }), 0);

  // "clicked" is expected because clicks was turned on above; the reward comes before the close.
  const std::vector<std::string> expected = {"initialised", "loaded",     "opened",       "impression",
                                             "paid 1500 USD", "clicked", "reward 10 Reward", "closed"};
  EXPECT_EQ(w.heard.lines(), expected);
  EXPECT_EQ(ran, expected);
  const auto sdk = phone.mobileAdsSandbox().sdkThreadId();
  EXPECT_NE(sdk, std::this_thread::get_id());
  for (const auto& id : w.heard.threads()) EXPECT_EQ(id, sdk);
}

TEST(MobileAdsSandboxThread, AHandlerThatThrowsIsLoggedAndTheEventsAfterItStillArrive) {
  AdSandboxWorld w;
  MobileAds& ads = w.Open().mobileAds();
  // Asked for first, so the exception is thrown before the event of unit-b is due.
  ads.LoadInterstitial("unit-a", {}, [](std::shared_ptr<InterstitialAd>, std::optional<AdFailure>) {
    throw std::runtime_error("handler broke");
  });
  ads.LoadInterstitial("unit-b", {}, [&](std::shared_ptr<InterstitialAd>, std::optional<AdFailure>) { w.heard.Note("b"); });
  w.Until([&] { return !w.heard.lines().empty(); });
  EXPECT_EQ(w.heard.lines(), std::vector<std::string>{"b"});
  const auto log = w.world.LogTexts();
  EXPECT_NE(std::find(log.begin(), log.end(), "mobile ads SDK event handler: handler broke"), log.end());
}

TEST(MobileAdsSandboxThread, ManyLoadsInOneFrameAllArriveOnceInTheOrderAsked) {
  AdSandboxWorld w;
  MobileAds& ads = w.Open().mobileAds();
  HandOver handOver;
  std::vector<int> ran;
  w.world.engine().AddStageSystem(FrameStage::Update, "adapter queue", [&] { handOver.Run(); });
  constexpr int kLoads = 200;
  for (int i = 0; i < kLoads; ++i)
    ads.LoadInterstitial("unit", {}, [&, i](std::shared_ptr<InterstitialAd>, std::optional<AdFailure>) {
      handOver.Queue([&ran, i] { ran.push_back(i); });
    });
  w.Until([&] { return ran.size() == kLoads; });
  ASSERT_EQ(ran.size(), static_cast<size_t>(kLoads));
  // Each load queued its own index, so a lost, doubled or swapped event would put a wrong number
  // at some position.
  for (int i = 0; i < kLoads; ++i) EXPECT_EQ(ran[i], i);
}

}  // namespace
}  // namespace sp::test
