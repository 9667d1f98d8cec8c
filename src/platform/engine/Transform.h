#pragma once
#include "platform/engine/Math.h"

namespace sp {

class GameObject;

// Position, rotation (Euler degrees) and scale of an object relative to its parent.
class Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(owner) {}

  GameObject& gameObject() const { return owner_; }
  Transform* parent() const;

  Vector3 localPosition() const { return localPosition_; }
  Vector3 localEulerAngles() const { return localEuler_; }
  Vector3 localScale() const { return localScale_; }
  void SetLocalPosition(Vector3 p) { localPosition_ = p; }
  void SetLocalEulerAngles(Vector3 e) { localEuler_ = e; }
  // Traced ("ui scale <path> x y z") when the value changes.
  void SetLocalScale(Vector3 s);
  // For animations, which set a value every frame and trace only where a step ends.
  void SetLocalScaleUntraced(Vector3 s) { localScale_ = s; }
  void TraceLocalScale() const;

  // World-space values through the parents.
  Vector3 position() const;
  Vector3 lossyScale() const;
  void SetPosition(Vector3 world);

 private:
  GameObject& owner_;
  Vector3 localPosition_;
  Vector3 localEuler_;
  Vector3 localScale_ = Vector3::One();
};

}  // namespace sp
