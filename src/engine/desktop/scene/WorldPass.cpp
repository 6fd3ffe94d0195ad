#include "engine/desktop/scene/WorldPass.h"

#include <GLES3/gl3.h>

#include "engine/desktop/PageLayers.h"
#include "engine/render/renderers/MeshOutline.h"
#include "engine/scene/FrameLoop.h"

namespace {

constexpr float kOutlineReferenceHeight = 960;
/// An ink line is this wide in the world, but never thinner than a pixel. It is a dark shade of what it borders.
constexpr float kInkWidth = 0.009f, kInkShade = 0.22f;
/// Keeps ink off the small steps within a face.
constexpr float kInkSetBack = 0.03f;
/// Something must stand this far in front of a figure to count as hiding it; the ground at its feet does not.
constexpr float kHiddenMargin = 0.5f;
constexpr float kSilhouetteOpacity = 0.6f;
constexpr int kCoatCount = 255;
constexpr float kDistortionScale = 0.06f, kStrongestDistortion = 0.25f;
/// The stream reads the atlas pages' array beside the texture of a draw that is not layered.
constexpr int kStreamPagesUnit = 1;
/// Copies drawn in the same places and the same light in this many pictures are laid out in the world with that light;
/// those not drawn in as many more are forgotten. Until then their lamps are worked out at each vertex, the dearest way
/// to draw them, which the copies of a level that come into a moving view would otherwise pay for longer than a layout.
constexpr uint32_t kStillPictures = 2, kForgottenAfter = 120;
/// A triangle of a copy laid out is left out while it faces away from the eye by this much, in world units: the plane
/// that it lies in passes that far from the eye on its back. It faces away for certain while the eye stays within
/// half of it of where it was when the triangles were chosen, and they are chosen again once it has gone further. A
/// battle's camera shakes by less, and the bottoms and far sides of a level's props are much further.
constexpr float kTurnedAway = 2;
/// A triangle of a copy laid out is left out while it lies wholly beyond a side of the picture by this much, in world
/// units, and they are chosen again once the view, as far as the copies reach, pokes out of the sides so moved: the
/// driver would shade its corners and set it up only to find that it covers no pixel. A third of a battle's level lies
/// outside its picture.
constexpr float kOutOfSight = 1;
/// The world goes over in a viewport this many times as wide and high as the picture, or as many as the driver allows;
/// a power of two, by which x and y in clip space divide exactly.
constexpr int kWidening = 4;

std::vector<WorldPass*>& LivePasses() {
  static auto& passes = *new std::vector<WorldPass*>;
  return passes;
}

const FrameSystem kForgetStillCopies(FramePhase::SceneLeft, WorldPass::ForgetStillCopies);

/// Whether a frame without grading draws the kind without it, which spares the driver as much work on each of its
/// pixels as on a surface's: the stream covers a battle's picture several times over where its effects gather.
bool LeanWithoutGrading(Shaders::Kind kind) {
  return kind == Shaders::kSurface || kind == Shaders::kStream || kind == Shaders::kUnlitCopy || kind == Shaders::kSky;
}

void SetBlend(BlendMode blend) {
  if (blend == BlendMode::Opaque) return glDisable(GL_BLEND);
  glEnable(GL_BLEND);
  const GLenum kept = blend == BlendMode::Additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA;
  glBlendFuncSeparate(GL_SRC_ALPHA, kept, GL_ONE, kept);
}

/// The lamps that reach each copy of a mesh, the strongest `perCopy` of them for each.
struct Lamps {
  Lamps(std::span<const RenderQueue::PointLight> lights, std::span<const BoundingSphere> copies, int perCopy)
      : used(copies.size() * perCopy) {
    for (size_t copy = 0; copy < copies.size(); ++copy) Choose(lights, copies[copy], copy * perCopy, perCopy);
  }
  bool Any() const { return any; }
  std::span<const Vector4> Places() const { return std::span(places).first(used); }
  std::span<const Vector4> Colors() const { return std::span(colors).first(used); }

 private:
  static constexpr size_t kSlots = Shaders::kMaxPointLights * RenderQueue::kMaxInstances;

  void Choose(std::span<const RenderQueue::PointLight> lights, BoundingSphere bounds, size_t first, int perCopy) {
    std::array<float, Shaders::kMaxPointLights> kept{};
    const std::span<float> reaches = std::span(kept).first(perCopy);
    for (const RenderQueue::PointLight& light : lights) {
      const float reach = light.range + bounds.radius - Vector3::Distance(light.position, bounds.center);
      const auto weakest = std::ranges::min_element(reaches);
      if (reach <= *weakest) continue;
      *weakest = reach;
      const size_t slot = first + (weakest - reaches.begin());
      places[slot] = {light.position.x, light.position.y, light.position.z, 1 / light.range};
      colors[slot] = {light.color.r, light.color.g, light.color.b};
      any = true;
    }
  }

