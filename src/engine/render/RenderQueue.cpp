#include "engine/render/RenderQueue.h"

#include "engine/render/AtlasPages.h"
#include "engine/render/DrawList.h"
#include "engine/render/Quality.h"
#include "engine/render/Sprite.h"

namespace {

/// A mesh whose bounds are smaller than this on screen is drawn in its coarse form.
constexpr float kFineDetailPixels = 45;
/// Below this its round shapes are drawn with fewer sides, which is where a figure in battle stands on a phone's
/// screen.
constexpr float kCloseUpPixels = 160;
/// In a crowd every figure is drawn in its coarse form, but for the outlined ones, which are the player's own.
constexpr int kCrowdSize = 12;
/// The radius of a figure's bounds, by which a rigid mesh's round shapes are given as many sides as a figure's would
/// be at the same scale.
constexpr float kFigureReach = 2.2f;

uint8_t ToByte(float value) { return static_cast<uint8_t>(Math::Clamp01(value) * 255 + 0.5f); }

/// A rectangle that covers this many pixels is drawn only within its sprite's outline, and one that covers the second
/// around the hole in it as well; a smaller one is not worth the corners.
constexpr float kLeastCoveredPixels = 64 * 64, kLeastHoledPixels = 128 * 128;

/// What a stream vertex of that colour holds, its colour multiplied by its alpha and the alpha that covers.
std::array<uint8_t, 4> StreamColor(Color color, float additive) {
  const float alpha = Math::Clamp01(color.a);
  return {ToByte(color.r * alpha), ToByte(color.g * alpha), ToByte(color.b * alpha), ToByte(alpha * (1 - additive))};
}

/// Adds nothing to what is behind it and covers none of it.
bool ShowsNothing(Color color, float additive) { return StreamColor(color, additive) == std::array<uint8_t, 4>{}; }

/// The sprite's cover for the mipmap that a rectangle so large on screen reads, or nothing to draw the rectangle whole.
std::optional<Sprite::Cover> CoverOf(const Sprite& sprite, Vector3 center, Vector3 halfRight, Vector3 halfUp,
                                     const Matrix4& toClip, Vector2 screenSize) {
  // In pixels from the centre of the screen.
  const auto onScreen = [&](Vector3 point, Vector2& at) {
    const Vector4 clip = toClip * Vector4{point.x, point.y, point.z, 1};
    if (clip.w <= 0) return false;
    at = Vector2{clip.x, clip.y} * (1 / clip.w) * screenSize / 2;
    return true;
  };
  Vector2 middle, right, up;
  if (!onScreen(center, middle) || !onScreen(center + halfRight, right) || !onScreen(center + halfUp, up)) {
    return std::nullopt;
  }
  const PixelRect area = sprite.Area();
  // The pixels that a texel spans along each of the sprite's axes, and the fewest that it spans any way, which sets the
  // mipmap.
  const Vector2 across = (right - middle) * (2.f / area.width), along = (up - middle) * (2.f / area.height);
  const float spans = Vector2::Dot(across, across) + Vector2::Dot(along, along);
  const float determinant = across.x * along.y - across.y * along.x;
  const float fewest =
      std::sqrt(std::max((spans - std::sqrt(std::max(spans * spans - 4 * determinant * determinant, 0.f))) / 2, 0.f));
  const float pixels = std::abs(determinant) * area.width * area.height;
  if (pixels < kLeastCoveredPixels || fewest <= 0) return std::nullopt;
  // The driver picks the nearest mipmap; a pixel nearer the edge of a quad that leans away spans more texels than one
  // at its centre.
  constexpr float kLeaning = 1.5f;
  const Texture& texture = *sprite.GetTexture();
  const float coarsest = texture.filter == Texture::Filter::Mipmapped ? std::log2(kLeaning / fewest) + 0.5f : 0;
  const int level = std::max(int(std::floor(coarsest)), 0);
  if (level > Sprite::kMostOutlinedLevel) return std::nullopt;
  const Sprite::Cover cover = sprite.CoverOf(level, pixels >= kLeastHoledPixels);
  if (std::ranges::equal(cover.corners, Sprite::kWholeArea)) return std::nullopt;
  return cover;
}

static_assert(RenderQueue::kMaxInstances <= Mesh::kMaxJoints);

/// The pixels over which a group of the stream that reads only its pages' first level is drawn apart from the others.
constexpr float kFirstLevelPixels = 20'000;

/// A solid rigid mesh in the order of near to far, which only saves shading what it hides: copies of it can go
/// together. Anything with lines of its own is drawn in several passes, and stays alone.
bool IsInstanceable(const RenderQueue::MeshDraw& draw) {
  return draw.jointCount == 1 && !draw.outline && !draw.inked && !std::get<0>(draw.order);
}

int QueueOf(const RenderQueue::MeshDraw& draw) { return std::get<1>(draw.order); }

bool LookAlike(const Material& a, const Material& b) {
  return &a == &b || (a.blend == b.blend && a.MainColor() == b.MainColor() && a.texture == b.texture);
}

/// Blending copies of one colour gives the same whatever their order, however their opacities differ: two coverings
/// leave 1 - (1 - a)(1 - b) of it, either way round. Added light is the same in any order anyway.
bool OrderCannotShow(const Mesh& mesh, const Material& material) {
  if (material.blend == BlendMode::Additive) return true;
  const auto sameColour = [&](const MeshVertex& vertex) {
    return std::equal(vertex.color.begin(), vertex.color.begin() + 3, mesh.vertices.front().color.begin());
  };
  return std::ranges::all_of(mesh.vertices, sameColour);
}

}  // namespace

