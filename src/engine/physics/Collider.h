#pragma once

#include "engine/scene/Component.h"

class Collider;
class Collider2D;

/// A component that also derives from this hears of the contacts of its object's colliders, in the physics step.
/// A contact whose collider is disabled or destroyed ends without an exit.
class ContactListener {
 public:
  /// At least one of the two is a trigger.
  virtual void OnTriggerEnter(Ref<Collider> other) {}
  virtual void OnTriggerExit(Ref<Collider> other) {}
  /// Both are solid.
  virtual void OnCollisionEnter(Ref<Collider> other) {}
  virtual void OnCollisionExit(Ref<Collider> other) {}
  virtual void OnTriggerEnter2D(Ref<Collider2D> other) {}
  virtual void OnTriggerExit2D(Ref<Collider2D> other) {}

 protected:
  ~ContactListener() = default;
};

/// A volume that follows its object. Two colliders make contact only if one of them has a `RigidBody`, on its own
/// object or above it.
class Collider : public Component {
  COMPONENT(Collider, Component)

  enum class Shape { Box, Sphere, Capsule };
  /// A shape in world units. A sphere's radius is x; a capsule's is x too, and y is half its whole height.
  struct Volume {
    Shape shape = Shape::Box;
    Vector3 halfSize;
    bool operator==(const Volume&) const = default;
  };

  /// A trigger reports what passes through it; a solid also stops bodies.
  bool isTrigger = false;
  Vector3 center;

  Volume WorldVolume() const;
  /// The same for its object's world scale, when the caller has it at hand.
  Volume WorldVolume(Vector3 worldScale) const;

  void Describe(Fields& f) override;
  void OnEnable() override;
  void OnDisable() override;
  void OnParentChanged() override;

 private:
  virtual Volume VolumeAt(Vector3 scale) const = 0;
};

class BoxCollider : public Collider {
  COMPONENT(BoxCollider, Collider)
  Vector3 size = Vector3::One();

  void Describe(Fields& f) override;

 private:
  Volume VolumeAt(Vector3 scale) const override;
};

class SphereCollider : public Collider {
  COMPONENT(SphereCollider, Collider)
  float radius = 0.5f;

  void Describe(Fields& f) override;

 private:
  Volume VolumeAt(Vector3 scale) const override;
};

/// Stands along its object's y axis.
class CapsuleCollider : public Collider {
  COMPONENT(CapsuleCollider, Collider)
  float radius = 0.5f;
  float height = 2;

  void Describe(Fields& f) override;

 private:
  Volume VolumeAt(Vector3 scale) const override;
};
