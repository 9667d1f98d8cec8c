#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/FieldCodecs.h"
#include "platform/engine/Published.h"

namespace sp {

// The level camera: follows the character sideways, a fixed offset ahead of it, while following is on.
class PlayerCameraFollow : public Component {
 public:
  static inline Published<PlayerCameraFollow> instance{"PlayerCameraFollow.instance"};

  static constexpr float kOffsetX = 2.97f;

  Ref<Transform> player;  // the target: the level's "Girl"
  bool isCamFollow = false;

  void Awake() override;
  void Start() override;
  void LateUpdate() override;

  // Following on, and onto the target at once.
  void ResetCam();

  static void Reflect(TypeBuilder<PlayerCameraFollow>& t);

 private:
  void Snap();
};

}  // namespace sp