void RenderQueue::OrderFromTheTop(std::span<uint32_t> indices, std::span<const float> heights) {
  struct Run {
    uint32_t first, end;
    float top;
  };
  // Kept for the next mesh, so that laying one out again costs no allocations.
  thread_local std::vector<Run> runs;
  thread_local std::vector<uint32_t> ordered;
  runs.clear();
  const auto sharesCorner = [&](size_t a, size_t b) {
    const auto corners = indices.subspan(b, 3);
    return std::ranges::any_of(indices.subspan(a, 3),
                               [&](uint32_t index) { return std::ranges::find(corners, index) != corners.end(); });
  };
  for (size_t first = 0; first + 3 <= indices.size(); first += 3) {
    if (runs.empty() || !sharesCorner(first - 3, first)) runs.push_back({uint32_t(first), uint32_t(first), -INFINITY});
    Run& run = runs.back();
    run.end = first + 3;
    for (const uint32_t index : indices.subspan(first, 3)) run.top = std::max(run.top, heights[index]);
  }
  std::ranges::stable_sort(runs, std::ranges::greater{}, &Run::top);
  ordered.clear();
  for (const Run& run : runs) ordered.insert(ordered.end(), indices.begin() + run.first, indices.begin() + run.end);
  std::ranges::copy(ordered, indices.begin());
}

bool RenderQueue::ReadsFromLayer(const Texture& texture) {
  if (texture.Layer() < 0 || texture.Layer() >= DrawList::kPageLayers || texture.IsRenderTarget()) return false;
  if (texture.Width() != AtlasPages::kLayerSide || texture.Height() != AtlasPages::kLayerSide) return false;
  return texture.PixelFormat() == Texture::Format::Rgba && texture.wrap == Texture::Wrap::Clamp &&
         texture.filter == Texture::Filter::Mipmapped && texture.maxMipLevel == AtlasPages::kLayerMipLevels;
}

void RenderQueue::Begin(const View& newView) {
  view = newView;
  _toClip = view.ViewProjection();
  camera = nullptr;
  atmosphere = {};
  sun = {(view.forward + view.right * 0.55f - view.up * 0.7f).Normalized(), {0.62f, 0.6f, 0.55f}};
  post.reset();
  imageEffect = nullptr;
  pointLights.clear();
  joints.clear();
  for (std::vector<MeshDraw>* draws : {&meshes, &shadows, &distortions, &unlitCopies, &_looseCopies}) draws->clear();
  instances.clear();
  streamVertices.clear();
  streamLayers.clear();
  _groups.clear();
  _unsortedIndices.clear();
  _unseenFigures = 0;
}

RenderQueue::MeshDraw RenderQueue::MakeDraw(Mesh& mesh, std::span<const Matrix4> pose, BoundingSphere bounds) {
  const uint32_t firstJoint = joints.size();
  joints.insert(joints.end(), pose.begin(), pose.end());
  return {.mesh = &mesh, .firstJoint = firstJoint, .jointCount = uint32_t(pose.size()), .bounds = bounds};
}

