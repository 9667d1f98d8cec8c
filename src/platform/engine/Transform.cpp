/*
 * Keeps a transform's world placement cached and rebuilds it on demand. Setters store a local
 * value and mark this transform and its descendants stale; the first world read afterwards
 * refreshes the stale parents, then this one.
 */
#include "platform/engine/Transform.h"

#include <cstdio>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"

namespace sp {
Transform* Transform::parent() const {
  GameObject* p = owner_.parent();
  return p ? &p->transform() : nullptr;
}

bool Transform::Change(Vector3& local, Vector3 value) {
  // Setting an equal value leaves the caches valid, and the false result also keeps SetLocalScale
  // from tracing.
  if (local == value) return false;
  local = value;
  MarkWorldStale();
  return true;
}

void Transform::SetLocalPosition(Vector3 p) { Change(localPosition_, p); }
// The |= keeps a mark that is still pending: setting the same angles twice must not clear it
// before a refresh has used it.
void Transform::SetLocalEulerAngles(Vector3 e) { linearStale_ |= Change(localEuler_, e); }
void Transform::SetLocalScaleUntraced(Vector3 s) { linearStale_ |= Change(localScale_, s); }

void Transform::SetLocalScale(Vector3 s) {
  if (!Change(localScale_, s)) return;
  linearStale_ = true;
  TraceLocalScale();
}

void Transform::TraceLocalScale() const {
  if (!owner_.live_) return;
  char buf[96];
  std::snprintf(buf, sizeof buf, " %g %g %g", localScale_.x, localScale_.y, localScale_.z);
  owner_.engine().TraceUi("scale " + owner_.Path() + buf);
}

Vector3 Transform::position() const { return World().t; }

Vector3 Transform::lossyScale() const {
  World();
  return worldScale_;
}

void Transform::SetPosition(Vector3 world) {
  const Transform* p = parent();
  // The stored position is relative to the parent, so the parent's placement is undone first.
  SetLocalPosition(p ? p->World().Unapply(world) : world);
}

void Transform::MarkWorldStale() {
  if (worldStale_) return;
  worldStale_ = true;
  for (const auto& child : owner_.children_) child->transform_.MarkWorldStale();
}

const Affine3& Transform::World() const {
  if (worldStale_) {
    const Transform* p = parent();
    // RefreshWorld reads the parent's cached fields directly, so they must be current before it
    // runs.
    if (p) p->World();
    RefreshWorld();
  }
  return world_;
}

// The parent, if any, is fresh.
void Transform::RefreshWorld() const {
  if (linearStale_) {
    local_ = Affine3::Local({}, localEuler_, localScale_);
    linearStale_ = false;
  }
  // Set on each refresh, because a move alone leaves linearStale_ false.
  local_.t = localPosition_;
  if (const Transform* p = parent()) {
    world_ = local_.Then(p->world_);
    const Vector3 ps = p->worldScale_;
    // Multiplied axis by axis without regard to rotation: a local 2 under a parent's 3 gives 6.
    worldScale_ = {localScale_.x * ps.x, localScale_.y * ps.y, localScale_.z * ps.z};
  } else {
    world_ = local_;
    worldScale_ = localScale_;
  }
  worldStale_ = false;
}

}  // namespace sp
