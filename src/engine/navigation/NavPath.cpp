#include <DetourPathCorridor.h>

#include <cstring>

#include "engine/navigation/NavMesh.h"

namespace {

constexpr int kMaxPolygons = 256;
constexpr int kMaxCorners = 4;
constexpr float kPushOutReach = 8;
constexpr float kShortcutRange = 20;
/// A chaser whose goal and place have each moved less than this since it found its way straight to the goal keeps that
/// way, for up to so many goals: the one it would find again differs from it by less than a crowd's jostling, and one
/// that is held up on the way by an edge that the jostling brought into it looks again soon.
constexpr float kSameWayReach = 0.02f;
constexpr int kSameWayGoals = 8;

Vector3 ToVector(const float* point) { return {point[0], point[1], point[2]}; }

}  // namespace

NavPath::NavPath(Ptr<NavMesh> mesh) : _mesh(std::move(mesh)), _corridor(std::make_unique<dtPathCorridor>()) {
  _corridor->init(kMaxPolygons);
}

NavPath::~NavPath() = default;

void NavPath::Lift(Ptr<NavMesh> mesh) {
  ++_changes;
  _mesh = std::move(mesh);
  _goal.reset();
  _placed = false;
}

Vector3 NavPath::Position() const { return ToVector(_corridor->getPos()); }
Vector3 NavPath::End() const { return _goal ? ToVector(_corridor->getTarget()) : Position(); }

bool NavPath::Place(Vector3 position, float reach) {
  const auto spot = _mesh->Locate(position, reach);
  _placed = spot.has_value();
  _revision = _mesh->_revision;
  if (!spot) return false;
  _corridor->reset(spot->polygon, &spot->position.x);
  ++_changes;
  if (_goal) SetGoal(*_goal);
  return true;
}

void NavPath::Revalidate() {
  if (IsStale()) Place(Position(), kPushOutReach);
}

void NavPath::Slide(Vector3 displacement) {
  // Detour follows a move over a handful of polygons only, so a long one is made in strides.
  constexpr float kMaxStride = 2;
  constexpr float kMaxStrides = 32;
  Revalidate();
  const float length = displacement.Magnitude();
  if (!_placed || !std::isfinite(length)) return;
  const int strides = static_cast<int>(std::min(std::ceil(length / kMaxStride), kMaxStrides));
  for (int i = 0; i < strides; ++i) {
    const Vector3 next = Position() + displacement / static_cast<float>(strides);
    _corridor->movePosition(&next.x, _mesh->Query(), _mesh->Filter());
    ++_changes;
    ++_slides;
  }
}

bool NavPath::SetGoal(Vector3 goal) {
  Revalidate();
  _goal.reset();
  if (_placed && Plan(goal)) _goal = goal;
  return HasGoal();
}

bool NavPath::Plan(Vector3 goal) {
  // An actor may name the same goal again before its agent has moved, and the same corridor finds the same way to it.
  const auto isSame = [&](const Planned& planned) {
    return planned.changes == _changes && planned.revision == _mesh->_revision &&
           std::memcmp(&planned.goal, &goal, sizeof goal) == 0;
  };
  if (_planned && isSame(*_planned)) return _planned->found;
  if (_planned && FollowsOn(*_planned, goal)) {
    ++_planned->followedOn;
    _straightAt = _changes;
    return true;
  }
  const bool found = FindWay(goal);
  _planned = Planned{_changes, _slides, _mesh->_revision, goal, Position(), found, found && _straightAt == _changes};
  return found;
}

bool NavPath::FollowsOn(const Planned& planned, Vector3 goal) const {
  // A corridor that has only been slid along since still leads where it led.
  const bool onlySlid = _changes - planned.changes == _slides - planned.slides;
  return planned.straight && planned.followedOn < kSameWayGoals && onlySlid && planned.revision == _mesh->_revision &&
         Vector3::Distance(goal, planned.goal) < kSameWayReach &&
         Vector3::Distance(Position(), planned.from) < kSameWayReach;
}

bool NavPath::FindWay(Vector3 goal) {
  const std::optional<NavMesh::Spot> end = _mesh->LocateGoal(goal);
  if (!end) return false;

  dtNavMeshQuery& query = *_mesh->Query();
  const dtPolyRef start = _corridor->getFirstPoly();
  dtPolyRef polygons[kMaxPolygons];
  int count = 0;

  // Chasers name their goal every frame, and it is nearly always in plain sight or in the polygon it was in before.
  float blockedAt = 0;
  float normal[3];
  query.raycast(start, _corridor->getPos(), &end->position.x, _mesh->Filter(), &blockedAt, normal, polygons, &count,
                kMaxPolygons);
  const bool inSight = count > 0 && polygons[count - 1] == end->polygon;
  if (!inSight) {
    if (_corridor->getLastPoly() == end->polygon) {
      count = _corridor->getPathCount();
      std::copy_n(_corridor->getPath(), count, polygons);
    } else {
      query.findPath(start, end->polygon, _corridor->getPos(), &end->position.x, _mesh->Filter(), polygons, &count,
                     kMaxPolygons - 1);
    }
  }
  if (count == 0) return false;

  Vector3 reachable = end->position;
  if (polygons[count - 1] != end->polygon)
    query.closestPointOnPoly(polygons[count - 1], &goal.x, &reachable.x, nullptr);
  _corridor->setCorridor(&reachable.x, polygons, count);
  ++_changes;
  if (inSight) _straightAt = _changes;
  return true;
}

std::optional<NavPath::Leg> NavPath::NextLeg() {
  if (!_placed || !_goal) return std::nullopt;
  if (_straightAt == _changes) return StraightLeg();
  Vector3 corners[kMaxCorners];
  unsigned char flags[kMaxCorners];
  dtPolyRef polygons[kMaxCorners];
  const int count =
      _corridor->findCorners(&corners[0].x, flags, polygons, kMaxCorners, _mesh->Query(), _mesh->Filter());
  if (count == 0) return std::nullopt;
  // Tile borders put needless kinks into a way; cut them when the corner after the next is in sight.
  if (count > 1) {
    _corridor->optimizePathVisibility(&corners[1].x, kShortcutRange, _mesh->Query(), _mesh->Filter());
    ++_changes;
  }

  Leg leg{corners[0], Vector3::Distance(Position(), corners[0])};
  for (int i = 1; i < count; ++i) leg.remaining += Vector3::Distance(corners[i - 1], corners[i]);
  if (!(flags[count - 1] & DT_STRAIGHTPATH_END)) leg.remaining += Vector3::Distance(corners[count - 1], End());
  return leg;
}

std::optional<NavPath::Leg> NavPath::StraightLeg() const {
  // As the corridor's corners would have it: the goal itself, and none once it is within a hair, across the ground.
  constexpr float kArrived = 0.01f;
  const Vector3 position = Position(), end = End();
  const float dx = end.x - position.x, dz = end.z - position.z;
  if (!(dx * dx + dz * dz > kArrived * kArrived)) return std::nullopt;
  return Leg{end, Vector3::Distance(position, end)};
}
