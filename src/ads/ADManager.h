#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/ads/GameAds.h"
#include "platform/ads/MobileAds.h"
#include "platform/engine/Component.h"
#include "platform/engine/MainThreadQueue.h"
#include "platform/engine/Published.h"
#include "platform/engine/TypeRegistry.h"

namespace sp {

class Engine;

// The one way from the ad mediation to the two ad networks: the mobile ads SDK ("A") and the
// game-ads SDK ("U"). It decides nothing: it shows what it is asked for when the network has it,
// logs what happens and keeps the next ad loading.
//
// One adapter lives for the whole run: the first one to wake registers itself and survives scene
// loads; a later one removes its own object. The mobile ads SDK may raise its events on a thread
// of its own, so each of them is queued as it arrives and handled here in Update, in order, on the
// main thread; the game-ads SDK already calls back on the main thread.
class ADManager : public Component {
 public:
  static inline Published<ADManager> _instance{"ADManager._instance"};

  // The registered adapter; when none is registered, registers one found in the loaded scenes and
  // keeps it across loads. Null when there is none: the caller logs and drops its request.
  static ADManager* Instance(Engine& engine);

  // The reward action of the rewarded video being shown, on either network.
  std::function<void()> localCallback;
  // Made by the first RequestAdmobBanner and kept for the rest of the run.
  std::shared_ptr<BannerView> bannerView;
  std::shared_ptr<InterstitialAd> interstitial;
  std::shared_ptr<RewardedAd> rewardedAd;

  // Set on the scene object.
  std::string ADMOB_bannerID;
  std::string ADMOB_interstitialID;
  std::string ADMOB_rewardedVideoID;
  std::string UNITY_Key;

  void Awake() override;
  void Start() override;
  // Runs the mobile ads SDK's events that have arrived.
  void Update() override;

  // --- the mobile ads SDK
  void ShowAdmobInterstitial();
  void ShowAdmobRewardedVideo(std::function<void()> callback);
  // Only the first request makes a banner; its position holds for the whole run.
  void RequestAdmobBanner(const std::string& adPoss);
  void RequestAdmobInterstitial();
  void RequestAdmobRewardBasedVideo();
  // Button targets.
  void ShowAdmobRe();
  void ShowAdmobBanner();
  void HideAdmobBanner();

  // --- the game-ads SDK
  void ShowUnityInterstitialAd();
  void ShowUnityRewardedVideo(std::function<void()> callback);
  void ShowUnityBanner(const std::string& adPoss);
  // Button targets.
  void ShowUnityRe();
  void HideUnityBanner();

  static void Reflect(TypeBuilder<ADManager>& t);

 private:
  MobileAds& mobileAds() const;
  GameAds& gameAds() const;
  void InitilizeAdmob();
  void OnAdmobInitialised(const std::optional<MobileAdsStatus>& status);
  void OnInterstitialLoaded(const std::shared_ptr<InterstitialAd>& ad, const std::optional<AdFailure>& error);
  void OnRewardedLoaded(const std::shared_ptr<RewardedAd>& ad, const std::optional<AdFailure>& error);
  void RegisterReloadHandler(InterstitialAd& ad);
  void RegisterRewardsEventHandlers(RewardedAd& ad);
  void OnAdmobReward(const AdReward& reward);
  void OnBannerViewLoaded();

  void InitilizeUnityAd();
  void OnUnityInitialised();
  void LoadUnityBanner();
  void LoadUnityInterstitial();
  void LoadUnityRewarded();
  void OnBannerLoaded();
  void OnBannerError(const std::string& message);
  void OnUnityShowComplete(const std::string& placement, GameAdsCompletion state);

  // Invokes the armed reward action, once.
  void GrantReward();

  // A handler for an SDK event that may come on another thread: it only queues `handle`, which
  // Update runs. A queue that has gone with its adapter drops the event.
  template <class... Args, class F>
  std::function<void(Args...)> OnMainThread(F handle);
  // A game-ads callback that reaches this adapter only while it lives.
  template <class... Args>
  std::function<void(Args...)> WhileAlive(void (ADManager::*handle)(Args...));

  std::shared_ptr<MainThreadQueue> sdkEvents_ = std::make_shared<MainThreadQueue>();
  bool retired_ = false;  // a second adapter, going away: it initialises nothing
};

}  // namespace sp
