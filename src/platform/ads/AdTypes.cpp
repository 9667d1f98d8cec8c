/*
 * Turns ad values into the fixed words and text forms that the sandboxes write into their trace.
 */
#include "platform/ads/AdTypes.h"

#include "platform/ads/GameAds.h"

namespace sp {

const char* PositionName(BannerPosition position) {
  switch (position) {
    case BannerPosition::TopLeft: return "top-left";
    case BannerPosition::TopCenter: return "top-centre";
    case BannerPosition::TopRight: return "top-right";
    case BannerPosition::BottomLeft: return "bottom-left";
    case BannerPosition::BottomCenter: return "bottom-centre";
    case BannerPosition::BottomRight: return "bottom-right";
  }
  // Reached only by a value outside the named enumerators, such as a cast integer.
  return "?";
}

const char* CompletionName(GameAdsCompletion state) {
  switch (state) {
    case GameAdsCompletion::Skipped: return "skipped";
    case GameAdsCompletion::Completed: return "completed";
    case GameAdsCompletion::Unknown: return "unknown";
  }
  return "?";
}

// Code 3 with the message "No fill." gives "code 3: No fill.".
std::string AdFailure::Text() const { return "code " + std::to_string(code) + ": " + message; }

}  // namespace sp
