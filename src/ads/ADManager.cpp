/*
 * Runs two ad SDKs, mobile ads and game ads, behind one adapter that outlives scene changes. Awake
 * or Instance registers the adapter, Start initialises both SDKs, and a successful initialisation
 * loads the first ads. Mobile-ads events are queued by OnMainThread and run when Update drains the
 * queue, while game-ads listeners call the adapter directly through WhileAlive. Both kinds of
 * rewarded show share localCallback, which GrantReward empties as it pays out, so only the latest
 * show is armed.
 */
#include "ads/ADManager.h"

#include <charconv>
#include <utility>

#include "ads/BannerPositionCode.h"
#include "platform/PhoneServices.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"

namespace sp {
namespace {
constexpr const char* kBannerPlacement = "Banner_Android";
constexpr const char* kInterstitialPlacement = "Interstitial_Android";
constexpr const char* kRewardedPlacement = "Rewarded_Android";
constexpr AdSize kAdmobBannerSize{320, 100};

std::string TextOr(const std::optional<std::string>& text) { return text.value_or(""); }

// The shortest text that reads back as the same number: 10 as "10", 2.5 as "2.5".
std::string AmountText(double amount) {
  // The shortest form of a double takes at most 24 characters, so the buffer cannot run out.
  // to_chars writes no terminating zero, hence the explicit end pointer below.
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, amount);
  return std::string(buffer, result.ptr);
}

// Active in its scene, or about to be: a scene that is still waking activates its objects one
// root after another, and an adapter further down has to be found all the same.
bool ActiveInScene(const GameObject& go) {
  // Walks the activeSelf flags up to the root, because one inactive parent is enough to make the
  // object inactive.
  for (const GameObject* g = &go; g; g = g->parent())
    if (!g->activeSelf()) return false;
  return !go.destroyRequested();
}
}  // namespace

// Wraps a handler so that calling it only posts an event, holding copies of the arguments, for
// Update to run. The weak pointer drops events that arrive once the queue is gone. Handlers
// capture a plain this, which relies on the queue being drained nowhere but in this object's
// Update.
template <class... Args, class F>
std::function<void(Args...)> ADManager::OnMainThread(F handle) {
  return [queue = std::weak_ptr<MainThreadQueue>(sdkEvents_), handle = std::move(handle)](Args... args) {
    if (auto q = queue.lock()) q->Post([handle, args...] { handle(args...); });
  };
}

// Unlike OnMainThread this calls the method at once, on whatever thread the caller uses. The
// reference is looked up at each call, so a late callback for a destroyed adapter does nothing.
template <class... Args>
std::function<void(Args...)> ADManager::WhileAlive(void (ADManager::*handle)(Args...)) {
  return [self = RefTo(this), handle](Args... args) {
    if (ADManager* adapter = self.get()) (adapter->*handle)(args...);
  };
}

// ---------------------------------------------------------------- the one adapter

ADManager* ADManager::Instance(Engine& engine) {
  // The search below runs only while nothing is registered, for instance when another object asks
  // before the adapter's own Awake.
  if (ADManager* registered = _instance.get()) return registered;
  ADManager* found = nullptr;
  engine.ForEachObject([&](GameObject& go) {
    ADManager* candidate = go.GetComponent<ADManager>();
    // The first match wins. Retired duplicates are passed over, since their objects are already
    // marked for destruction.
    if (!found && candidate && !candidate->retired_ && ActiveInScene(go)) found = candidate;
  });
  if (found) {
    _instance.Publish(found);
    engine.DontDestroyOnLoad(found->gameObject());
  }
  return found;
}

// The first adapter to register stays, and a later one destroys its whole game object. If Instance
// registered this one earlier, registered equals this and Awake goes on as usual.
void ADManager::Awake() {
  ADManager* registered = _instance.get();
  if (registered && registered != this) {
    retired_ = true;
    engine().Destroy(gameObject());
    return;
  }
  _instance.Publish(this);
  engine().DontDestroyOnLoad(gameObject());
}

void ADManager::Start() {
  // Keeps a duplicate whose Start still runs from initialising both SDKs a second time.
  if (retired_) return;
  InitilizeAdmob();
  InitilizeUnityAd();
}

void ADManager::Update() {
  // Each event on its own, so one that throws does not take the later ones with it.
  sdkEvents_->Drain([this](const std::function<void()>& event) { engine().Guard(this, "ad event", event); });
}

