/*
 * Carries an object's transform, animator parameters and rigid body velocities through a room
 * stream. Each OnSerializeView makes the same Serialize calls when sending and when receiving, so
 * the order of the calls is the layout of the data. A received transform becomes the target that
 * OnFrame moves towards, while animator values are applied as they are read.
 */
#include "services/rooms/Synchronisers.h"

#include "engine/animation/Animator.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Time.h"

DEFINE_COMPONENT(NetworkTransformView)
DEFINE_COMPONENT(NetworkAnimatorView)
DEFINE_COMPONENT(NetworkRigidBodyView)

namespace {

/// A few updates long, which hides their uneven arrival.
constexpr float kGlideSeconds = 0.1f;
constexpr float kTeleportDistance = 8;

}  // namespace

void NetworkTransformView::OnSerializeView(RoomStream& stream, const RoomMessageInfo& info) {
  Vector3 position = Object()->Position();
  Quaternion rotation = Object()->Rotation();
  Vector3 scale = Object()->LocalScale();
  // The calls stop at the first failure, so an incomplete update changes neither the target nor
  // the scale.
  if (!stream.Serialize(position) || !stream.Serialize(rotation) || !stream.Serialize(scale) || stream.IsWriting())
    return;
  _position = position;
  _rotation = rotation.Normalized();
  _glideLeft = kGlideSeconds;
  Object()->SetLocalScale(scale);
  // A target more than 8 units away is reached at once; at exactly 8 the object still glides.
  if (Vector3::Distance(position, Object()->Position()) > kTeleportDistance) Object()->SetPosition(position);
}

void NetworkTransformView::OnFrame() {
  if (_glideLeft <= 0) return;
  // Dividing by the time left keeps the speed even: with 0.1 s left and frames of 0.02 s, the
  // shares are 1/5, 1/4, 1/3, 1/2 and 1.
  const float share = Time::UnscaledDelta() / _glideLeft;
  _glideLeft -= Time::UnscaledDelta();
  Object()->SetPosition(Math::Lerp(Object()->Position(), _position, share));
  Object()->SetRotation(Quaternion::Slerp(Object()->Rotation(), _rotation, share));
}

void NetworkAnimatorView::OnSerializeView(RoomStream& stream, const RoomMessageInfo& info) {
  const Ref<Animator> animator = GetComponent<Animator>();
  if (!animator) return;
  for (const AnimatorParameter& parameter : animator->Parameters()) {
    if (parameter.type == AnimatorParameter::Type::Trigger) continue;
    float value = animator->GetFloat(parameter.nameHash);
    if (stream.Serialize(value) && !stream.IsWriting()) animator->SetFloat(parameter.nameHash, value);
  }
}

void NetworkRigidBodyView::OnSerializeView(RoomStream& stream, const RoomMessageInfo& info) {
  const Ref<RigidBody> body = GetComponent<RigidBody>();
  if (!body) return;
  stream.Serialize(body->velocity);
  stream.Serialize(body->angularVelocity);
}
