#pragma once

#include <optional>
#include <span>

#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/PostEffects.h"

class MeshOutline;
class Sprite;

/// One picture of the world, sorted and batched, ready for the graphics device. Solid meshes are one draw each, with
/// all their joints, but for copies of one rigid mesh in one material, which are drawn together, and so are the shadows
/// of one mesh on one ground. Everything unlit and translucent is merged into one stream of triangles, in which only a
/// change of texture starts a new draw, the atlas pages that are read from their layers counting as one, but for the
/// copies of a rigid mesh whose order does not change the picture: those stay on the device, and are drawn together in
/// their place in the stream. What it points to must live until it has been drawn.
class RenderQueue {
 public:
  /// Halos light what is behind them after the decals on the ground, and before everything else translucent.
  static constexpr int kHaloQueue = Material::kTranslucentQueue - 1;

  /// Copies of a rigid mesh in one draw. Each has a matrix and four lamps, which must fit in the least room for a
  /// vertex shader's uniforms that a device may have.
  static constexpr uint32_t kMaxInstances = 16;
  /// Shadows lie this far above their ground.
  static constexpr float kShadowLift = 0.03f;

  struct Sun {
    Vector3 direction;
    Color color;
    bool shadows = false;
  };
  struct PointLight {
    Vector3 position;
    float range = 0;
    Color color;
  };
  struct MeshDraw {
    Mesh* mesh = nullptr;
    const Material* material = nullptr;
    const MeshOutline* outline = nullptr;
    /// In `joints`. Copies drawn together have a joint each, one after the other.
    uint32_t firstJoint = 0, jointCount = 0;
    /// Of the first copy; those of all copies are in `instances`.
    BoundingSphere bounds;
    uint32_t firstInstance = 0, instanceCount = 1;
    /// Large enough on screen for an ink line.
    bool inked = false;
    /// The mesh is a halo, whose normals are offsets across the screen.
    bool halo = false;
    /// The height of the ground, for a shadow.
    float ground = 0;
    /// Translucent, queue, outlined, giving off light, and the distance.
    std::tuple<bool, int, bool, bool, float> order;
  };
  /// The colour is multiplied by its alpha, and added light has an alpha of 0.
  struct StreamVertex {
    Vector3 position;
    Vector2 uv;
    std::array<uint8_t, 4> color;
  };
  struct StreamDraw {
    /// For a draw of pictures read from their pages' layers, the first of those pages.
    Texture* texture = nullptr;
    /// Its pictures are atlas pages read from their layers, any number of pages in one draw.
    bool layered = false;
    uint32_t firstIndex = 0, indexCount = 0;
    std::tuple<int, float, uint32_t> order;
    /// Of a layered draw: each of its pictures is drawn so much larger than its texels that every pixel reads its
    /// page's first level, which the driver then reads without working out the level at each pixel.
    bool firstLevel = false;
    /// The pixels that its rectangles cover while they may read only the first level.
    float firstLevelPixels = 0;
  };
  /// Stream vertices one after the other whose picture is read from that layer.
  struct LayerRun {
    uint32_t firstVertex = 0, vertexCount = 0;
    int layer = 0;
  };

  // Both are set while there is a graphics device.
  /// Without a target the picture is thrown away, drawn both as a frame whose world is caught for its effects or
  /// has none and as one graded as its colours are written, which prepares whatever it shows for either.
  static inline std::function<void(const RenderQueue&, RenderTarget*)> drawNow;
  /// The target's picture scaled to that size, with its colours multiplied by their alpha.
  static inline std::function<Ptr<Texture>(RenderTarget&, int width, int height)> readBack;
  /// The programs that the device makes after `beginLevel` are a level's, which `endLevel` lets go of.
  static inline std::function<void()> beginLevel, endLevel;

  /// Puts a solid mesh's triangles in the order that lets the depth test spare the driver most shading under a camera
  /// that looks down, as in a battle: each run of triangles that share corners, such as one face of a box or a plank,
  /// goes as one, the highest first, so that a floor's tiles come before the slab beneath them. Runs of one height keep
  /// their order, and so, within a run, do the triangles. `heights` holds that of each vertex that `indices` names.
  static void OrderFromTheTop(std::span<uint32_t> indices, std::span<const float> heights);

  /// Whether the device reads the texture from its layer of the atlas pages' array, as it would read a copy of its own:
  /// a mipmapped page, clamped, with as many mipmaps as a layer has. Pictures on such pages share the stream's draws.
  static bool ReadsFromLayer(const Texture& texture);

