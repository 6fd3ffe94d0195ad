/*
 * Registers colliders with the collision world while they are enabled and works out their size in
 * world units. WorldVolume strips the signs from the scale and passes it to the shape's own
 * VolumeAt, which therefore sees no negative scale.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/CollisionWorld.h"

DEFINE_COMPONENT(Collider)
DEFINE_COMPONENT(BoxCollider)
DEFINE_COMPONENT(SphereCollider)
DEFINE_COMPONENT(CapsuleCollider)

void Collider::Describe(Fields& f) { FIELDS(f, isTrigger, center); }
void Collider::OnEnable() { CollisionWorld::Get().Add(*this); }
void Collider::OnDisable() { CollisionWorld::Get().Remove(*this); }
void Collider::OnParentChanged() { CollisionWorld::RearrangeBodies(); }

Collider::Volume Collider::WorldVolume() const { return WorldVolume(Object()->WorldScale()); }

Collider::Volume Collider::WorldVolume(Vector3 worldScale) const {
  return VolumeAt({std::abs(worldScale.x), std::abs(worldScale.y), std::abs(worldScale.z)});
}

void BoxCollider::Describe(Fields& f) {
  Base::Describe(f);
  FIELDS(f, size);
}

Collider::Volume BoxCollider::VolumeAt(Vector3 scale) const {
  return {Shape::Box, Vector3{std::abs(size.x), std::abs(size.y), std::abs(size.z)} * scale / 2};
}

void SphereCollider::Describe(Fields& f) {
  Base::Describe(f);
  FIELDS(f, radius);
}

Collider::Volume SphereCollider::VolumeAt(Vector3 scale) const {
  // A sphere stays round under uneven scale by taking the largest axis: radius 0.5 at scale (1, 3,
  // 2) gives 1.5.
  return {Shape::Sphere, Vector3::One() * (std::abs(radius) * std::max({scale.x, scale.y, scale.z}))};
}

void CapsuleCollider::Describe(Fields& f) {
  Base::Describe(f);
  FIELDS(f, radius, height);
}

Collider::Volume CapsuleCollider::VolumeAt(Vector3 scale) const {
  const float worldRadius = std::abs(radius) * std::max(scale.x, scale.z);
  // Half the height never falls below the radius: radius 0.5 and height 2 at scale (4, 1, 1) give
  // a radius of 2 and a half height raised from 1 to 2, a plain ball.
  return {Shape::Capsule, {worldRadius, std::max(height * scale.y / 2, worldRadius), worldRadius}};
}
