#pragma once

#include "engine/desktop/scene/GlGeometry.h"
#include "engine/desktop/scene/Shaders.h"

/// Draws one render queue into the bound frame buffer.
class WorldPass {
 public:
  WorldPass(GlDevice& device, Shaders& shaders);
  ~WorldPass();
  WorldPass(const WorldPass&) = delete;
  WorldPass& operator=(const WorldPass&) = delete;

  /// Frees what every pass laid out in the light of the scenes that have gone, once another has replaced them.
  static void ForgetStillCopies();
  /// Lays out in a picture the copies of every draw that have stood still for long enough, not of one draw a picture:
  /// for a picture after frames that were not drawn, which would have laid them out one by one meanwhile.
  bool layOutAllStill = false;

  /// With `grade`, the colours are graded as they are written, as the post pass would grade the picture. A picture
  /// drawn only to `prepare` draws what stands still both as it is first drawn and as it is drawn once it stands still.
  void Draw(const RenderQueue& queue, const PostSettings* grade = nullptr, bool prepare = false);

 private:
  using MeshDraw = RenderQueue::MeshDraw;
  /// Planes that face into the view, each as the way that it faces and how far that way the origin lies from it.
  using Sides = std::array<Vector4, 4>;

  /// Copies of a rigid mesh that have stood still in the same lamps' light, and once they have for long enough, laid
  /// out in the world with that light, which spares the driver the lamps of each of their vertices.
  struct StillCopies {
    const Mesh* mesh = nullptr;
    uint64_t version = 0;
    std::vector<Matrix4> places;
    std::vector<BoundingSphere> bounds;
    std::vector<Vector4> lampPlaces, lampColors;
    uint32_t lastPicture = 0, pictures = 0;
    bool laidOut = false;
    std::unique_ptr<GlGeometry> geometry;
    /// All the triangles laid out, and the plane of each: the way that its face looks, and minus how far that way the
    /// plane lies from the origin.
    std::vector<uint32_t> triangles;
    std::vector<Vector4> planes;
    /// Where each vertex was laid out.
    std::vector<Vector3> points;
    /// Where the eye was when the triangles sent were chosen, whether those that face away from it were left out, and
    /// how many of the triangles' corners and vertices were sent.
    Vector3 eye;
    bool facedTheEye = false;
    size_t sentIndices = 0, sentVertices = 0;
    /// The sides of the view when they were chosen, moved out by a margin: the triangles wholly beyond one of them were
    /// left out.
    Sides sight{};
  };
  /// A mesh in one colour.
  struct FlatStyle {
    Color color;
    float swellPixels = 0, towardEye = 0, ownColor = 0;
  };

  /// Draws the world in a viewport wider than the picture, which the driver need not cut triangles at.
  void WidenViewport();
  /// Clears the depth and the stencil, and the colour unless everything drawn covers it whole.
  void Clear(bool colorCovered);
  /// The opaque draws, handed to the driver in parts.
  void DrawSolid(std::span<const MeshDraw> draws);
  void DrawMesh(const MeshDraw& draw);
  void DrawSurface(const MeshDraw& draw);
  void DrawHiddenParts(const MeshDraw& draw);
  void DrawRim(const MeshDraw& draw);
  void DrawFlat(const MeshDraw& draw, const FlatStyle& style);
  /// A mesh in one colour, laid on the ground by `flatten`.
  void DrawShadow(const MeshDraw& draw, const Matrix4& flatten);
  void DrawSky(const Material& sky);
  void DrawBackground();
  void DrawShadows();
  void DrawDistortions();
  void DrawStream();
  /// The stream's vertices, with twice its page's layer added to the v of each vertex that reads a page from its layer,
  /// whose v lies within 0 to 1 without it.
  std::span<const RenderQueue::StreamVertex> LayeredStream();
  void DrawUnlitCopy(const MeshDraw& draw);

  SceneProgram& Use(Shaders::Kind kind, unsigned features);
  /// The share of the grade's lift that the blending keeps: none where it adds to what is there.
  void SetGradeLift(SceneProgram& program, float lift);
  void SetLighting(SceneProgram& program, Shader shader);
  /// The bounds of each copy of the mesh that the draw puts on the picture.
  std::span<const BoundingSphere> Copies(const MeshDraw& draw) const;
  /// Lays out the draw's joints, or its copies' places, for the next `Issue`, and gives the features they need.
  unsigned PlaceJoints(const MeshDraw& draw);
  void Issue(SceneProgram& program, const MeshDraw& draw);
  /// The draw's copies laid out in the world with their lamps' light, once they have stood still in it for long enough
  /// or at once while preparing; null until then. Copies laid out with them that are out of view may come along.
  const StillCopies* LitInPlace(const MeshDraw& draw, std::span<const Vector4> lampPlaces,
                                std::span<const Vector4> lampColors, bool now);
  /// Whether the copies hold those of the draw, each in the same place and light, and besides them only copies that
  /// are out of view, which then add nothing to the picture.
  bool Holds(const StillCopies& copies, std::span<const Matrix4> places, std::span<const Vector4> lampPlaces,
             std::span<const Vector4> lampColors) const;
  /// Lays the copies out in the world with their lamps' light and sends them.
  const StillCopies* LayOut(StillCopies& still);
  void IssueInPlace(const StillCopies& copies);
  /// Sends the copies' triangles but those that face so far away from the eye that they keep doing so while it
  /// stays near, which the driver would shade the corners of only to cull them.
  void FaceTheEye(StillCopies& still);
  /// Whether the eye has gone so far from where the copies' triangles were chosen that some left out may face it.
  bool LeftWhereChosen(const StillCopies& still) const;
  /// Whether the view still lies within the sides that the copies' triangles were chosen by, as far as they reach.
  bool WithinSight(const StillCopies& still) const;
  /// From now on each pixel can be drawn only once.
  void BeginSingleCoat();

  GlDevice& _device;
  Shaders& _shaders;
  GlGeometry _stream;
  std::vector<RenderQueue::StreamVertex> _layeredStream;
  /// A copy of the picture so far, for distortions to bend.
  std::unique_ptr<Texture> _behind;

  const RenderQueue* _queue = nullptr;
  const PostSettings* _grade = nullptr;
  Matrix4 _viewProjection;
  /// The sides of the picture.
  Sides _sides{};
  /// The picture's own, and the wider one that the world goes over in; a pixel's width and height in clip space.
  std::array<int, 4> _viewport{}, _wideViewport{};
  Vector2 _clipPerPixel;
  int _coat = 0;
  std::array<Vector4, Mesh::kMaxJoints * 3> _jointRows;
  uint32_t _jointRowCount = 0;
  bool _prepare = false, _laidOutInPicture = false;
  uint32_t _picture = 0;
  std::vector<StillCopies> _still;
  std::vector<GlGeometry::LitVertex> _litVertices;
  std::vector<uint32_t> _litIndices;
  std::vector<float> _litHeights;
  std::vector<bool> _litSent;
  std::vector<uint8_t> _litBeyond;
};
