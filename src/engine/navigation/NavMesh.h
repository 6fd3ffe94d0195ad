#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "base/Bytes.h"
#include "base/Ptr.h"
#include "base/Vector.h"

class dtNavMeshQuery;
class dtPathCorridor;
class dtQueryFilter;

struct NavHit {
  Vector3 position;
  /// From the point that was asked about, or from the start of the ray.
  float distance = 0;
};

/// The walkable ground of a level, with the boxes that are carved out of it at the moment.
class NavMesh {
 public:
  /// An upright box, turned about the vertical axis.
  struct Box {
    Vector3 center;
    Vector3 size;
    float yaw = 0;
  };
  using Carving = std::vector<unsigned>;

  /// Takes what `BakeNavMesh` made. Throws `DataError` when it is damaged.
  explicit NavMesh(ByteView baked);
  ~NavMesh();

  /// The nearest walkable point, if there is one within the distance.
  std::optional<NavHit> SamplePosition(Vector3 position, float maxDistance) const;
  /// Where a straight walk meets the first edge; none when it gets through. From off the mesh it ends at once.
  std::optional<NavHit> Raycast(Vector3 from, Vector3 to) const;

  /// Area 0 is walkable ground.
  struct Triangle {
    std::array<Vector3, 3> corners;
    int area = 0;
  };
  std::vector<Triangle> Triangulate() const;

  Carving Carve(const Box& box);
  void Restore(const Carving& carving);

 private:
  friend class NavPath;
  struct Detour;
  struct Spot {
    unsigned polygon;
    Vector3 position;
  };

  std::optional<Spot> Locate(Vector3 position, float reach) const;
  /// The spot of a goal, looked for close by first, which is much cheaper, and then further out.
  std::optional<Spot> LocateGoal(Vector3 goal) const;
  void RebuildTiles();
  dtNavMeshQuery* Query() const;
  const dtQueryFilter* Filter() const;

  std::unique_ptr<Detour> _detour;
  /// Counts the changes of the ground, which make every path stale.
  int _revision = 0;
  /// The goals located last. A crowd that chases a few figures asks for the same few goals many times a frame.
  struct LocatedGoal {
    Vector3 goal;
    int revision = -1;
    std::optional<Spot> spot;
  };
  mutable std::array<LocatedGoal, 8> _goals;
  mutable size_t _nextGoal = 0;
};

/// A place on the mesh and the way from there to a goal. It survives carving: the place is pushed out of a new box and
/// the way is found again.
class NavPath {
 public:
  explicit NavPath(Ptr<NavMesh> mesh);
  ~NavPath();

  /// Takes the nearest walkable point. False, and off the mesh, when there is none within reach.
  bool Place(Vector3 position, float reach);
  bool IsPlaced() const { return _placed; }
  /// Off the ground and without a goal, as a new path is, on that mesh; on none until it is given one.
  void Lift(Ptr<NavMesh> mesh = nullptr);
  /// Catches up with changes of the ground.
  void Revalidate();
  /// Whether the ground has changed under it since it last caught up.
  bool IsStale() const { return _placed && _revision != _mesh->_revision; }
  Vector3 Position() const;
  /// Moves along the ground, sliding along edges.
  void Slide(Vector3 displacement);

  /// Heads for the reachable point that is nearest to the goal.
  bool SetGoal(Vector3 goal);
  void ClearGoal() { _goal.reset(); }
  bool HasGoal() const { return _goal.has_value(); }
  /// Where the way ends.
  Vector3 End() const;

  struct Leg {
    Vector3 corner;
    /// The length of the way over its next few corners.
    float remaining = 0;
  };
  /// The next straight piece; none at the end of the way.
  std::optional<Leg> NextLeg();

 private:
  struct Planned;
  bool Plan(Vector3 goal);
  /// Whether the way found for an earlier goal, straight to it, serves this one.
  bool FollowsOn(const Planned& planned, Vector3 goal) const;
  bool FindWay(Vector3 goal);
  /// The leg of a corridor that runs straight to a goal in sight.
  std::optional<Leg> StraightLeg() const;

  Ptr<NavMesh> _mesh;
  std::unique_ptr<dtPathCorridor> _corridor;
  std::optional<Vector3> _goal;
  bool _placed = false;
  int _revision = 0;
  /// Counts the changes of the corridor, so that a question asked again of the same corridor is answered as before.
  uint32_t _changes = 0;
  /// Counts those of the changes that were slides along the corridor.
  uint32_t _slides = 0;
  /// The last goal that a way was looked for to, from where, whether one was found and whether it runs straight to the
  /// goal, as the corridor stood afterwards.
  struct Planned {
    uint32_t changes;
    uint32_t slides;
    int revision;
    Vector3 goal;
    Vector3 from;
    bool found;
    bool straight;
    /// How many goals since have been given the same way.
    int followedOn = 0;
  };
  std::optional<Planned> _planned;
  /// The corridor as it stood when it was last found to lead straight to the goal, which a chaser that names its goal
  /// every frame nearly always has in sight: until it changes, its next leg is the goal itself.
  std::optional<uint32_t> _straightAt;
};
