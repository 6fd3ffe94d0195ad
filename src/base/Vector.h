#pragma once

#include <string>
#include <string_view>

#include "base/Math.h"

// The world is left-handed: x right, y up, z forward. Screen space is y up. Angles are in degrees.

struct Vector2 {
  float x = 0, y = 0;

  static constexpr Vector2 Zero() { return {}; }
  static constexpr Vector2 One() { return {1, 1}; }

  constexpr float SqrMagnitude() const { return x * x + y * y; }
  float Magnitude() const { return std::sqrt(SqrMagnitude()); }
  /// Zero for a vector too short to have a direction.
  Vector2 Normalized() const { return Magnitude() > 1e-5f ? *this / Magnitude() : Vector2{}; }
  constexpr float& operator[](int axis) { return axis == 0 ? x : y; }
  constexpr float operator[](int axis) const { return axis == 0 ? x : y; }

  constexpr Vector2 operator-() const { return {-x, -y}; }
  constexpr Vector2 operator+(Vector2 v) const { return {x + v.x, y + v.y}; }
  constexpr Vector2 operator-(Vector2 v) const { return {x - v.x, y - v.y}; }
  constexpr Vector2 operator*(Vector2 v) const { return {x * v.x, y * v.y}; }
  constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
  constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
  constexpr Vector2& operator+=(Vector2 v) { return *this = *this + v; }
  constexpr Vector2& operator-=(Vector2 v) { return *this = *this - v; }
  constexpr Vector2& operator*=(float s) { return *this = *this * s; }
  friend constexpr Vector2 operator*(float s, Vector2 v) { return v * s; }
  bool operator==(const Vector2&) const = default;

  static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
  static float Distance(Vector2 a, Vector2 b) { return (a - b).Magnitude(); }
};

struct Vector3 {
  float x = 0, y = 0, z = 0;

  static constexpr Vector3 Zero() { return {}; }
  static constexpr Vector3 One() { return {1, 1, 1}; }
  static constexpr Vector3 Right() { return {1, 0, 0}; }
  static constexpr Vector3 Up() { return {0, 1, 0}; }
  static constexpr Vector3 Forward() { return {0, 0, 1}; }
  static constexpr Vector3 From(Vector2 xy, float z = 0) { return {xy.x, xy.y, z}; }

  constexpr Vector2 XY() const { return {x, y}; }
  constexpr Vector3 WithY(float height) const { return {x, height, z}; }
  constexpr float SqrMagnitude() const { return x * x + y * y + z * z; }
  float Magnitude() const { return std::sqrt(SqrMagnitude()); }
  /// Zero for a vector too short to have a direction.
  Vector3 Normalized() const { return Magnitude() > 1e-5f ? *this / Magnitude() : Vector3{}; }
  /// Too short to tell from zero.
  constexpr bool IsNearZero() const { return SqrMagnitude() < 1e-10f; }
  constexpr float& operator[](int axis) { return axis == 0 ? x : axis == 1 ? y : z; }
  constexpr float operator[](int axis) const { return axis == 0 ? x : axis == 1 ? y : z; }

  constexpr Vector3 operator-() const { return {-x, -y, -z}; }
  constexpr Vector3 operator+(Vector3 v) const { return {x + v.x, y + v.y, z + v.z}; }
  constexpr Vector3 operator-(Vector3 v) const { return {x - v.x, y - v.y, z - v.z}; }
  constexpr Vector3 operator*(Vector3 v) const { return {x * v.x, y * v.y, z * v.z}; }
  constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
  constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
  constexpr Vector3& operator+=(Vector3 v) { return *this = *this + v; }
  constexpr Vector3& operator-=(Vector3 v) { return *this = *this - v; }
  constexpr Vector3& operator*=(float s) { return *this = *this * s; }
  friend constexpr Vector3 operator*(float s, Vector3 v) { return v * s; }
  bool operator==(const Vector3&) const = default;

  static constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
  static constexpr Vector3 Cross(Vector3 a, Vector3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
  }
  static float Distance(Vector3 a, Vector3 b) { return (a - b).Magnitude(); }
  /// From 0 to 180; 0 when either vector is zero.
  static float Angle(Vector3 from, Vector3 to);
  static float SignedAngle(Vector3 from, Vector3 to, Vector3 axis);
  static Vector3 MoveTowards(Vector3 from, Vector3 to, float step);
  static Vector3 ClampMagnitude(Vector3 vector, float limit);
};

struct Vector4 {
  float x = 0, y = 0, z = 0, w = 0;

