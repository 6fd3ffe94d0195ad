#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "base/Color.h"
#include "base/Vector.h"

class Texture;

/// `Replace` puts a picture's colours in place of what lies under it, unblended and opaque, as `Alpha` shows them over
/// opaque black: for a picture over the whole screen, such as the world drawn smaller than the screen and stretched
/// over it. A shape that would be tinted, greyed, read from a page or cut by its clip is blended as `Alpha`.
enum class DrawBlend : uint8_t { Alpha, Additive, Multiply, Replace };

/// How the next triangles are coloured. The texture must live until the frame has been drawn.
struct Paint {
  /// Null draws the plain vertex colour.
  Texture* texture = nullptr;
  DrawBlend blend = DrawBlend::Alpha;
  bool grayscale = false;
  /// The texture holds distances to a glyph's edge, which is drawn where they cross `edge`.
  bool distanceField = false;
  float edge = 0.5f;
};

/// A corner of a triangle, in screen pixels with y up.
struct DrawVertex {
  Vector2 position;
  Vector2 uv;
  Color color;
};

/// One frame's flat triangles in painting order, gathered into as few draw calls as possible.
/// Clipping, greying and additive light travel with the vertices, so only a fifth texture, a change to or from
/// Multiply, a shape that covers much of the screen, or a shape that would have the batch's pixels read too many
/// textures that they do not show starts a new batch. The atlas pages that are layers (`Texture::layer`) count as one
/// texture, however many a batch draws from: the device reads them all through one sampler. A vertex names its clip in
/// a table of the frame's clips, which keeps it small.
class DrawList {
 public:
  static constexpr int kTexturesPerBatch = 4;
  /// A vertex's slot: one of the batch's `textures`, then a page's layer after `kFirstPageSlot`, or none.
  static constexpr uint8_t kFirstPageSlot = kTexturesPerBatch, kNoTexture = 31;
  /// Pages in later layers are drawn as textures of their own.
  static constexpr int kPageLayers = kNoTexture - kFirstPageSlot;
  enum Effect : uint8_t { kAdditive = 1, kGrayscale = 2, kDistanceField = 4 };
  /// A vertex's slot takes the low bits of its byte, and its effects the rest.
  static constexpr int kSlotBits = 5;
  /// A place in a texture within it goes to the device in steps of this share of the texture, so that a place on this
  /// grid is drawn exactly where it is.
  static constexpr float kPlaceStep = 1.f / 65536;

  struct Clip {
    float xMin, yMin, xMax, yMax, cornerRadius;

    bool operator==(const Clip&) const = default;
  };
  struct Vertex {
    float x, y, u, v;
    std::array<uint8_t, 4> color;
    uint8_t slotAndEffects, edge;
    /// In `Clips()`: the first, the whole screen's, for a shape that lies within its clip.
    uint16_t clip;
  };
  struct Batch {
    /// Besides the pages, which take one of these places.
    std::array<Texture*, kTexturesPerBatch> textures{};
    bool hasPages = false;
    bool multiply = false;
    /// One shape, copied from its texture's first slot with its colour unchanged.
    bool replaces = false;
    /// A pixel costs as much as the batch has features, so large shapes are kept apart from the rest.
    bool large = false;
    bool hasDistanceFields = false, hasClips = false;
    uint32_t firstIndex = 0, indexCount = 0;
    /// Of the screen, by the bounds of its shapes.
    float screenShare = 0;
  };

  /// Empties the list and keeps its memory.
  void Begin(Vector2 screenSize);

  /// Limits drawing to `area` within the current limit. A radius of half the side gives a circle.
  void PushClip(Rect area, float cornerRadius = 0);
  void PopClip();
  /// Whether anything inside `area` could show.
  bool IsVisible(Rect area) const;

  void AddRect(const Paint& paint, Rect area, Rect uv, Color color);
  /// The corners in order around the quad, either way round.
  void AddQuad(const Paint& paint, const std::array<DrawVertex, 4>& corners);
  void AddTriangles(const Paint& paint, std::span<const DrawVertex> vertices, std::span<const uint16_t> indices);

  /// Draws a list away from the screen, so that the driver has prepared what it needs before the list's kind of batch
  /// is first seen. Set while there is a graphics device.
  static inline std::function<void(const DrawList&)> drawNow;

  /// The pixels of the screen that the triangles of `Indices()` from `firstIndex` to `endIndex` cover, each counted
  /// as often as a triangle covers it, as the driver shades them: whether they show or not, and within their clips.
  double CoveredPixels(size_t firstIndex, size_t endIndex) const;

  Vector2 ScreenSize() const { return _screenSize; }
  std::span<const Vertex> Vertices() const { return _vertices; }
  std::span<const uint32_t> Indices() const { return _indices; }
  std::span<const Batch> Batches() const { return _batches; }
  /// The pages that the batches draw from, each once.
  std::span<Texture* const> Pages() const { return _pages; }
  /// The first is the whole screen.
  std::span<const Clip> Clips() const { return _clips; }

 private:
  uint8_t SlotFor(const Paint& paint, bool large, float screenShare, bool replaces);
  /// Null when the shape would have to read another texture.
  std::optional<uint8_t> SlotInBatch(Batch& batch, const Paint& paint, bool large, float screenShare);
  uint8_t PageSlot(Texture& page);
  const Clip& CurrentClip() const { return _clips[_clipStack.back()]; }

  Vector2 _screenSize;
  std::vector<Clip> _clips;
  /// Indices into `_clips`, the innermost last.
  std::vector<uint16_t> _clipStack;
  std::vector<Vertex> _vertices;
  std::vector<uint32_t> _indices;
  std::vector<Batch> _batches;
  std::vector<Texture*> _pages;
};
