#include "engine/render/renderers/MeshRenderer.h"

#include "base/Log.h"
#include "engine/render/RenderQueue.h"
#include "engine/render/renderers/MeshOutline.h"

DEFINE_COMPONENT(MeshRendererBase)
DEFINE_COMPONENT(MeshRenderer)
DEFINE_COMPONENT(SkinnedMeshRenderer)

namespace {

/// How far a figure's limbs and weapon reach from any of its joints, before scaling.
constexpr float kFigureReach = 2.2f;
/// A shadow may be in view while its caster is not.
constexpr float kShadowReach = 2;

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
  queue.AddMesh(*mesh, *material, Pose(), bounds, outline && outline->IsEnabled() ? outline.Get() : nullptr);
}

void MeshRendererBase::SubmitShadow(RenderQueue& queue, float ground) {
  if (!mesh || !material || material->blend != BlendMode::Opaque) return;
  const BoundingSphere bounds = WorldBounds();
  if (queue.view.CanSee({bounds.center, bounds.radius * kShadowReach})) queue.AddShadow(*mesh, Pose(), bounds, ground);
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
