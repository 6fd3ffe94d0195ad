#include "engine/render/renderers/MeshRenderer.h"

#include "base/Log.h"
#include "engine/render/RenderQueue.h"
#include "engine/render/renderers/MeshOutline.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Scene.h"

DEFINE_COMPONENT(MeshRendererBase)
DEFINE_COMPONENT(MeshRenderer)
DEFINE_COMPONENT(SkinnedMeshRenderer)

namespace {

// What the renderers of the scene that has come hold stays loaded and on the device; the rest of the loaded meshes
// leaves the device, and leaves memory too unless a template holds it.
const FrameSystem kForgetUnusedMeshes(FramePhase::SceneLeft, [] {
  std::vector<Mesh::Use> inUse;
  for (const Ref<MeshRendererBase> renderer : Scene::FindComponents<MeshRendererBase>(true))
    inUse.push_back({renderer->mesh.Get(), renderer->material && renderer->material->texture});
  Mesh::ForgetUnused(inUse);
});

/// How far a figure's limbs and weapon reach from any of its joints, before scaling.
constexpr float kFigureReach = 2.2f;
/// An outline's width is in pixels of a picture this high. An ink line swells a figure by about this much of the world,
/// and by at least a pixel; and a pixel more is spared for how the edge falls on the pixels.
constexpr float kOutlineReferenceHeight = 960, kInkReach = 0.01f, kSpareSwellPixels = 2;

/// How many pixels an outline swells a mesh by on that view's picture, with the spare.
float SwellPixels(const View& view, const MeshOutline* outline) {
  const float widest = outline ? std::max(outline->width, outline->HiddenWidth()) : 0;
  return widest * view.size.y / kOutlineReferenceHeight + kSpareSwellPixels;
}

/// A ball swollen by as much of the world as those pixels cover at its depth, or at the near clip if it is nearer:
/// nearer still, a pixel covers less.
BoundingSphere Swollen(const View& view, Vector3 center, float radius, float swellPixels) {
  const float pixel = 1 / view.PixelsPerUnit(std::max(view.DepthOf(center), view.lens.nearClip));
  return {center, radius + kInkReach + swellPixels * pixel};
}

float LargestScale(const Matrix4& matrix) {
  return std::sqrt(std::max({matrix.MultiplyVector(Vector3::Right()).SqrMagnitude(),
                             matrix.MultiplyVector(Vector3::Up()).SqrMagnitude(),
                             matrix.MultiplyVector(Vector3::Forward()).SqrMagnitude()}));
}

}  // namespace

void MeshRendererBase::Describe(Fields& f) {
  Base::Describe(f);
  FIELDS(f, mesh, castShadows);
}

std::span<const Matrix4> MeshRendererBase::Pose() {
  static std::array<Matrix4, Mesh::kMaxJoints> pose;
  const size_t count = std::clamp<size_t>(mesh->joints.size(), 1, pose.size());
  for (size_t i = 0; i < count; ++i) pose[i] = Joint(i)->LocalToWorld();
  return {pose.data(), count};
}

void MeshRendererBase::Submit(RenderQueue& queue) {
  if (!mesh || !material) return;
  if (castShadows && queue.sun.shadows) SubmitShadow(queue, Object()->Position().y);
  const BoundingSphere bounds = WorldBounds();
  if (!queue.view.CanSee(bounds)) return;
  const Ref<MeshOutline> outline = GetComponent<MeshOutline>();
  const MeshOutline* shown = outline && outline->IsEnabled() ? outline.Get() : nullptr;
  const std::span<const Matrix4> pose = Pose();
  if (!ShowsAPart(queue.view, pose, shown)) return queue.AddUnseen(*mesh, *material);
  queue.AddMesh(*mesh, *material, pose, bounds, shown);
}

void MeshRendererBase::SubmitShadow(RenderQueue& queue, float ground) {
  if (!mesh || !material || material->blend != BlendMode::Opaque) return;
  const BoundingSphere bounds = WorldBounds();
  // A shadow may be in view while its caster is not, and out of view while its caster is.
  if (queue.view.CanSee(queue.ShadowBounds(bounds, ground))) queue.AddShadow(*mesh, Pose(), bounds, ground);
}

Vector3 MeshRendererBase::VertexPosition(size_t index) {
  const MeshVertex& vertex = mesh->vertices.at(index);
  return Joint(vertex.joint)->TransformPoint(vertex.position);
}

