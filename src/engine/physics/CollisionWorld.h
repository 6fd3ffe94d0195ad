#pragma once

#include <memory>

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

class btCollisionAlgorithm;

/// The enabled colliders, kept in Bullet's collision world.
class CollisionWorld {
 public:
  static CollisionWorld& Get();
  ~CollisionWorld();

  void Add(Collider& collider);
  void Remove(Collider& collider);
  /// Makes room for so many colliders to be enabled later, and for their contacts, without allocating for them, beside
  /// those enabled now.
  void KeepRoomFor(int colliders);
  /// Finds the contacts, pushes free bodies out of solids, and reports what began and ended.
  void Step();
  std::vector<RaycastHit> Raycast(const Ray& ray, float maxDistance, LayerMask layers);
  /// A body was made, or colliders were moved under other parents, so each must look for its body again.
  static void RearrangeBodies();

 private:
  struct Proxy;
  struct Bullet;

  CollisionWorld();
  void FollowObjects();
  void TestPair(Proxy& first, Proxy& second, btCollisionAlgorithm*& algorithm);
  void Touch(const Proxy& first, const Proxy& second, bool solid);

  std::unique_ptr<Bullet> _bullet;
};
