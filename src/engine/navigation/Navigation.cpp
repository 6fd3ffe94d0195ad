/*
 * Holds the meshes of enabled surfaces in order of enabling and answers queries from the last one.
 * In the navigation phase, obstacles bring their holes up to date before the agents are updated.
 * Each obstacle remembers the mesh, box and carving of its hole, which lets it undo exactly that
 * hole later.
 */
#include "engine/navigation/Navigation.h"

#include "base/Log.h"
#include "engine/assets/Resources.h"
#include "engine/navigation/NavAgent.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/RunningSet.h"
#include "engine/scene/Time.h"

DEFINE_COMPONENT(NavSurface)
DEFINE_COMPONENT(NavObstacle)

namespace {

/// Rebuilding tiles is costly, so a box may drift this far from its hole.
constexpr float kRecarveDistance = 0.1f;
constexpr float kRecarveDegrees = 1;

std::vector<Ptr<NavMesh>> meshes;
// Mesh() returns a reference, so the empty case needs an object that outlives the call.
const Ptr<NavMesh> none;
RunningSet<NavObstacle> obstacles;

const FrameSystem navigation(FramePhase::Navigation, [] {
  obstacles.ForEach([](NavObstacle& obstacle) { obstacle.Refresh(); });
  NavAgent::UpdateAll(Time::Delta());
});

bool IsAlike(const NavMesh::Box& a, const NavMesh::Box& b) {
  return Vector3::Distance(a.center, b.center) < kRecarveDistance &&
         Vector3::Distance(a.size, b.size) < kRecarveDistance &&
         std::abs(Math::DeltaAngle(a.yaw, b.yaw)) < kRecarveDegrees;
}

}  // namespace

const Ptr<NavMesh>& Navigation::Mesh() { return meshes.empty() ? none : meshes.back(); }

std::optional<NavHit> Navigation::SamplePosition(Vector3 position, float maxDistance) {
  return Mesh() ? Mesh()->SamplePosition(position, maxDistance) : std::nullopt;
}

std::optional<NavHit> Navigation::Raycast(Vector3 from, Vector3 to) {
  return Mesh() ? Mesh()->Raycast(from, to) : std::nullopt;
}

void NavSurface::Describe(Fields& f) { FIELDS(f, _mesh); }

void NavSurface::OnEnable() {
  try {
    const std::optional<Bytes> baked = Resources::Read(_mesh, ".nav");
    if (!baked) throw DataError("no such navigation mesh");
    _loaded = New<NavMesh>(*baked);
    meshes.push_back(_loaded);
  } catch (const DataError& error) {
    Log::Error("[Navigation] " + _mesh + ": " + error.what());
  }
}

// After a failed load _loaded is null, which matches no entry, since only loaded meshes are
// pushed.
void NavSurface::OnDisable() { std::erase(meshes, std::exchange(_loaded, nullptr)); }

void NavObstacle::Describe(Fields& f) { FIELDS(f, center, size, carving); }

void NavObstacle::OnEnable() { obstacles.Add(this); }

void NavObstacle::OnDisable() {
  obstacles.Remove(this);
  Restore();
}

void NavObstacle::Refresh() {
  const Ptr<NavMesh>& mesh = Navigation::Mesh();
  if (!mesh || !carving) return Restore();
  const NavMesh::Box box{Object()->TransformPoint(center), size * Object()->WorldScale(), Object()->EulerAngles().y};
  // Compared with the box as it was carved, not last frame's, so slow drift adds up: at 0.04 a
  // frame, the third frame reaches 0.12 and carves again.
  if (_carvedMesh.Lock() == mesh && IsAlike(box, _carvedBox)) return;
  // Must run before the three fields below are overwritten, as it needs the old mesh and carving.
  Restore();
  _carved = mesh->Carve(box);
  _carvedMesh = mesh;
  _carvedBox = box;
}

void NavObstacle::Restore() {
  // Clearing the mesh afterwards makes repeated calls harmless.
  if (_carvedMesh) _carvedMesh->Restore(_carved);
  _carvedMesh = nullptr;
}
