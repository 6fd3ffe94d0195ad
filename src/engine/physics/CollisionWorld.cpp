#include "engine/physics/CollisionWorld.h"

#include <btBulletCollisionCommon.h>

#include "engine/physics/ContactTracker.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/ShapeGap.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Time.h"

namespace {

/// Solids that rest on each other stay in contact across this gap.
constexpr float kRestingGap = 0.01f;
constexpr float kMinHalfSize = 0.001f;
constexpr float kMaxCoordinate = 1e5f;
constexpr float kMaxRayLength = 2000;
/// A figure in a crowd touches a few others and the regions it stands in.
constexpr size_t kContactsPerCollider = 4;
/// The broad phase holds each collider in a box grown by this much, and looks for the collider's pairs again only once
/// it has left that box: a figure walks a few centimetres a step, and with Bullet's 5 cm it looked every third step.
constexpr float kBroadPhaseMargin = 0.2f;

/// Counts the changes that may give a collider another body: a body made, or a tree with colliders moved elsewhere.
/// A body that is destroyed shows itself, since references to it then test false.
uint32_t bodyArrangement = 1;

const FrameSystem physics(FramePhase::Physics, [] {
  RigidBody::StepAll(Time::FixedDelta());
  CollisionWorld::Get().Step();
});

btVector3 ToBullet(Vector3 v) { return {v.x, v.y, v.z}; }
Vector3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }

std::unique_ptr<btCollisionShape> MakeShape(const Collider::Volume& volume) {
  btVector3 half = ToBullet(volume.halfSize);
  half.setMax({kMinHalfSize, kMinHalfSize, kMinHalfSize});
  if (volume.shape == Collider::Shape::Sphere) return std::make_unique<btSphereShape>(half.x());
  if (volume.shape == Collider::Shape::Capsule)
    return std::make_unique<btCapsuleShape>(half.x(), 2 * (half.y() - half.x()));
  return std::make_unique<btBoxShape>(half);
}

/// Keeps the deepest point of a pair; its normal points from the second object to the first. It stores nothing in the
/// pair's manifold, which therefore stays empty and lets the pair's algorithm serve it again in the next step.
struct DeepestPoint : btManifoldResult {
  DeepestPoint(const btCollisionObjectWrapper& first, const btCollisionObjectWrapper& second)
      : btManifoldResult(&first, &second) {
    m_closestPointDistanceThreshold = kRestingGap;
  }

  void addContactPoint(const btVector3& normalOnSecond, const btVector3&, btScalar depth) override {
    if (depth >= gap) return;
    gap = depth;
    // An algorithm may have made its manifold for the two the other way round, and then reports from the second.
    const bool swapped = m_manifoldPtr->getBody0() != m_body0Wrap->getCollisionObject();
    normal = FromBullet(swapped ? -normalOnSecond : normalOnSecond);
  }

  float gap = Math::kInfinity;
  Vector3 normal;
};

}  // namespace

struct CollisionWorld::Proxy {
  // A proxy lives from its collider's enabling to its disabling, and the collider's object outlives it, so the two are
  // held directly: a step reads them for every collider, and a reference would look each up again.
  Collider* collider = nullptr;
  const SceneObject* owner = nullptr;
  Ref<RigidBody> body;
  /// The arrangement of bodies that `body` was found in.
  uint32_t bodiesSeen = 0;
  /// The body as it was when the proxy last followed its object, which holds until the contacts are reported, and
  /// whether solids push it.
  RigidBody* bodyNow = nullptr;
  bool yields = false;
  uint32_t serial = 0;
  /// The object's pose and scale, and the collider's centre, as they were when the proxy last followed them.
  std::optional<uint32_t> poseSeen;
  Vector3 scaleSeen, centerSeen;
  Collider::Volume volume;
  std::unique_ptr<btCollisionShape> shape;
  ShapeCore core;
  btCollisionObject object;

  /// False when nothing has changed.
  bool Follow(btCollisionWorld& world) {
    const SceneObject& owner = *this->owner;
    // Searching the object and its parents for a body reads every component on the way, so it is done again only when
    // a body may have come, gone or been put elsewhere.
    if (bodiesSeen != bodyArrangement || (!body.GetHandle().IsEmpty() && !body)) {
      body = owner.GetComponentInParent<RigidBody>();
      bodiesSeen = bodyArrangement;
    }
    bodyNow = body.Get();
    yields = bodyNow && bodyNow->IsFree();
    // A collider whose object has not moved since it last looked keeps the pose it took then, which spares reading the
    // object's matrix and its parents.
    const uint32_t poseVersion = owner.PoseVersion();
    const bool posed = poseSeen == poseVersion && centerSeen == collider->center;
    if (poseSeen != poseVersion) scaleSeen = owner.WorldScale();
    poseSeen = poseVersion;
    centerSeen = collider->center;

    const Collider::Volume wanted = collider->WorldVolume(scaleSeen);
    const bool reshaped = !shape || (wanted != volume && wanted.halfSize.Magnitude() < kMaxCoordinate);
    if (reshaped) {
      volume = wanted;
      shape = MakeShape(volume);
      core = ShapeCore::Of(*shape);
      object.setCollisionShape(shape.get());
      // An algorithm is made for the shapes of its pair.
      if (object.getBroadphaseHandle())
        world.getBroadphase()->getOverlappingPairCache()->cleanProxyFromPairs(object.getBroadphaseHandle(),
                                                                              world.getDispatcher());
    }
    if (posed) return reshaped;
    const Vector3 position = owner.TransformPoint(collider->center);
    const Quaternion turn = owner.Rotation();
    const btTransform pose({turn.x, turn.y, turn.z, turn.w}, ToBullet(position));
    if (pose == object.getWorldTransform() || !(position.Magnitude() < kMaxCoordinate)) return reshaped;
    object.setWorldTransform(pose);
    return true;
  }

