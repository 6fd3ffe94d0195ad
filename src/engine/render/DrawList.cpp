#include "engine/render/DrawList.h"

#include "engine/render/Texture.h"

void DrawList::Begin(Vector2 screenSize) {
  _screenSize = screenSize;
  _clips.assign(1, {0, 0, screenSize.x, screenSize.y, 0});
  _vertices.clear();
  _indices.clear();
  _batches.clear();
}

void DrawList::PushClip(Rect area, float cornerRadius) {
  const Clip outer = _clips.back();
  _clips.push_back({std::max(outer.xMin, area.x), std::max(outer.yMin, area.y),
                    std::min(outer.xMax, area.x + area.width), std::min(outer.yMax, area.y + area.height),
                    cornerRadius});
}

void DrawList::PopClip() {
  if (_clips.size() > 1) _clips.pop_back();
}

bool DrawList::IsVisible(Rect area) const {
  const Clip& clip = _clips.back();
  return std::max(clip.xMin, area.x) < std::min(clip.xMax, area.x + area.width) &&
         std::max(clip.yMin, area.y) < std::min(clip.yMax, area.y + area.height);
}

void DrawList::AddRect(const Paint& paint, Rect area, Rect uv, Color color) {
  const auto corner = [&](float right, float up) {
    return DrawVertex{{area.x + right * area.width, area.y + up * area.height},
                      {uv.x + right * uv.width, uv.y + up * uv.height},
                      color};
  };
  AddQuad(paint, {corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0)});
}

void DrawList::AddQuad(const Paint& paint, const std::array<DrawVertex, 4>& corners) {
  static constexpr uint16_t kIndices[] = {0, 1, 2, 2, 3, 0};
  AddTriangles(paint, corners, kIndices);
}

void DrawList::AddTriangles(const Paint& paint, std::span<const DrawVertex> vertices,
                            std::span<const uint16_t> indices) {
  if (indices.empty() || IsClippedAway(vertices)) return;

  const uint8_t slot = SlotFor(paint);
  const uint8_t effects = (paint.blend == DrawBlend::Additive ? kAdditive : 0) | (paint.grayscale ? kGrayscale : 0) |
                          (paint.distanceField ? kDistanceField : 0);
  const auto edge = uint8_t(std::clamp(paint.edge, 0.f, 1.f) * 255 + 0.5f);
  const auto first = uint32_t(_vertices.size());
  for (const DrawVertex& vertex : vertices) {
    _vertices.push_back({vertex.position.x, vertex.position.y, vertex.uv.x, vertex.uv.y, _clips.back(),
                         ChannelBytes(vertex.color), slot, effects, edge, 0});
  }
  for (const uint16_t index : indices) _indices.push_back(first + index);
  _batches.back().indexCount += indices.size();
}

bool DrawList::IsClippedAway(std::span<const DrawVertex> vertices) const {
  constexpr float kFar = std::numeric_limits<float>::max();
  float xMin = kFar, yMin = kFar, xMax = -kFar, yMax = -kFar, alpha = 0;
  for (const DrawVertex& vertex : vertices) {
    xMin = std::min(xMin, vertex.position.x);
    yMin = std::min(yMin, vertex.position.y);
    xMax = std::max(xMax, vertex.position.x);
    yMax = std::max(yMax, vertex.position.y);
    alpha = std::max(alpha, vertex.color.a);
  }
  return alpha <= 0 || !IsVisible({xMin, yMin, xMax - xMin, yMax - yMin});
}

uint8_t DrawList::SlotFor(const Paint& paint) {
  const bool multiply = paint.blend == DrawBlend::Multiply;
  if (!_batches.empty() && _batches.back().multiply == multiply) {
    if (!paint.texture) return kNoTexture;
    auto& textures = _batches.back().textures;
    for (uint8_t slot = 0; slot < kTexturesPerBatch; ++slot) {
      if (!textures[slot]) textures[slot] = paint.texture;
      if (textures[slot] == paint.texture) return slot;
    }
  }
  _batches.push_back({{paint.texture}, multiply, uint32_t(_indices.size()), 0});
  return paint.texture ? 0 : kNoTexture;
}
