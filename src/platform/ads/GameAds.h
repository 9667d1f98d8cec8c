#pragma once
#include <functional>
#include <optional>
#include <string>

#include "platform/ads/AdTypes.h"

namespace sp {

// How a shown placement of the game-ads SDK ended.
enum class GameAdsCompletion { Skipped, Completed, Unknown };
const char* CompletionName(GameAdsCompletion state);

struct GameAdsInitListener {
  std::function<void()> completed;
  std::function<void(const std::string& message)> failed;
};

// Listens to one show. Each member may be left empty.
struct GameAdsShowListener {
  std::function<void(const std::string& placement, const std::string& message)> failed;
  std::function<void(const std::string& placement)> started;
  std::function<void(const std::string& placement)> clicked;
  std::function<void(const std::string& placement, GameAdsCompletion state)> completed;
};

struct GameBannerLoadOptions {
  std::function<void()> loaded;
  std::function<void(const std::string& message)> error;
};

struct GameBannerShowOptions {
  std::function<void()> clicked;
  std::function<void()> shown;
  std::function<void()> hidden;
};

// The game-ads SDK ("U" in the network orders): ads by placement identifier. It calls back on the
// main thread, never inside the call that asked.
class GameAds {
 public:
  virtual ~GameAds() = default;

  virtual void Initialise(const std::string& gameId, bool testMode, GameAdsInitListener listener) = 0;
  virtual void Load(const std::string& placement) = 0;
  virtual void Show(const std::string& placement, std::optional<GameAdsShowListener> listener = std::nullopt) = 0;

  virtual void SetBannerPosition(BannerPosition position) = 0;
  virtual void LoadBanner(const std::string& placement, GameBannerLoadOptions options) = 0;
  virtual void ShowBanner(const std::string& placement, GameBannerShowOptions options) = 0;
  // Takes the banner off the screen; it stays loaded.
  virtual void HideBanner() = 0;
};

}  // namespace sp
