#pragma once
#include <functional>
#include <memory>
#include <string>

namespace sp {

class Engine;

// The ad adapter's operations as the mediation asks for them: one seam, so that the decisions
// (pacing, rotation, banners) are checked against a recorder without the SDKs behind the adapter.
// None returns anything or is waited for; what the network then does is the adapter's business.
class AdNetworks {
 public:
  virtual ~AdNetworks() = default;
  virtual void ShowAdmobInterstitial() = 0;
  virtual void ShowUnityInterstitialAd() = 0;
  // `reward` is called once, on the main thread, when the video has granted its reward.
  virtual void ShowAdmobRewardedVideo(std::function<void()> reward) = 0;
  virtual void ShowUnityRewardedVideo(std::function<void()> reward) = 0;
  virtual void RequestAdmobBanner(const std::string& adPoss) = 0;
  virtual void ShowUnityBanner(const std::string& adPoss) = 0;
};

// The game's networks: each call goes to the adapter that ADManager.Instance gives at that moment;
// with none, an error line names the call and it is dropped.
std::shared_ptr<AdNetworks> AdapterNetworks(Engine& engine);

}  // namespace sp
