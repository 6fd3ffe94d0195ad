#include "engine/ui/CanvasWarmUp.h"

#include <memory>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/text/Fonts.h"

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
  /// A portrait, whose sides are not powers of two.
  std::unique_ptr<Texture> portrait = Make(6, Texture::Format::Rgba, Texture::Filter::Mipmapped);
};

struct Shape {
  Texture* texture = nullptr;
  bool distanceField = false;
};

/// The page of a glyph, which is read as a distance field; null without a font.
Texture* GlyphPage() {
  Glyph& glyph = Fonts::Find(U'A', false);
  Fonts::Rasterize(glyph);
  return glyph.texture;
}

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

/// The atlas pages count as one texture beside the others, however many a batch reads, and glyphs are read from them
/// alone: as the first shape of a batch, with up to three textures of their own after them, portraits among them.
void RunWithPages(const Kinds& kinds) {
  const Ptr<Texture> page = Sprite::SharedPage();
  Texture* glyphs = GlyphPage();
  for (const bool clips : {false, true}) {
    for (int count = 0; count < DrawList::kTexturesPerBatch; ++count) {
      std::vector<Shape> plain{{page.Get()}};
      for (int slot = 0; slot < count; ++slot) plain.push_back({kinds.pictures[slot].get()});
      std::vector<Shape> portrait = plain;
      if (count > 0) portrait[1] = {kinds.portrait.get()};
      for (const std::vector<Shape>& shapes : {plain, portrait}) {
        std::vector<Shape> text = shapes;
        if (glyphs) text.push_back({glyphs, true});
        for (const Rect uv : {kInside, kRepeated}) {
          DrawBatch(shapes, clips, DrawBlend::Alpha, uv);
          DrawBatch(text, clips, DrawBlend::Alpha, uv);
        }
      }
    }
  }
  DrawBatch({{page.Get()}}, false, DrawBlend::Multiply);
}

}  // namespace

namespace CanvasWarmUp {

// A portrait mostly fills a batch's first slot. Each program also meets the other form of list once. Texts are read
// from their pages' layers: a page of glyphs is a layer, and a layer beyond the batches' reach would take more pages
// than memory holds, so no batch reads glyphs from a texture of its own.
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
    }
  }
  RunWithPages(kinds);
  DrawBatch({{kinds.pictures.front().get()}}, false, DrawBlend::Multiply);
  for (Texture* picture : pictures) {
    if (picture) DrawBatch({{picture}}, false);
  }
}

}  // namespace CanvasWarmUp
