#pragma once
#include "platform/engine/Math.h"

namespace sp {

class GameObject;

// Position, rotation (Euler degrees) and scale of an object relative to its parent. The world
// placement is worked out once and kept until this transform or one above it changes.
class Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(owner) {}

  GameObject& gameObject() const { return owner_; }
  Transform* parent() const;

  Vector3 localPosition() const { return localPosition_; }
  Vector3 localEulerAngles() const { return localEuler_; }
  Vector3 localScale() const { return localScale_; }
  void SetLocalPosition(Vector3 p);
  void SetLocalEulerAngles(Vector3 e);
  // Traced ("ui scale <path> x y z") when the value changes.
  void SetLocalScale(Vector3 s);
  // For animations, which set a value every frame and trace only where a step ends.
  void SetLocalScaleUntraced(Vector3 s);
  void TraceLocalScale() const;

  // World-space values through the parents.
  Vector3 position() const;
  Vector3 lossyScale() const;
  void SetPosition(Vector3 world);

 private:
  friend class GameObject;
  // Sets one of the local values; false when it already was that.
  bool Change(Vector3& local, Vector3 value);
  // Marks this transform and everything below it for working out again (recursive, as deep as
  // the tree, like every walk of it).
  void MarkWorldStale();
  // The world placement, worked out again from the nearest fresh parent down when stale.
  const Affine3& World() const;
  void RefreshWorld() const;

  GameObject& owner_;
  Vector3 localPosition_;
  Vector3 localEuler_;
  Vector3 localScale_ = Vector3::One();
  // Kept from the last look. A fresh transform's parents are all fresh, so a stale one has only
  // stale ones below it. The rotation and scale part of the local placement is kept apart, as
  // most changes only move an object.
  mutable Affine3 local_;
  mutable bool linearStale_ = true;
  mutable Affine3 world_;
  mutable Vector3 worldScale_ = Vector3::One();
  mutable bool worldStale_ = true;
};

}  // namespace sp