  bool IsBoxAround(const Proxy& other) const {
    if (volume.shape != Collider::Shape::Box) return false;
    const btVector3 local =
        object.getWorldTransform().invXform(other.object.getWorldTransform().getOrigin()).absolute();
    return local.x() <= volume.halfSize.x && local.y() <= volume.halfSize.y && local.z() <= volume.halfSize.z;
  }

  static Proxy& Of(const btCollisionObject* object) { return *static_cast<Proxy*>(object->getUserPointer()); }
  static Proxy& Of(const btBroadphaseProxy* entry) {
    return Of(static_cast<btCollisionObject*>(entry->m_clientObject));
  }
};

struct CollisionWorld::Bullet {
  // Declared first, so that the world lets go of the proxies before they are freed.
  std::vector<std::unique_ptr<Proxy>> proxies;
  /// Proxies made afresh and waiting, so that a collider enabled in the middle of a fight allocates none.
  std::vector<std::unique_ptr<Proxy>> spare;
  btDefaultCollisionConfiguration configuration;
  btCollisionDispatcher dispatcher{&configuration};
  btDbvtBroadphase broadphase;
  btCollisionWorld world{&dispatcher, &broadphase, &configuration};
  ContactTracker<Collider> contacts;
  uint32_t lastSerial = 0;
};

void CollisionWorld::RearrangeBodies() { ++bodyArrangement; }

CollisionWorld::CollisionWorld() : _bullet(std::make_unique<Bullet>()) { gDbvtMargin = kBroadPhaseMargin; }
CollisionWorld::~CollisionWorld() = default;

CollisionWorld& CollisionWorld::Get() {
  static CollisionWorld world;
  return world;
}

void CollisionWorld::KeepRoomFor(int colliders) {
  auto& spare = _bullet->spare;
  while (spare.size() < static_cast<size_t>(std::max(colliders, 0))) spare.push_back(std::make_unique<Proxy>());
  _bullet->proxies.reserve(_bullet->proxies.size() + spare.size());
  _bullet->contacts.KeepRoomFor(_bullet->proxies.capacity() * kContactsPerCollider);
}

void CollisionWorld::Add(Collider& collider) {
  auto& spare = _bullet->spare;
  std::unique_ptr<Proxy> made = spare.empty() ? std::make_unique<Proxy>() : std::move(spare.back());
  if (!spare.empty()) spare.pop_back();
  Proxy& proxy = *_bullet->proxies.emplace_back(std::move(made));
  proxy.collider = &collider;
  proxy.owner = collider.Object().Get();
  proxy.serial = ++_bullet->lastSerial;
  proxy.object.setUserPointer(&proxy);
  proxy.Follow(_bullet->world);
  _bullet->world.addCollisionObject(&proxy.object);
}

void CollisionWorld::Remove(Collider& collider) {
  auto& proxies = _bullet->proxies;
  const auto found = std::ranges::find_if(proxies, [&](const auto& proxy) { return proxy->collider == &collider; });
  if (found == proxies.end()) return;
  _bullet->contacts.Forget((*found)->collider);
  _bullet->world.removeCollisionObject(&(*found)->object);
  // Made afresh in place, and kept for the next collider.
  std::unique_ptr<Proxy> proxy = std::move(*found);
  proxies.erase(found);
  std::destroy_at(proxy.get());
  std::construct_at(proxy.get());
  _bullet->spare.push_back(std::move(proxy));
}

void CollisionWorld::FollowObjects() {
  // Proxies, colliders and their objects lie far apart, and a drawn frame leaves none of them in the cache: a proxy is
  // fetched two turns before it follows its object, and its collider and object a turn before.
  const auto& proxies = _bullet->proxies;
  for (size_t i = 0; i < proxies.size(); ++i) {
    if (i + 2 < proxies.size()) __builtin_prefetch(proxies[i + 2].get());
    if (i + 1 < proxies.size()) {
      __builtin_prefetch(proxies[i + 1]->collider);
      __builtin_prefetch(proxies[i + 1]->owner);
    }
    Proxy& proxy = *proxies[i];
    if (proxy.Follow(_bullet->world)) _bullet->world.updateSingleAabb(&proxy.object);
  }
}

