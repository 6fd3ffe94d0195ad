#pragma once

#include "engine/scene/Component.h"

/// Makes its object's colliders report contacts. Unless it is kinematic it also moves the object by its velocities
/// in every physics step, and solid colliders stop it.
class RigidBody : public Component {
  COMPONENT(RigidBody, Component)

  Vector3 velocity;
  /// Degrees a second about the world's axes.
  Vector3 angularVelocity;
  bool useGravity = true;
  /// Moved by something else, such as a navigation agent.
  bool isKinematic = false;
  bool freezePosition = false;
  bool freezeRotation = false;

  RigidBody();

  bool IsFree() const { return !isKinematic && !freezePosition; }
  /// Moves the body out of a solid and takes away its speed into it.
  void PushOut(Vector3 normal, float depth);
  static void StepAll(float seconds);

  void Describe(Fields& f) override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Step(float seconds);
};
