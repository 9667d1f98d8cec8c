/*
 * Builds and composes 3D placements from position, Euler angles and scale. Local makes one
 * placement, Then chains it into an outer one, and Apply and Unapply carry points out of and back
 * into it. Matrices act on column vectors, so the right-hand factor of a product takes effect
 * first.
 */
#include "platform/engine/Math.h"

#include <numbers>

namespace sp {
namespace {
Rotation3 Multiply(const Rotation3& a, const Rotation3& b) {
  Rotation3 r;
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) {
      float s = 0;
      for (int k = 0; k < 3; ++k) s += a.m[i][k] * b.m[k][j];
      r.m[i][j] = s;
    }
  return r;
}
}  // namespace

Rotation3 Rotation3::FromEuler(Vector3 d) {
  const float k = std::numbers::pi_v<float> / 180.0f;
  const float cx = std::cos(d.x * k), sx = std::sin(d.x * k);
  const float cy = std::cos(d.y * k), sy = std::sin(d.y * k);
  const float cz = std::cos(d.z * k), sz = std::sin(d.z * k);
  Rotation3 rx, ry, rz;
  rx.m[1][1] = cx; rx.m[1][2] = -sx; rx.m[2][1] = sx; rx.m[2][2] = cx;
  ry.m[0][0] = cy; ry.m[0][2] = sy; ry.m[2][0] = -sy; ry.m[2][2] = cy;
  rz.m[0][0] = cz; rz.m[0][1] = -sz; rz.m[1][0] = sz; rz.m[1][1] = cz;
  // Read from the right: z, then x, then y. Swapping factors changes the result whenever more than
  // one angle is set.
  return Multiply(ry, Multiply(rx, rz));
}

Affine3 Affine3::Local(Vector3 position, Vector3 euler, Vector3 scale) {
  Affine3 a;
  // Most objects are not turned: the same identity that FromEuler gives them, without its trigonometry.
  const Rotation3 r = euler == Vector3{} ? Rotation3{} : Rotation3::FromEuler(euler);
  const float s[3] = {scale.x, scale.y, scale.z};
  // Scaling column j by s[j] applies the scale before the rotation; scaling rows would stretch
  // along the outer axes.
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) a.m[i][j] = r.m[i][j] * s[j];
  a.t = position;
  return a;
}

Vector3 Affine3::Apply(Vector3 v) const {
  return Vector3{m[0][0] * v.x + m[0][1] * v.y + m[0][2] * v.z, m[1][0] * v.x + m[1][1] * v.y + m[1][2] * v.z,
                 m[2][0] * v.x + m[2][1] * v.y + m[2][2] * v.z} + t;
}

Affine3 Affine3::Then(const Affine3& outer) const {
  Affine3 r;
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) r.m[i][j] = outer.m[i][0] * m[0][j] + outer.m[i][1] * m[1][j] + outer.m[i][2] * m[2][j];
  // The inner offset passes through the whole outer placement: t = (1,0,0) inside scale 2 at
  // (10,0,0) becomes (12,0,0).
  r.t = outer.Apply(t);
  return r;
}

Vector3 Affine3::Unapply(Vector3 v) const {
  const Vector3 b = v - t;
  auto det3 = [](const float a[3][3]) {
    return a[0][0] * (a[1][1] * a[2][2] - a[1][2] * a[2][1]) - a[0][1] * (a[1][0] * a[2][2] - a[1][2] * a[2][0]) +
           a[0][2] * (a[1][0] * a[2][1] - a[1][1] * a[2][0]);
  };
  // With scale 2 and t = (10,0,0), v = (12,0,0) gives b = (2,0,0), det = 8 and x = 8 / 8 = 1.
  const float det = det3(m);
  if (det == 0) return {};
  // Cramer's rule: column c replaced by b.
  auto solve = [&](int c) {
    float a[3][3];
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j) a[i][j] = m[i][j];
    a[0][c] = b.x;
    a[1][c] = b.y;
    a[2][c] = b.z;
    return det3(a) / det;
  };
  return {solve(0), solve(1), solve(2)};
}

}  // namespace sp