void CollisionWorld::Step() {
  FollowObjects();
  _bullet->world.computeOverlappingPairs();
  const auto& pairs = _bullet->world.getPairCache()->getOverlappingPairArray();
  for (int i = 0; i < pairs.size(); ++i) {
    const btBroadphaseProxy *a = pairs[i].m_pProxy0, *b = pairs[i].m_pProxy1;
    if (!TestAabbAgainstAabb2(a->m_aabbMin, a->m_aabbMax, b->m_aabbMin, b->m_aabbMax)) continue;
    if (Proxy::Of(a).serial > Proxy::Of(b).serial) std::swap(a, b);
    TestPair(Proxy::Of(a), Proxy::Of(b), pairs[i].m_algorithm);
  }
  _bullet->contacts.FinishStep();
}

void CollisionWorld::TestPair(Proxy& first, Proxy& second, btCollisionAlgorithm*& algorithm) {
  if (first.bodyNow == second.bodyNow) return;
  const bool solid = !first.collider->isTrigger && !second.collider->isTrigger;
  // Most trigger contacts are figures deep inside a region, for which a penetration search would be wasted.
  if (!solid && (first.IsBoxAround(second) || second.IsBoxAround(first))) return Touch(first, second, solid);
  const float reach = solid ? kRestingGap : 0;
  const bool firstYields = solid && first.yields, secondYields = solid && second.yields;
  // Unless a body gives way, a contact needs to know only whether the two touch, which their gap tells without the
  // general search while it lies clear of the limit.
  if (!firstYields && !secondYields) {
    const std::optional<float> gap =
        ShapeGap(first.core, first.object.getWorldTransform(), second.core, second.object.getWorldTransform());
    const float tolerance = gap ? ShapeGapTolerance(first.core, second.core) : 0;
    if (gap && *gap > reach + tolerance) return;
    if (gap && *gap <= reach - tolerance) return Touch(first, second, solid);
  }

  const btCollisionObjectWrapper a(nullptr, first.object.getCollisionShape(), &first.object,
                                   first.object.getWorldTransform(), -1, -1);
  const btCollisionObjectWrapper b(nullptr, second.object.getCollisionShape(), &second.object,
                                   second.object.getWorldTransform(), -1, -1);
  DeepestPoint point(a, b);
  // The broad phase keeps a pair while the two stay near, and frees its algorithm with it; the algorithm is made for
  // the two in the order of their serials, which a pair keeps for its life.
  if (!algorithm) algorithm = _bullet->dispatcher.findAlgorithm(&a, &b, nullptr, BT_CLOSEST_POINT_ALGORITHMS);
  if (algorithm) algorithm->processCollision(&a, &b, _bullet->world.getDispatchInfo(), &point);
  if (point.gap > reach) return;

  Touch(first, second, solid);
  const float depth = std::max(-point.gap, 0.0f) / (firstYields && secondYields ? 2 : 1);
  if (firstYields) first.bodyNow->PushOut(point.normal, depth);
  if (secondYields) second.bodyNow->PushOut(-point.normal, depth);
}

void CollisionWorld::Touch(const Proxy& first, const Proxy& second, bool solid) {
  const uint64_t order = uint64_t{first.serial} << 32 | second.serial;
  if (!solid) {
    return _bullet->contacts.Touch(order, first.collider, second.collider, &ContactListener::OnTriggerEnter,
                                   &ContactListener::OnTriggerExit);
  }
  _bullet->contacts.Touch(order, first.collider, second.collider, &ContactListener::OnCollisionEnter,
                          &ContactListener::OnCollisionExit);
}

std::vector<RaycastHit> CollisionWorld::Raycast(const Ray& ray, float maxDistance, LayerMask layers) {
  const float length = std::min(maxDistance, kMaxRayLength);
  const Vector3 reach = ray.direction.Normalized() * length;
  if (reach.IsNearZero()) return {};
  FollowObjects();
  btCollisionWorld::AllHitsRayResultCallback result(ToBullet(ray.origin), ToBullet(ray.origin + reach));
  _bullet->world.rayTest(result.m_rayFromWorld, result.m_rayToWorld, result);

  std::vector<RaycastHit> hits;
  for (int i = 0; i < result.m_collisionObjects.size(); ++i) {
    const Ref<Collider> collider = Proxy::Of(result.m_collisionObjects[i]).collider;
    if (!layers.Contains(collider->Object()->Layer())) continue;
    hits.push_back({collider, FromBullet(result.m_hitPointWorld[i]), FromBullet(result.m_hitNormalWorld[i]),
                    result.m_hitFractions[i] * length});
  }
  std::ranges::sort(hits, {}, &RaycastHit::distance);
  return hits;
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, LayerMask layers) {
  return CollisionWorld::Get().Raycast(ray, maxDistance, layers);
}
