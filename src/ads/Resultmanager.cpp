/*
 * Turns the reward of a video into coins or a toast. The callback from RewardCallback leads to
 * VideoReward, which picks the case by the ad controller's current reward type, and the coin case
 * goes on to GrantCoins, which raises the game manager's total.
 */
#include "ads/Resultmanager.h"

#include <algorithm>
#include <climits>
#include <memory>

#include "ads/OrvAds.h"
#include "level/GameManager.h"
#include "platform/engine/Engine.h"
#include "ui/MyToast.h"

namespace sp {

void Resultmanager::Start() { mee.Publish(this); }

void Resultmanager::VideoReward() {
  With(*this, OrvAds::mee, [this](OrvAds& ads) {
    switch (ads.CurrentRewardType) {
      case OrvAds::Coins_reward:
        Toast("Coins_reward");
        GrantCoins();
        break;
      case OrvAds::Health_reward:
        Toast("Health_reward");
        break;
    }
  });
}

// The total changes before the save and the UI update, so neither runs ahead of it.
void Resultmanager::GrantCoins() {
  With(*this, GameManager::instance, [](GameManager& game) {
    // Saturate rather than wrap: a huge stored total must not turn negative.
    const long long total = static_cast<long long>(game.currentCoin) + kVideoRewardCoins;
    // With 2147483600 coins the sum is 2147483800, and INT_MAX, 2147483647, is kept instead.
    game.currentCoin = static_cast<int>(std::min<long long>(total, INT_MAX));
    game.SaveCoin();
    game.UpdateCoinUI();
  });
}

void Resultmanager::coinsVideoReward() { Toast("Coins_reward"); }
void Resultmanager::healthVideoReward() { Toast("Health_reward"); }

std::function<void()> Resultmanager::RewardCallback() {
  // Copies of a std::function copy its captures, so the flag is shared: a plain bool would let
  // each copy pay once.
  auto paid = std::make_shared<bool>(false);
  Engine& eng = engine();  // outlives the adapter that holds the callback
  return [handler = RefTo(this), paid, &eng] {
    if (*paid) {
      eng.log().Error("Resultmanager: a video's reward came again; it was granted once already");
      return;
    }
    *paid = true;
    // The flag is already set here, so a reward whose handler is gone counts as used, and a second
    // call is logged as a repeat.
    if (Resultmanager* h = handler.get())
      h->VideoReward();
    else
      eng.log().Error("Resultmanager: the handler of this video is gone; its reward is lost");
  };
}

void Resultmanager::Toast(const std::string& text) {
  if (showToast)
    showToast(text);
  else
    With(*this, MyToast::mee, [&](MyToast& toast) { toast.MyShowToastMethod(text); });
}

void Resultmanager::Reflect(TypeBuilder<Resultmanager>& t) {
  t.Method("VideoReward", &Resultmanager::VideoReward)
      .Method("coinsVideoReward", &Resultmanager::coinsVideoReward)
      .Method("healthVideoReward", &Resultmanager::healthVideoReward);
  t.Published(mee);
}

}  // namespace sp
