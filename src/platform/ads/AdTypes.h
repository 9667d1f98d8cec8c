#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace sp {

// Where a banner sits on the screen; both ad SDKs know these six places.
enum class BannerPosition { TopLeft, TopCenter, TopRight, BottomLeft, BottomCenter, BottomRight };
// "top-left", "top-centre", ... as the trace writes them.
const char* PositionName(BannerPosition position);

// Why an ad SDK could not do what it was asked (load, open).
struct AdFailure {
  int code = 0;
  std::string message;
  // "code <n>: <message>", the text form written into log lines.
  std::string Text() const;
};

// What a watched rewarded ad grants.
struct AdReward {
  double amount = 0;
  std::string type;
};

// A paid event: the value in millionths of the currency unit.
struct AdPayment {
  int64_t valueMicros = 0;
  std::string currencyCode;
};

// A banner's size in the mobile ads SDK's units.
struct AdSize {
  int width = 0;
  int height = 0;
};

// An ad request; the game sends empty ones.
struct AdLoadRequest {};

// A banner as a sandbox network holds it: what the player would see, and where.
struct BannerRecord {
  std::string network;    // "mobile-ads" or "game-ads"
  std::string placement;  // the ad unit or placement identifier
  BannerPosition position = BannerPosition::TopCenter;
  bool loaded = false;
  bool visible = false;  // asked to show and not hidden since; on screen once it has loaded too
  bool operator==(const BannerRecord&) const = default;
};

// The mobile ads SDK's report of a finished initialisation.
struct MobileAdsStatus {
  std::string text;
};

}  // namespace sp
