#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/Color.h"
#include "base/Vector.h"
#include "engine/render/Texture.h"

struct MeshVertex {
  Vector3 position;
  Vector3 normal;
  Vector2 uv;
  std::array<uint8_t, 4> color{255, 255, 255, 255};
  /// An index into the mesh's joints; the position is relative to that joint.
  uint8_t joint = 0;
  /// How far the surface ignores the scene's light, from 0 to 255.
  uint8_t glow = 0;
};

/// A ball around everything that something draws.
struct BoundingSphere {
  Vector3 center;
  float radius = 0;
};

/// Coloured triangles, clockwise seen from outside. Call `Changed` after editing them.
class Mesh {
 public:
  /// The shader has room for this many joints.
  static constexpr int kMaxJoints = 24;

  /// The mesh that content/meshes/ADDRESS.xml describes, or one of the unit shapes "Box", "Ball", "Quad" (upright,
  /// facing -z) and "Plane" (flat). Everyone shares it. Null, with an error logged, when it is missing or malformed.
  static Ptr<Mesh> Load(std::string_view address);
  /// A mesh that a renderer draws, and whether its material has a texture.
  struct Use {
    const Mesh* mesh;
    bool textured;
  };
  /// Lets go of the loaded meshes that nothing else holds, with their copies on the device, of the device copies of the
  /// others that are not in use, and of those of the textured forms of the ones only in use without a texture. For when
  /// a scene has replaced the last one, with what its renderers hold, so that what a battle loaded and drew goes with
  /// the battle. The unit shapes stay loaded.
  static void ForgetUnused(std::span<const Use> inUse);

  /// Empties the mesh and keeps its memory.
  void Clear();
  void Changed();
  /// Frees its own and its forms' copies on the device but those of `kept`. They are made again as they are drawn.
  void ForgetDeviceCopies(std::span<const Mesh* const> kept = {});
  /// The forms that a material without a texture draws it in.
  std::vector<const Mesh*> PlainForms() const;
  /// Changes with the vertices and indices, and is never the same for two meshes: one made where another was freed
  /// is not taken for it.
  uint64_t Version() const { return _version; }
  const BoundingSphere& Bounds() const { return _bounds; }
  /// The lowest and the highest corner of the box along the axes around the vertices.
  const std::array<Vector3, 2>& Box() const { return _box; }

  std::vector<MeshVertex> vertices;
  std::vector<uint32_t> indices;
  /// Every part is closed, however its joints pose it: seen from anywhere, the triangles that face the viewer cover all
  /// that the whole mesh covers. Known of the forms made for shadows.
  bool closed = false;
  /// The names of the objects that carry the parts; the empty name is the renderer's own object.
  std::vector<std::string> joints;
  /// The same shapes with fewer sides, for when they are no larger on screen than a figure's in a battle on a phone.
  /// Null for a rigid mesh that fewer sides would leave as it is.
  Ptr<Mesh> middle;
  /// The same shapes with fewer triangles and without the finest, for when they are small on screen.
  Ptr<Mesh> coarse;
  /// For a figure, the coarse form with fewer sides to its smaller round shapes, for when it is drawn coarsely and is
  /// no larger on screen than in a battle on a phone. Null where it would have as many.
  Ptr<Mesh> distant;
  /// For a shadow, the coarse form with its corners in one place made one: nothing else of them shows in one colour.
  Ptr<Mesh> shadow;
  /// For a material without a texture, the same triangles with the corners that differ only in their `uv` made one.
  /// Its coarse form is plain too.
  Ptr<Mesh> plain;
  /// Light that is added over the solid shapes. In it, a normal is an offset across the screen.
  Ptr<Mesh> halo;

  std::unique_ptr<DeviceCopy> deviceCopy;

 private:
  static uint64_t NextVersion();

  uint64_t _version = NextVersion();
  BoundingSphere _bounds;
  std::array<Vector3, 2> _box;
};
