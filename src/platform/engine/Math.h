#pragma once
#include <cmath>

namespace sp {

struct Vector2 {
  float x = 0, y = 0;
  friend bool operator==(const Vector2&, const Vector2&) = default;
};

struct Vector3 {
  float x = 0, y = 0, z = 0;
  friend bool operator==(const Vector3&, const Vector3&) = default;
  friend Vector3 operator+(Vector3 a, Vector3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
  friend Vector3 operator-(Vector3 a, Vector3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
  friend Vector3 operator*(Vector3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
  static Vector3 One() { return {1, 1, 1}; }
};

// Colour with alpha, each channel 0..1.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  friend bool operator==(const Color&, const Color&) = default;
};

// Rotation as Euler angles in degrees, applied z, then x, then y (the usual order of 3D editors).
struct Rotation3 {
  float m[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
  static Rotation3 FromEuler(Vector3 degrees);
};

// x -> m x + t: a placement, for composing parents' placements.
struct Affine3 {
  float m[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
  Vector3 t;

  // Scaled, then rotated, then moved.
  static Affine3 Local(Vector3 position, Vector3 euler, Vector3 scale);
  Vector3 Apply(Vector3 v) const;
  // outer ∘ this
  Affine3 Then(const Affine3& outer) const;
  // Solves m x = v - t; a singular placement (a zero scale) gives the origin.
  Vector3 Unapply(Vector3 v) const;
};

}  // namespace sp
