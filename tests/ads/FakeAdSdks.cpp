/*
 * Plays the ad SDKs' side: game-ads requests become text lines with their listeners kept, and
 * mobile ads loads are completed with fresh fake ads on another thread.
 */
#include "ads/FakeAdSdks.h"

namespace sp::admanagertest {

// The join lets `raise` capture the caller's locals by reference, since it has finished when this
// returns. It must not throw, because an exception that leaves a thread's function ends the
// process.
void OnSdkThread(const std::function<void()>& raise) { std::thread(raise).join(); }

std::shared_ptr<FakeInterstitial> FakeMobileAds::FillInterstitial(size_t index) {
  auto ad = std::make_shared<FakeInterstitial>();
  // The completion receives the same ad that is returned, so the test can later read `shown` and
  // `destroyed` from it. `index` counts loads of this kind from 0 and must name one already
  // requested.
  OnSdkThread([&] { interstitialLoads.at(index).done(ad, std::nullopt); });
  return ad;
}

std::shared_ptr<FakeRewarded> FakeMobileAds::FillRewarded(size_t index) {
  auto ad = std::make_shared<FakeRewarded>();
  OnSdkThread([&] { rewardedLoads.at(index).done(ad, std::nullopt); });
  return ad;
}

void FakeGameAds::Initialise(const std::string& gameId, bool testMode, GameAdsInitListener listener) {
  calls.push_back("initialise " + gameId + (testMode ? " test" : " live"));
  init = std::move(listener);
}

void FakeGameAds::Show(const std::string& placement, std::optional<GameAdsShowListener> listener) {
  calls.push_back("show " + placement + (listener ? " listened" : ""));
  // Pushed even when there is no listener, so the entries keep step with the show calls.
  shows.push_back(std::move(listener));
}

void FakeGameAds::LoadBanner(const std::string& placement, GameBannerLoadOptions options) {
  calls.push_back("load banner " + placement);
  bannerLoads.push_back(std::move(options));
}

void FakeGameAds::ShowBanner(const std::string& placement, GameBannerShowOptions options) {
  calls.push_back("show banner " + placement);
  bannerShows.push_back(std::move(options));
}

}  // namespace sp::admanagertest
