#include "engine/render/RenderQueue.h"

#include "engine/render/Quality.h"

namespace {

/// A mesh whose bounds are smaller than this on screen is drawn in its coarse form.
constexpr float kFineDetailPixels = 45;
/// In a crowd every figure is drawn in its coarse form, but for the outlined ones, which are the player's own.
constexpr int kCrowdSize = 12;

uint8_t ToByte(float value) { return static_cast<uint8_t>(Math::Clamp01(value) * 255 + 0.5f); }

}  // namespace

void RenderQueue::Begin(const View& newView) {
  view = newView;
  camera = nullptr;
  atmosphere = {};
  sun = {(view.forward + view.right * 0.55f - view.up * 0.7f).Normalized(), {0.62f, 0.6f, 0.55f}};
  post.reset();
  imageEffect = nullptr;
  pointLights.clear();
  joints.clear();
  for (std::vector<MeshDraw>* draws : {&meshes, &shadows, &distortions}) draws->clear();
  streamVertices.clear();
  _groups.clear();
  _unsortedIndices.clear();
}

RenderQueue::MeshDraw RenderQueue::MakeDraw(Mesh& mesh, std::span<const Matrix4> pose, BoundingSphere bounds) {
  const uint32_t firstJoint = joints.size();
  joints.insert(joints.end(), pose.begin(), pose.end());
  return {.mesh = &mesh, .firstJoint = firstJoint, .jointCount = uint32_t(pose.size()), .bounds = bounds};
}

void RenderQueue::AddMesh(Mesh& mesh, const Material& material, std::span<const Matrix4> pose, BoundingSphere bounds,
                          const MeshOutline* outline) {
  const Color tint = material.MainColor();
  if (mesh.halo) {
    BeginStream(nullptr, Material::kTranslucentQueue - 1, bounds.center);
    Stream(*mesh.halo, pose, material, tint, true);
  }
  if (mesh.indices.empty()) return;
  if (material.shader == Shader::Unlit && material.blend != BlendMode::Opaque) {
    BeginStream(material.texture.Get(), material.EffectiveQueue(), bounds.center);
    Stream(mesh, pose, material, tint, false);
    return;
  }

  MeshDraw draw = MakeDraw(mesh, pose, bounds);
  draw.material = &material;
  draw.outline = outline;
  // Solid things go near to far, which saves shading what they hide. A silhouette needs the world drawn before it.
  const bool translucent = material.blend != BlendMode::Opaque || tint.a < 1;
  const float depth = view.DepthOf(bounds.center) + bounds.radius;
  draw.order = {translucent, material.EffectiveQueue(), outline != nullptr, translucent ? -depth : depth};
  (material.shader == Shader::Distortion ? distortions : meshes).push_back(draw);
}

void RenderQueue::AddShadow(Mesh& mesh, std::span<const Matrix4> pose, BoundingSphere bounds, float ground) {
  shadows.push_back(MakeDraw(mesh.coarse ? *mesh.coarse : mesh, pose, bounds));
  shadows.back().ground = ground;
}

void RenderQueue::Stream(const Mesh& mesh, std::span<const Matrix4> pose, const Material& material, Color tint,
                         bool isHalo) {
  const float additive = isHalo || material.blend == BlendMode::Additive ? 1 : 0;
  const uint32_t first = streamVertices.size();
  for (const MeshVertex& vertex : mesh.vertices) {
    Vector3 position = pose[vertex.joint].MultiplyPoint(vertex.position);
    if (isHalo) position += view.right * vertex.normal.x + view.up * vertex.normal.y;
    const auto [r, g, b, a] = vertex.color;
    AddVertex(position, vertex.uv * material.textureScale + material.textureOffset, Color::FromBytes(r, g, b, a) * tint,
              additive);
  }
  for (const uint32_t index : mesh.indices) _unsortedIndices.push_back(first + index);
}

void RenderQueue::BeginStream(Texture* texture, int queue, Vector3 center) {
  const uint32_t firstIndex = _unsortedIndices.size();
  _groups.push_back({texture, firstIndex, 0, {queue, -view.DepthOf(center), firstIndex}});
}

uint32_t RenderQueue::AddVertex(Vector3 position, Vector2 uv, Color color, float additive) {
  const float alpha = Math::Clamp01(color.a);
  streamVertices.push_back(
      {position,
       uv,
       {ToByte(color.r * alpha), ToByte(color.g * alpha), ToByte(color.b * alpha), ToByte(alpha * (1 - additive))}});
  return streamVertices.size() - 1;
}

void RenderQueue::AddQuad(Vector3 center, Vector3 halfRight, Vector3 halfUp, Rect uv, Color color, float additive) {
  const uint32_t first = AddVertex(center - halfRight - halfUp, uv.Min(), color, additive);
  AddVertex(center - halfRight + halfUp, {uv.x, uv.Max().y}, color, additive);
  AddVertex(center + halfRight + halfUp, uv.Max(), color, additive);
  AddVertex(center + halfRight - halfUp, {uv.Max().x, uv.y}, color, additive);
  AddTriangle(first, first + 1, first + 2);
  AddTriangle(first, first + 2, first + 3);
}

void RenderQueue::Finish() {
  ChooseDetail();
  std::ranges::sort(meshes, {}, &MeshDraw::order);
  BatchStream();
}

void RenderQueue::ChooseDetail() {
  const auto isFigure = [](const MeshDraw& draw) { return draw.material->shader == Shader::Toon; };
  const bool crowded = std::ranges::count_if(meshes, isFigure) > kCrowdSize;
  for (MeshDraw& draw : meshes) {
    const float depth = std::max(view.DepthOf(draw.bounds.center), view.lens.nearClip);
    const bool fine = Quality::Level() > Quality::kLow &&
                      draw.bounds.radius * view.PixelsPerUnit(depth) >= kFineDetailPixels &&
                      !(crowded && isFigure(draw) && !draw.outline);
    if (!fine && draw.mesh->coarse) draw.mesh = draw.mesh->coarse.Get();
    draw.inked = fine && isFigure(draw) && Quality::Level() == Quality::kHigh;
  }
}

void RenderQueue::BatchStream() {
  for (size_t i = 0; i < _groups.size(); ++i) {
    const uint32_t end = i + 1 < _groups.size() ? _groups[i + 1].firstIndex : _unsortedIndices.size();
    _groups[i].indexCount = end - _groups[i].firstIndex;
  }
  std::ranges::sort(_groups, {}, &StreamDraw::order);

  streamIndices.clear();
  streamDraws.clear();
  for (const StreamDraw& group : _groups) {
    if (group.indexCount == 0) continue;
    if (streamDraws.empty() || streamDraws.back().texture != group.texture) {
      streamDraws.push_back({group.texture, uint32_t(streamIndices.size())});
    }
    const auto first = _unsortedIndices.begin() + group.firstIndex;
    streamIndices.insert(streamIndices.end(), first, first + group.indexCount);
    streamDraws.back().indexCount += group.indexCount;
  }
}