  size_t used;
  bool any = false;
  // A lamp that reaches nothing adds nothing.
  std::array<Vector4, kSlots> places{}, colors{};
};

/// What a lamp adds to a surface's light at that point, as the surfaces' vertex shader works it out.
Vector3 LampLight(Vector4 place, Vector4 color, Vector3 point, Vector3 normal) {
  const Vector3 toLight = (Vector3{place.x, place.y, place.z} - point) * place.w;
  const float reach = std::max(1 - Vector3::Dot(toLight, toLight), 0.0f);
  return Vector3{color.x, color.y, color.z} * (reach * reach * Math::Clamp01(Vector3::Dot(normal, toLight) * 4 + 0.4f));
}

/// Whether a solid surface blends with what lies beneath it where it also writes its depth, as DrawSurface and DrawRim
/// blend it. The silhouettes of hidden parts are drawn only where a nearer surface already stands.
bool ShowsWhatLiesBeneath(const RenderQueue::MeshDraw& draw) {
  const Material& material = *draw.material;
  if (material.blend != BlendMode::Opaque || material.MainColor().a < 1) return true;
  return draw.outline && draw.outline->HasVisibleLine() && draw.outline->color.a < 1;
}

/// Whether the point lies on the inner side of the plane.
bool Inside(Vector4 plane, Vector3 point) {
  return plane.x * point.x + plane.y * point.y + plane.z * point.z + plane.w >= 0;
}

/// The planes of the view's left, right, bottom and top sides, facing into it.
std::array<Vector4, 4> SidesOf(const View& view) {
  const Lens& lens = view.lens;
  const float slope = std::tan(lens.fieldOfView * Math::kDegToRad / 2), aspect = view.size.x / view.size.y;
  std::array<Vector4, 4> sides;
  int side = 0;
  for (const auto& [axis, spread] : {std::pair{view.right, aspect}, {view.up, 1.f}}) {
    for (const float way : {1.f, -1.f}) {
      // A side of a perspective view goes through the eye, leaning out by the slope; one without perspective is square
      // to the picture, half its width or height from the middle.
      const Vector3 facing =
          lens.orthographic ? axis * way : (axis * way + view.forward * (slope * spread)).Normalized();
      const float offset = lens.orthographic ? lens.orthographicSize * spread : 0;
      sides[side++] = {facing.x, facing.y, facing.z, offset - Vector3::Dot(facing, view.position)};
    }
  }
  return sides;
}

template <typename T>
bool SameBits(std::span<const T> a, std::span<const T> b) {
  return std::ranges::equal(std::as_bytes(a), std::as_bytes(b));
}

/// A joint that turns, moves and scales alike on every axis goes to the shader as a quaternion and its move and scale,
/// two rows in place of the matrix's three. Joints kept straight by float arithmetic only so far pass.
constexpr float kSimilarityTolerance = 1e-4f;

bool Compact(const Matrix4& joint, std::span<Vector4, 2> rows) {
  const float* m = joint.m;
  const Vector3 x{m[0], m[1], m[2]}, y{m[4], m[5], m[6]}, z{m[8], m[9], m[10]};
  const float scale = x.Magnitude();
  if (scale <= 0) return false;
  const float tolerance = kSimilarityTolerance * scale;
  if (std::abs(y.Magnitude() - scale) > tolerance || std::abs(z.Magnitude() - scale) > tolerance) return false;
  const float squareTolerance = tolerance * scale;
  if (std::abs(Vector3::Dot(x, y)) > squareTolerance || std::abs(Vector3::Dot(x, z)) > squareTolerance ||
      std::abs(Vector3::Dot(y, z)) > squareTolerance || Vector3::Dot(Vector3::Cross(x, y), z) <= 0) {
    return false;
  }
  // The turn's matrix, by row and column.
  const auto r = [&](int row, int column) { return m[column * 4 + row] / scale; };
  const float trace = r(0, 0) + r(1, 1) + r(2, 2);
  Vector4 q;
  if (trace > 0) {
    const float s = std::sqrt(trace + 1) * 2;
    q = {(r(2, 1) - r(1, 2)) / s, (r(0, 2) - r(2, 0)) / s, (r(1, 0) - r(0, 1)) / s, s / 4};
  } else if (r(0, 0) > r(1, 1) && r(0, 0) > r(2, 2)) {
    const float s = std::sqrt(1 + r(0, 0) - r(1, 1) - r(2, 2)) * 2;
    q = {s / 4, (r(0, 1) + r(1, 0)) / s, (r(0, 2) + r(2, 0)) / s, (r(2, 1) - r(1, 2)) / s};
  } else if (r(1, 1) > r(2, 2)) {
    const float s = std::sqrt(1 + r(1, 1) - r(0, 0) - r(2, 2)) * 2;
    q = {(r(0, 1) + r(1, 0)) / s, s / 4, (r(1, 2) + r(2, 1)) / s, (r(0, 2) - r(2, 0)) / s};
  } else {
    const float s = std::sqrt(1 + r(2, 2) - r(0, 0) - r(1, 1)) * 2;
    q = {(r(0, 2) + r(2, 0)) / s, (r(1, 2) + r(2, 1)) / s, s / 4, (r(1, 0) - r(0, 1)) / s};
  }
  rows[0] = q;
  rows[1] = {m[12], m[13], m[14], scale};
  return true;
}

}  // namespace

WorldPass::WorldPass(GlDevice& device, Shaders& shaders) : _device(device), _shaders(shaders) {
  LivePasses().push_back(this);
}

WorldPass::~WorldPass() { std::erase(LivePasses(), this); }

void WorldPass::ForgetStillCopies() {
  for (WorldPass* pass : LivePasses()) pass->_still.clear();
}