  /// Empties the queue and keeps its memory. Until told otherwise it has studio light, and no fog or effects.
  void Begin(const View& newView);
  /// `pose` holds a world matrix for each of the mesh's joints, or one for a mesh without joints.
  void AddMesh(Mesh& mesh, const Material& material, std::span<const Matrix4> pose, BoundingSphere bounds,
               const MeshOutline* outline = nullptr);
  /// A mesh that `AddMesh` would have drawn among the solid ones, had it been in view. A crowd counts its figures.
  void AddUnseen(const Mesh& mesh, const Material& material);
  /// The mesh flattened along the sun onto level ground.
  void AddShadow(Mesh& mesh, std::span<const Matrix4> pose, BoundingSphere bounds, float ground);
  /// How far along x and z the sun lays a point's shadow for each unit of its height above the ground: as far as it
  /// shines, but for a low sun, which is raised so that shadows stay near their casters.
  Vector3 ShadowSlant() const;
  /// A ball around the shadow on that ground of whatever lies within `bounds`.
  BoundingSphere ShadowBounds(BoundingSphere bounds, float ground) const;

  /// Starts a group of translucent triangles. Groups are drawn by queue, and in one queue from far to near.
  void BeginStream(Texture* texture, int queue, Vector3 center);
  /// Gives the vertex's index. `additive` runs from 0, covering what is behind, to 1, adding to it.
  uint32_t AddVertex(Vector3 position, Vector2 uv, Color color, float additive) {
    // Triangles of any shape may read any level.
    if (!_groups.empty()) _groups.back().firstLevel = false;
    return PushVertex(position, uv, color, additive);
  }
  void AddTriangle(uint32_t a, uint32_t b, uint32_t c) { _unsortedIndices.insert(_unsortedIndices.end(), {a, b, c}); }
  /// A rectangle that reaches `halfRight` and `halfUp` from its centre.
  void AddQuad(Vector3 center, Vector3 halfRight, Vector3 halfUp, Rect uv, Color color, float additive);
  /// Only the triangles of the rectangle between its corners given as shares of it from its corner at -halfRight -
  /// halfUp, with the texture laid on as on the whole rectangle.
  void AddQuad(Vector3 center, Vector3 halfRight, Vector3 halfUp, Rect uv, std::span<const Vector2> corners,
               std::span<const uint8_t> triangles, Color color, float additive);
  /// A rectangle with the sprite laid on it. One that covers much of the picture is drawn only within the sprite's
  /// cover for the mipmap that it reads, which spares the driver the transparent rest.
  void AddSprite(Vector3 center, Vector3 halfRight, Vector3 halfUp, const Sprite& sprite, Color color, float additive);
  void Finish();

  View view;
  Ref<Camera> camera;
  ClearMode clearMode = ClearMode::SolidColor;
  Color backgroundColor;
  Atmosphere atmosphere;
  Sun sun;
  std::vector<PointLight> pointLights;
  std::optional<PostSettings> post;
  Ptr<Material> imageEffect;
  Matrix4 previousViewProjection;

  std::vector<Matrix4> joints;
  std::vector<MeshDraw> meshes, shadows, distortions;
  /// Unlit translucent copies, by queue, and for each the number of the stream's draws that go before it.
  std::vector<MeshDraw> unlitCopies;
  std::vector<uint32_t> unlitCopyPlaces;
  /// The bounds of each copy of a mesh drawn with others.
  std::vector<BoundingSphere> instances;
  std::vector<StreamVertex> streamVertices;
  std::vector<uint32_t> streamIndices;
  std::vector<StreamDraw> streamDraws;
  /// Where the layered draws' vertices read, and the pages that they read.
  std::vector<LayerRun> streamLayers;
  std::vector<Texture*> streamPages;

 private:
  uint32_t PushVertex(Vector3 position, Vector2 uv, Color color, float additive);
  /// Notes whether a rectangle with `uv` of its picture reads only the first level of a layer wherever it is drawn.
  void NoteLevel(Vector3 halfRight, Vector3 halfUp, Vector3 center, Rect uv);
  MeshDraw MakeDraw(Mesh& mesh, std::span<const Matrix4> pose, BoundingSphere bounds);
  void Stream(const Mesh& mesh, std::span<const Matrix4> pose, const Material& material, Color tint, bool isHalo);
  void AddUnlitCopy(Mesh& mesh, const Material& material, std::span<const Matrix4> pose, BoundingSphere bounds,
                    int queue, bool halo);
  /// Keeps on the device the copies whose order in their queue cannot show, and streams the others.
  void PlaceUnlitCopies();
  void ChooseDetail();
  /// Merges the draws that `alike` finds the same, in the place of the first of them, and keeps the order of the rest.
  template <typename Alike>
  void GatherInstances(std::vector<MeshDraw>& draws, Alike alike);
  void BatchStream();
  /// Ends the vertices of the last layer run, which has none yet while it is being filled.
  void EndLayerRun();

  std::vector<StreamDraw> _groups;
  struct InstanceMember {
    uint32_t group, joint;
    BoundingSphere bounds;
  };
  std::vector<InstanceMember> _instanceMembers;
  /// Unlit translucent copies that may stay on the device, if nothing else comes in their queue.
  std::vector<MeshDraw> _looseCopies;
  std::vector<uint32_t> _instanceFill;
  std::vector<uint32_t> _unsortedIndices;
  Matrix4 _toClip;
  int _unseenFigures = 0;
};
