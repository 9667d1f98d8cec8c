/*
 * Forwards the mediation's ad requests to the adapter through one private helper. Each override
 * passes its own name and a lambda, and the helper looks the adapter up again on every call, so no
 * pointer is kept here that could outlive its adapter.
 */
#include "ads/AdNetworks.h"

#include "ads/ADManager.h"
#include "platform/engine/Engine.h"

namespace sp {
namespace {

class AdManagerNetworks : public AdNetworks {
 public:
  explicit AdManagerNetworks(Engine& engine) : engine_(engine) {}

  void ShowAdmobInterstitial() override {
    With("ShowAdmobInterstitial", [](ADManager& ads) { ads.ShowAdmobInterstitial(); });
  }
  void ShowUnityInterstitialAd() override {
    With("ShowUnityInterstitialAd", [](ADManager& ads) { ads.ShowUnityInterstitialAd(); });
  }
  void ShowAdmobRewardedVideo(std::function<void()> reward) override {
    With("ShowAdmobRewardedVideo", [&](ADManager& ads) { ads.ShowAdmobRewardedVideo(std::move(reward)); });
  }
  void ShowUnityRewardedVideo(std::function<void()> reward) override {
    With("ShowUnityRewardedVideo", [&](ADManager& ads) { ads.ShowUnityRewardedVideo(std::move(reward)); });
  }
  void RequestAdmobBanner(const std::string& adPoss) override {
    With("RequestAdmobBanner", [&](ADManager& ads) { ads.RequestAdmobBanner(adPoss); });
  }
  void ShowUnityBanner(const std::string& adPoss) override {
    With("ShowUnityBanner", [&](ADManager& ads) { ads.ShowUnityBanner(adPoss); });
  }

 private:
  // Runs `f` before returning, which is what lets the overrides capture their arguments by
  // reference; an `f` kept for later would read arguments that are gone.
  template <class F>
  void With(const char* call, F&& f) {
    if (ADManager* ads = ADManager::Instance(engine_))
      f(*ads);
    else
      engine_.log().Error(std::string("ADManager.Instance is absent; OrvAds dropped ") + call);
  }
  // Held by reference, so the engine must outlive this object.
  Engine& engine_;
};

}  // namespace

std::shared_ptr<AdNetworks> AdapterNetworks(Engine& engine) { return std::make_shared<AdManagerNetworks>(engine); }

}  // namespace sp
