#pragma once

#include "engine/navigation/NavMesh.h"
#include "engine/scene/Component.h"

/// Questions about the ground of the loaded level.
namespace Navigation {

/// The mesh of the surface that was enabled last; null without one.
const Ptr<NavMesh>& Mesh();
/// The nearest walkable point, if there is one within the distance.
std::optional<NavHit> SamplePosition(Vector3 position, float maxDistance);
/// Where a straight walk meets the first edge. None when it gets through, or when there is no mesh.
std::optional<NavHit> Raycast(Vector3 from, Vector3 to);

}  // namespace Navigation

/// Gives a scene its walkable ground, in world space: `<NavSurface mesh="Navigation/Alley"/>`.
class NavSurface : public Component {
  COMPONENT(NavSurface, Component)
  static constexpr bool kWakesFirst = true;

  void Describe(Fields& f) override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  /// The address of a baked mesh.
  std::string _mesh;
  Ptr<NavMesh> _loaded;
};

/// An upright box that is carved out of the ground while it is enabled. Changes take effect later in the frame.
class NavObstacle : public Component {
  COMPONENT(NavObstacle, Component)

  Vector3 center;
  Vector3 size = Vector3::One();
  bool carving = true;

  /// Carves again if the box has moved or the level has changed. The engine calls it once a frame.
  void Refresh();

  void Describe(Fields& f) override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Restore();

  WeakPtr<NavMesh> _carvedMesh;
  NavMesh::Box _carvedBox;
  NavMesh::Carving _carved;
};
