#include "engine/ui/CanvasWarmUp.h"

#include <memory>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"

namespace {

/// Small enough for four shapes to share a batch, and each shape covers pixels.
constexpr float kSide = 64, kShape = 4, kGap = 2;
/// A list whose places in its textures lie outside them, as a repeated pattern's do, reaches the device in another
/// form.
constexpr Rect kInside{0, 0, 1, 1}, kRepeated{0, 0, 2, 1};

std::unique_ptr<Texture> Make(int side, Texture::Format format, Texture::Filter filter) {
  auto texture = std::make_unique<Texture>(side, side, format);
  texture->filter = filter;
  return texture;
}

/// A texture of each kind that the driver tells apart in a canvas's batch.
struct Kinds {
  Kinds() {
    for (int slot = 0; slot < DrawList::kTexturesPerBatch; ++slot)
      pictures.push_back(Make(8, Texture::Format::Rgba, Texture::Filter::Mipmapped));
  }

  /// Sprites and atlas pages: mipmapped, with sides that are powers of two. One for each slot of a batch.
  std::vector<std::unique_ptr<Texture>> pictures;
  /// A page of glyphs: gray and without mipmaps.
  std::unique_ptr<Texture> glyphs = Make(8, Texture::Format::Gray, Texture::Filter::Linear);
  /// A portrait, whose sides are not powers of two.
  std::unique_ptr<Texture> portrait = Make(6, Texture::Format::Rgba, Texture::Filter::Mipmapped);
};

struct Shape {
  Texture* texture = nullptr;
  bool distanceField = false;
};

/// One batch, with a slot for each shape's texture in the order given.
void DrawBatch(const std::vector<Shape>& shapes, bool clips, DrawBlend blend = DrawBlend::Alpha, Rect uv = kInside) {
  DrawList list;
  list.Begin({kSide, kSide});
  // A rounded clip may cut anything inside it.
  if (clips) list.PushClip({0, 0, kSide, kSide}, kShape);
  float x = kGap;
  for (const Shape& shape : shapes) {
    const Paint paint{.texture = shape.texture, .blend = blend, .distanceField = shape.distanceField};
    list.AddRect(paint, {x, kGap, kShape, kShape}, uv, Color::White());
    x += kShape + kGap;
  }
  DrawList::drawNow(list);
}

}  // namespace

namespace CanvasWarmUp {

// Texts stand beside pictures in any slot, and a portrait mostly fills a batch's first. Each program also meets the
// other form of list once.
void Run(std::span<Texture* const> pictures) {
  if (!DrawList::drawNow) return;
  const Kinds kinds;
  for (const bool clips : {false, true}) {
    for (const Rect uv : {kInside, kRepeated}) DrawBatch({Shape{}}, clips, DrawBlend::Alpha, uv);
    for (int count = 1; count <= DrawList::kTexturesPerBatch; ++count) {
      std::vector<Shape> plain;
      for (int slot = 0; slot < count; ++slot) plain.push_back({kinds.pictures[slot].get()});
      for (const Rect uv : {kInside, kRepeated}) DrawBatch(plain, clips, DrawBlend::Alpha, uv);

      std::vector<Shape> portrait = plain;
      portrait.front() = {kinds.portrait.get()};
      DrawBatch(portrait, clips);

      for (int slot = 0; slot < count; ++slot) {
        std::vector<Shape> text = plain;
        text[slot] = {kinds.glyphs.get(), true};
        DrawBatch(text, clips);
        if (slot == 0) DrawBatch(text, clips, DrawBlend::Alpha, kRepeated);
      }
    }
  }
  DrawBatch({{kinds.pictures.front().get()}}, false, DrawBlend::Multiply);
  for (Texture* picture : pictures) {
    if (picture) DrawBatch({{picture}}, false);
  }
}

}  // namespace CanvasWarmUp
