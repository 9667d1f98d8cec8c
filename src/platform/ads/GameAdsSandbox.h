#pragma once
#include <map>
#include <memory>
#include <string>

#include "platform/ads/GameAds.h"
#include "platform/ads/SandboxNetwork.h"

namespace sp {

class Engine;

// The game-ads SDK as a sandbox network. Like the mobile ads sandbox it lands its events in game
// time, but it calls back on the main thread, in the frame's services stage, never inside the call
// that asked. A placement is shown only when it has loaded; it then needs loading again.
class GameAdsSandbox : public GameAds, public std::enable_shared_from_this<GameAdsSandbox> {
 public:
  static std::shared_ptr<GameAdsSandbox> Create(Engine& engine, AdNetworkBehaviour behaviour,
                                                std::shared_ptr<PromptAnswers<AdAnswer>> answers);
  // Use Create: a waiting show holds the sandbox weakly.
  GameAdsSandbox(Engine& engine, AdNetworkBehaviour behaviour, std::shared_ptr<PromptAnswers<AdAnswer>> answers);

  void Initialise(const std::string& gameId, bool testMode, GameAdsInitListener listener) override;
  void Load(const std::string& placement) override;
  void Show(const std::string& placement, std::optional<GameAdsShowListener> listener = std::nullopt) override;
  void SetBannerPosition(BannerPosition position) override;
  void LoadBanner(const std::string& placement, GameBannerLoadOptions options) override;
  void ShowBanner(const std::string& placement, GameBannerShowOptions options) override;
  void HideBanner() override;

  // Fires the due events and calls their callbacks here, on the main thread.
  void Pump();

  SandboxNetwork& network() { return network_; }
  const std::vector<BannerRecord>& banners() const { return network_.banners(); }
  bool loaded(const std::string& placement) const;

 private:
  enum class Placement { Absent, Loading, Loaded };
  void Play(const std::string& label, const std::string& placement, std::optional<GameAdsShowListener> listener);
  void Complete(const std::string& label, const std::string& placement, std::optional<GameAdsShowListener> listener,
                double openedAt, AdAnswer answer);
  void FailToShow(const std::string& placement, std::optional<GameAdsShowListener> listener, std::string message);

  Engine& engine_;
  SandboxNetwork network_;
  std::map<std::string, Placement> placements_;
  BannerPosition bannerPosition_ = BannerPosition::TopCenter;
  std::optional<std::string> shownBanner_;
  std::function<void()> onBannerHidden_;
};

}  // namespace sp