BoundingSphere MeshRenderer::WorldBounds() {
  const Matrix4& matrix = Object()->LocalToWorld();
  BoundingSphere bounds = mesh->Bounds();
  if (mesh->halo) {
    const BoundingSphere& halo = mesh->halo->Bounds();
    bounds.radius = std::max(bounds.radius, Vector3::Distance(bounds.center, halo.center) + halo.radius);
  }
  return {matrix.MultiplyPoint(bounds.center), bounds.radius * LargestScale(matrix)};
}

bool MeshRenderer::ShowsAPart(const View& view, std::span<const Matrix4> pose, const MeshOutline* outline) {
  // The box around every form of the mesh lies beyond a side of the view when all its corners do, however the mesh is
  // turned and scaled; around a long or a flat mesh it holds far less than its bounds.
  std::array<Vector3, 2> box = mesh->Box();
  for (const Mesh* form : {mesh->middle.Get(), mesh->coarse.Get(), mesh->distant.Get()}) {
    if (!form || form->vertices.empty()) continue;
    for (int axis = 0; axis < 3; ++axis) {
      box[0][axis] = std::min(box[0][axis], form->Box()[0][axis]);
      box[1][axis] = std::max(box[1][axis], form->Box()[1][axis]);
    }
  }
  const float swellPixels = SwellPixels(view, outline);
  std::array<BoundingSphere, 16> corners;
  size_t count = 0;
  const auto addCorners = [&](const std::array<Vector3, 2>& around, float radius) {
    for (size_t corner = 0; corner < 8; ++corner) {
      const Vector3 place =
          pose[0].MultiplyPoint({around[corner & 1].x, around[corner >> 1 & 1].y, around[corner >> 2 & 1].z});
      corners[count++] = Swollen(view, place, radius, swellPixels);
    }
  };
  addCorners(box, 0);
  // A halo goes with its mesh, and its corners reach across the screen as far as their offsets, which no scale changes.
  if (mesh->halo && !mesh->halo->vertices.empty()) {
    float spread = 0;
    for (const MeshVertex& vertex : mesh->halo->vertices) {
      spread = std::max(spread, Vector2{vertex.normal.x, vertex.normal.y}.Magnitude());
    }
    addCorners(mesh->halo->Box(), spread);
  }
  return view.CanSeeAny(std::span(corners).first(count));
}

Ref<SceneObject> SkinnedMeshRenderer::Joint(size_t index) {
  if (_boundMesh != mesh) {
    _boundMesh = mesh;
    _joints.clear();
    for (const std::string& name : mesh->joints) {
      _joints.push_back(name.empty() || name == ObjectName() ? Object() : Object()->FindDescendant(name));
      if (!_joints.back()) Log::Error("[Mesh] " + Object()->Path() + " has no joint \"" + name + "\".");
    }
  }
  return index < _joints.size() && _joints[index] ? _joints[index] : Object();
}

BoundingSphere SkinnedMeshRenderer::WorldBounds() {
  return {Joint(0)->Position(), kFigureReach * LargestScale(Object()->LocalToWorld())};
}

bool SkinnedMeshRenderer::ShowsAPart(const View& view, std::span<const Matrix4> pose, const MeshOutline* outline) {
  const std::span<const float> reach = Reach();
  if (reach.size() != pose.size()) return true;
  const float swellPixels = SwellPixels(view, outline);
  // Each part is a ball around its joint.
  std::array<BoundingSphere, Mesh::kMaxJoints> parts;
  for (size_t joint = 0; joint < pose.size(); ++joint) {
    const float radius = reach[joint] * LargestScale(pose[joint]) + _haloSpread;
    parts[joint] = Swollen(view, pose[joint].Translation(), radius, swellPixels);
  }
  return view.CanSeeAny(std::span(parts).first(pose.size()));
}

std::span<const float> SkinnedMeshRenderer::Reach() {
  if (_reachedMesh == mesh && _reachedVersion == mesh->Version()) return _reach;
  _reachedMesh = mesh;
  _reachedVersion = mesh->Version();
  _reach.assign(mesh->joints.size(), 0);
  _haloSpread = 0;
  const auto reachOf = [&](const Mesh& form, bool halo) {
    for (const MeshVertex& vertex : form.vertices) {
      if (vertex.joint >= _reach.size()) continue;
      _reach[vertex.joint] = std::max(_reach[vertex.joint], vertex.position.Magnitude());
      if (halo) _haloSpread = std::max(_haloSpread, Vector2{vertex.normal.x, vertex.normal.y}.Magnitude());
    }
  };
  for (const Mesh* form : {mesh.Get(), mesh->middle.Get(), mesh->coarse.Get(), mesh->distant.Get()}) {
    if (!form) continue;
    reachOf(*form, false);
    if (form->halo) reachOf(*form->halo, true);
  }
  return _reach;
}
