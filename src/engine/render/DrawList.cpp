#include "engine/render/DrawList.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "engine/render/AtlasPages.h"
#include "engine/render/Texture.h"

namespace {

/// A shape that covers more of the screen than this counts as large.
constexpr float kLargeShare = 1.0f / 8;
/// Every pixel of a batch samples all of its textures, so the samples beyond one a pixel that a batch's shapes take
/// are kept to this many of the screen's pixels: beyond, a new batch costs less than the samples read for nothing.
constexpr float kMostExtraSamples = 1.0f / 16;

/// Whether a shape reads its texture through the pages' sampler, which reads every layer as a mipmapped page is read,
/// or at its full size for a glyph's field.
bool IsPaged(const Paint& paint) {
  const Texture* texture = paint.texture;
  if (!texture || texture->Layer() < 0 || texture->Layer() >= DrawList::kPageLayers || texture->IsRenderTarget())
    return false;
  if (texture->Width() != AtlasPages::kLayerSide || texture->Height() != AtlasPages::kLayerSide) return false;
  if (texture->wrap != Texture::Wrap::Clamp) return false;
  return texture->filter == Texture::Filter::Mipmapped
             ? texture->maxMipLevel == AtlasPages::kLayerMipLevels
             : texture->filter == Texture::Filter::Linear && paint.distanceField;
}

/// Empty when every vertex is transparent.
Rect VisibleBounds(std::span<const DrawVertex> vertices) {
  Vector2 min{Math::kInfinity, Math::kInfinity}, max = -min;
  float alpha = 0;
  for (const DrawVertex& vertex : vertices) {
    min = {std::min(min.x, vertex.position.x), std::min(min.y, vertex.position.y)};
    max = {std::max(max.x, vertex.position.x), std::max(max.y, vertex.position.y)};
    alpha = std::max(alpha, vertex.color.a);
  }
  return alpha > 0 ? Rect::FromCorners(min, max) : Rect{};
}

/// Whether the shape shows only its texture's own colours, as a copy of it shows them.
bool Untouched(const Paint& paint, std::span<const DrawVertex> vertices) {
  return paint.texture && !IsPaged(paint) && !paint.grayscale &&
         std::ranges::all_of(vertices, [](const DrawVertex& vertex) { return vertex.color == Color::White(); });
}

bool MayCut(const DrawList::Clip& clip, Rect bounds) {
  return clip.cornerRadius > 0 || bounds.x < clip.xMin || bounds.y < clip.yMin || bounds.Max().x > clip.xMax ||
         bounds.Max().y > clip.yMax;
}

}  // namespace

void DrawList::Begin(Vector2 screenSize) {
  _screenSize = screenSize;
  _clips.assign(1, {0, 0, screenSize.x, screenSize.y, 0});
  _clipStack.assign(1, 0);
  _vertices.clear();
  _indices.clear();
  _batches.clear();
  _pages.clear();
}

void DrawList::PushClip(Rect area, float cornerRadius) {
  const Clip outer = CurrentClip();
  const Clip inner{std::max(outer.xMin, area.x), std::max(outer.yMin, area.y),
                   std::min(outer.xMax, area.x + area.width), std::min(outer.yMax, area.y + area.height), cornerRadius};
  // Siblings often clip alike, and take the same entry. Should the table ever fill, the clip is as wide as the one
  // around it, which shows too much rather than too little.
  if (_clips.back() != inner && _clips.size() <= std::numeric_limits<uint16_t>::max()) _clips.push_back(inner);
  _clipStack.push_back(_clips.back() == inner ? uint16_t(_clips.size() - 1) : _clipStack.back());
}

void DrawList::PopClip() {
  if (_clipStack.size() > 1) _clipStack.pop_back();
}

bool DrawList::IsVisible(Rect area) const {
  const Clip& clip = CurrentClip();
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
  const Rect bounds = VisibleBounds(vertices);
  if (indices.empty() || !IsVisible(bounds)) return;

  const float share = bounds.width * bounds.height / (_screenSize.x * _screenSize.y);
  // A shape that lies within its clip is drawn as it is, not faded where its edge meets the clip's, so that it looks
  // the same whether or not its batch holds a shape that the clip cuts.
  const uint16_t clip = MayCut(CurrentClip(), bounds) ? _clipStack.back() : 0;
  const bool replaces = paint.blend == DrawBlend::Replace && clip == 0 && Untouched(paint, vertices);
  const uint8_t slot = SlotFor(paint, share > kLargeShare, share, replaces);
  const uint8_t effects = (paint.blend == DrawBlend::Additive ? kAdditive : 0) | (paint.grayscale ? kGrayscale : 0) |
                          (paint.distanceField ? kDistanceField : 0);
  const auto edge = uint8_t(std::clamp(paint.edge, 0.f, 1.f) * 255 + 0.5f);
  const auto slotAndEffects = uint8_t(slot | effects << kSlotBits);
  const auto first = uint32_t(_vertices.size());
  for (const DrawVertex& vertex : vertices) {
    _vertices.push_back({vertex.position.x, vertex.position.y, vertex.uv.x, vertex.uv.y, ChannelBytes(vertex.color),
                         slotAndEffects, edge, clip});
  }
  for (const uint16_t index : indices) _indices.push_back(first + index);

  Batch& batch = _batches.back();
  batch.indexCount += indices.size();
  batch.hasDistanceFields |= paint.distanceField;
  batch.hasClips |= clip != 0;
}