void WorldPass::Draw(const RenderQueue& queue, const PostSettings* grade, bool prepare) {
  _queue = &queue;
  _grade = grade;
  _prepare = prepare;
  ++_picture;
  _laidOutInPicture = false;
  std::erase_if(_still, [&](const StillCopies& copies) { return _picture - copies.lastPicture > kForgottenAfter; });
  _viewProjection = queue.view.ViewProjection();
  _sides = SidesOf(queue.view);
  WidenViewport();
  const auto translucent =
      std::ranges::find_if(queue.meshes, [](const MeshDraw& draw) { return std::get<0>(draw.order); });
  const std::span<const MeshDraw> solid{queue.meshes.begin(), translucent};
  const bool sky = queue.clearMode == ClearMode::Skybox && queue.atmosphere.skybox;
  const bool background = !sky && grade && queue.clearMode != ClearMode::DepthOnly;
  // The sky and the background are drawn unblended over every pixel that no solid surface covers, so the colour is
  // cleared only when a solid surface shows what lies beneath it: in a battle at 540 x 960, clearing it took the
  // driver's threads about 0.6 ms a picture.
  Clear((sky || background) && std::ranges::none_of(solid, ShowsWhatLiesBeneath));
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glEnable(GL_CULL_FACE);
  glFrontFace(GL_CW);

  DrawSolid(solid);
  glDisable(GL_CULL_FACE);
  glDepthMask(GL_FALSE);
  // The sky and the background are a triangle over the picture's own viewport.
  glViewport(_viewport[0], _viewport[1], _viewport[2], _viewport[3]);
  if (sky) {
    DrawSky(*queue.atmosphere.skybox);
  } else if (background) {
    DrawBackground();
  }
  glViewport(_wideViewport[0], _wideViewport[1], _wideViewport[2], _wideViewport[3]);
  DrawShadows();

  glEnable(GL_CULL_FACE);
  glDepthMask(GL_TRUE);
  std::for_each(translucent, queue.meshes.end(), [&](const MeshDraw& draw) { DrawSurface(draw); });
  glDisable(GL_CULL_FACE);
  glDepthMask(GL_FALSE);
  DrawDistortions();
  DrawStream();
  glDisable(GL_DEPTH_TEST);
  glViewport(_viewport[0], _viewport[1], _viewport[2], _viewport[3]);
}

void WorldPass::WidenViewport() {
  glGetIntegerv(GL_VIEWPORT, _viewport.data());
  _wideViewport = _viewport;
  _clipPerPixel = {2 / _queue->view.size.x, 2 / _queue->view.size.y};
  // The driver cuts every triangle that reaches past the viewport at its edges, and sends all the triangles of a draw
  // that has one such through its slow path, one by one: the level's copies, the crowd along the picture's edges and
  // their shadows. So the world goes over in a viewport four times as wide and high, centred on the picture, which the
  // driver rasterises only within the target (the level's larger copies reach past one twice as wide): quartering x
  // and y in clip space, which is exact, puts every vertex on the same point of the picture to the bit. A picture of an
  // odd size has no middle on a pixel's edge.
  const auto [x, y, width, height] = _viewport;
  std::array<int, 2> widest{};
  glGetIntegerv(GL_MAX_VIEWPORT_DIMS, widest.data());
  if (width % 2 || height % 2) return;
  // As wide as the driver allows, up to that.
  int widening = kWidening;
  while (widening > 1 && (width * widening > widest[0] || height * widening > widest[1])) widening /= 2;
  if (widening == 1) return;
  _wideViewport = {x - width * (widening - 1) / 2, y - height * (widening - 1) / 2, width * widening,
                   height * widening};
  _clipPerPixel = _clipPerPixel / float(widening);
  for (int column = 0; column < 4; ++column) {
    _viewProjection.m[column * 4] /= float(widening);
    _viewProjection.m[column * 4 + 1] /= float(widening);
  }
  glViewport(_wideViewport[0], _wideViewport[1], _wideViewport[2], _wideViewport[3]);
}

void WorldPass::DrawSolid(std::span<const MeshDraw> draws) {
  // The driver shades each draw's vertices on this thread as it is issued, but rasterises only what it has been
  // handed. So the level is handed over before the figures, whose joints make their vertices the dearest, and the
  // crowd before the outlined figures: each part is rasterised while the next one's vertices are shaded. A part more
  // costs the driver more than it lets overlap. The ground stays in the level's part: drawn after the crowd, the depth
  // test spares the shading of what the figures hide of it, but a battle's rasterising took no less time for that.
  const auto jointed = std::ranges::find_if(draws, [](const MeshDraw& draw) { return draw.jointCount > 1; });
  const auto outlined = std::ranges::find_if(draws, [](const MeshDraw& draw) { return draw.outline != nullptr; });
  for (auto draw = draws.begin(); draw != draws.end(); ++draw) {
    if ((draw == jointed || draw == outlined) && draw != draws.begin()) glFlush();
    DrawMesh(*draw);
  }
}

void WorldPass::Clear(bool colorCovered) {
  glDisable(GL_SCISSOR_TEST);
  glDepthMask(GL_TRUE);
  const Color color = _queue->backgroundColor;
  glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
  glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT |
          (colorCovered || _queue->clearMode == ClearMode::DepthOnly ? 0 : GL_COLOR_BUFFER_BIT));
  _coat = 0;
}

