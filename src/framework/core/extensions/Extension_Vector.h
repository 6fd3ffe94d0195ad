#pragma once

#include "base/Vector.h"

// The functions named after components build a vector from them; 0 and N stand for zero.

namespace Qv::Extension_Vector2 {

constexpr Vector2 yx(Vector2 v) { return {v.y, v.x}; }
constexpr Vector2 xx(Vector2 v) { return {v.x, v.x}; }
constexpr Vector2 yy(Vector2 v) { return {v.y, v.y}; }
constexpr Vector3 xy0(Vector2 v) { return {v.x, v.y, 0}; }
constexpr Vector3 x0y(Vector2 v) { return {v.x, 0, v.y}; }
constexpr Vector3 yx0(Vector2 v) { return {v.y, v.x, 0}; }
constexpr Vector3 y0x(Vector2 v) { return {v.y, 0, v.x}; }

inline Vector2 Abs(Vector2 v) { return {std::abs(v.x), std::abs(v.y)}; }
inline bool IsNaN(Vector2 v) { return std::isnan(v.x) || std::isnan(v.y); }
/// Component by component; `min` wins where it lies above `max`.
constexpr Vector2 Clamp(Vector2 v, Vector2 min, Vector2 max) {
  return {Math::Clamp(v.x, min.x, max.x), Math::Clamp(v.y, min.y, max.y)};
}

}  // namespace Qv::Extension_Vector2

namespace Qv::Extension_Vector3 {

constexpr Vector2 xy(Vector3 v) { return {v.x, v.y}; }
constexpr Vector2 yx(Vector3 v) { return {v.y, v.x}; }
constexpr Vector2 xz(Vector3 v) { return {v.x, v.z}; }
constexpr Vector2 zx(Vector3 v) { return {v.z, v.x}; }
constexpr Vector2 yz(Vector3 v) { return {v.y, v.z}; }
constexpr Vector2 zy(Vector3 v) { return {v.z, v.y}; }
constexpr Vector2 xx(Vector3 v) { return {v.x, v.x}; }
constexpr Vector2 yy(Vector3 v) { return {v.y, v.y}; }
constexpr Vector2 zz(Vector3 v) { return {v.z, v.z}; }
constexpr Vector3 xzy(Vector3 v) { return {v.x, v.z, v.y}; }
constexpr Vector3 yxz(Vector3 v) { return {v.y, v.x, v.z}; }
constexpr Vector3 zxy(Vector3 v) { return {v.z, v.x, v.y}; }
constexpr Vector3 zyx(Vector3 v) { return {v.z, v.y, v.x}; }
constexpr Vector3 xxx(Vector3 v) { return {v.x, v.x, v.x}; }
constexpr Vector3 yyy(Vector3 v) { return {v.y, v.y, v.y}; }
constexpr Vector3 zzz(Vector3 v) { return {v.z, v.z, v.z}; }
constexpr Vector3 Nyz(Vector3 v) { return {0, v.y, v.z}; }
constexpr Vector3 xNz(Vector3 v) { return {v.x, 0, v.z}; }
constexpr Vector3 xyN(Vector3 v) { return {v.x, v.y, 0}; }
constexpr Vector3 NyN(Vector3 v) { return {0, v.y, 0}; }

inline Vector3 Abs(Vector3 v) { return {std::abs(v.x), std::abs(v.y), std::abs(v.z)}; }
inline bool IsNaN(Vector3 v) { return std::isnan(v.x) || std::isnan(v.y) || std::isnan(v.z); }
/// Component by component; `min` wins where it lies above `max`.
constexpr Vector3 Clamp(Vector3 v, Vector3 min, Vector3 max) {
  return {Math::Clamp(v.x, min.x, max.x), Math::Clamp(v.y, min.y, max.y), Math::Clamp(v.z, min.z, max.z)};
}

}  // namespace Qv::Extension_Vector3

namespace Qv::Extension_Float {

/// The fractional part, from 0 up to 1 for negative values too.
inline float CutoutInt(float value) { return value - std::floor(value); }
constexpr float Squared(float value) { return value * value; }

}  // namespace Qv::Extension_Float
