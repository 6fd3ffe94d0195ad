/*
 * Enabled bodies sit in one shared set, which StepAll walks to move each by its velocities;
 * PushOut is a separate correction that changes position and velocity together.
 */
#include "engine/physics/RigidBody.h"

#include "engine/physics/CollisionWorld.h"
#include "engine/physics/Physics.h"
#include "engine/scene/RunningSet.h"

DEFINE_COMPONENT(RigidBody)

namespace {
RunningSet<RigidBody> running;
}  // namespace

// A collider below may have had another body, or none.
RigidBody::RigidBody() { CollisionWorld::RearrangeBodies(); }

void RigidBody::Describe(Fields& f) {
  FIELDS(f, velocity, angularVelocity, useGravity, isKinematic, freezePosition, freezeRotation);
}

void RigidBody::OnEnable() { running.Add(this); }
void RigidBody::OnDisable() { running.Remove(this); }

void RigidBody::StepAll(float seconds) {
  running.ForEach([seconds](RigidBody& body) { body.Step(seconds); });
}

void RigidBody::Step(float seconds) {
  if (IsFree()) {
    // The speed changes before the move uses it: from rest, 0.02 s gives -0.1962 and a drop of
    // about 0.0039.
    if (useGravity) velocity += Physics::kGravity * seconds;
    Object()->SetPosition(Object()->Position() + velocity * seconds);
  }
  // A zero velocity has no axis to turn about.
  if (isKinematic || freezeRotation || angularVelocity.IsNearZero()) return;
  const Quaternion turn = Quaternion::AngleAxis(angularVelocity.Magnitude() * seconds, angularVelocity.Normalized());
  Object()->SetRotation(turn * Object()->Rotation());
}

void RigidBody::PushOut(Vector3 normal, float depth) {
  Object()->SetPosition(Object()->Position() + normal * depth);
  // Only speed into the surface is removed, and `normal` must have unit length: along it -5
  // becomes 0, while +3 stays.
  velocity -= normal * std::min(Vector3::Dot(velocity, normal), 0.0f);
}
