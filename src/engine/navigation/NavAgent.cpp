#include "engine/navigation/NavAgent.h"

#include "engine/navigation/CrowdNeighbours.h"
#include "engine/navigation/Navigation.h"
#include "engine/scene/RunningSet.h"

DEFINE_COMPONENT(NavAgent)

namespace {

constexpr float kAttachReach = 2;
/// The gap at which an agent starts to step around another.
constexpr float kSidestepGap = 0.25f;
/// The share of an overlap that is undone in a second; soft, so that a crowd does not jitter.
constexpr float kSeparationRate = 14;
constexpr float kGoldenAngle = 137.5f;

RunningSet<NavAgent> running;

}  // namespace

/// An agent as the others see it during one update.
struct NavAgent::Walker {
  NavAgent* agent;
  Vector3 position;
  float radius;
  int priority;
  /// What it would walk if it were alone, and what it did walk at its last speed.
  Vector3 step;
  Vector3 lastStep;
};

void NavAgent::Describe(Fields& f) {
  FIELDS(f, speed, angularSpeed, updateRotation, stoppingDistance, radius, avoidancePriority, avoidance);
}

void NavAgent::OnEnable() {
  running.Add(this);
  Attach();
}

void NavAgent::OnDisable() {
  running.Remove(this);
  // Kept, off the ground, for the next time: a figure that is moved turns its agent off and on again.
  if (_path) _path->Lift();
  _mesh = nullptr;
  _velocity = {};
  isStopped = false;
}

void NavAgent::Attach() {
  // An actor asks several times a frame, and nearly always finds its object where the agent left it, on the ground as
  // it was.
  if (_mesh == Navigation::Mesh() && (!_path || (Object()->PoseVersion() == _poseSeen && !_path->IsStale()))) return;
  Reattach();
}

void NavAgent::Reattach() {
  const bool levelChanged = _mesh != Navigation::Mesh();
  if (levelChanged) {
    _mesh = Navigation::Mesh();
    if (!_mesh) {
      _path = nullptr;
    } else if (_path) {
      _path->Lift(_mesh);
    } else {
      _path = std::make_unique<NavPath>(_mesh);
    }
  }
  // Between two levels a path kept from the last one has no ground to stand on; the next level's gives it a new one.
  if (!_mesh) _path = nullptr;
  if (!_path) return;
  SceneObject& object = *Object();
  if (!levelChanged && object.PoseVersion() == _poseSeen && !_path->IsStale()) return;
  const Vector3 position = object.Position();
  if (levelChanged || position != _lastPosition) {
    _path->Place(position, kAttachReach);
  } else {
    _path->Revalidate();
  }
  PlaceObject(object, position);
}

void NavAgent::PlaceObject() {
  SceneObject& object = *Object();
  PlaceObject(object, object.Position());
}

void NavAgent::PlaceObject(SceneObject& object, Vector3 position) {
  if (_path->IsPlaced()) {
    const Vector3 placed = _path->Position();
    if (placed != position) {
      object.SetPosition(placed);
      position = object.Position();
    }
  }
  _lastPosition = position;
  _poseSeen = object.PoseVersion();
}

bool NavAgent::IsOnNavMesh() {
  if (!IsActiveAndEnabled()) return false;
  Attach();
  return _path && _path->IsPlaced();
}

bool NavAgent::SetDestination(Vector3 target) {
  if (!IsOnNavMesh()) return false;
  _target = target;
  return _path->SetGoal(target);
}

Vector3 NavAgent::Destination() const { return HasPath() ? _path->End() : Object()->Position(); }

void NavAgent::ResetPath() {
  if (_path) _path->ClearGoal();
}

void NavAgent::Move(Vector3 displacement) {
  if (!IsOnNavMesh()) return;
  _path->Slide(displacement);
  PlaceObject();
}

std::optional<NavHit> NavAgent::Raycast(Vector3 target) { return Navigation::Raycast(Object()->Position(), target); }

Vector3 NavAgent::WantedStep(float seconds) {
  if (isStopped) return {};
  const std::optional<NavPath::Leg> leg = _path->NextLeg();
  if (!leg) return {};
  // A target behind a wall is not reached by standing near the wall: walking on is what slides a steered figure along
  // it.
  const Vector3 position = _path->Position();
  if (leg->remaining <= stoppingDistance && (_target - position).WithY(0).Magnitude() <= stoppingDistance) return {};
  return (leg->corner - position).WithY(0).Normalized() * Math::Clamp(speed * seconds, 0, leg->remaining);
}

// Symmetric to the last bit, since the crowd's neighbours are found a pair at a time.
bool NavAgent::IsWithinReach(const Walker& walker, const Walker& other) {
  const Vector3 toOther = (other.position - walker.position).WithY(0);
  const float contact = walker.radius + other.radius;
  return !(toOther.SqrMagnitude() > (contact + kSidestepGap) * (contact + kSidestepGap));
}