SceneProgram& WorldPass::Use(Shaders::Kind kind, unsigned features) {
  // The surfaces, most of the picture, and the stream, the unlit copies and the sky, which are each drawn in one state,
  // leave the grading out of a frame that has none. Ink, outlines, shadows and distortions keep one program for every
  // frame, because some of them are drawn in states that nothing drawn in advance can foresee, and a program of theirs
  // first seen in a graded frame in the middle of a battle would be prepared there.
  const bool graded = _grade || !LeanWithoutGrading(kind);
  SceneProgram& program = _shaders.Use(kind, features | (graded ? Shaders::kGraded : 0));
  const Atmosphere& air = _queue->atmosphere;
  program.Set("uViewProjection", _viewProjection);
  program.Set("uEye", _queue->view.position);
  program.Set("uFogColor", air.fogColor);
  program.Set("uFogRange", Vector4{air.fogStart, air.fogEnd > air.fogStart ? 1 / (air.fogEnd - air.fogStart) : 0});
  if (!graded) return program;
  program.Set("uPicture", Vector4{1 / _queue->view.size.x, 1 / _queue->view.size.y});
  SetGradeLift(program, 1);
  return program;
}

void WorldPass::SetGradeLift(SceneProgram& program, float lift) {
  // Without grading its values leave every colour exactly as it was.
  const PostSettings none;
  const PostSettings& grade = _grade ? *_grade : none;
  program.Set("uWorldGrade", Vector4{grade.vignette, 1 + grade.contrast / 100, 1 + grade.saturation / 100, lift});
}

std::span<const BoundingSphere> WorldPass::Copies(const MeshDraw& draw) const {
  if (draw.instanceCount == 1) return {&draw.bounds, 1};
  return std::span(_queue->instances).subspan(draw.firstInstance, draw.instanceCount);
}

unsigned WorldPass::PlaceJoints(const MeshDraw& draw) {
  // A figure has a matrix for each joint; copies of a rigid mesh have one each.
  const uint32_t matrices = draw.jointCount * draw.instanceCount;
  const std::span<const Matrix4> joints = std::span(_queue->joints).subspan(draw.firstJoint, matrices);
  // A figure's joints are sent compactly when every one of them allows it.
  const auto compact = [&] {
    for (size_t joint = 0; joint < joints.size(); ++joint) {
      if (!Compact(joints[joint], std::span<Vector4, 2>(&_jointRows[joint * 2], 2))) return false;
    }
    return true;
  };
  const bool compactJoints = draw.jointCount > 1 && compact();
  if (!compactJoints) {
    for (uint32_t row = 0; row < matrices * 3; ++row) {
      const float* m = joints[row / 3].m + row % 3;
      _jointRows[row] = {m[0], m[4], m[8], m[12]};
    }
  }
  _jointRowCount = matrices * (compactJoints ? 2 : 3);
  if (draw.jointCount == 1) return 0;
  return Shaders::kJointed | (compactJoints ? Shaders::kCompactJoints : 0);
}

void WorldPass::Issue(SceneProgram& program, const MeshDraw& draw) {
  program.Set("uJoints", std::span(_jointRows).first(_jointRowCount));
  GlGeometry::Of(*draw.mesh).Draw(0, draw.mesh->indices.size(), draw.instanceCount);
  _device.CountDrawCall();
  _device.CountMesh(draw.mesh->vertices.size() * draw.instanceCount,
                    draw.mesh->indices.size() / 3 * draw.instanceCount);
}

bool WorldPass::Holds(const StillCopies& copies, std::span<const Matrix4> places, std::span<const Vector4> lampPlaces,
                      std::span<const Vector4> lampColors) const {
  // As the view moves, copies leave it and the others change their order from near to far. Those out of view cost the
  // driver less than the lamps of those in view would until they stood still for long enough as they are now, while
  // they are no more than these.
  if (copies.places.size() < places.size() || copies.places.size() > 2 * places.size()) return false;
  const size_t lamps = lampPlaces.size() / places.size();
  if (copies.lampPlaces.size() != copies.places.size() * lamps) return false;
  const auto lampsOf = [&](std::span<const Vector4> all, size_t copy) { return all.subspan(copy * lamps, lamps); };
  std::array<bool, 2 * RenderQueue::kMaxInstances> drawn{};
  for (size_t copy = 0; copy < places.size(); ++copy) {
    size_t kept = 0;
    while (kept < copies.places.size() &&
           (drawn[kept] || !SameBits<Matrix4>({&copies.places[kept], 1}, places.subspan(copy, 1)) ||
            !SameBits<Vector4>(lampsOf(copies.lampPlaces, kept), lampsOf(lampPlaces, copy)) ||
            !SameBits<Vector4>(lampsOf(copies.lampColors, kept), lampsOf(lampColors, copy)))) {
      ++kept;
    }
    if (kept == copies.places.size()) return false;
    drawn[kept] = true;
  }
  for (size_t kept = 0; kept < copies.places.size(); ++kept) {
    if (!drawn[kept] && _queue->view.CanSee(copies.bounds[kept])) return false;
  }
  return true;
}

