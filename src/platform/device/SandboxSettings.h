#pragma once
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace sp {

// What the player does with a full-screen ad: watches it to its end, skips it, or closes it.
enum class AdAnswer { Watch, Skip, Close };
// Which button of a native two-button dialog the player taps.
enum class DialogAnswer { Yes, No };

const char* AnswerName(AdAnswer answer);
const char* AnswerName(DialogAnswer answer);

// How one sandbox ad network behaves for a run. Times are game seconds, so a headless run lands
// every event on the same frame each time.
struct AdNetworkBehaviour {
  bool initSucceeds = true;
  double initSeconds = 0.5;
  bool interstitialFills = true;
  bool rewardedFills = true;
  bool bannerFills = true;
  double loadSeconds = 1.0;
  bool opens = true;          // a shown full-screen ad opens, or fails to open
  double showSeconds = 5.0;   // how long an opened ad plays before the player's answer ends it
  bool clicks = false;        // the player taps the ad while it plays
  double rewardAmount = 10;   // what a watched rewarded ad grants (the mobile ads network)
  std::string rewardType = "Reward";
};

// The sandbox ad networks, the "ads" member of a device profile:
// {"mobileAds": {...}, "gameAds": {...}, "answer": "watch"|"skip"|"close"|"none"}.
struct AdSandboxSettings {
  AdNetworkBehaviour mobileAds;
  AdNetworkBehaviour gameAds;
  // The answer to an ad that the script has not answered ahead; none: the ad waits for one.
  std::optional<AdAnswer> answer = AdAnswer::Watch;

  // Throws std::runtime_error("<file>: <json-path>: <message>"), `path` naming `j` itself.
  static AdSandboxSettings FromJson(const nlohmann::json& j, const std::string& file, const std::string& path);
};

// "yes", "no" or "none" (nullopt); anything else throws like AdSandboxSettings::FromJson.
std::optional<DialogAnswer> DialogAnswerFromJson(const nlohmann::json& j, const std::string& file,
                                                 const std::string& path);

}  // namespace sp
