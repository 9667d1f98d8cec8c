#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/FieldCodecs.h"

namespace sp {

// The ad test scene's buttons: each kind of ad on demand, through the controller's own decisions.
class AdTest : public Component {
 public:
  void Menu();
  void LC();
  void LF();
  void rewardCoins();
  void rewardHealth();

  static void Reflect(TypeBuilder<AdTest>& t);
};

}  // namespace sp