  constexpr Vector4 operator+(Vector4 v) const { return {x + v.x, y + v.y, z + v.z, w + v.w}; }
  constexpr Vector4 operator-(Vector4 v) const { return {x - v.x, y - v.y, z - v.z, w - v.w}; }
  constexpr Vector4 operator*(float s) const { return {x * s, y * s, z * s, w * s}; }
  bool operator==(const Vector4&) const = default;
};

/// A rotation. `a * b` turns by `b` first.
struct Quaternion {
  float x = 0, y = 0, z = 0, w = 1;

  static constexpr Quaternion Identity() { return {}; }
  /// Turns about z, then x, then y.
  static Quaternion Euler(Vector3 degrees);
  static Quaternion Euler(float x, float y, float z) { return Euler({x, y, z}); }
  static Quaternion AngleAxis(float degrees, Vector3 axis);
  /// Points +z along `forward`; the identity when that is zero.
  static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::Up());
  static Quaternion FromToRotation(Vector3 from, Vector3 to);
  /// Both take the short way round and clamp `t`.
  static Quaternion Slerp(Quaternion from, Quaternion to, float t);
  static Quaternion Lerp(Quaternion from, Quaternion to, float t);
  static Quaternion RotateTowards(Quaternion from, Quaternion to, float degrees);
  static float Angle(Quaternion a, Quaternion b);

  /// Each in [0, 360).
  Vector3 EulerAngles() const;
  constexpr Quaternion Inverse() const { return {-x, -y, -z, w}; }
  Quaternion Normalized() const;

  constexpr Quaternion operator*(Quaternion q) const {
    return {w * q.x + x * q.w + y * q.z - z * q.y, w * q.y + y * q.w + z * q.x - x * q.z,
            w * q.z + z * q.w + x * q.y - y * q.x, w * q.w - x * q.x - y * q.y - z * q.z};
  }
  constexpr Vector3 operator*(Vector3 v) const {
    const Vector3 axis{x, y, z};
    const Vector3 twice = Vector3::Cross(axis, v) * 2;
    return v + twice * w + Vector3::Cross(axis, twice);
  }
  bool operator==(const Quaternion&) const = default;
};

/// Column-major, as GL takes it: `m[column * 4 + row]`.
struct Matrix4 {
  float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

  static Matrix4 Compose(Vector3 position, Quaternion rotation, Vector3 scale);

  Matrix4 operator*(const Matrix4& right) const;
  Vector4 operator*(Vector4 v) const;
  /// The identity when there is no inverse.
  Matrix4 Inverse() const;
  constexpr Vector3 Translation() const { return {m[12], m[13], m[14]}; }
  constexpr Vector3 MultiplyVector(Vector3 v) const {
    return {m[0] * v.x + m[4] * v.y + m[8] * v.z, m[1] * v.x + m[5] * v.y + m[9] * v.z,
            m[2] * v.x + m[6] * v.y + m[10] * v.z};
  }
  /// Without the perspective divide.
  constexpr Vector3 MultiplyPoint(Vector3 p) const { return MultiplyVector(p) + Translation(); }
};

/// Its corner (x, y) is the lower left.
struct Rect {
  float x = 0, y = 0, width = 0, height = 0;

  static constexpr Rect FromCorners(Vector2 min, Vector2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }
  constexpr Vector2 Min() const { return {x, y}; }
  constexpr Vector2 Max() const { return {x + width, y + height}; }
  constexpr Vector2 Size() const { return {width, height}; }
  constexpr Vector2 Center() const { return Min() + Size() / 2; }
  constexpr bool Contains(Vector2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
  constexpr bool Overlaps(const Rect& r) const {
    return r.x < x + width && x < r.x + r.width && r.y < y + height && y < r.y + r.height;
  }
  bool operator==(const Rect&) const = default;
};

struct Ray {
  Vector3 origin;
  Vector3 direction;

  constexpr Vector3 At(float distance) const { return origin + direction * distance; }
};

// As text, numbers are separated by spaces or commas, and one number stands for all of them. A rotation is written as
// its three angles.
bool ParseValue(std::string_view text, Vector2& value);
bool ParseValue(std::string_view text, Vector3& value);
bool ParseValue(std::string_view text, Vector4& value);
bool ParseValue(std::string_view text, Quaternion& value);
bool ParseValue(std::string_view text, Rect& value);

/// Reads exactly `count` numbers, or one that fills them all.
bool ParseNumbers(std::string_view text, float* numbers, int count);
