#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ads/AdNetworks.h"
#include "ads/AdSettings.h"
#include "ads/OrvAds.h"
#include "ads/Resultmanager.h"
#include "platform/dialog/NativeDialog.h"
#include "support/TestWorld.h"

namespace sp::adstest {

// Records what the mediation asks of the ad adapter, in order, as "admob interstitial",
// "unity interstitial", "admob reward", "unity reward", "admob banner <code>", "unity banner <code>".
// A rewarded video's callback is kept for the test to play the player's side.
class NetworkCalls : public AdNetworks {
 public:
  std::vector<std::string> calls;
  std::vector<std::function<void()>> rewards;
  // When set, the next call fails with this Java exception instead of reaching a network.
  std::optional<std::string> failNextWith;

  void ShowAdmobInterstitial() override { Record("admob interstitial"); }
  void ShowUnityInterstitialAd() override { Record("unity interstitial"); }
  void ShowAdmobRewardedVideo(std::function<void()> reward) override { Reward("admob reward", std::move(reward)); }
  void ShowUnityRewardedVideo(std::function<void()> reward) override { Reward("unity reward", std::move(reward)); }
  void RequestAdmobBanner(const std::string& adPoss) override { Record("admob banner " + adPoss); }
  void ShowUnityBanner(const std::string& adPoss) override { Record("unity banner " + adPoss); }

 private:
  void Record(const std::string& call);
  void Reward(const std::string& call, std::function<void()> reward);
};

// A native dialog as the mediation asked for it; the test taps its buttons.
struct ShownDialog {
  std::string positiveLabel, negativeLabel, title, message;
  std::function<void()> onPositive, onNegative;
};

class DialogCalls : public NativeDialog {
 public:
  std::vector<ShownDialog> shown;
  void SetButtonLabels(const std::string& positive, const std::string& negative) override {
    positive_ = positive;
    negative_ = negative;
  }
  void Show(const std::string& title, const std::string& message, std::function<void()> onPositive,
            std::function<void()> onNegative) override {
    shown.push_back({positive_, negative_, title, message, std::move(onPositive), std::move(onNegative)});
  }

 private:
  std::string positive_, negative_;
};

// The ad mediation headless: a scene "Ads" with the controller and the reward handler (and, when asked,
// a level controller with its coin counter) and an empty scene "Other", over a recorder of the adapter, the native dialog
// and the toasts. The process-wide settings and reward index start at their defaults and are put
// back afterwards.
class AdsWorld {
 public:
  struct Toast {
    std::string text;
    std::optional<int> coinsThen;  // the level controller's total when the toast showed
  };

  explicit AdsWorld(bool withLevelController = false);
  ~AdsWorld();

  test::TestWorld world;
  std::shared_ptr<NetworkCalls> networks = std::make_shared<NetworkCalls>();
  std::shared_ptr<DialogCalls> dialogCalls = std::make_shared<DialogCalls>();
  std::vector<ShownDialog>& dialogs = dialogCalls->shown;
  std::vector<Toast> toasts;
  AdSettings& settings = AdSettings::current;

  // Builds the scene and runs its first frame (wake, start), then hands in the recorders; with
  // `realDialog` the phone's own (sandbox) dialog stays.
  Engine& Open(bool realDialog = false);
  // A scene of the shipped data, alone in the world's build list, in place of the test's own.
  Engine& OpenShipped(const std::string& scene);
  Engine& engine() { return world.engine(); }
  OrvAds& ads() const;
  Resultmanager& rewards() const;
  void Frames(int n) { world.Frames(n); }
  // Runs the deferred start-up: StartIntilizeAds and the six seconds after it.
  void StartAds();
  // Announces an opportunity with `delay` and runs the frames until its decision is due.
  void Opportunity(const std::string& page, float delay = 0.5f);
  int Logged(const std::string& exact) const { return world.log->Count(LogLevel::Info, exact); }
  bool LoggedError(const std::string& fragment) const { return world.log->Contains(LogLevel::Error, fragment); }

 private:
  void HandIn();
  Engine& OpenScene(const std::string& scene, bool realDialog = false);
  bool withLevelController_;
};

}  // namespace sp::adstest
