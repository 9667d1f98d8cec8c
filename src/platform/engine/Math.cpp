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
  return Multiply(ry, Multiply(rx, rz));
}

}  // namespace sp