MobileAds& ADManager::mobileAds() const { return PhoneServices::Of(engine()).mobileAds(); }
GameAds& ADManager::gameAds() const { return PhoneServices::Of(engine()).gameAds(); }

// The callback is taken out before it runs, so one that starts another rewarded show can arm a new
// callback without losing it.
void ADManager::GrantReward() {
  // Once per armed show: a second reward report for the same show grants nothing more.
  if (auto reward = std::exchange(localCallback, nullptr)) reward();
}

// ---------------------------------------------------------------- the mobile ads SDK

void ADManager::InitilizeAdmob() {
  mobileAds().Initialise(OnMainThread<std::optional<MobileAdsStatus>>(
      [this](const std::optional<MobileAdsStatus>& status) { OnAdmobInitialised(status); }));
}

void ADManager::OnAdmobInitialised(const std::optional<MobileAdsStatus>& status) {
  // An empty status means failure, and then no first ads are requested.
  if (!status) {
    engine().log().Error("Mobile ads SDK initialisation failed.");
    return;
  }
  engine().log().Info("Mobile ads SDK initialisation complete.");
  RequestAdmobInterstitial();
  RequestAdmobRewardBasedVideo();
}

// Releases the held ad before asking for the next. Until OnInterstitialLoaded stores the new one
// the field is null, and ShowAdmobInterstitial reports not ready.
void ADManager::RequestAdmobInterstitial() {
  if (interstitial) std::exchange(interstitial, nullptr)->Destroy();
  mobileAds().LoadInterstitial(ADMOB_interstitialID, AdLoadRequest{},
                        OnMainThread<std::shared_ptr<InterstitialAd>, std::optional<AdFailure>>(
                            [this](const std::shared_ptr<InterstitialAd>& ad, const std::optional<AdFailure>& error) {
                              OnInterstitialLoaded(ad, error);
                            }));
}

void ADManager::OnInterstitialLoaded(const std::shared_ptr<InterstitialAd>& ad, const std::optional<AdFailure>& error) {
  if (!ad || error) {
    engine().log().Error("interstitial ad failed to load an ad with error : " + (error ? error->Text() : ""));
    return;
  }
  engine().log().Info("Interstitial ad loaded with response : " + TextOr(ad->ResponseInfo()));
  // Two loads in flight: the later one is held, the earlier one released.
  if (interstitial && interstitial != ad) interstitial->Destroy();
  interstitial = ad;
  RegisterReloadHandler(*ad);
}

// An interstitial serves for one showing, so closing and failing to open both request a
// replacement. The handlers belong to the ad object, which is why every newly loaded ad is
// registered again.
void ADManager::RegisterReloadHandler(InterstitialAd& ad) {
  ad.closed.Add(OnMainThread<>([this] {
    engine().log().Info("Interstitial Ad full screen content closed.");
    RequestAdmobInterstitial();
  }));
  ad.failedToOpen.Add(OnMainThread<AdFailure>([this](const AdFailure& error) {
    engine().log().Error("Interstitial ad failed to open full screen content with error : " + error.Text());
    RequestAdmobInterstitial();
  }));
}

// When no ad can be shown, this call shows nothing and only starts a load for a later one.
void ADManager::ShowAdmobInterstitial() {
  if (interstitial && interstitial->CanShow()) {
    engine().log().Info("Showing interstitial ad.");
    interstitial->Show();
    return;
  }
  engine().log().Error("Interstitial ad is not ready yet.");
  RequestAdmobInterstitial();
}

void ADManager::RequestAdmobRewardBasedVideo() {
  if (rewardedAd) std::exchange(rewardedAd, nullptr)->Destroy();
  mobileAds().LoadRewarded(ADMOB_rewardedVideoID, AdLoadRequest{},
                    OnMainThread<std::shared_ptr<RewardedAd>, std::optional<AdFailure>>(
                        [this](const std::shared_ptr<RewardedAd>& ad, const std::optional<AdFailure>& error) {
                          OnRewardedLoaded(ad, error);
                        }));
}

void ADManager::OnRewardedLoaded(const std::shared_ptr<RewardedAd>& ad, const std::optional<AdFailure>& error) {
  Log& log = engine().log();
  // An error decides the outcome even if an ad came with it; a missing ad without an error is
  // logged separately.
  if (error) {
    log.Error("Rewarded ad failed to load an ad with error : " + error->Text());
    return;
  }
  if (!ad) {
    log.Error("Unexpected error: Rewarded load event fired with null ad and null error.");
    return;
  }
  log.Info("Rewarded ad loaded with response : " + TextOr(ad->ResponseInfo()));
  if (rewardedAd && rewardedAd != ad) rewardedAd->Destroy();
  rewardedAd = ad;
  RegisterRewardsEventHandlers(*ad);
}

