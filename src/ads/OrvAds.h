#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ads/AdNetworks.h"
#include "ads/AdSettings.h"
#include "platform/engine/Component.h"
#include "platform/engine/FieldCodecs.h"
#include "platform/engine/Published.h"

namespace sp {

// The ad-mediation controller, on an object of the loading scene that lives for the whole run.
// Pages announce interstitial opportunities and ask for rewarded videos and banners here; it paces
// them with the ad settings (AdSettings::current), rotates over the networks and asks the ad
// adapter. It also shows the rate prompt at its count.
class OrvAds : public Component {
 public:
  enum RewardType_enum { Coins_reward = 0, Health_reward = 1 };

  static inline Published<OrvAds> mee{"OrvAds.mee"};
  // Index of the reward rotation: process-wide, so it runs on across scenes and controllers.
  static inline int32_t Reward_InPrority = 0;

  Ref<GameObject> logo;       // scene value: the start-up logo, hidden by the start-up
  float Addtoadddelay = 0;    // remaining cooldown in seconds; the start-up sets it too
  std::vector<std::string> AdType;         // ProirtyOrder split, from the deferred start-up on
  std::vector<std::string> Reward_AdType;  // Reward_ProirtyOrder split, likewise
  RewardType_enum CurrentRewardType = Coins_reward;

  // The adapter's side; the game's adapter unless a test hands in its own.
  std::shared_ptr<AdNetworks> networks;

  void Awake() override;
  void Update() override;

  // An opportunity of page `Ad_page` ("LC", "LF"), decided after `Ad_delay` seconds; a delay
  // below 0.1 s, or not a number, drops it.
  void Show_Ad(float Ad_delay, const std::string& Ad_page);
  // Decides one opportunity; run only by the deferred call that Show_Ad schedules.
  void CallMyAds();
  // Schedules the deferred start-up six seconds on; the start-up calls it once the settings are in.
  void StartIntilizeAds();
  // Takes the start-up logo off the screen; a logo the scene did not set is skipped.
  void HideLogo();
  // Asks the network whose turn it is for a rewarded video granting `R_type`.
  void ShowReward_order(RewardType_enum R_type);
  // Requests the banners that the settings switch on.
  void showBannerAd();

  static void Reflect(TypeBuilder<OrvAds>& t);

 private:
  void CallAfterLoad();
  void ProrityAds();
  void ShowRatePrompt();
  // Asks one network and reports an error that the Java interop passes back, without stopping.
  template <class F>
  void AskNetwork(F&& ask);

  bool CanShowAd = true;
  std::string Ad_Mpage = "LS";
  int32_t TempCount = 0;
  int32_t InPrority = 0;
};

// The entry of `order` whose turn `index` names, or null for an empty order. An index outside
// the order (one that a shorter order left behind) starts again from the first entry.
const std::string* TurnOf(const std::vector<std::string>& order, int32_t& index);
// Moves `index` on to the next turn, back to the first entry after the last.
void NextTurn(const std::vector<std::string>& order, int32_t& index);

}  // namespace sp
