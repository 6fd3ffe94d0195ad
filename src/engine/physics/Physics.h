#pragma once

#include <vector>

#include "base/Ref.h"
#include "base/Vector.h"
#include "engine/scene/Layers.h"

class Collider;

struct RaycastHit {
  Ref<Collider> collider;
  Vector3 point;
  Vector3 normal;
  float distance = 0;
};

namespace Physics {

inline constexpr Vector3 kGravity{0, -9.81f, 0};

/// Every enabled collider that the ray enters, triggers included, nearest first.
std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = Math::kInfinity,
                                   LayerMask layers = LayerMask::All());

}  // namespace Physics
