#include "platform/engine/Transform.h"

#include <cstdio>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"

namespace sp {
namespace {
// x -> m x + t, for composing parents' placements.
struct Affine {
  float m[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
  Vector3 t;

  static Affine Local(Vector3 position, Vector3 euler, Vector3 scale) {
    Affine a;
    const Rotation3 r = Rotation3::FromEuler(euler);
    const float s[3] = {scale.x, scale.y, scale.z};
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j) a.m[i][j] = r.m[i][j] * s[j];
    a.t = position;
    return a;
  }
  Vector3 Apply(Vector3 v) const {
    return Vector3{m[0][0] * v.x + m[0][1] * v.y + m[0][2] * v.z, m[1][0] * v.x + m[1][1] * v.y + m[1][2] * v.z,
                   m[2][0] * v.x + m[2][1] * v.y + m[2][2] * v.z} + t;
  }
  Affine Then(const Affine& outer) const {  // outer ∘ this
    Affine r;
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j) r.m[i][j] = outer.m[i][0] * m[0][j] + outer.m[i][1] * m[1][j] + outer.m[i][2] * m[2][j];
    r.t = outer.Apply(t);
    return r;
  }
  // Solves m x = v - t; a singular placement (a zero scale) gives the origin.
  Vector3 Unapply(Vector3 v) const {
    const Vector3 b = v - t;
    const float det = m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) - m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) +
                      m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
    if (det == 0) return {};
    auto col = [&](int c, Vector3 x) {
      float a[3][3];
      for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) a[i][j] = m[i][j];
      a[0][c] = x.x; a[1][c] = x.y; a[2][c] = x.z;
      return a[0][0] * (a[1][1] * a[2][2] - a[1][2] * a[2][1]) - a[0][1] * (a[1][0] * a[2][2] - a[1][2] * a[2][0]) +
             a[0][2] * (a[1][0] * a[2][1] - a[1][1] * a[2][0]);
    };
    return {col(0, b) / det, col(1, b) / det, col(2, b) / det};
  }
};

Affine WorldOf(const Transform* t) {
  Affine world;
  for (; t; t = t->parent()) world = world.Then(Affine::Local(t->localPosition(), t->localEulerAngles(), t->localScale()));
  return world;
}
}  // namespace

Transform* Transform::parent() const {
  GameObject* p = owner_.parent();
  return p ? &p->transform() : nullptr;
}

void Transform::SetLocalScale(Vector3 s) {
  if (s == localScale_) return;
  localScale_ = s;
  TraceLocalScale();
}

void Transform::TraceLocalScale() const {
  if (!owner_.live_) return;
  char buf[96];
  std::snprintf(buf, sizeof buf, " %g %g %g", localScale_.x, localScale_.y, localScale_.z);
  owner_.engine().TraceUi("scale " + owner_.Path() + buf);
}

Vector3 Transform::position() const { return WorldOf(parent()).Apply(localPosition_); }

Vector3 Transform::lossyScale() const {
  Vector3 s = localScale_;
  for (const Transform* t = parent(); t; t = t->parent())
    s = {s.x * t->localScale_.x, s.y * t->localScale_.y, s.z * t->localScale_.z};
  return s;
}

void Transform::SetPosition(Vector3 world) {
  const Transform* p = parent();
  localPosition_ = p ? WorldOf(p).Unapply(world) : world;
}

}  // namespace sp