const WorldPass::StillCopies* WorldPass::LitInPlace(const MeshDraw& draw, std::span<const Vector4> lampPlaces,
                                                    std::span<const Vector4> lampColors, bool now) {
  const std::span<const Matrix4> places = std::span(_queue->joints).subspan(draw.firstJoint, draw.instanceCount);
  StillCopies* still = nullptr;
  StillCopies* unused = nullptr;
  for (StillCopies& copies : _still) {
    if (copies.mesh != draw.mesh) continue;
    if (copies.version == draw.mesh->Version() && Holds(copies, places, lampPlaces, lampColors)) {
      still = &copies;
      break;
    }
    // Another draw of the same mesh in this picture or the last, such as another camera's, keeps its own.
    if (!unused && _picture - copies.lastPicture > 1) unused = &copies;
  }
  const auto takeTheDraws = [&] {
    still->places.assign(places.begin(), places.end());
    const std::span<const BoundingSphere> bounds = Copies(draw);
    still->bounds.assign(bounds.begin(), bounds.end());
    still->lampPlaces.assign(lampPlaces.begin(), lampPlaces.end());
    still->lampColors.assign(lampColors.begin(), lampColors.end());
  };
  if (!still) {
    still = unused ? unused : &_still.emplace_back();
    still->mesh = draw.mesh;
    still->version = draw.mesh->Version();
    takeTheDraws();
    still->pictures = 0;
    still->laidOut = false;
  }
  if (std::exchange(still->lastPicture, _picture) != _picture) ++still->pictures;
  if (still->laidOut && still->geometry->IsCurrent()) {
    if (LeftWhereChosen(*still) || !WithinSight(*still)) FaceTheEye(*still);
    return still;
  }
  // One draw's copies are laid out in a picture, which spreads what is sent when a whole level comes to stand still.
  if (!now && (still->pictures < kStillPictures || (_laidOutInPicture && !layOutAllStill))) return nullptr;
  _laidOutInPicture = true;
  // Those that have left the view since are not sent.
  if (still->places.size() != places.size()) takeTheDraws();
  return LayOut(*still);
}

const WorldPass::StillCopies* WorldPass::LayOut(StillCopies& still) {
  const Mesh& mesh = *still.mesh;
  const std::span<const Matrix4> places = still.places;
  const std::span<const Vector4> lampPlaces = still.lampPlaces, lampColors = still.lampColors;
  const size_t lampsPerCopy = lampPlaces.size() / places.size();
  _litVertices.clear();
  _litIndices.clear();
  _litHeights.clear();
  still.points.clear();
  still.points.reserve(places.size() * mesh.vertices.size());
  for (size_t copy = 0; copy < places.size(); ++copy) {
    const Matrix4& place = places[copy];
    const uint32_t first = _litVertices.size();
    for (const MeshVertex& vertex : mesh.vertices) {
      GlGeometry::LitVertex& lit = _litVertices.emplace_back(GlGeometry::LitVertex{vertex, {}});
      lit.vertex.position = place.MultiplyPoint(vertex.position);
      lit.vertex.normal = place.MultiplyVector(vertex.normal).Normalized();
      _litHeights.push_back(lit.vertex.position.y);
      still.points.push_back(lit.vertex.position);
      for (size_t lamp = copy * lampsPerCopy; lamp < (copy + 1) * lampsPerCopy; ++lamp) {
        lit.lamps += LampLight(lampPlaces[lamp], lampColors[lamp], lit.vertex.position, lit.vertex.normal);
      }
    }
    // Each copy keeps its place in the order of near to far, and its own triangles go from the top.
    const size_t firstIndex = _litIndices.size();
    for (const uint32_t index : mesh.indices) _litIndices.push_back(first + index);
    RenderQueue::OrderFromTheTop(std::span(_litIndices).subspan(firstIndex), _litHeights);
  }
  still.triangles.swap(_litIndices);
  still.planes.clear();
  for (size_t first = 0; first + 3 <= still.triangles.size(); first += 3) {
    const std::span<const uint32_t> corners = std::span(still.triangles).subspan(first, 3);
    const Vector3 a = _litVertices[corners[0]].vertex.position, b = _litVertices[corners[1]].vertex.position,
                  c = _litVertices[corners[2]].vertex.position;
    // Clockwise from the side that it faces, in a world that is left-handed. One without an area has no side.
    const Vector3 facing = Vector3::Cross(b - a, c - a).Normalized();
    still.planes.push_back({facing.x, facing.y, facing.z, -Vector3::Dot(facing, a)});
  }
  if (!still.geometry || !still.geometry->IsCurrent()) still.geometry = std::make_unique<GlGeometry>();
  still.geometry->UploadLitCopies(_litVertices, {});
  still.laidOut = true;
  FaceTheEye(still);
  return &still;
}

bool WorldPass::LeftWhereChosen(const StillCopies& still) const {
  if (_queue->view.lens.orthographic) return still.facedTheEye;
  return Vector3::Distance(_queue->view.position, still.eye) >= kTurnedAway / 2;
}

bool WorldPass::WithinSight(const StillCopies& still) const {
  // Every triangle lies within the copies' bounds, so none left out shows while the part of the view that reaches no
  // deeper than they do lies within the sides moved out: within its eight corners.
  const View& view = _queue->view;
  float deepest = -INFINITY;
  for (const BoundingSphere& bounds : still.bounds)
    deepest = std::max(deepest, view.DepthOf(bounds.center) + bounds.radius);
  deepest = std::min(deepest, view.lens.farClip);
  if (deepest < view.lens.nearClip) return true;
  for (const float depth : {view.lens.nearClip, deepest}) {
    const Vector3 middle = view.ScreenToWorld({view.size.x / 2, view.size.y / 2, depth});
    const Vector3 across = view.ScreenToWorld({view.size.x, view.size.y / 2, depth}) - middle,
                  upward = view.ScreenToWorld({view.size.x / 2, view.size.y, depth}) - middle;
    for (const float x : {-1.f, 1.f}) {
      for (const float y : {-1.f, 1.f}) {
        const Vector3 corner = middle + across * x + upward * y;
        if (!std::ranges::all_of(still.sight, [&](Vector4 side) { return Inside(side, corner); })) return false;
      }
    }
  }
  return true;
}