// Only logs and reloads. The reward itself arrives through the callback that
// ShowAdmobRewardedVideo hands to Show.
void ADManager::RegisterRewardsEventHandlers(RewardedAd& ad) {
  ad.paid.Add(OnMainThread<AdPayment>([this](const AdPayment& paid) {
    // Micros are millionths of the currency unit: 1500000 stands for 1.5.
    engine().log().Info("Rewarded ad paid " + std::to_string(paid.valueMicros) + " " + paid.currencyCode + ".");
  }));
  ad.impressionRecorded.Add(OnMainThread<>([this] { engine().log().Info("Rewarded ad recorded an impression."); }));
  ad.clicked.Add(OnMainThread<>([this] { engine().log().Info("Rewarded ad was clicked."); }));
  ad.opened.Add(OnMainThread<>([this] { engine().log().Info("Rewarded ad full screen content opened."); }));
  ad.closed.Add(OnMainThread<>([this] {
    engine().log().Info("Rewarded ad full screen content closed.");
    RequestAdmobRewardBasedVideo();
  }));
  ad.failedToOpen.Add(OnMainThread<AdFailure>([this](const AdFailure& error) {
    engine().log().Error("Rewarded ad failed to open full screen content with error : " + error.Text());
    RequestAdmobRewardBasedVideo();
  }));
}

// The callback is kept only if an ad is really shown. Otherwise it is dropped unrun, and a
// callback armed by an earlier show stays as it was.
void ADManager::ShowAdmobRewardedVideo(std::function<void()> callback) {
  if (rewardedAd && rewardedAd->CanShow()) {
    engine().log().Info("Showing rewarded ad.");
    // Armed before Show, so that it is in place whenever the reward comes.
    localCallback = std::move(callback);
    rewardedAd->Show(OnMainThread<AdReward>([this](const AdReward& reward) { OnAdmobReward(reward); }));
    return;
  }
  engine().log().Error("Rewarded ad is not ready yet.");
  RequestAdmobRewardBasedVideo();
}

void ADManager::OnAdmobReward(const AdReward& reward) {
  engine().log().Info("Rewarded ad granted a reward: " + AmountText(reward.amount) + " " + reward.type);
  GrantReward();
}

// Passes no callback, so a reward is logged and nothing else happens; a callback still armed from
// an earlier show is cleared if an ad is shown.
void ADManager::ShowAdmobRe() { ShowAdmobRewardedVideo(nullptr); }

void ADManager::RequestAdmobBanner(const std::string& adPoss) {
  // One banner view is made and kept, so a later call changes nothing, even with another position
  // code. If creation failed, the field is still null and the next call tries again.
  if (bannerView) return;
  engine().log().Info("==> Banner AD CALL");
  const BannerPosition position = BannerPositionFromCode(adPoss, BannerPosition::TopCenter);
  bannerView = mobileAds().CreateBanner(ADMOB_bannerID, kAdmobBannerSize, position);
  if (!bannerView) {
    engine().log().Error("ADManager: the mobile ads SDK made no banner view");
    return;
  }
  // Handlers go on before Load, so that no early event is missed.
  bannerView->loaded.Add(OnMainThread<>([this] { OnBannerViewLoaded(); }));
  bannerView->loadFailed.Add(OnMainThread<AdFailure>([this](const AdFailure& error) {
    engine().log().Error("Banner view failed to load an ad with error : " + error.Text());
  }));
  bannerView->Load(AdLoadRequest{});
  bannerView->Hide();
  bannerView->Show();
}

// The view cannot be null here: this handler is attached after bannerView is set, and nothing here
// clears it.
void ADManager::OnBannerViewLoaded() {
  engine().log().Info("Banner view loaded an ad with response : " + TextOr(bannerView->ResponseInfo()));
}

// Does nothing until RequestAdmobBanner has made a view.
void ADManager::ShowAdmobBanner() {
  if (bannerView) bannerView->Show();
}

void ADManager::HideAdmobBanner() {
  if (bannerView) bannerView->Hide();
}

// ---------------------------------------------------------------- the game-ads SDK

