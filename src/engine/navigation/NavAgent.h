#pragma once

#include "engine/navigation/NavMesh.h"
#include "engine/scene/Component.h"

/// Keeps its object on the navigation mesh and walks it to a destination, around edges and other agents. Enabling it
/// attaches it to the nearest ground; so does moving the object by other means.
class NavAgent : public Component {
  COMPONENT(NavAgent, Component)
  static constexpr bool kWakesFirst = true;

  float speed = 3.5f;
  /// Degrees a second, toward the way it walks, while `updateRotation` is set.
  float angularSpeed = 720;
  bool updateRotation = true;
  /// It halts this far short of its destination.
  float stoppingDistance = 0;
  float radius = 0.5f;
  /// It gives way to agents with the same or a lower number, and pushes the others aside.
  int avoidancePriority = 50;
  /// Whether it gives way at all.
  bool avoidance = true;
  /// A stopped agent keeps its destination, and can still be moved and pushed.
  bool isStopped = false;

  bool IsOnNavMesh();
  /// Heads for the reachable point nearest to the target. False when the agent is off the mesh.
  bool SetDestination(Vector3 target);
  /// Where its way ends; its own position when it has none.
  Vector3 Destination() const;
  bool HasPath() const { return _path && _path->HasGoal(); }
  void ResetPath();
  /// How it moved in the last frame, in units a second.
  Vector3 Velocity() const { return _velocity; }
  /// Displaces it at once, sliding along the edges of the mesh.
  void Move(Vector3 displacement);
  /// Where a straight walk from here meets the first edge; none when it gets through.
  std::optional<NavHit> Raycast(Vector3 target);

  /// The engine calls this once a frame.
  static void UpdateAll(float seconds);

  void Describe(Fields& f) override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  struct Walker;

  void Attach();
  /// What `Attach` does once the ground, the object or the agent's place on it has changed.
  void Reattach();
  void PlaceObject();
  /// The same, where the object is known to stand at `position`.
  void PlaceObject(SceneObject& object, Vector3 position);
  Vector3 WantedStep(float seconds);
  /// Whether two agents are close enough to be in each other's way.
  static bool IsWithinReach(const Walker& walker, const Walker& other);
  /// `nearby` holds, in crowd order, the other agents within reach.
  static Vector3 GiveWay(const Walker& walker, std::span<const Walker> crowd, std::span<const uint32_t> nearby,
                         float seconds);

  Ptr<NavMesh> _mesh;
  std::unique_ptr<NavPath> _path;
  /// Where the object stood when the agent last looked; any other position was set from outside.
  Vector3 _lastPosition;
  /// The version of the object's pose when it was read.
  std::optional<uint32_t> _poseSeen;
  Vector3 _target;
  Vector3 _velocity;
};
