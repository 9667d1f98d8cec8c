#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Assets.h"

namespace sp {

// The ad settings: process-wide values that pace and switch the interstitials, the rate prompt,
// the banners, the rewarded videos and the menu ad. The start-up fills them from the remote
// configuration (or the settings documents) once at launch; everything else only reads them.
// Texts are absent (nullopt) until a configuration carries them; absent is not the empty text.
// Each member is named as in the game's code, and the comment gives the configuration key.
struct AdSettings {
  using Text = std::optional<std::string>;

  Text NeedMenuAd;           // "needMenuAd": switch, the menu ad at launch
  Text NeedBannerAd;         // "needBannerAd": switch, banners at all
  Text NeedRate;             // "NeedRate": switch, the rate prompt
  Text isinSale;             // "isinSale": switch, interstitials; off also records "Mfrstinstall"
  Text showads;              // "showads": switch, interstitials
  Text forceOpen;            // "forceOpen": switch, the menu ad's close button opens its link too
  Text ProirtyOrder;         // "ProirtyOrder": network order of interstitials ("A_U")
  Text Reward_ProirtyOrder;  // "RewardProirtyOrder": network order of rewarded videos
  Text admobBanner = "yes_tm";  // "admobBanner": mobile ads banner, "yes_" + position code
  Text unityBanner;          // "unityBanner": game-ads banner, same format
  int32_t RateAtNum = 0;     // "Ratenum": opportunity count at which the rate prompt is due
  float MAddDelay = 0;       // "AddtoAddDelay": cooldown after each interstitial attempt, seconds
  float AddDelay = 0;        // "AddDelay_lc": delay of the level-complete opportunity, seconds
  float AddDelay_lf = 0;     // "AddDelay_lf": delay of the level-failed opportunity, seconds
  Text MenuAdUrl;            // "showexternalad": the link that the menu ad opens
  Text MenuAdImage;          // "externalimage": address of the menu-ad picture
  SpritePtr MenuAd_Image;    // the downloaded menu-ad picture (no key: the picture download)
  Text addtitle;             // "addtitle": title of the menu ad

  // Carried by the configuration or the documents but read by nothing.
  float AddDelay_ls = 0;     // "AddDelay_ls"
  Text MenuAd2Url;           // "showexternalad2"
  Text Needplaybtn;          // "playbtn"
  Text infomsg;              // "infomsg"
  Text policylink;           // "policylink"
  Text ironBanner;           // "ironBanner"

  // The one set of the process. It holds the defaults above from process start and lives across
  // every scene. Main thread only. (Tests restore the defaults with `current = AdSettings{}`.)
  static AdSettings current;
};

// A switch is on only when its text is exactly "yes": no other case, no blanks; absent is off.
bool IsSwitchOn(const std::optional<std::string>& value);

// Splits a "_"-joined text on every "_", keeping every part: "A__U" gives "A", "", "U"; a leading
// or trailing "_" gives an empty first or last part; the empty text gives one empty part.
std::vector<std::string> SplitOnUnderscore(std::string_view text);

// A network order as the rotations use it: the split text, or no entries when it is absent.
std::vector<std::string> SplitNetworkOrder(const std::optional<std::string>& order);

}  // namespace sp
