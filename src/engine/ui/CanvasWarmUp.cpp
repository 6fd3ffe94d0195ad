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
  /// A world drawn smaller than the screen, copied over it unfiltered.
  std::unique_ptr<Texture> world = Make(6, Texture::Format::Rgba, Texture::Filter::Point);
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

/// The textures that a shape of a step stands for: those of the kinds, or the pages that the device has when the step
/// is drawn.
enum class Slot { kNone, kPicture, kPortrait, kWorld, kPage, kGlyphs };

/// One batch of the warm-up: a shape for each slot, in order, the first picture slot taking the first picture.
struct Step {
  std::vector<Slot> slots;
  bool clips = false;
  DrawBlend blend = DrawBlend::Alpha;
  Rect uv = kInside;
};

void Draw(const Step& step, const Kinds& kinds) {
  std::vector<Shape> shapes;
  size_t picture = 0;
  for (const Slot slot : step.slots) {
    switch (slot) {
      case Slot::kNone: shapes.push_back({}); break;
      case Slot::kPicture: shapes.push_back({kinds.pictures.at(picture++).get()}); break;
      case Slot::kPortrait: shapes.push_back({kinds.portrait.get()}); break;
      case Slot::kWorld: shapes.push_back({kinds.world.get()}); break;
      case Slot::kPage: shapes.push_back({Sprite::SharedPage().Get()}); break;
      case Slot::kGlyphs: {
        // Without a font there are no glyphs to read.
        Texture* glyphs = GlyphPage();
        if (!glyphs) return;
        shapes.push_back({glyphs, true});
        break;
      }
    }
  }
  DrawBatch(shapes, step.clips, step.blend, step.uv);
}

std::vector<Slot> Pictures(int count, bool portrait) {
  std::vector<Slot> slots(count, Slot::kPicture);
  if (portrait && count > 0) slots.front() = Slot::kPortrait;
  return slots;
}

// A portrait mostly fills a batch's first slot. Each program also meets the other form of list once. Texts are read
// from their pages' layers: a page of glyphs is a layer, and a layer beyond the batches' reach would take more pages
// than memory holds, so no batch reads glyphs from a texture of its own. The atlas pages count as one texture beside
// the others, however many a batch reads, and glyphs are read from them alone: as the first shape of a batch, with up
// to three textures of their own after them, portraits among them.
std::vector<Step> Steps() {
  std::vector<Step> steps;
  for (const bool clips : {false, true}) {
    for (const Rect uv : {kInside, kRepeated}) steps.push_back({{Slot::kNone}, clips, DrawBlend::Alpha, uv});
    for (int count = 1; count <= DrawList::kTexturesPerBatch; ++count) {
      for (const Rect uv : {kInside, kRepeated}) steps.push_back({Pictures(count, false), clips, DrawBlend::Alpha, uv});
      steps.push_back({Pictures(count, true), clips});
    }
  }
  for (const bool clips : {false, true}) {
    for (int count = 0; count < DrawList::kTexturesPerBatch; ++count) {
      for (const bool portrait : {false, true}) {
        std::vector<Slot> shapes{Slot::kPage};
        for (const Slot slot : Pictures(count, portrait)) shapes.push_back(slot);
        std::vector<Slot> text = shapes;
        text.push_back(Slot::kGlyphs);
        for (const Rect uv : {kInside, kRepeated}) {
          steps.push_back({shapes, clips, DrawBlend::Alpha, uv});
          steps.push_back({text, clips, DrawBlend::Alpha, uv});
        }
      }
    }
  }
  steps.push_back({{Slot::kPage}, false, DrawBlend::Multiply});
  steps.push_back({{Slot::kPicture}, false, DrawBlend::Multiply});
  steps.push_back({{Slot::kWorld}, false, DrawBlend::Replace});
  return steps;
}

/// How far the warm-up has come on the device in use: the canvases' programs stay as long as it does.
struct Progress {
  std::unique_ptr<Kinds> kinds;
  std::vector<Step> steps;
  size_t next = 0;
  bool done = false;
};

Progress& Made() {
  static auto& progress = *new Progress;
  return progress;
}

}  // namespace

namespace CanvasWarmUp {

bool RunSome(int count) {
  if (!DrawList::drawNow) return true;
  Progress& progress = Made();
  if (progress.done) return true;
  if (!progress.kinds) {
    progress.kinds = std::make_unique<Kinds>();
    progress.steps = Steps();
  }
  for (; count > 0 && progress.next < progress.steps.size(); --count)
    Draw(progress.steps[progress.next++], *progress.kinds);
  if (progress.next < progress.steps.size()) return false;
  progress = {.done = true};
  return true;
}

void Hand(std::span<Texture* const> pictures) {
  if (!DrawList::drawNow) return;
  for (Texture* picture : pictures) {
    if (picture) DrawBatch({{picture}}, false);
  }
}

void Forget() { Made() = {}; }

}  // namespace CanvasWarmUp
