/*
 * Measures how the features sharing a batch change the cost of drawing the same 64 tiles. Each row
 * of a table of cases becomes a benchmark of its own before main starts. A case records its draw
 * list once, then its timed loop only replays that list through a renderer and waits for GL to
 * finish. The number of batches is reported beside the time, which tells a case whose batch was
 * split from one that is merely slower to shade.
 */
#include <benchmark/benchmark.h>

#include <GLES3/gl3.h>

#include <memory>
#include <vector>

#include "engine/desktop/DrawListRenderer.h"
#include "engine/desktop/Window.h"
#include "engine/render/DrawList.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/text/Fonts.h"

namespace {

/// A phone's screen, tiled with shapes small enough to share one batch.
constexpr float kWidth = 540, kHeight = 960;
constexpr int kColumns = 8, kRows = 8;
constexpr Rect kWhole{0, 0, 1, 1};

/// What the tiles read, and the features that a tiny shape beside them adds to their batch.
struct Case {
  const char* name;
  enum Read { kColour, kPicture, kPage } read;
  bool extraPicture = false, glyph = false, clip = false;
  /// A glyph and a clipped shape after every this many tiles rather than once after them all.
  int every = 0;
};

constexpr Case kCases[] = {
    {"colour", Case::kColour},
    {"colour_clip", Case::kColour, false, false, true},
    {"picture", Case::kPicture},
    {"page", Case::kPage},
    {"page_clip", Case::kPage, false, false, true},
    {"page_glyph", Case::kPage, false, true},
    {"page_glyph_clip", Case::kPage, false, true, true},
    {"colour_page_glyph_clip", Case::kColour, false, true, true},
    {"page_picture_glyph_clip", Case::kPage, true, true, true},
    {"colour_page_picture_glyph_clip", Case::kColour, true, true, true},
    {"page_glyph_clip_every_8", Case::kPage, false, true, true, 8},
};

void DrawTiles(benchmark::State& state, const Case& drawn) {
  // Made once and shared by the cases, ahead of the picture, since a texture needs the window's GL
  // context. Statics are destroyed in reverse order, so the picture also goes before the window.
  static Window window("Bench", Window::Kind::Offscreen);
  static auto picture = [] {
    auto texture = std::make_unique<Texture>(64, 64, Texture::Format::Rgba);
    texture->filter = Texture::Filter::Mipmapped;
    return texture;
  }();
  Glyph& glyph = Fonts::Find(U'A', false);
  Fonts::Rasterize(glyph);
  const Ptr<Texture> page = Sprite::SharedPage();

  DrawList list;
  list.Begin({kWidth, kHeight});
  Paint tile;
  if (drawn.read == Case::kPicture) tile.texture = picture.get();
  if (drawn.read == Case::kPage) tile.texture = page.Get();
  const float width = kWidth / kColumns, height = kHeight / kRows;
  const auto extras = [&] {
    if (drawn.extraPicture) list.AddRect({.texture = picture.get()}, {1, 1, 2, 2}, kWhole, Color::White());
    // Without a texture for the glyph nothing is added, and the case then measures the tiles
    // without it.
    if (drawn.glyph && glyph.texture)
      list.AddRect({.texture = glyph.texture, .distanceField = true}, {4, 1, 2, 2}, glyph.uv, Color::White());
    // The clip is popped at once, so that the tiles recorded after it are not clipped too.
    if (drawn.clip) {
      list.PushClip({8, 1, 2, 2}, 1);
      list.AddRect({}, {8, 1, 2, 2}, kWhole, Color::White());
      list.PopClip();
    }
  };
  int tiles = 0;
  for (int row = 0; row < kRows; ++row) {
    for (int column = 0; column < kColumns; ++column) {
      list.AddRect(tile, {column * width, row * height, width, height}, kWhole, Color::White().WithAlpha(0.5f));
      // The counter moves only when `every` is set. With 8, the extras follow tiles 8, 16 and so
      // on up to 64, which is once after each row, eight times in all.
      if (drawn.every > 0 && ++tiles % drawn.every == 0) extras();
    }
  }
  if (drawn.every == 0) extras();

  DrawListRenderer renderer;
  GlDevice& device = window.Device();
  // Three untimed frames keep the work of a first draw out of the figures.
  for (int warm = 0; warm < 3; ++warm) {
    device.BeginFrame(int(kWidth), int(kHeight));
    renderer.Draw(device, list);
    glFinish();
  }
  for (auto _ : state) {
    device.BeginFrame(int(kWidth), int(kHeight));
    renderer.Draw(device, list);
    // GL calls may return before the drawing is done. Waiting here puts the drawing itself into
    // the measured time and not just its submission.
    glFinish();
  }
  state.counters["batches"] = double(list.Batches().size());
}

// The initializer runs for its side effect. The lambdas may keep references to the cases, as the
// table lives as long as the program.
const bool kRegistered = [] {
  for (const Case& drawn : kCases)
    benchmark::RegisterBenchmark(drawn.name, [&drawn](benchmark::State& state) { DrawTiles(state, drawn); })
        ->Unit(benchmark::kMillisecond)
        ->MinTime(1.0);
  return true;
}();

}  // namespace
