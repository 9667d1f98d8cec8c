#include "level/PlayerCameraFollow.h"

#include "platform/engine/GameObject.h"

namespace sp {

void PlayerCameraFollow::Awake() { instance.Publish(this); }

// Still until told otherwise: the level controller's ResetCam or the timeline's follow-on marker.
void PlayerCameraFollow::Start() { isCamFollow = false; }

// After every update of the frame, so the camera sees where the timeline put the character.
void PlayerCameraFollow::LateUpdate() {
  if (isCamFollow) Snap();
}

void PlayerCameraFollow::ResetCam() {
  isCamFollow = true;
  Snap();
}

// Only x follows; the camera keeps its own height and depth. Without a target it stays put.
void PlayerCameraFollow::Snap() {
  const Transform* target = player.get();
  if (!target) return;
  Vector3 p = transform().position();
  p.x = target->position().x + kOffsetX;
  transform().SetPosition(p);
}

void PlayerCameraFollow::Reflect(TypeBuilder<PlayerCameraFollow>& t) {
  t.Field("player", &PlayerCameraFollow::player).Field("isCamFollow", &PlayerCameraFollow::isCamFollow);
  t.Method("ResetCam", &PlayerCameraFollow::ResetCam);
  t.Published(instance);
}

}  // namespace sp
