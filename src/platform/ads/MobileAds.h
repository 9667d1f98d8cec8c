#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/ads/AdTypes.h"
#include "platform/ads/SdkEvent.h"

namespace sp {

// A loaded full-screen ad of the mobile ads SDK. Operations are for the main thread; the events
// may be raised on the SDK's own thread, so a handler should only queue work for the main thread.
class FullScreenAd {
 public:
  virtual ~FullScreenAd() = default;
  // Loaded, not shown yet and not destroyed.
  virtual bool CanShow() const = 0;
  // Releases the ad; it raises nothing afterwards.
  virtual void Destroy() = 0;
  // Where the ad came from, as text; none for an ad that has none.
  virtual std::optional<std::string> ResponseInfo() const = 0;

  SdkEvent<> opened;
  SdkEvent<> closed;
  SdkEvent<AdFailure> failedToOpen;
  SdkEvent<AdPayment> paid;
  SdkEvent<> impressionRecorded;
  SdkEvent<> clicked;
};

class InterstitialAd : public FullScreenAd {
 public:
  virtual void Show() = 0;
};

class RewardedAd : public FullScreenAd {
 public:
  // `onReward` is called, on the SDK's thread, when the player has earned the reward.
  virtual void Show(std::function<void(const AdReward&)> onReward) = 0;
};

// A banner of the mobile ads SDK, created at a fixed position.
class BannerView {
 public:
  virtual ~BannerView() = default;
  virtual void Load(const AdLoadRequest& request) = 0;
  virtual void Show() = 0;
  virtual void Hide() = 0;
  virtual std::optional<std::string> ResponseInfo() const = 0;

  SdkEvent<> loaded;
  SdkEvent<AdFailure> loadFailed;
};

// The mobile ads SDK ("A" in the network orders). Every completion and event may arrive on a
// thread of the SDK's own.
class MobileAds {
 public:
  virtual ~MobileAds() = default;

  // `done` receives a status, or none when the SDK could not start.
  virtual void Initialise(std::function<void(std::optional<MobileAdsStatus>)> done) = 0;
  // `done` receives the ad, or an error (either may be none).
  using InterstitialLoaded = std::function<void(std::shared_ptr<InterstitialAd>, std::optional<AdFailure>)>;
  using RewardedLoaded = std::function<void(std::shared_ptr<RewardedAd>, std::optional<AdFailure>)>;
  virtual void LoadInterstitial(const std::string& adUnitId, const AdLoadRequest& request, InterstitialLoaded done) = 0;
  virtual void LoadRewarded(const std::string& adUnitId, const AdLoadRequest& request, RewardedLoaded done) = 0;
  virtual std::shared_ptr<BannerView> CreateBanner(const std::string& adUnitId, AdSize size, BannerPosition position) = 0;
};

}  // namespace sp