void RenderQueue::AddMesh(Mesh& mesh, const Material& material, std::span<const Matrix4> pose, BoundingSphere bounds,
                          const MeshOutline* outline) {
  const Color tint = material.MainColor();
  // A rigid mesh's copies stay on the device; a figure's parts follow its joints through the stream.
  const bool rigid = pose.size() == 1;
  if (mesh.halo && rigid) {
    AddUnlitCopy(*mesh.halo, material, pose, bounds, kHaloQueue, true);
  } else if (mesh.halo) {
    BeginStream(nullptr, kHaloQueue, bounds.center);
    Stream(*mesh.halo, pose, material, tint, true);
  }
  if (mesh.indices.empty()) return;
  if (material.shader == Shader::Unlit && material.blend != BlendMode::Opaque) {
    if (rigid && !material.texture) return AddUnlitCopy(mesh, material, pose, bounds, material.EffectiveQueue(), false);
    BeginStream(material.texture.Get(), material.EffectiveQueue(), bounds.center);
    Stream(mesh, pose, material, tint, false);
    return;
  }

  MeshDraw draw = MakeDraw(mesh, pose, bounds);
  draw.material = &material;
  draw.outline = outline;
  // Solid things go near to far, which saves shading what they hide. A silhouette needs the world drawn before it.
  // Those that give off light, such as figures as they flash from a hit, are drawn by programs of their own, which
  // they share after the rest of their queue rather than one program change for each of them among the crowd.
  const bool translucent = material.blend != BlendMode::Opaque || tint.a < 1;
  const Color glow = material.GetColor("_IllumColor");
  const bool glows = !translucent && (glow.r != 0 || glow.g != 0 || glow.b != 0);
  const float depth = view.DepthOf(bounds.center) + bounds.radius;
  draw.order = {translucent, material.EffectiveQueue(), outline != nullptr, glows, translucent ? -depth : depth};
  (material.shader == Shader::Distortion ? distortions : meshes).push_back(draw);
}

void RenderQueue::AddUnseen(const Mesh& mesh, const Material& material) {
  const bool solid = !mesh.indices.empty() &&
                     !(material.shader == Shader::Unlit && material.blend != BlendMode::Opaque) &&
                     material.shader != Shader::Distortion;
  if (solid && (material.shader == Shader::Toon || mesh.joints.size() > 1)) ++_unseenFigures;
}

void RenderQueue::AddShadow(Mesh& mesh, std::span<const Matrix4> pose, BoundingSphere bounds, float ground) {
  shadows.push_back(MakeDraw(mesh.shadow ? *mesh.shadow : mesh.coarse ? *mesh.coarse : mesh, pose, bounds));
  shadows.back().ground = ground;
}

Vector3 RenderQueue::ShadowSlant() const {
  constexpr float kLowestSun = 0.6f;
  const Vector3 toGround = sun.direction / std::max(-sun.direction.y, kLowestSun);
  return {toGround.x, 0, toGround.z};
}

BoundingSphere RenderQueue::ShadowBounds(BoundingSphere bounds, float ground) const {
  // A point of the ball moves by its height times the slant, which stretches the ball by at most the slant's length.
  const Vector3 slant = ShadowSlant();
  const Vector3 center = bounds.center + slant * (bounds.center.y - ground);
  return {{center.x, ground + kShadowLift, center.z}, bounds.radius * std::sqrt(1 + slant.SqrMagnitude())};
}

void RenderQueue::AddUnlitCopy(Mesh& mesh, const Material& material, std::span<const Matrix4> pose,
                               BoundingSphere bounds, int queue, bool halo) {
  // Copies are never textured.
  MeshDraw draw = MakeDraw(mesh.plain ? *mesh.plain : mesh, pose, bounds);
  draw.material = &material;
  draw.halo = halo;
  draw.order = {true, queue, false, false, -view.DepthOf(bounds.center)};
  // A halo only adds light, which comes to the same in any order. Other copies wait to see what else their queue holds.
  (halo ? unlitCopies : _looseCopies).push_back(draw);
}