uint8_t DrawList::SlotFor(const Paint& paint, bool large, float share, bool replaces) {
  const bool multiply = paint.blend == DrawBlend::Multiply;
  // A copy is a batch of its own, read from its texture alone.
  if (replaces) {
    Batch& batch = _batches.emplace_back(
        Batch{.replaces = true, .large = large, .firstIndex = uint32_t(_indices.size()), .screenShare = share});
    batch.textures[0] = paint.texture;
    return 0;
  }
  if (!_batches.empty() && !_batches.back().replaces && _batches.back().multiply == multiply &&
      _batches.back().large == large) {
    Batch& batch = _batches.back();
    if (const std::optional<uint8_t> slot = SlotInBatch(batch, paint, large, share)) {
      batch.screenShare += share;
      return *slot;
    }
  }
  Batch& batch = _batches.emplace_back(
      Batch{.multiply = multiply, .large = large, .firstIndex = uint32_t(_indices.size()), .screenShare = share});
  if (!paint.texture) return kNoTexture;
  if (IsPaged(paint)) {
    batch.hasPages = true;
    return PageSlot(*paint.texture);
  }
  batch.textures[0] = paint.texture;
  return 0;
}

std::optional<uint8_t> DrawList::SlotInBatch(Batch& batch, const Paint& paint, bool large, float share) {
  const auto free = std::ranges::find(batch.textures, nullptr);
  const int samplers = int(free - batch.textures.begin()) + int(batch.hasPages);
  const bool paged = IsPaged(paint);
  // A large shape goes only with shapes that read just what it reads, since each other texture costs all its pixels.
  if (large) {
    const bool same = !paint.texture ? samplers == 0
                      : paged        ? batch.hasPages && samplers == 1
                                     : !batch.hasPages && batch.textures[0] == paint.texture && samplers == 1;
    if (!same) return std::nullopt;
    return !paint.texture ? kNoTexture : paged ? PageSlot(*paint.texture) : 0;
  }
  const auto known = paint.texture && !paged ? std::ranges::find(batch.textures, paint.texture) : batch.textures.end();
  const bool adds = paint.texture && (paged ? !batch.hasPages : known == batch.textures.end());
  const int samplersAfter = samplers + int(adds);
  if (samplersAfter > kTexturesPerBatch) return std::nullopt;
  if ((samplersAfter - 1) * (batch.screenShare + share) > kMostExtraSamples) return std::nullopt;

  if (!paint.texture) return kNoTexture;
  if (paged) {
    batch.hasPages = true;
    return PageSlot(*paint.texture);
  }
  if (known != batch.textures.end()) return uint8_t(known - batch.textures.begin());
  *free = paint.texture;
  return uint8_t(free - batch.textures.begin());
}

uint8_t DrawList::PageSlot(Texture& page) {
  if (std::ranges::find(_pages, &page) == _pages.end()) _pages.push_back(&page);
  return uint8_t(kFirstPageSlot + page.Layer());
}

double DrawList::CoveredPixels(size_t firstIndex, size_t endIndex) const {
  double pixels = 0;
  const size_t end = std::min(endIndex, _indices.size());
  for (size_t index = firstIndex; index + 3 <= end; index += 3) {
    // The triangle cut to the screen, one side after another.
    std::array<Vector2, 9> corners, kept;
    size_t count = 3;
    for (size_t corner = 0; corner < 3; ++corner) {
      const Vertex& vertex = _vertices[_indices[index + corner]];
      corners[corner] = {vertex.x, vertex.y};
    }
    for (int side = 0; side < 4 && count > 0; ++side) {
      const int axis = side % 2;
      const float edge = side < 2 ? 0 : (axis == 0 ? _screenSize.x : _screenSize.y), inward = side < 2 ? 1.f : -1.f;
      const auto within = [&](Vector2 point) { return inward * ((axis == 0 ? point.x : point.y) - edge); };
      size_t next = 0;
      for (size_t corner = 0; corner < count; ++corner) {
        const Vector2 from = corners[corner], to = corners[(corner + 1) % count];
        const float here = within(from), there = within(to);
        if (here >= 0) kept[next++] = from;
        if ((here >= 0) != (there >= 0)) kept[next++] = from + (to - from) * (here / (here - there));
      }
      corners = kept;
      count = next;
    }
    double twiceArea = 0;
    for (size_t corner = 0; corner < count; ++corner) {
      const Vector2 a = corners[corner], b = corners[(corner + 1) % count];
      twiceArea += double(a.x) * b.y - double(b.x) * a.y;
    }
    pixels += std::abs(twiceArea) / 2;
  }
  return pixels;
}