Vector3 NavAgent::GiveWay(const Walker& walker, std::span<const Walker> crowd, std::span<const uint32_t> nearby,
                          float seconds) {
  struct Neighbour {
    const Walker* walker;
    Vector3 toward;
    /// Below 0 where the two overlap.
    float gap;
  };
  const NavAgent& agent = *walker.agent;
  static std::vector<Neighbour> neighbours;
  neighbours.clear();
  // Two agents on one spot, such as two spawned there, part along a line of the earlier one's own, each its own way
  // from it, so that the one that finds the other ahead follows it while the other walks on, also where an edge of the
  // ground stops one of them. An agent's own line is worked out once for all those on its spot.
  const auto self = static_cast<uint32_t>(&walker - crowd.data());
  const auto line = [](uint32_t place) {
    return Quaternion::Euler(0, kGoldenAngle * static_cast<float>(place), 0) * Vector3::Forward();
  };
  std::optional<Vector3> ownLine;
  const auto fan = [&](uint32_t other) {
    if (other < self) return -line(other);
    if (!ownLine) ownLine = line(self);
    return *ownLine;
  };
  // Ease out of overlaps. An agent that stands still has no more to do: nobody is in its way.
  Vector3 push;
  const float easing = std::min(kSeparationRate * seconds, 1.0f);
  const bool stands = walker.step.x == 0 && walker.step.y == 0 && walker.step.z == 0;
  for (const uint32_t index : nearby) {
    const Walker& other = crowd[index];
    if (other.priority > walker.priority) continue;
    const Vector3 toOther = (other.position - walker.position).WithY(0);
    const float contact = walker.radius + other.radius;
    const float distance = toOther.Magnitude();
    const Vector3 toward = toOther.IsNearZero() ? fan(index) : (distance > 1e-5f ? toOther / distance : Vector3{});
    const float gap = distance - contact;
    const float share = other.priority == walker.priority ? 0.5f : 1;
    push += toward * (std::min(gap, 0.0f) * share);
    if (!stands) neighbours.push_back({&other, toward, gap});
  }
  if (stands) return walker.step + push * easing;

  // Step round the first who is in the way and not going along, unless it is the one being walked to.
  Vector3 step = walker.step;
  for (const auto& [other, toward, gap] : neighbours) {
    const float closing = Vector3::Dot(step, toward);
    if (closing <= 0) continue;
    const bool standsOnTarget = (other->position - agent._target).WithY(0).Magnitude() < other->radius / 2;
    if (standsOnTarget || Vector3::Dot(other->step, toward) >= closing / 2) continue;
    const Vector3 side = Vector3::Cross(Vector3::Up(), toward);
    step = side * (Math::Sign(Vector3::Dot(step, side)) * step.Magnitude());
    break;
  }

  // Follow no faster than those ahead really move, which makes a crowd queue at a gap.
  for (const auto& [other, toward, gap] : neighbours) {
    const float room = std::max(gap + Vector3::Dot(other->lastStep, toward), 0.0f);
    step -= toward * std::max(Vector3::Dot(step, toward) - room, 0.0f);
  }
  return step + push * easing;
}

void NavAgent::UpdateAll(float seconds) {
  if (seconds <= 0) return;
  static std::vector<Walker> crowd;
  crowd.clear();
  running.ForEach([&](NavAgent& agent) {
    if (agent.IsOnNavMesh())
      crowd.push_back({&agent, agent._path->Position(), agent.radius, agent.avoidancePriority,
                       agent.WantedStep(seconds), agent._velocity * seconds});
  });

  // Two agents matter to each other only within their radii and the sidestep gap, which each reaches half of.
  static std::vector<Vector3> positions;
  static std::vector<float> reaches;
  static CrowdNeighbours neighbours;
  positions.clear();
  reaches.clear();
  for (const Walker& walker : crowd) {
    positions.push_back(walker.position);
    reaches.push_back(std::abs(walker.radius) + kSidestepGap / 2);
  }
  neighbours.Build(positions, reaches, [](uint32_t a, uint32_t b) { return IsWithinReach(crowd[a], crowd[b]); });

  for (uint32_t i = 0; i < crowd.size(); ++i) {
    const Walker& walker = crowd[i];
    NavAgent& agent = *walker.agent;
    agent._path->Slide(agent.avoidance ? GiveWay(walker, crowd, neighbours.Of(i), seconds) : walker.step);
    SceneObject& object = *agent.Object();
    agent.PlaceObject(object, object.Position());
    agent._velocity = (agent._path->Position() - walker.position) / seconds;
    if (!agent.updateRotation || walker.step.IsNearZero()) continue;
    object.SetRotation(Quaternion::RotateTowards(object.Rotation(), Quaternion::LookRotation(walker.step.Normalized()),
                                                 agent.angularSpeed * seconds));
  }
}