void RenderQueue::PlaceUnlitCopies() {
  for (const MeshDraw& copy : _looseCopies) {
    const int queue = QueueOf(copy);
    // Halos are kept on the device from the start, and would come before the copies whatever the distances.
    const bool alone =
        std::ranges::none_of(_groups, [&](const StreamDraw& group) { return std::get<0>(group.order) == queue; }) &&
        std::ranges::none_of(unlitCopies, [&](const MeshDraw& other) { return other.halo && QueueOf(other) == queue; });
    const bool alike = std::ranges::all_of(_looseCopies, [&](const MeshDraw& other) {
      return QueueOf(other) != queue || (other.mesh == copy.mesh && LookAlike(*other.material, *copy.material));
    });
    if (alone && alike && OrderCannotShow(*copy.mesh, *copy.material)) {
      unlitCopies.push_back(copy);
      continue;
    }
    BeginStream(nullptr, queue, copy.bounds.center);
    Stream(*copy.mesh, std::span(joints).subspan(copy.firstJoint, 1), *copy.material, copy.material->MainColor(),
           false);
  }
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
  EndLayerRun();
  const uint32_t firstIndex = _unsortedIndices.size();
  const bool layered = texture && ReadsFromLayer(*texture);
  _groups.push_back({texture, layered, firstIndex, 0, {queue, -view.DepthOf(center), firstIndex}});
  _groups.back().firstLevel = layered;
  if (layered) streamLayers.push_back({uint32_t(streamVertices.size()), 0, texture->Layer()});
}

void RenderQueue::EndLayerRun() {
  if (streamLayers.empty() || streamLayers.back().vertexCount > 0) return;
  LayerRun& run = streamLayers.back();
  run.vertexCount = streamVertices.size() - run.firstVertex;
  if (run.vertexCount == 0) streamLayers.pop_back();
}

uint32_t RenderQueue::PushVertex(Vector3 position, Vector2 uv, Color color, float additive) {
  streamVertices.push_back({position, uv, StreamColor(color, additive)});
  return streamVertices.size() - 1;
}

void RenderQueue::NoteLevel(Vector3 halfRight, Vector3 halfUp, Vector3 center, Rect uv) {
  StreamDraw& group = _groups.back();
  if (!group.firstLevel) return;
  group.firstLevel = false;
  // A rectangle that lies square to the eye's way is laid on the picture without perspective, so that each pixel spans
  // the same texels.
  constexpr float kSquare = 1e-4f;
  if (std::abs(Vector3::Dot(halfRight, view.forward)) > kSquare * halfRight.Magnitude() ||
      std::abs(Vector3::Dot(halfUp, view.forward)) > kSquare * halfUp.Magnitude()) {
    return;
  }
  const float depth = view.DepthOf(center);
  if (!view.lens.orthographic && depth <= 0) return;
  // Its sides on the picture, in pixels.
  const float pixelsPerUnit = 2 * view.PixelsPerUnit(depth);
  const Vector2 across{Vector3::Dot(halfRight, view.right) * pixelsPerUnit,
                       Vector3::Dot(halfRight, view.up) * pixelsPerUnit};
  const Vector2 along{Vector3::Dot(halfUp, view.right) * pixelsPerUnit, Vector3::Dot(halfUp, view.up) * pixelsPerUnit};
  const float pixels = std::abs(across.x * along.y - across.y * along.x);
  // The driver may take as the texels that a pixel spans as many as the sum of what it spans along each axis of the
  // picture and of the screen. At no more than one, the level it works out is at most 0 where it picks the nearest of
  // levels that lie 1 apart.
  const float texels =
      float(AtlasPages::kLayerSide) * (std::abs(uv.width) * (std::abs(along.x) + std::abs(along.y)) +
                                       std::abs(uv.height) * (std::abs(across.x) + std::abs(across.y)));
  group.firstLevel = pixels > 0 && texels <= pixels;
  group.firstLevelPixels += pixels;
}

void RenderQueue::AddQuad(Vector3 center, Vector3 halfRight, Vector3 halfUp, Rect uv, Color color, float additive) {
  // Such as a particle that fades in, in its first picture: the driver would shade all its pixels for nothing.
  if (ShowsNothing(color, additive)) return;
  NoteLevel(halfRight, halfUp, center, uv);
  const uint32_t first = PushVertex(center - halfRight - halfUp, uv.Min(), color, additive);
  PushVertex(center - halfRight + halfUp, {uv.x, uv.Max().y}, color, additive);
  PushVertex(center + halfRight + halfUp, uv.Max(), color, additive);
  PushVertex(center + halfRight - halfUp, {uv.Max().x, uv.y}, color, additive);
  AddTriangle(first, first + 1, first + 2);
  AddTriangle(first, first + 2, first + 3);
}

