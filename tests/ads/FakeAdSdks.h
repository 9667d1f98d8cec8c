#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/ads/GameAds.h"
#include "platform/ads/MobileAds.h"

namespace sp::admanagertest {

// Runs `raise` on a thread of its own and waits for it: how a mobile ads SDK hands us its events.
void OnSdkThread(const std::function<void()>& raise);

// A full-screen ad whose events the test raises.
template <class Base>
class FakeFullScreenAd : public Base {
 public:
  explicit FakeFullScreenAd(std::optional<std::string> response = "fake response") : response_(std::move(response)) {}
  bool CanShow() const override { return !shown && !destroyed; }
  void Destroy() override { destroyed = true; }
  std::optional<std::string> ResponseInfo() const override { return response_; }

  bool shown = false;
  bool destroyed = false;

 private:
  std::optional<std::string> response_;
};

class FakeInterstitial : public FakeFullScreenAd<InterstitialAd> {
 public:
  using FakeFullScreenAd::FakeFullScreenAd;
  void Show() override { shown = true; }
};

class FakeRewarded : public FakeFullScreenAd<RewardedAd> {
 public:
  using FakeFullScreenAd::FakeFullScreenAd;
  void Show(std::function<void(const AdReward&)> onReward) override {
    shown = true;
    reward = std::move(onReward);
  }
  std::function<void(const AdReward&)> reward;  // the reward handler of the show
};

class FakeBannerView : public BannerView {
 public:
  FakeBannerView(std::string adUnit, AdSize size, BannerPosition position)
      : adUnit(std::move(adUnit)), size(size), position(position) {}
  void Load(const AdLoadRequest&) override { calls.push_back("load"); }
  void Show() override { calls.push_back("show"); }
  void Hide() override { calls.push_back("hide"); }
  std::optional<std::string> ResponseInfo() const override { return "banner response"; }

  std::string adUnit;
  AdSize size;
  BannerPosition position;
  std::vector<std::string> calls;
};

// The mobile ads SDK as the test drives it: every request is kept with its completion, which the
// test calls (from a thread of its own, as the real SDK may).
class FakeMobileAds : public MobileAds {
 public:
  template <class Done>
  struct Load {
    std::string adUnit;
    Done done;
  };

  void Initialise(std::function<void(std::optional<MobileAdsStatus>)> done) override { inits.push_back(std::move(done)); }
  void LoadInterstitial(const std::string& adUnitId, const AdLoadRequest&, InterstitialLoaded done) override {
    interstitialLoads.push_back({adUnitId, std::move(done)});
  }
  void LoadRewarded(const std::string& adUnitId, const AdLoadRequest&, RewardedLoaded done) override {
    rewardedLoads.push_back({adUnitId, std::move(done)});
  }
  std::shared_ptr<BannerView> CreateBanner(const std::string& adUnitId, AdSize size, BannerPosition position) override {
    banners.push_back(std::make_shared<FakeBannerView>(adUnitId, size, position));
    return banners.back();
  }

  // Completes load `index` of its kind on the SDK thread with a fresh ad, which it returns.
  std::shared_ptr<FakeInterstitial> FillInterstitial(size_t index);
  std::shared_ptr<FakeRewarded> FillRewarded(size_t index);

  std::vector<std::function<void(std::optional<MobileAdsStatus>)>> inits;
  std::vector<Load<InterstitialLoaded>> interstitialLoads;
  std::vector<Load<RewardedLoaded>> rewardedLoads;
  std::vector<std::shared_ptr<FakeBannerView>> banners;
};

// The game-ads SDK as the test drives it: calls are written down as text, listeners kept.
class FakeGameAds : public GameAds {
 public:
  void Initialise(const std::string& gameId, bool testMode, GameAdsInitListener listener) override;
  void Load(const std::string& placement) override { calls.push_back("load " + placement); }
  void Show(const std::string& placement, std::optional<GameAdsShowListener> listener) override;
  void SetBannerPosition(BannerPosition position) override { calls.push_back(std::string("position ") + PositionName(position)); }
  void LoadBanner(const std::string& placement, GameBannerLoadOptions options) override;
  void ShowBanner(const std::string& placement, GameBannerShowOptions options) override;
  void HideBanner() override { calls.push_back("hide banner"); }

  std::vector<std::string> calls;
  std::optional<GameAdsInitListener> init;
  std::vector<GameBannerLoadOptions> bannerLoads;
  std::vector<GameBannerShowOptions> bannerShows;
  std::vector<std::optional<GameAdsShowListener>> shows;
};

}  // namespace sp::admanagertest