void WorldPass::FaceTheEye(StillCopies& still) {
  const size_t vertexCount = still.places.size() * still.mesh->vertices.size();
  const Vector3 eye = _queue->view.position;
  // Under a lens without perspective, which way a triangle faces does not follow where the eye is.
  const float turnedAway = _queue->view.lens.orthographic ? INFINITY : kTurnedAway;
  still.sight = _sides;
  for (Vector4& side : still.sight) side.w += kOutOfSight;
  // A bit for each side that the vertex lies beyond.
  _litBeyond.resize(vertexCount);
  for (size_t vertex = 0; vertex < vertexCount; ++vertex) {
    uint8_t beyond = 0;
    for (size_t side = 0; side < still.sight.size(); ++side)
      beyond |= !Inside(still.sight[side], still.points[vertex]) << side;
    _litBeyond[vertex] = beyond;
  }
  _litIndices.clear();
  _litSent.assign(vertexCount, false);
  still.sentVertices = 0;
  for (size_t triangle = 0; triangle < still.planes.size(); ++triangle) {
    const Vector4 plane = still.planes[triangle];
    if (plane.x * eye.x + plane.y * eye.y + plane.z * eye.z + plane.w < -turnedAway) continue;
    const std::span<const uint32_t> corners = std::span(still.triangles).subspan(triangle * 3, 3);
    if (_litBeyond[corners[0]] & _litBeyond[corners[1]] & _litBeyond[corners[2]]) continue;
    for (const uint32_t corner : corners) {
      _litIndices.push_back(corner);
      if (!_litSent[corner]) ++still.sentVertices;
      _litSent[corner] = true;
    }
  }
  still.geometry->ReplaceIndices(_litIndices, vertexCount, still.triangles.size());
  still.sentIndices = _litIndices.size();
  still.eye = eye;
  still.facedTheEye = !_queue->view.lens.orthographic;
}

void WorldPass::IssueInPlace(const StillCopies& copies) {
  copies.geometry->Draw(0, copies.sentIndices);
  _device.CountDrawCall();
  _device.CountMesh(copies.sentVertices, copies.sentIndices / 3);
}

void WorldPass::DrawMesh(const MeshDraw& draw) {
  if (draw.outline) DrawHiddenParts(draw);
  DrawSurface(draw);
  if (draw.material->GetFloat("_Dissolve") <= 0) DrawRim(draw);
}

void WorldPass::SetLighting(SceneProgram& program, Shader shader) {
  const Atmosphere& air = _queue->atmosphere;
  const RenderQueue::Sun& sun = _queue->sun;
  if (shader == Shader::Toon) {
    // Figures must read in the darkest street: the scene only tinges their light, which leans towards the viewer.
    const View& view = _queue->view;
    program.Set("uToSun",
                (-sun.direction * 0.6f - view.forward * 0.5f + view.up * 0.25f - view.right * 0.25f).Normalized());
    program.Set("uToonLit", Color{0.83f, 0.83f, 0.83f} + sun.color * 0.2f);
    program.Set("uToonShade", Color{0.52f, 0.48f, 0.6f} + air.ambientSky * (0.3f * air.ambientIntensity));
    program.Set("uToonRim", Color{0.1f, 0.13f, 0.2f});
    return;
  }
  const bool lit = shader == Shader::Lit;
  program.Set("uToSun", -sun.direction);
  program.Set("uSunColor", lit ? sun.color : Color::Black());
  program.Set("uAmbientSky", lit ? air.ambientSky * air.ambientIntensity : Color::White());
  program.Set("uAmbientGround", lit ? air.ambientGround * air.ambientIntensity : Color::White());
}