void RenderQueue::AddQuad(Vector3 center, Vector3 halfRight, Vector3 halfUp, Rect uv, std::span<const Vector2> corners,
                          std::span<const uint8_t> triangles, Color color, float additive) {
  if (ShowsNothing(color, additive)) return;
  NoteLevel(halfRight, halfUp, center, uv);
  const Vector3 origin = center - halfRight - halfUp;
  const uint32_t first = streamVertices.size();
  for (const Vector2 share : corners) {
    PushVertex(origin + halfRight * (2 * share.x) + halfUp * (2 * share.y), uv.Min() + uv.Size() * share, color,
               additive);
  }
  for (const uint8_t corner : triangles) _unsortedIndices.push_back(first + corner);
}

void RenderQueue::AddSprite(Vector3 center, Vector3 halfRight, Vector3 halfUp, const Sprite& sprite, Color color,
                            float additive) {
  const Rect uv = sprite.Uv();
  if (const std::optional<Sprite::Cover> cover = CoverOf(sprite, center, halfRight, halfUp, _toClip, view.size)) {
    AddQuad(center, halfRight, halfUp, uv, cover->corners, cover->triangles, color, additive);
  } else {
    AddQuad(center, halfRight, halfUp, uv, color, additive);
  }
}

void RenderQueue::Finish() {
  ChooseDetail();
  std::ranges::sort(meshes, {}, &MeshDraw::order);
  GatherInstances(meshes, [](const MeshDraw& a, const MeshDraw& b) {
    return IsInstanceable(a) && IsInstanceable(b) && a.mesh == b.mesh && a.material == b.material;
  });
  // Shadows are all one colour and each pixel takes only the first, so their order does not matter.
  GatherInstances(shadows, [](const MeshDraw& a, const MeshDraw& b) {
    return a.jointCount == 1 && b.jointCount == 1 && a.mesh == b.mesh && a.ground == b.ground;
  });
  PlaceUnlitCopies();
  // Copies in one queue are alike, or only add light, so their order within it does not matter.
  std::ranges::sort(unlitCopies, {}, QueueOf);
  GatherInstances(unlitCopies, [](const MeshDraw& a, const MeshDraw& b) {
    return a.mesh == b.mesh && QueueOf(a) == QueueOf(b) && LookAlike(*a.material, *b.material);
  });
  BatchStream();
}

template <typename Alike>
void RenderQueue::GatherInstances(std::vector<MeshDraw>& draws, Alike alike) {
  // A draw that joins an earlier one is only noted; the others move down over the joined ones, which were noted first.
  _instanceMembers.clear();
  uint32_t kept = 0;
  for (const MeshDraw& draw : draws) {
    uint32_t group = 0;
    while (group < kept && !(draws[group].instanceCount < kMaxInstances && alike(draws[group], draw))) ++group;
    if (group < kept) {
      draws[group].instanceCount++;
      _instanceMembers.push_back({group, draw.firstJoint, draw.bounds});
    } else {
      draws[kept++] = MeshDraw(draw);
    }
  }
  if (kept == draws.size()) return;
  draws.resize(kept);

  // Each group's copies take a block of new joints: the first draw's own, then the others' in the order they came.
  _instanceFill.assign(kept, 0);
  for (uint32_t group = 0; group < kept; ++group) {
    MeshDraw& draw = draws[group];
    if (draw.instanceCount == 1) continue;
    const uint32_t ownJoint = draw.firstJoint;
    draw.firstJoint = joints.size();
    draw.firstInstance = instances.size();
    joints.resize(joints.size() + draw.instanceCount);
    instances.resize(instances.size() + draw.instanceCount);
    joints[draw.firstJoint] = joints[ownJoint];
    instances[draw.firstInstance] = draw.bounds;
    _instanceFill[group] = 1;
  }
  for (const InstanceMember& member : _instanceMembers) {
    const MeshDraw& draw = draws[member.group];
    const uint32_t slot = _instanceFill[member.group]++;
    joints[draw.firstJoint + slot] = joints[member.joint];
    instances[draw.firstInstance + slot] = member.bounds;
  }
}

