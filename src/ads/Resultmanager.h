#pragma once
#include <functional>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/FieldCodecs.h"
#include "platform/engine/Published.h"

namespace sp {

// Grants what a rewarded video earned: the pending reward of the ad-mediation controller, read
// when the reward arrives.
class Resultmanager : public Component {
 public:
  static inline Published<Resultmanager> mee{"Resultmanager.mee"};
  static constexpr int kVideoRewardCoins = 200;

  // Shows one short message; left empty, the message goes to the toast service (MyToast.mee).
  std::function<void(const std::string&)> showToast;

  void Start() override;

  // The reward callback: coins (200, with the toast "Coins_reward") or health (the toast alone).
  void VideoReward();
  void coinsVideoReward();
  void healthVideoReward();

  // VideoReward of this handler as the adapter is handed it: it pays once however often it is
  // called, and not at all once this handler is gone.
  std::function<void()> RewardCallback();

  static void Reflect(TypeBuilder<Resultmanager>& t);

 private:
  void Toast(const std::string& text);
  void GrantCoins();
};

}  // namespace sp