void WorldPass::DrawSurface(const MeshDraw& draw) {
  const Material& material = *draw.material;
  const Color tint = material.MainColor();
  const float dissolve = material.GetFloat("_Dissolve");
  const unsigned toon = material.shader == Shader::Toon ? Shaders::kToon : 0;
  const Color illumination = material.GetColor("_IllumColor");
  const bool glows = illumination.r != 0 || illumination.g != 0 || illumination.b != 0;
  const Lamps lamps(_queue->pointLights, Copies(draw), Shaders::MaxPointLights(toon));
  const bool lampLit = lamps.Any() && material.shader != Shader::Unlit;
  // The lamps of a level's still copies, worked out for each of their vertices, are a large share of the driver's
  // work on them: once they have stood still in the same light for a while, that light is laid out with them. A
  // dissolve eats them away by where each vertex lies on its own copy.
  const bool mayStandStill = lampLit && draw.jointCount == 1 && material.shader == Shader::Lit && dissolve <= 0;
  const StillCopies* inPlace = mayStandStill ? LitInPlace(draw, lamps.Places(), lamps.Colors(), _prepare) : nullptr;

  const auto issue = [&](const StillCopies* laidOut) {
    const unsigned placing = laidOut ? Shaders::kLitInPlace : PlaceJoints(draw) | (lampLit ? Shaders::kPointLights : 0);
    SceneProgram& program =
        Use(Shaders::kSurface, placing | toon | (material.texture ? Shaders::kTextured : 0) |
                                   (dissolve > 0 ? Shaders::kDissolve : 0) | (glows ? Shaders::kIlluminated : 0));
    SetLighting(program, material.shader);
    program.Set("uTint", tint);
    program.Set("uIllumination", illumination);
    if (dissolve > 0) program.Set("uDissolve", material.GetColor("_DissolveColor", Color::White()).WithAlpha(dissolve));
    if (lampLit && !laidOut) {
      program.Set("uLightPlaces", lamps.Places());
      program.Set("uLightColors", lamps.Colors());
    }
    if (material.texture) {
      _device.BindTexture(0, material.texture.Get());
      const Vector2 scale = material.textureScale, offset = material.textureOffset;
      program.Set("uUvTransform", Vector4{scale.x, scale.y, offset.x, offset.y});
    }
    SetBlend(material.blend == BlendMode::Opaque && tint.a < 1 ? BlendMode::Alpha : material.blend);
    if (_grade) SetGradeLift(program, material.blend == BlendMode::Additive ? 0 : 1);
    laidOut ? IssueInPlace(*laidOut) : Issue(program, draw);
  };
  // A picture drawn to prepare also draws them as they are drawn before they have stood still for long enough.
  if (inPlace && _prepare) issue(nullptr);
  issue(inPlace);
}

void WorldPass::DrawFlat(const MeshDraw& draw, const FlatStyle& style) {
  SceneProgram& program = Use(Shaders::kFlat, PlaceJoints(draw));
  program.Set("uColor", style.color);
  program.Set("uSwell", Vector4{style.swellPixels * _clipPerPixel.x, style.swellPixels * _clipPerPixel.y,
                                style.towardEye, style.ownColor});
  SetBlend(style.color.a < 1 ? BlendMode::Alpha : BlendMode::Opaque);
  Issue(program, draw);
}

void WorldPass::DrawShadow(const MeshDraw& draw, const Matrix4& flatten) {
  SceneProgram& program = Use(Shaders::kFlat, PlaceJoints(draw) | Shaders::kShadow);
  const Color color = _queue->atmosphere.shadowColor;
  program.Set("uColor", color);
  program.Set("uFlatten", flatten);
  SetBlend(color.a < 1 ? BlendMode::Alpha : BlendMode::Opaque);
  Issue(program, draw);
}

void WorldPass::BeginSingleCoat() {
  _coat = _coat % kCoatCount + 1;
  glEnable(GL_STENCIL_TEST);
  glStencilFunc(GL_NOTEQUAL, _coat, 0xff);
  glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
}

void WorldPass::DrawHiddenParts(const MeshDraw& draw) {
  const MeshOutline& outline = *draw.outline;
  if (!outline.HasSilhouette() && !outline.HasHiddenLine()) return;
  MeshDraw rough = draw;
  if (draw.mesh->coarse) rough.mesh = draw.mesh->coarse.Get();

  BeginSingleCoat();
  glDepthMask(GL_FALSE);
  glDepthFunc(GL_GREATER);
  // For a line, the body is first given a clear coat, which leaves only its swollen edge to paint.
  const float opacity = outline.HasSilhouette() ? Math::Clamp01(outline.HiddenColor().a) * kSilhouetteOpacity : 0;
  DrawFlat(rough, {.color = outline.HiddenColor().WithAlpha(opacity), .towardEye = kHiddenMargin});
  if (outline.HasHiddenLine()) {
    DrawFlat(rough, {outline.HiddenColor(), outline.HiddenWidth() * _queue->view.size.y / kOutlineReferenceHeight,
                     kHiddenMargin});
  }
  glDepthFunc(GL_LEQUAL);
  glDepthMask(GL_TRUE);
  glDisable(GL_STENCIL_TEST);
}

void WorldPass::DrawRim(const MeshDraw& draw) {
  const View& view = _queue->view;
  glCullFace(GL_FRONT);
  if (draw.outline && draw.outline->HasVisibleLine()) {
    DrawFlat(draw, {draw.outline->color, draw.outline->width * view.size.y / kOutlineReferenceHeight, -kInkSetBack});
  } else if (draw.inked) {
    const float pixels =
        std::max(kInkWidth * view.PixelsPerUnit(std::max(view.DepthOf(draw.bounds.center), 1.0f)), 1.0f);
    DrawFlat(draw, {draw.material->GetColor("_OutlineColor").WithAlpha(1), pixels, -kInkSetBack, kInkShade});
  }
  glCullFace(GL_BACK);
}

void WorldPass::DrawSky(const Material& sky) {
  const View& view = _queue->view;
  const float slope = std::tan(view.lens.fieldOfView * Math::kDegToRad / 2);
  SceneProgram& program = Use(Shaders::kSky, 0);
  program.Set("uRight", view.right * (slope * view.size.x / view.size.y));
  program.Set("uUp", view.up * slope);
  program.Set("uForward", view.forward);
  program.Set("uToMoon", Quaternion::Euler(-sky.GetFloat("_MoonHeight", 22), sky.GetFloat("_MoonBearing", 8), 0) *
                             Vector3::Forward());
  program.Set("uSkyColor", sky.GetColor("_SkyColor"));
  program.Set("uHorizonColor", sky.GetColor("_HorizonColor", _queue->atmosphere.fogColor));
  program.Set("uMoonColor", sky.GetColor("_MoonColor"));
  program.Set("uStars", Vector4{sky.GetFloat("_Stars")});
  glDisable(GL_BLEND);
  glBindVertexArray(0);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  _device.CountDrawCall();
}