void RenderQueue::ChooseDetail() {
  // A figure is drawn in toon light, or has joints: one that flashes in a plain colour as it is hit is still part of
  // the crowd, and would otherwise come out of it in its fine form for the length of the flash.
  const auto isFigure = [](const MeshDraw& draw) {
    return draw.material->shader == Shader::Toon || draw.jointCount > 1;
  };
  const bool crowded = std::ranges::count_if(meshes, isFigure) + _unseenFigures > kCrowdSize;
  for (MeshDraw& draw : meshes) {
    const float depth = std::max(view.DepthOf(draw.bounds.center), view.lens.nearClip);
    const float pixels = draw.bounds.radius * view.PixelsPerUnit(depth);
    const bool fine = Quality::Level() > Quality::kLow && pixels >= kFineDetailPixels &&
                      !(crowded && isFigure(draw) && !draw.outline);
    // A rigid mesh, such as a pier much longer than a figure, is a close-up where a figure standing at its nearest
    // point would be one.
    const float closeUp =
        isFigure(draw) ? pixels
                       : kFigureReach * view.PixelsPerUnit(std::max(depth - draw.bounds.radius, view.lens.nearClip));
    if (!fine && closeUp < kCloseUpPixels && draw.mesh->distant) {
      draw.mesh = draw.mesh->distant.Get();
    } else if (!fine && draw.mesh->coarse) {
      draw.mesh = draw.mesh->coarse.Get();
    } else if (fine && closeUp < kCloseUpPixels && draw.mesh->middle) {
      draw.mesh = draw.mesh->middle.Get();
    }
    if (!draw.material->texture && draw.mesh->plain) draw.mesh = draw.mesh->plain.Get();
    draw.inked = fine && draw.material->shader == Shader::Toon && Quality::Level() == Quality::kHigh;
  }
}

void RenderQueue::BatchStream() {
  EndLayerRun();
  for (size_t i = 0; i < _groups.size(); ++i) {
    const uint32_t end = i + 1 < _groups.size() ? _groups[i + 1].firstIndex : _unsortedIndices.size();
    _groups[i].indexCount = end - _groups[i].firstIndex;
  }
  std::ranges::sort(_groups, {}, &StreamDraw::order);

  streamIndices.clear();
  streamDraws.clear();
  streamPages.clear();
  unlitCopyPlaces.clear();
  for (const StreamDraw& group : _groups) {
    if (group.indexCount == 0) continue;
    // Copies go before the groups of their queue and those after it, so no draw of the stream spans them.
    bool copiesBefore = false;
    while (unlitCopyPlaces.size() < unlitCopies.size() &&
           QueueOf(unlitCopies[unlitCopyPlaces.size()]) <= std::get<0>(group.order)) {
      unlitCopyPlaces.push_back(streamDraws.size());
      copiesBefore = true;
    }
    // Pictures on pages that are layers go together whatever their pages.
    // A group that reads only the first level goes with the draw before it, which reads the same texels either way,
    // and has a draw of its own only over so many pixels that that costs less than the levels that it spares.
    const bool ownDraw = group.firstLevel && group.firstLevelPixels >= kFirstLevelPixels;
    const auto readsAlike = [&](const StreamDraw& draw) {
      if (!draw.layered) return !group.layered && draw.texture == group.texture;
      return group.layered && (draw.firstLevel ? group.firstLevel : !ownDraw);
    };
    if (streamDraws.empty() || !readsAlike(streamDraws.back()) || copiesBefore) {
      streamDraws.push_back({group.texture, group.layered, uint32_t(streamIndices.size())});
      streamDraws.back().firstLevel = ownDraw;
    }
    if (group.layered && std::ranges::find(streamPages, group.texture) == streamPages.end())
      streamPages.push_back(group.texture);
    const auto first = _unsortedIndices.begin() + group.firstIndex;
    streamIndices.insert(streamIndices.end(), first, first + group.indexCount);
    streamDraws.back().indexCount += group.indexCount;
  }
  unlitCopyPlaces.resize(unlitCopies.size(), streamDraws.size());
}
