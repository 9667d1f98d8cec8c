#pragma once
#include <memory>
#include <string>
#include <thread>

#include "platform/ads/MobileAds.h"
#include "platform/ads/SandboxSchedule.h"
#include "platform/ads/SdkThread.h"
#include "platform/device/PromptAnswers.h"
#include "platform/device/SandboxSettings.h"

namespace sp {

class Engine;

// The mobile ads SDK as a sandbox network. Loads fill or fail after the behaviour's latency in
// game time; a shown ad opens (or fails to open) and plays until the player's answer ends it.
//
// Every completion and event is raised on the sandbox's own SdkThread. Once a frame, at the
// engine's main-thread stage, the main thread takes the events that are due, settles them (state,
// trace) and hands them to that thread, then waits until it has raised them all. So the handlers
// really run on another thread, while every run delivers the same events in the same frames.
class MobileAdsSandbox : public MobileAds, public std::enable_shared_from_this<MobileAdsSandbox> {
 public:
  static std::shared_ptr<MobileAdsSandbox> Create(Engine& engine, AdNetworkBehaviour behaviour,
                                                  std::shared_ptr<PromptAnswers<AdAnswer>> answers);
  MobileAdsSandbox(Engine& engine, AdNetworkBehaviour behaviour, std::shared_ptr<PromptAnswers<AdAnswer>> answers);

  void Initialise(std::function<void(std::optional<MobileAdsStatus>)> done) override;
  void LoadInterstitial(const std::string& adUnitId, const AdLoadRequest& request, InterstitialLoaded done) override;
  void LoadRewarded(const std::string& adUnitId, const AdLoadRequest& request, RewardedLoaded done) override;
  std::shared_ptr<BannerView> CreateBanner(const std::string& adUnitId, AdSize size, BannerPosition position) override;

  AdNetworkBehaviour& behaviour() { return behaviour_; }
  // The thread that raises every event.
  std::thread::id sdkThreadId() const { return thread_.id(); }

  // --- used by the sandbox's ads
  Engine& engine() { return engine_; }
  void Trace(const std::string& details);
  double Now() const;
  void At(double due, std::function<bool()> settle, std::function<void()> raise = {});
  // The failure of a load, or none when the network fills an ad of this kind.
  std::optional<AdFailure> LoadOutcome(bool fills) const;
  PromptAnswers<AdAnswer>& answers() { return *answers_; }

 private:
  void Pump();

  Engine& engine_;
  AdNetworkBehaviour behaviour_;
  std::shared_ptr<PromptAnswers<AdAnswer>> answers_;
  SandboxSchedule schedule_;
  int loads_ = 0;
  SdkThread thread_;
};

}  // namespace sp