void ADManager::InitilizeUnityAd() {
  GameAdsInitListener listener;
  listener.completed = WhileAlive(&ADManager::OnUnityInitialised);
  listener.failed = [](const std::string&) {};  // nothing retries the initialisation
  gameAds().Initialise(UNITY_Key, false, std::move(listener));
}

// Loading waits for this callback, so nothing is requested from the game-ads SDK before its
// initialisation completes.
void ADManager::OnUnityInitialised() {
  LoadUnityBanner();
  LoadUnityInterstitial();
  LoadUnityRewarded();
}

void ADManager::LoadUnityBanner() {
  GameBannerLoadOptions options;
  options.loaded = WhileAlive(&ADManager::OnBannerLoaded);
  options.error = WhileAlive(&ADManager::OnBannerError);
  gameAds().SetBannerPosition(BannerPosition::TopCenter);
  gameAds().LoadBanner(kBannerPlacement, std::move(options));
}

void ADManager::OnBannerLoaded() { engine().log().Info("Banner loaded"); }

void ADManager::OnBannerError(const std::string& message) {
  LoadUnityBanner();
  engine().log().Info("Banner Error: " + message);
}

void ADManager::ShowUnityBanner(const std::string& adPoss) {
  GameBannerShowOptions options;
  options.clicked = [] {};
  options.shown = [] {};
  options.hidden = [] {};
  // Replaces the TopCenter position set when the banner was loaded, and so must come before
  // ShowBanner.
  gameAds().SetBannerPosition(BannerPositionFromCode(adPoss, BannerPosition::TopLeft));
  gameAds().ShowBanner(kBannerPlacement, std::move(options));
}

void ADManager::HideUnityBanner() {
  gameAds().HideBanner();
}

void ADManager::LoadUnityInterstitial() {
  gameAds().Load(kInterstitialPlacement);
}

void ADManager::LoadUnityRewarded() {
  gameAds().Load(kRewardedPlacement);
}

// Shows without asking whether an ad is ready, then requests the next one at once instead of
// waiting for a close event as the mobile-ads path does.
void ADManager::ShowUnityInterstitialAd() {
  gameAds().Show(kInterstitialPlacement);
  LoadUnityInterstitial();
}

// Arming here overwrites any callback not yet paid out, including one from a mobile-ads show. If
// the video is not completed the callback stays armed until another show replaces it.
void ADManager::ShowUnityRewardedVideo(std::function<void()> callback) {
  localCallback = std::move(callback);
  GameAdsShowListener listener;
  listener.completed = WhileAlive(&ADManager::OnUnityShowComplete);
  gameAds().Show(kRewardedPlacement, std::move(listener));
  LoadUnityRewarded();
}

// Only a completed rewarded placement pays out; any other completion state or placement is
// ignored.
void ADManager::OnUnityShowComplete(const std::string& placement, GameAdsCompletion state) {
  if (placement == kRewardedPlacement && state == GameAdsCompletion::Completed) GrantReward();
}

void ADManager::ShowUnityRe() { ShowUnityRewardedVideo(nullptr); }

// ---------------------------------------------------------------- registration

void ADManager::Reflect(TypeBuilder<ADManager>& t) {
  t.Field("ADMOB_bannerID", &ADManager::ADMOB_bannerID)
      .Field("ADMOB_interstitialID", &ADManager::ADMOB_interstitialID)
      .Field("ADMOB_rewardedVideoID", &ADManager::ADMOB_rewardedVideoID)
      .Field("UNITY_Key", &ADManager::UNITY_Key);
  // The two rewarded shows that take a callback are not registered; ShowAdmobRe and ShowUnityRe
  // are their forms without arguments.
  t.Method("ShowAdmobInterstitial", &ADManager::ShowAdmobInterstitial)
      .Method("RequestAdmobBanner", &ADManager::RequestAdmobBanner)
      .Method("ShowAdmobRe", &ADManager::ShowAdmobRe)
      .Method("ShowAdmobBanner", &ADManager::ShowAdmobBanner)
      .Method("HideAdmobBanner", &ADManager::HideAdmobBanner)
      .Method("ShowUnityInterstitialAd", &ADManager::ShowUnityInterstitialAd)
      .Method("ShowUnityBanner", &ADManager::ShowUnityBanner)
      .Method("ShowUnityRe", &ADManager::ShowUnityRe)
      .Method("HideUnityBanner", &ADManager::HideUnityBanner);
  t.Published(_instance);
}

}  // namespace sp
