#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "ads/AdapterWorld.h"

namespace sp::admanagertest {
namespace {

// Two SDK threads raise the events of two ads while the main thread runs frames: every handler
// runs on the main thread, each thread's events in the order they were raised, none lost.
TEST(ADManagerThread, EventsFromSdkThreadsRunOnTheMainThreadInArrivalOrder) {
  AdapterWorld w;
  w.Start();
  w.InitialiseMobileAds(true);
  auto interstitial = w.mobile->FillInterstitial(0);
  auto rewarded = w.mobile->FillRewarded(0);
  w.Frame();
  ADManager& a = w.adapter();
  a.ShowAdmobInterstitial();
  int granted = 0;
  std::thread::id grantedOn;
  a.ShowAdmobRewardedVideo([&] {
    ++granted;
    grantedOn = std::this_thread::get_id();
  });
  ASSERT_TRUE(rewarded->reward);

  constexpr int kPayments = 300;
  std::atomic<int> done{0};
  std::thread rewardedThread([&] {
    rewarded->opened.Raise();
    for (int i = 0; i < kPayments; ++i) rewarded->paid.Raise(AdPayment{i, "EUR"});
    rewarded->reward(AdReward{200, "coins"});
    rewarded->closed.Raise();
    ++done;
  });
  std::thread interstitialThread([&] {
    for (int i = 0; i < kPayments; ++i) interstitial->paid.Raise(AdPayment{i, "ignored"});  // handled by nobody
    interstitial->failedToOpen.Raise(AdFailure{7, "busy"});
    ++done;
  });
  while (done < 2) w.Frame();
  rewardedThread.join();
  interstitialThread.join();
  w.Frame();

  EXPECT_EQ(granted, 1);
  EXPECT_EQ(grantedOn, std::this_thread::get_id());
  // The rewarded ad's lines, in the order its thread raised them.
  std::vector<std::string> expected{"Rewarded ad full screen content opened."};
  for (int i = 0; i < kPayments; ++i) expected.push_back("Rewarded ad paid " + std::to_string(i) + " EUR.");
  expected.push_back("Rewarded ad granted a reward: 200 coins");
  expected.push_back("Rewarded ad full screen content closed.");
  std::vector<std::string> seen;
  for (const auto& line : w.log->lines)
    if (line.text.rfind("Rewarded ad", 0) == 0 && line.text.find("loaded with response") == std::string::npos)
      seen.push_back(line.text);
  EXPECT_EQ(seen, expected);
  EXPECT_EQ(w.LogCount(LogLevel::Error, "Interstitial ad failed to open full screen content with error : code 7: busy"), 1);
  EXPECT_EQ(w.mobile->interstitialLoads.size(), 2u);
  EXPECT_EQ(w.mobile->rewardedLoads.size(), 2u);
}

// An event that throws on the main thread ends only itself: the ones behind it still run.
TEST(ADManagerThread, AThrowingEventDoesNotTakeTheOnesQueuedBehindIt) {
  AdapterWorld w;
  w.Start();
  w.InitialiseMobileAds(true);
  auto rewarded = w.mobile->FillRewarded(0);
  w.Frame();
  w.adapter().ShowAdmobRewardedVideo([] { throw std::runtime_error("coin store broke"); });
  OnSdkThread([&] {
    rewarded->reward(AdReward{200, "coins"});
    rewarded->closed.Raise();
  });
  w.Frame();
  EXPECT_TRUE(w.log->Contains(LogLevel::Error, "coin store broke"));
  EXPECT_EQ(w.LogCount(LogLevel::Info, "Rewarded ad full screen content closed."), 1);
  EXPECT_EQ(w.mobile->rewardedLoads.size(), 2u);
}

}  // namespace
}  // namespace sp::admanagertest