void WorldPass::DrawBackground() {
  const Color color = _queue->backgroundColor;
  Use(Shaders::kBackground, 0)
      .Set("uBackground", Color{color.r * color.a, color.g * color.a, color.b * color.a, color.a});
  glDisable(GL_BLEND);
  glBindVertexArray(0);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  _device.CountDrawCall();
}

void WorldPass::DrawShadows() {
  const Vector3 slant = _queue->ShadowSlant();
  BeginSingleCoat();
  for (const MeshDraw& draw : _queue->shadows) {
    const float ground = draw.ground;
    // However a closed mesh is flattened, the triangles that face the eye cover all of it, as those that face away do.
    draw.mesh->closed ? glEnable(GL_CULL_FACE) : glDisable(GL_CULL_FACE);
    const Matrix4 flatten{{1, 0, 0, 0,              //
                           slant.x, 0, slant.z, 0,  //
                           0, 0, 1, 0,              //
                           -slant.x * ground, ground + RenderQueue::kShadowLift, -slant.z * ground, 1}};
    DrawShadow(draw, flatten);
  }
  glDisable(GL_CULL_FACE);
  glDisable(GL_STENCIL_TEST);
}

void WorldPass::DrawDistortions() {
  if (_queue->distortions.empty()) return;
  const int width = Math::ToInt(_queue->view.size.x), height = Math::ToInt(_queue->view.size.y);
  if (!_behind || _behind->Width() != width || _behind->Height() != height)
    _behind = std::make_unique<Texture>(width, height);
  _device.BindTexture(0, _behind.get());
  glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 0, 0, width, height);

  glDisable(GL_BLEND);
  for (const MeshDraw& draw : _queue->distortions) {
    SceneProgram& program = Use(Shaders::kDistortion, PlaceJoints(draw));
    const float strength =
        std::min(draw.material->GetFloat("_DistortionStrength") * kDistortionScale, kStrongestDistortion);
    program.Set("uRipple", Vector4{1.0f / width, 1.0f / height, strength});
    Issue(program, draw);
  }
}

void WorldPass::DrawStream() {
  const std::vector<RenderQueue::StreamDraw>& draws = _queue->streamDraws;
  const std::vector<MeshDraw>& copies = _queue->unlitCopies;
  if (draws.empty() && copies.empty()) return;
  if (!draws.empty()) _stream.UploadStream(LayeredStream(), _queue->streamIndices);
  // Every page that the stream reads from its layer is sent what changed in it, once.
  _device.Pages().Bind(kStreamPagesUnit, _queue->streamPages);
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  size_t copy = 0;
  for (size_t index = 0; index < draws.size(); ++index) {
    while (copy < copies.size() && _queue->unlitCopyPlaces[copy] <= index) DrawUnlitCopy(copies[copy++]);
    const RenderQueue::StreamDraw& draw = draws[index];
    // A page is read from its layer, which the canvases read too, so that the device keeps no copy of its own of it.
    if (draw.layered) {
      Use(Shaders::kStream, Shaders::kLayered | (draw.firstLevel ? Shaders::kFirstLevel : 0))
          .Set("uPages", kStreamPagesUnit);
    } else {
      Use(Shaders::kStream, draw.texture ? Shaders::kTextured : 0);
      if (draw.texture) _device.BindTexture(0, draw.texture);
    }
    _stream.Draw(draw.firstIndex, draw.indexCount);
    _device.CountDrawCall();
  }
  while (copy < copies.size()) DrawUnlitCopy(copies[copy++]);
}

std::span<const RenderQueue::StreamVertex> WorldPass::LayeredStream() {
  const std::vector<RenderQueue::StreamVertex>& vertices = _queue->streamVertices;
  if (_queue->streamLayers.empty()) return vertices;
  // A picture on a page lies within it, and a place beyond its edge reads the edge's texels, as one at the edge does.
  _layeredStream.assign(vertices.begin(), vertices.end());
  for (const RenderQueue::LayerRun& run : _queue->streamLayers) {
    const float whole = 2.f * run.layer;
    for (RenderQueue::StreamVertex& vertex : std::span(_layeredStream).subspan(run.firstVertex, run.vertexCount))
      vertex.uv.y = Math::Clamp01(vertex.uv.y) + whole;
  }
  return _layeredStream;
}

void WorldPass::DrawUnlitCopy(const MeshDraw& draw) {
  PlaceJoints(draw);
  SceneProgram& program = Use(Shaders::kUnlitCopy, 0);
  const View& view = _queue->view;
  program.Set("uRight", draw.halo ? view.right : Vector3{});
  program.Set("uUp", draw.halo ? view.up : Vector3{});
  program.Set("uTint", draw.material->MainColor());
  program.Set("uAdditive", Vector4{draw.halo || draw.material->blend == BlendMode::Additive ? 1.f : 0.f});
  Issue(program, draw);
}
