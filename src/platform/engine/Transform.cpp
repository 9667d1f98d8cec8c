#include "platform/engine/Transform.h"

#include <cstdio>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"

namespace sp {
Transform* Transform::parent() const {
  GameObject* p = owner_.parent();
  return p ? &p->transform() : nullptr;
}

bool Transform::Change(Vector3& local, Vector3 value) {
  if (local == value) return false;
  local = value;
  MarkWorldStale();
  return true;
}

void Transform::SetLocalPosition(Vector3 p) { Change(localPosition_, p); }
void Transform::SetLocalEulerAngles(Vector3 e) { Change(localEuler_, e); }
void Transform::SetLocalScaleUntraced(Vector3 s) { Change(localScale_, s); }

void Transform::SetLocalScale(Vector3 s) {
  if (Change(localScale_, s)) TraceLocalScale();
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
  SetLocalPosition(p ? p->World().Unapply(world) : world);
}

void Transform::MarkWorldStale() {
  if (worldStale_) return;
  worldStale_ = true;
  if (owner_.children_.empty()) return;
  // Without recursion: a hierarchy built by code may be deeper than the stack.
  std::vector<const GameObject*> below{&owner_};
  while (!below.empty()) {
    const GameObject* go = below.back();
    below.pop_back();
    for (const auto& child : go->children_) {
      Transform& t = child->transform_;
      if (t.worldStale_) continue;
      t.worldStale_ = true;
      if (!child->children_.empty()) below.push_back(child.get());
    }
  }
}

const Affine3& Transform::World() const {
  if (!worldStale_) return world_;
  const Transform* p = parent();
  if (!p || !p->worldStale_) {
    RefreshWorld();
    return world_;
  }
  std::vector<const Transform*> stale;
  for (const Transform* t = this; t && t->worldStale_; t = t->parent()) stale.push_back(t);
  for (auto it = stale.rbegin(); it != stale.rend(); ++it) (*it)->RefreshWorld();
  return world_;
}

// The parent, if any, is fresh.
void Transform::RefreshWorld() const {
  const Affine3 local = Affine3::Local(localPosition_, localEuler_, localScale_);
  if (const Transform* p = parent()) {
    world_ = local.Then(p->world_);
    const Vector3 ps = p->worldScale_;
    worldScale_ = {localScale_.x * ps.x, localScale_.y * ps.y, localScale_.z * ps.z};
  } else {
    world_ = local;
    worldScale_ = localScale_;
  }
  worldStale_ = false;
}

}  // namespace sp
