#pragma once
#include <memory>
#include <string>
#include <thread>

#include "platform/ads/MobileAds.h"
#include "platform/ads/SandboxNetwork.h"
#include "platform/ads/SdkThread.h"

namespace sp {

class Engine;

// The mobile ads SDK as a sandbox network. Loads fill or fail after the behaviour's latency in
// game time; a shown ad opens (or fails to open) and plays until the player's answer ends it.
//
// Every completion and event is raised on the sandbox's own SdkThread. Once a frame (Pump, at the
// services' stage) the main thread fires the events that are due, which settles their state and
// writes the trace, hands what they raise to that thread and waits until it has raised them all.
// So the handlers really run on another thread, while every run delivers the same events, in the
// same order, in the same frames.
class MobileAdsSandbox : public MobileAds, public std::enable_shared_from_this<MobileAdsSandbox> {
 public:
  static std::shared_ptr<MobileAdsSandbox> Create(Engine& engine, AdNetworkBehaviour behaviour,
                                                  std::shared_ptr<PromptAnswers<AdAnswer>> answers);
  // Use Create: the ads it makes hold the sandbox weakly.
  MobileAdsSandbox(Engine& engine, AdNetworkBehaviour behaviour, std::shared_ptr<PromptAnswers<AdAnswer>> answers);

  void Initialise(std::function<void(std::optional<MobileAdsStatus>)> done) override;
  void LoadInterstitial(const std::string& adUnitId, const AdLoadRequest& request, InterstitialLoaded done) override;
  void LoadRewarded(const std::string& adUnitId, const AdLoadRequest& request, RewardedLoaded done) override;
  std::shared_ptr<BannerView> CreateBanner(const std::string& adUnitId, AdSize size, BannerPosition position) override;

  // Fires the due events and raises them on the SDK thread; the main thread waits for the last.
  void Pump();

  SandboxNetwork& network() { return network_; }
  const std::vector<BannerRecord>& banners() const { return network_.banners(); }
  // The thread that raises every event.
  std::thread::id sdkThreadId() const { return thread_.id(); }

 private:
  template <class Ad, class Done>
  void Load(const char* kind, bool fills, const std::string& adUnitId, Done done);

  Engine& engine_;
  SandboxNetwork network_;
  SdkThread thread_;  // last: it goes first, before what its calls may reach
};

}  // namespace sp
