/*
 * Draws small lists through an offscreen window and checks the pixels that come back, along with
 * batches, painted area, draw calls and bytes sent. A test fills a DrawList, directly or through
 * Painter or TextLayout, a DrawListRenderer draws it into the device's frame, and ReadBack returns
 * that frame as a texture. Many tests draw the same thing twice, once the economical way and once
 * the plain way, and compare the two pictures. Begin must come before a list is filled anew, and
 * BeginFrame before each new picture. Tests about what carries over between frames keep one
 * renderer; the others make a new one for each picture.
 */
#include <gtest/gtest.h>

#include "engine/desktop/DrawListRenderer.h"
#include "engine/desktop/Window.h"
#include "engine/render/AtlasPages.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Painter.h"
#include "engine/ui/text/Fonts.h"
#include "engine/ui/text/TextLayout.h"

namespace {

constexpr int kSide = 64;
// The first is in pixels and covers the frame; the second is in texture coordinates and covers a
// whole texture.
constexpr Rect kEverything{0, 0, kSide, kSide}, kWhole{0, 0, 1, 1};

/// Draws lists with the real shaders, and reads the pixels back.
class DrawingTest : public testing::Test {
 protected:
  DrawingTest() { list.Begin({kSide, kSide}); }

  // Draws the fixture's list as it stands and leaves it filled, so a test can change a texture and
  // draw the same list again. The renderer is new at each call and carries nothing over.
  Ptr<Texture> Picture() {
    window.Device().BeginFrame(kSide, kSide);
    DrawListRenderer().Draw(window.Device(), list);
    return window.Device().ReadBack(window.Device().Frame());
  }

  /// On a frame of its own size, which may be larger than the fixture's.
  Ptr<Texture> Picture(const DrawList& drawn) {
    window.Device().BeginFrame(int(drawn.ScreenSize().x), int(drawn.ScreenSize().y));
    DrawListRenderer().Draw(window.Device(), drawn);
    return window.Device().ReadBack(window.Device().Frame());
  }

  /// The largest difference of a channel between two pictures of one size, in 255ths.
  static int MostDifferent(Texture& a, Texture& b) {
    // Alpha is left out of the comparison. The second picture is read at the first one's
    // coordinates, so both must have the same size. A channel that is off by 0.02 gives 5.
    float most = 0;
    for (int y = 0; y < a.Height(); ++y) {
      for (int x = 0; x < a.Width(); ++x) {
        const Color one = a.GetPixel(x, y), other = b.GetPixel(x, y);
        most = std::max({most, std::abs(one.r - other.r), std::abs(one.g - other.g), std::abs(one.b - other.b)});
      }
    }
    return int(std::lround(most * 255));
  }

  // Sums the triangles, each as half the cross product of two of its sides, whatever its winding.
  // Overlaps count each time: a ground of 160 by 160 adds 25600 even where shapes cover it, which
  // is why callers subtract it.
  static float PaintedArea(const DrawList& drawn) {
    float area = 0;
    for (size_t index = 0; index < drawn.Indices().size(); index += 3) {
      const auto corner = [&](size_t step) { return drawn.Vertices()[drawn.Indices()[index + step]]; };
      const DrawList::Vertex a = corner(0), b = corner(1), c = corner(2);
      area += std::abs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) / 2;
    }
    return area;
  }

  // Allows just under 0.02 a channel, about five steps of 255, and ignores alpha.
  static bool Near(Color a, Color b) {
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}) < 0.02f;
  }

  // Members are destroyed after a test's own locals, so the window outlives the textures that a
  // test body makes.
  Window window{"Test", Window::Kind::Offscreen};
  DrawList list;
};

TEST_F(DrawingTest, BlendsOverWhatIsThere) {
  // Red at half alpha over a gray of 0.4. Plain blending gives 1 * 0.5 + 0.4 * 0.5 = 0.7 in red
  // and 0.2 elsewhere. Adding gives 0.4 + 0.5 = 0.9 and leaves 0.4. Multiplying fades the factor
  // towards 1 by alpha, so green becomes 0.4 * 0.5 = 0.2 and red stays. In grayscale, red counts
  // as about 0.3, which gives 0.15 + 0.2 = 0.35.
  const std::pair<Paint, Color> cases[] = {{{}, {0.7f, 0.2f, 0.2f}},
                                           {{.blend = DrawBlend::Additive}, {0.9f, 0.4f, 0.4f}},
                                           {{.blend = DrawBlend::Multiply}, {0.4f, 0.2f, 0.2f}},
                                           {{.grayscale = true}, {0.35f, 0.35f, 0.35f}}};
  for (const auto& [paint, expected] : cases) {
    list.Begin({kSide, kSide});
    list.AddRect({}, kEverything, kWhole, {0.4f, 0.4f, 0.4f});
    list.AddRect(paint, kEverything, kWhole, Color::Red().WithAlpha(0.5f));
    EXPECT_TRUE(Near(Picture()->GetPixel(9, 9), expected)) << expected.r;
  }
}

TEST_F(DrawingTest, ACopiedPictureShowsWhatBlendingItOverBlackShowsWhateverLiesUnderIt) {
  // A world drawn smaller than the screen and stretched over it, point-sampled, with a translucent texel among them.
  Texture world(3, 5);
  world.filter = Texture::Filter::Point;
  for (int y = 0; y < world.Height(); ++y) {
    for (int x = 0; x < world.Width(); ++x) world.SetPixel(x, y, {x / 2.f, y / 4.f, 0.3f});
  }
  // The middle texel, which the frame's centre shows: pixel 32 falls at 32.5 / 64 * 3 = 1.5 across
  // and 32.5 / 64 * 5 = 2.5 up. The alpha check below reads that pixel, so it proves that a copy
  // leaves the frame opaque even here.
  world.SetPixel(1, 2, Color{0.8f, 0.6f, 0.4f}.WithAlpha(0.5f));
  list.AddRect({&world}, kEverything, kWhole, Color::White());
  const Ptr<Texture> blended = Picture();

  list.Begin({kSide, kSide});
  // Red under the copy would show through the translucent texel if the picture were blended after
  // all.
  list.AddRect({}, kEverything, kWhole, Color::Red());
  list.AddRect({.texture = &world, .blend = DrawBlend::Replace}, kEverything, kWhole, Color::White());
  ASSERT_EQ(list.Batches().size(), 2u);
  EXPECT_TRUE(list.Batches()[1].replaces);
  const Ptr<Texture> copied = Picture();
  EXPECT_EQ(MostDifferent(*copied, *blended), 0);
  EXPECT_EQ(copied->GetPixel(kSide / 2, kSide / 2).a, 1);

  // Tinted, it is blended: the red shows through.
  list.Begin({kSide, kSide});
  list.AddRect({}, kEverything, kWhole, Color::Red());
  list.AddRect({.texture = &world, .blend = DrawBlend::Replace}, kEverything, kWhole, Color::White().WithAlpha(0.5f));
  EXPECT_FALSE(list.Batches().back().replaces);
  // The texel here has no red of its own, so the blended picture has 0, while half of the red
  // ground gives about 0.5.
  EXPECT_GT(Picture()->GetPixel(2, 2).r, blended->GetPixel(2, 2).r + 0.3f);
}

TEST_F(DrawingTest, ARoundClipCutsTheCornersOff) {
  // A square of 32 with a radius of 16 is a circle around (16, 48). Pixel (16, 60) lies about 12.5
  // from the centre and is inside; (2, 61) lies about 19 away, within the square but outside the
  // circle; (16, 30) misses the square altogether.
  list.PushClip({0, 32, 32, 32}, 16);
  list.AddRect({}, kEverything, kWhole, Color::White());
  const Ptr<Texture> picture = Picture();
  EXPECT_EQ(picture->GetPixel(16, 60), Color::White());
  EXPECT_EQ(picture->GetPixel(2, 61), Color::Black());
  EXPECT_EQ(picture->GetPixel(16, 30), Color::Black());
}

TEST_F(DrawingTest, AShapeWithinItsClipLooksTheSameWhetherOrNotItsBatchHoldsAShapeThatTheClipCuts) {
  // The clip's top and the card's lie within the same row of pixels, most of it covered.
  constexpr Rect kClip{8, 8, 48, 32.75f}, kCard{24, 30, 16, 10.75f};
  for (const bool cutSibling : {false, true}) {
    list.Begin({kSide, kSide});
    list.PushClip(kClip);
    // Reaches from the frame's corner to (12, 12), across the clip's corner at (8, 8), so the clip
    // really cuts it.
    if (cutSibling) list.AddRect({}, {0, 0, 4 + kClip.x, 4 + kClip.y}, kWhole, Color::Blue());
    list.AddRect({}, kCard, kWhole, Color::White());
    // Only within one batch could the cut sibling change how the card is drawn.
    ASSERT_EQ(list.Batches().size(), 1u);
    const Ptr<Texture> picture = Picture();
    // Clip and card both end at 40.75. Row 40 has its centre at 40.5, inside, and must be fully
    // white, not softened; row 41 has its centre outside and stays black.
    EXPECT_EQ(picture->GetPixel(32, 40), Color::White()) << cutSibling;
    EXPECT_EQ(picture->GetPixel(32, 41), Color::Black()) << cutSibling;
    EXPECT_TRUE(Near(picture->GetPixel(8, 8), cutSibling ? Color::Blue() : Color::Black())) << cutSibling;
  }
}

TEST_F(DrawingTest, EveryShapeKeepsToItsOwnClipHoweverManyTheFrameHas) {
  // More clips than one row of the table holds, each a cell of a grid with one pixel at its centre.
  constexpr int kCells = 16;
  for (int y = 0; y < kCells; ++y) {
    for (int x = 0; x < kCells; ++x) {
      list.PushClip({x * 4.f + 1, y * 4.f + 1, 1, 1});
      // Each shape would fill the frame, so its clip alone keeps it to one pixel. Cell (7, 3)
      // shows at pixel (29, 13), and its colour names the cell, so a clip taken from another shape
      // is noticed.
      list.AddRect({}, kEverything, kWhole, Color{x / 15.f, y / 15.f, 1});
      list.PopClip();
    }
  }
  // All 256 clips differ, so sharing equal ones cannot bring the count down.
  ASSERT_GT(list.Clips().size(), 200u);
  const Ptr<Texture> picture = Picture();
  for (const auto& [x, y] : {std::pair{0, 0}, {7, 3}, {15, 15}}) {
    EXPECT_TRUE(Near(picture->GetPixel(x * 4 + 1, y * 4 + 1), {x / 15.f, y / 15.f, 1})) << x << ' ' << y;
    EXPECT_EQ(picture->GetPixel(x * 4 + 2, y * 4 + 1), Color::Black()) << x << ' ' << y;
  }
  // The next frame has fewer, and the first shape's clip lies elsewhere.
  list.Begin({kSide, kSide});
  list.PushClip({40, 40, 8, 8});
  list.AddRect({}, kEverything, kWhole, Color::White());
  const Ptr<Texture> next = Picture();
  EXPECT_EQ(next->GetPixel(44, 44), Color::White());
  // This pixel belonged to the first clip of the frame before, so an old clip still in use would
  // paint it.
  EXPECT_EQ(next->GetPixel(1, 1), Color::Black());
}

TEST_F(DrawingTest, AFrameTallerThanWhatIsReadAtOnceComesBackRowForRow) {
  // Rows of a single colour each, in stripes of three, across the places where one read of the frame ends.
  constexpr int kHeight = 150;
  // Red alternates by stripe and green goes through five values, so the two together repeat every
  // 30 rows; blue, which rises with the row, tells those repeats apart. A stripe is painted in its
  // first row's colour, and the blue expected two rows on differs by 2 / 150 = 0.013, within what
  // Near allows.
  const auto colour = [](int row) { return Color{float(row / 3 % 2), float(row / 3 % 5) / 4, row / float(kHeight)}; };
  list.Begin({kSide, kHeight});
  for (int row = 0; row < kHeight; row += 3) list.AddRect({}, {0, float(row), kSide, 3}, kWhole, colour(row));
  window.Device().BeginFrame(kSide, kHeight);
  DrawListRenderer().Draw(window.Device(), list);
  const Ptr<Texture> picture = window.Device().ReadBack(window.Device().Frame());

  ASSERT_EQ(picture->Height(), kHeight);
  for (int row = 0; row < kHeight; ++row) {
    EXPECT_TRUE(Near(picture->GetPixel(kSide / 2, row), colour(row))) << row;
    EXPECT_EQ(picture->GetPixel(kSide - 1, row).a, 1) << row;
  }
}

TEST_F(DrawingTest, AListIsSentOnlyWhereItChangedAndEveryFrameShowsItsOwn) {
  // Kept for all the frames, since sending only the changes depends on what this renderer sent
  // before.
  DrawListRenderer renderer;
  std::vector<Color> colours;
  for (int index = 0; index < 8; ++index) colours.push_back({index / 8.f, 1 - index / 8.f, 0.5f});
  const auto draw = [&] {
    list.Begin({kSide, kSide});
    for (size_t index = 0; index < colours.size(); ++index) {
      // Shapes of 4 by 4 pixels, sixteen to a row; the check reads a pixel inside each.
      list.AddRect({}, {float(index % 16) * 4, float(index / 16) * 4, 4, 4}, kWhole, colours[index]);
    }
    window.Device().BeginFrame(kSide, kSide);
    renderer.Draw(window.Device(), list);
    const Ptr<Texture> picture = window.Device().ReadBack(window.Device().Frame());
    for (size_t index = 0; index < colours.size(); ++index) {
      EXPECT_TRUE(Near(picture->GetPixel(index % 16 * 4 + 2, index / 16 * 4 + 2), colours[index])) << index;
    }
    // Counts this frame alone: the unchanged frame below has to give 0.
    return window.Device().Traffic().uploadBytes;
  };
  const int64_t whole = draw();
  colours[3] = Color::White();
  EXPECT_LT(draw(), whole / 4) << "one shape changed";
  EXPECT_EQ(draw(), 0) << "nothing changed";
  // Every later shape moves one place forward, so the data differs nearly everywhere although no
  // new colour appears.
  colours.erase(colours.begin());
  draw();
  // Grows the list from 7 shapes to 40, beyond anything sent so far. Only the pixels matter here
  // and in the step before, not the bytes.
  colours.resize(40, Color::Blue());
  draw();
}

TEST_F(DrawingTest, APatternRepeatsBeyondItsTextureAsWellAsShapesWithinTheirTexturesShowThem) {
  Texture pattern(2, 1);
  pattern.wrap = Texture::Wrap::Repeat;
  pattern.filter = Texture::Filter::Point;
  pattern.SetPixel(0, 0, Color::Red());
  pattern.SetPixel(1, 0, Color::Green());
  // The coordinates run to 2, so the two texels come twice over 64 pixels, 16 pixels each: red,
  // green, red, green. The strip below stays within the texture and gives each texel 32 pixels.
  list.AddRect({&pattern}, {0, 0, kSide, 8}, {0, 0, 2, 1}, Color::White());
  list.AddRect({&pattern}, {0, 8, kSide, 8}, kWhole, Color::White());
  const Ptr<Texture> picture = Picture();
  for (const auto& [x, expected] :
       {std::pair{8, Color::Red()}, {24, Color::Green()}, {40, Color::Red()}, {56, Color::Green()}}) {
    EXPECT_EQ(picture->GetPixel(x, 4), expected) << x;
  }
  EXPECT_EQ(picture->GetPixel(8, 12), Color::Red());
  EXPECT_EQ(picture->GetPixel(56, 12), Color::Green());
}

TEST_F(DrawingTest, EachShapeOfABatchShowsItsOwnTextureAsItIsNow) {
  // A deque leaves its elements where they are as it grows, which the list needs because it is
  // given their addresses.
  std::deque<Texture> textures;
  for (const float x : {0.f, 8.f, 16.f, 24.f, 32.f}) {
    textures.emplace_back(1, 1).SetPixel(0, 0, {x / 32, 1, 0});
    list.AddRect({&textures.back()}, {x, 0, 4, 4}, kWhole, Color::White());
  }
  // Sends every texture once, so that the change after it tests whether a texture already on the
  // device is brought up to date.
  Picture();
  textures[2].SetPixel(0, 0, Color::Blue());
  const Ptr<Texture> picture = Picture();
  for (int index = 0; index < 5; ++index) {
    EXPECT_TRUE(Near(picture->GetPixel(index * 8 + 2, 2), textures[index].GetPixel(0, 0))) << index;
  }
  // Counted for the second picture: five textures take two calls, not one for each shape.
  EXPECT_EQ(window.Device().Traffic().drawCalls, 2);
}

TEST_F(DrawingTest, AShrunkenSpriteTakesNothingFromItsAtlasNeighbours) {
  const Ptr<Sprite> sprite = Sprite::Load("ui/Blank");
  // Loaded only to be in the atlas beside the first; the result is not needed.
  Sprite::Load("icons/menu/Menu_Store");
  // Two pixels high but as wide as the frame, so a small mipmap may be read, where texels of
  // neighbours would mix in. Pure white at both ends shows that none did.
  list.AddRect({sprite->GetTexture().Get()}, {0, 0, kSide, 2}, sprite->Uv(), Color::White());
  const Ptr<Texture> picture = Picture();
  EXPECT_EQ(picture->GetPixel(0, 0), Color::White());
  EXPECT_EQ(picture->GetPixel(kSide - 1, 1), Color::White());
}

TEST_F(DrawingTest, APlaceOnATexelOfATextureWhoseSideIsAPowerOfTwoArrivesExactly) {
  // Any place off its texel, however little, shows where a pixel's centre falls on the edge between two texels, as
  // every one does in a shape at half its size: here, point-sampled, a stripe's neighbour would show instead of it.
  // Sampled smoothly, such a shape's choice between mipmaps lies at its very edge too, and a softer one would show.
  constexpr int kTexels = 64, kFirst = 33, kLast = 63;
  Texture stripes(kTexels, 1);
  stripes.filter = Texture::Filter::Point;
  for (int x = 0; x < kTexels; ++x) stripes.SetPixel(x, 0, x % 2 ? Color::Green() : Color::Red());
  const Rect place = Rect::FromCorners({float(kFirst) / kTexels, 0}, {float(kLast) / kTexels, 1});
  // Thirty texels on fifteen pixels. The centre of pixel x falls at texel 33 + 2 * (x + 0.5) = 34
  // + 2x, the exact edge between an odd green texel and an even red one. Sampling there takes the
  // red one; a place too low by the smallest step would take the green.
  list.AddRect({&stripes}, {0, 0, (kLast - kFirst) / 2.f, 1}, place, Color::White());
  const Ptr<Texture> picture = Picture();
  for (int x = 0; x < (kLast - kFirst) / 2; ++x) EXPECT_EQ(picture->GetPixel(x, 0), Color::Red()) << x;
}

/// A picture in a slot of an atlas page, and a texture of its own that holds the same page.
struct PagedPicture {
  PagedPicture(Texture::Format format, Texture::Filter filter, int side)
      : atlas(AtlasPages::kLayerSide, 4, format, filter), own(AtlasPages::kLayerSide, AtlasPages::kLayerSide, format) {
    // The slot lies against the far corner of the page, where a place in it is nearly 1.
    atlas.Allocate(AtlasPages::kLayerSide, AtlasPages::kLayerSide - side);
    // The first allocation fills all but the last strip of the page and this one fills that strip
    // up to its last square, which leaves the far corner for the slot. The order matters, and the
    // checks below confirm the outcome. They are EXPECT because ASSERT cannot be used in a
    // constructor.
    atlas.Allocate(AtlasPages::kLayerSide - side, side);
    const AtlasPages::Slot slot = atlas.Allocate(side, side);
    page = slot.page;
    area = slot.area;
    EXPECT_EQ(area.x + area.width, AtlasPages::kLayerSide);
    EXPECT_EQ(area.y + area.height, AtlasPages::kLayerSide);
    own.filter = filter;
    // Without the same filter and the same last mipmap the two textures would differ when shrunk,
    // whatever the layer does.
    own.maxMipLevel = page->maxMipLevel;
  }

  /// Texels that differ from each neighbour, some of them partly transparent.
  void Paint(int seed) {
    const int bytes = page->BytesPerPixel();
    std::vector<uint8_t> pixels(size_t(area.width) * area.height * bytes);
    // Neighbouring bytes differ by 37 modulo 256, so the same channel of the next Rgba texel
    // differs by 148. The seed shifts the whole pattern by 101, so repainting with another seed
    // changes every byte.
    for (size_t index = 0; index < pixels.size(); ++index) pixels[index] = uint8_t((index * 37 + seed * 101) % 256);
    // Both get the same bytes at the same place, so one set of texture coordinates serves both.
    for (Texture* texture : {page.Get(), &own}) texture->Write(area, pixels);
  }

  Rect Uv() const {
    // Hides the frame's constant of the same name: here it is the side of a page.
    constexpr float kSide = AtlasPages::kLayerSide;
    return {area.x / kSide, area.y / kSide, area.width / kSide, area.height / kSide};
  }

  AtlasPages atlas;
  Texture own;
  Ptr<Texture> page;
  PixelRect area;
};

TEST_F(DrawingTest, APageReadsFromItsLayerAsFromATextureOfItsOwnAtEverySize) {
  const struct {
    Texture::Format format;
    Texture::Filter filter;
    bool distanceField;
  } kinds[] = {{Texture::Format::Rgba, Texture::Filter::Mipmapped, false},
               {Texture::Format::Gray, Texture::Filter::Linear, true}};
  for (const auto& [format, filter, distanceField] : kinds) {
    PagedPicture picture(format, filter, 32);
    ASSERT_EQ(picture.own.PixelFormat(), format);
    picture.Paint(1);
    // At its size, shrunk once and twice, between two mipmaps, and stretched.
    const auto draw = [&](Texture* texture) {
      list.Begin({kSide, kSide});
      float x = 0;
      for (const float side : {32.f, 16.f, 8.f, 11.f}) {
        list.AddRect({.texture = texture, .distanceField = distanceField}, {x, 0, side, side}, picture.Uv(),
                     Color::White());
        x += side;
      }
      list.AddRect({.texture = texture, .distanceField = distanceField}, {0, 32, kSide, 32}, picture.Uv(),
                   Color::White());
      return Picture();
    };
    // The initialisers run in order, so the list still holds the second drawing afterwards. The
    // check below uses that to prove that it read the separate texture and not the page.
    const Ptr<Texture> paged = draw(picture.page.Get()), own = draw(&picture.own);
    ASSERT_TRUE(list.Batches()[0].textures[0] == &picture.own);
    int differing = 0;
    for (int y = 0; y < kSide; ++y) {
      // Compared exactly, since even a small difference would mean that the layer is sampled in
      // another way.
      for (int x = 0; x < kSide; ++x) differing += paged->GetPixel(x, y) != own->GetPixel(x, y);
    }
    EXPECT_EQ(differing, 0) << int(format);
    // Two blank pictures would also be equal, so this makes sure that the pattern is there at all:
    // the pixels lie on different rows of the stretched copy.
    EXPECT_NE(paged->GetPixel(40, 40), paged->GetPixel(41, 41)) << "the picture shows";
  }
}

TEST_F(DrawingTest, EachPageShowsAsItIsNowWhilePagesChangeComeAndGo) {
  // One renderer and one device see all the changes below, so whatever they keep of the pages has
  // to be brought up to date.
  DrawListRenderer renderer;
  const auto picture = [&] {
    window.Device().BeginFrame(kSide, kSide);
    renderer.Draw(window.Device(), list);
    return window.Device().ReadBack(window.Device().Frame());
  };
  // A deque keeps the remaining pictures in place when one is added at the back or removed at the
  // front, so addresses given to the list stay good.
  std::deque<PagedPicture> pictures;
  // Draws all the pictures from their pages, then again from their own textures, in the same
  // places, and expects equal pixels. The second drawing is the reference, so no colours need to
  // be spelled out.
  const auto draw = [&] {
    list.Begin({kSide, kSide});
    for (size_t index = 0; index < pictures.size(); ++index) {
      list.AddRect({pictures[index].page.Get()}, {index * 16.f, 0, 16, 16}, pictures[index].Uv(), Color::White());
    }
    const Ptr<Texture> paged = picture();
    list.Begin({kSide, kSide});
    for (size_t index = 0; index < pictures.size(); ++index) {
      list.AddRect({&pictures[index].own}, {index * 16.f, 0, 16, 16}, pictures[index].Uv(), Color::White());
    }
    const Ptr<Texture> own = picture();
    for (int x = 0; x < 16 * int(pictures.size()); ++x) {
      // ASSERT leaves only this lambda, so one failure ends the comparison but not the test.
      for (int y = 0; y < 16; ++y) ASSERT_EQ(paged->GetPixel(x, y), own->GetPixel(x, y)) << x << ' ' << y;
    }
  };
  pictures.emplace_back(Texture::Format::Rgba, Texture::Filter::Mipmapped, 16).Paint(1);
  draw();
  // A change to the first, then a page in a later layer, which the first's layer must move for.
  pictures[0].Paint(2);
  draw();
  pictures.emplace_back(Texture::Format::Rgba, Texture::Filter::Mipmapped, 16).Paint(3);
  pictures.emplace_back(Texture::Format::Gray, Texture::Filter::Linear, 16).Paint(4);
  draw();
  pictures[1].Paint(5);
  draw();
  // A page that goes leaves its layer to the next, whose pixels show there instead.
  const int freed = pictures[0].page->Layer();
  pictures.pop_front();
  pictures.emplace_back(Texture::Format::Rgba, Texture::Filter::Mipmapped, 16).Paint(6);
  EXPECT_EQ(pictures.back().page->Layer(), freed);
  draw();
}

TEST_F(DrawingTest, AnOutlineSurroundsItsGlyph) {
  TextLayout text;
  // A filled square has straight sides, so a row through its middle crosses the outline cleanly on
  // the left and on the right.
  text.SetText("■");
  text.SetStyle({.size = 40, .alignment = {0.5f, 0.5f}});
  text.SetBox({kSide, kSide});
  text.Draw(list, {}, {.outlineWidth = 4, .outlineColor = Color::Red()});

  const Ptr<Texture> picture = Picture();
  std::vector<Color> bands;
  for (int x = 0; x < kSide; ++x) {
    for (const Color pure : {Color::Black(), Color::Red(), Color::White()}) {
      // Only pure colours count, so softened pixels at the edges are passed over, and a run of one
      // colour is entered once. The row thus shrinks to a short list of bands, whatever their
      // widths.
      if (picture->GetPixel(x, kSide / 2) == pure && (bands.empty() || bands.back() != pure)) bands.push_back(pure);
    }
  }
  EXPECT_EQ(bands, (std::vector{Color::Black(), Color::Red(), Color::White(), Color::Red(), Color::Black()}));
}

TEST_F(DrawingTest, ASpriteDrawnAsOnlyWhatCanShowOfItLooksAsItsWholeQuadDoes) {
  constexpr float kFrame = 160;
  // Round pictures, one with a hole, at about their size, shrunk to between two mipmaps and further, enlarged, off the
  // pixel grid, squeezed and turned, over a ground of another colour. A small one, a much shrunk one and a rounded
  // square are drawn whole, and so is a sweep over a picture without a hole.
  const struct {
    const char* sprite;
    Vector2 size;
    float turn;
    // Whether the covered drawing must paint less than 95% of the area that the plain one does.
    bool spared;
    /// Below 1, a sweep from the top clockwise.
    float amount = 1;
  } kCases[] = {{"ui/Circle", {128, 128}, 0, true},
                {"ui/Ring", {96.4f, 96.4f}, 0, true},
                {"ui/Ring", {150, 150}, 0, true},
                {"ui/Glow", {140, 70.5f}, 0, true},
                {"ui/Ring", {120, 120}, 30, true},
                {"ui/Circle", {45.3f, 45.3f}, 0, false},
                {"ui/Round", {100, 60}, 0, false},
                {"ui/Circle", {12, 12}, 0, false},
                {"ui/Ring", {130.3f, 130.3f}, 0, true, 0.3f},
                {"ui/Ring", {100, 100}, 10, true, 0.62f},
                {"ui/Circle", {90, 90}, 0, false, 0.9f},
                {"ui/Circle", {12, 12}, 0, false, 0.45f}};
  for (const auto& [address, size, turn, spared, amount] : kCases) {
    const Ptr<Sprite> sprite = Sprite::Load(address);
    const Rect area{-size.x / 2, -size.y / 2, size.x, size.y};
    // The centre, then the rim where the sweep starts, the corners that it passes and where it ends.
    std::vector<Vector2> fan{area.Center()};
    // Turns a share of a full turn, clockwise from the top, into a point on the rectangle's rim.
    // Dividing by the larger component puts the direction on a square: a share of 0.125 gives
    // equal components, hence (1, 1), the upper right corner, and 0.25 gives the middle of the
    // right side.
    const auto onRim = [&](float share) {
      const Vector2 direction{std::sin(share * 2 * Math::kPi), std::cos(share * 2 * Math::kPi)};
      return area.Center() + direction / std::max(std::abs(direction.x), std::abs(direction.y)) * area.Size() / 2;
    };
    fan.push_back(onRim(0));
    // The corners lie at odd eighths of the turn. A sweep of 0.62 passes 0.125 and 0.375 but not
    // 0.625, so its fan is the centre, the top, two corners and the end.
    for (const float corner : {0.125f, 0.375f, 0.625f, 0.875f}) {
      if (corner < amount) fan.push_back(onRim(corner));
    }
    fan.push_back(onRim(amount));
    const auto draw = [&](bool covered) {
      DrawList drawn;
      drawn.Begin({kFrame, kFrame});
      // A ground that is not black shows where a part of the sprite was wrongly left out.
      drawn.AddRect({}, {0, 0, kFrame, kFrame}, kWhole, {0.1f, 0.3f, 0.2f});
      Painter painter(drawn);
      painter.MoveTo(
          Matrix4::Compose({kFrame / 2 + 0.37f, kFrame / 2 + 0.21f, 0}, Quaternion::Euler(0, 0, turn), {1, 1, 1}));
      const Paint paint{.texture = sprite->GetTexture().Get()};
      const Color color{1, 0.8f, 0.6f, 0.9f};
      if (amount < 1) {
        covered ? painter.CoveredFan(paint, *sprite, fan, color, area)
                : painter.Fan(paint, fan, color, area, sprite->Uv());
      } else {
        covered ? painter.Covered(paint, *sprite, area, color) : painter.Quad(paint, area, sprite->Uv(), color);
      }
      // The ground is part of the list too, so its area is taken off before the shapes are
      // compared.
      return std::pair{Picture(drawn), PaintedArea(drawn) - kFrame * kFrame};
    };
    const auto [whole, wholeArea] = draw(false);
    const auto [covered, coveredArea] = draw(true);
    // A shape drawn at half its size lies where the driver's choice between two mipmaps tips, which a triangle's
    // rounding may tip either way: that differs by a few 255ths in a soft picture, and far more than that where a
    // part that shows were cut away.
    EXPECT_LE(MostDifferent(*whole, *covered), 8) << address << ' ' << size.x << ' ' << amount;
    // Holds both ways: a shape marked as spared must save at least 5%, and one that is not must
    // save less. A full circle covers about 79% of its square, which leaves room between its
    // outline and that limit.
    EXPECT_EQ(coveredArea < wholeArea * 0.95f, spared) << address << ' ' << size.x << ' ' << amount;
  }
}

TEST_F(DrawingTest, ANineSlicePictureLeavesOutAClearMiddleAndLooksAsWithIt) {
  constexpr float kFrame = 160;
  // Frames with nothing between their borders, stretched, with smaller borders, turned and off the pixel grid; a plate
  // whose middle is filled; and a frame squeezed until its middle reads a mipmap too small to know, which keeps it.
  const struct {
    const char* sprite;
    Vector2 size;
    float borderScale, turn;
    bool spared;
  } kCases[] = {{"ui/Frame", {140, 90}, 1, 0, true},   {"ui/Frame", {61.3f, 47.7f}, 0.5f, 0, true},
                {"ui/Focus", {150, 120}, 1, 30, true}, {"ui/Frame", {120, 120}, 0.25f, 10, true},
                {"ui/Round", {140, 90}, 1, 0, false},  {"ui/Focus", {98, 98}, 1, 0, false}};
  for (const auto& [address, size, borderScale, turn, spared] : kCases) {
    const Ptr<Sprite> sprite = Sprite::Load(address);
    const Rect area{-size.x / 2, -size.y / 2, size.x, size.y};
    const SpriteBorder border = sprite->Border();
    // Borders shrink when the two of one direction do not fit. Borders of 40 and 40 in a width of
    // 60 get a scale of 60 / 80 = 0.75 and just meet, leaving no middle in that direction. The
    // smaller scale serves both directions. This has to agree with what Sliced does, as the areas
    // are compared below.
    const float scale =
        std::min({borderScale, size.x / (border.left + border.right), size.y / (border.bottom + border.top)});
    const Rect uv = sprite->Uv();
    const Vector2 uvPerUnit{uv.width / sprite->Size().x, uv.height / sprite->Size().y};
    const Rect middle{area.x + border.left * scale, area.y + border.bottom * scale,
                      size.x - (border.left + border.right) * scale, size.y - (border.bottom + border.top) * scale};
    // On screen the borders are scaled, but in the texture they keep their full size, so this
    // leaves the scale out and converts by the sprite's own size.
    const Rect middleUv{uv.x + border.left * uvPerUnit.x, uv.y + border.bottom * uvPerUnit.y,
                        uv.width - (border.left + border.right) * uvPerUnit.x,
                        uv.height - (border.bottom + border.top) * uvPerUnit.y};
    const auto draw = [&](bool withMiddle) {
      DrawList drawn;
      drawn.Begin({kFrame, kFrame});
      drawn.AddRect({}, {0, 0, kFrame, kFrame}, kWhole, {0.1f, 0.3f, 0.2f});
      Painter painter(drawn);
      painter.MoveTo(
          Matrix4::Compose({kFrame / 2 + 0.37f, kFrame / 2 + 0.21f, 0}, Quaternion::Euler(0, 0, turn), {1, 1, 1}));
      const Paint paint{.texture = sprite->GetTexture().Get()};
      const Color color{1, 0.8f, 0.6f, 0.9f};
      painter.Sliced(paint, *sprite, area, color, borderScale);
      // Measured before the middle is added, so the area is that of the slices alone in both
      // drawings.
      const float sliced = PaintedArea(drawn);
      // The middle as the slices would draw it, over them.
      if (withMiddle) painter.Quad(paint, middle, middleUv, color);
      return std::pair{Picture(drawn), sliced - kFrame * kFrame};
    };
    const auto [alone, slicedArea] = draw(false);
    const float wholeArea = size.x * size.y;
    // Leaving out the middle has to save exactly the middle, within one square pixel; a filled or
    // unknown middle must be painted in full.
    EXPECT_NEAR(slicedArea, spared ? wholeArea - middle.width * middle.height : wholeArea, 1)
        << address << ' ' << size.x;
    // What was left out shows nothing: drawn over the rest, it changes no pixel.
    if (spared) EXPECT_EQ(MostDifferent(*alone, *draw(true).first), 0) << address << ' ' << size.x;
  }
}

TEST_F(DrawingTest, AGlyphIsDrawnAsFarAsItsFieldShowsAndNoFurther) {
  constexpr float kFrame = 160;
  const struct {
    const char* text;
    float size;
    bool bold, italic;
    TextPaint paint;
  } kCases[] = {{"Wg", 60, false, false, {}},
                {"Wg", 23.5f, true, false, {}},
                {"Aj", 70, false, true, {}},
                {"17", 64, true, false, {.outlineWidth = 6, .outlineColor = Color::Red()}},
                {"8:", 48, false, false, {.shadowOffset = {3, -4}, .shadowColor = Color::Red().WithAlpha(0.7f)}},
                {"가.", 15, false, false, {.outlineWidth = 2, .outlineColor = Color::Blue()}}};
  for (const auto& [text, size, bold, italic, paint] : kCases) {
    TextLayout layout;
    layout.SetText(text);
    layout.SetStyle({.size = size, .bold = bold, .italic = italic, .alignment = {0.5f, 0.5f}});
    layout.SetBox({kFrame, kFrame});
    // The first takes the glyphs as the layout draws them, the second the same glyphs with each
    // quad widened to its entire field.
    DrawList drawn, whole;
    for (DrawList* each : {&drawn, &whole}) {
      each->Begin({kFrame, kFrame});
      each->AddRect({}, {0, 0, kFrame, kFrame}, kWhole, {0.1f, 0.3f, 0.2f});
    }
    layout.Draw(drawn, {{0.3f, 0.6f}}, paint);
    // Each glyph's quad carried out to the whole of its field, by the quad's own map from places in its texture to the
    // screen. A quad's first corner and third are opposite.
    const std::span<const DrawList::Vertex> vertices = drawn.Vertices();
    const std::span<const uint32_t> indices = drawn.Indices();
    // The first six indices are the ground's quad; each glyph quad after it has six more.
    for (size_t first = 6; first < indices.size(); first += 6) {
      const DrawList::Vertex &v0 = vertices[indices[first]], &v1 = vertices[indices[first + 1]],
                             &v2 = vertices[indices[first + 2]];
      const Vector2 p0{v0.x, v0.y}, p1{v1.x, v1.y}, p2{v2.x, v2.y}, t0{v0.u, v0.v}, t1{v1.u, v1.v}, t2{v2.u, v2.v};
      const Glyph* field = nullptr;
      // Finds the glyph whose field contains the quad's place in the texture. The string holds the
      // characters of all the cases, so a case with a new character needs it here too, or the
      // check below fails.
      for (const char32_t code : std::u32string(U"Wg Aj17 8:가.")) {
        Glyph& glyph = Fonts::Find(code, bold);
        Fonts::Rasterize(glyph);
        const Rect uv = glyph.uv;
        if (glyph.texture && uv.x <= std::min(t0.x, t2.x) && uv.Max().x >= std::max(t0.x, t2.x) &&
            uv.y <= std::min(t0.y, t2.y) && uv.Max().y >= std::max(t0.y, t2.y)) {
          field = &glyph;
        }
      }
      ASSERT_TRUE(field) << text;
      const Vector2 e1 = t1 - t0, e2 = t2 - t0;
      const float determinant = e1.x * e2.y - e1.y * e2.x;
      // Solves place - t0 = along1 * e1 + along2 * e2 by the determinant and applies the same two
      // shares to the quad's sides on screen, so slanted glyphs are widened correctly too. If t0,
      // t1 and t2 are lower left, upper left and upper right, the lower right comes out as -1 and
      // 1, which is p0 - (p1 - p0) + (p2 - p0). The quad must have some area, or the determinant
      // is 0.
      const auto corner = [&](float right, float up) {
        const Vector2 place{field->uv.x + right * field->uv.width, field->uv.y + up * field->uv.height}, d = place - t0;
        const float along1 = (d.x * e2.y - d.y * e2.x) / determinant, along2 = (e1.x * d.y - e1.y * d.x) / determinant;
        const Color color{v0.color[0] / 255.f, v0.color[1] / 255.f, v0.color[2] / 255.f, v0.color[3] / 255.f};
        return DrawVertex{p0 + (p1 - p0) * along1 + (p2 - p0) * along2, place, color};
      };
      // The vertices hold colour and edge as bytes, so both are divided by 255 to become paint
      // values again.
      whole.AddQuad({.texture = field->texture, .distanceField = true, .edge = v0.edge / 255.f},
                    {corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0)});
    }
    EXPECT_LE(MostDifferent(*Picture(whole), *Picture(drawn)), 2) << text << ' ' << size;
    // At least 3% must be saved, or drawing whole fields would pass as well.
    EXPECT_LT(PaintedArea(drawn) - kFrame * kFrame, (PaintedArea(whole) - kFrame * kFrame) * 0.97f)
        << text << ' ' << size;
  }
}

TEST_F(DrawingTest, ABatchDrawnInRunsOfFewerFeaturesLooksAsItsShapesDrawnEachOnItsOwn) {
  constexpr float kFrame = 256;
  PagedPicture picture(Texture::Format::Rgba, Texture::Filter::Mipmapped, 32);
  PagedPicture glyphs(Texture::Format::Gray, Texture::Filter::Linear, 32);
  picture.Paint(1);
  glyphs.Paint(2);
  struct Shape {
    Paint paint;
    Rect area;
    Rect uv;
    Color color;
    // Puts the shape in a round clip of its own size with a radius of a third of its width.
    bool clipped = false;
  };
  const Paint plain, pictured{.texture = picture.page.Get()},
      field{.texture = glyphs.page.Get(), .distanceField = true, .edge = 0.4f};
  const Color seeThrough = Color::White().WithAlpha(0.6f);
  // Overlapping large pictures, which pay for programs of their own, among small glyphs and round clips, which do not.
  const Shape large[] = {{pictured, {0, 0, 88, 80}, picture.Uv(), seeThrough},
                         {field, {20, 20, 30, 30}, glyphs.Uv(), Color::Red()},
                         {pictured, {40, 30, 88, 80}, picture.Uv(), Color::Blue().WithAlpha(0.7f)},
                         {plain, {60, 50, 40, 40}, kWhole, Color::Green().WithAlpha(0.5f), true},
                         {pictured, {80, 60, 88, 80}, picture.Uv(), seeThrough, true},
                         {field, {90, 70, 30, 30}, glyphs.Uv(), Color::White()},
                         {plain, {100, 100, 88, 80}, kWhole, Color::Green().WithAlpha(0.4f)},
                         {pictured, {120, 120, 88, 80}, picture.Uv(), seeThrough}};
  const auto add = [](DrawList& into, const Shape& shape) {
    if (shape.clipped) into.PushClip(shape.area, shape.area.width / 3);
    into.AddRect(shape.paint, shape.area, shape.uv, shape.color);
    if (shape.clipped) into.PopClip();
  };
  for (const float scale : {1.f, 0.2f}) {
    std::vector<Shape> shapes(std::begin(large), std::end(large));
    // Scales places as well as sizes, so the small shapes overlap as the large ones do.
    for (Shape& shape : shapes)
      shape.area = {shape.area.x * scale, shape.area.y * scale, shape.area.width * scale, shape.area.height * scale};
    DrawList whole;
    whole.Begin({kFrame, kFrame});
    for (const Shape& shape : shapes) add(whole, shape);
    // With a single batch, any further draw call comes from the renderer dividing it.
    ASSERT_EQ(whole.Batches().size(), 1u);
    window.Device().BeginFrame(int(kFrame), int(kFrame));
    DrawListRenderer().Draw(window.Device(), whole);
    // Read before the next frame begins, so the calls of the reference drawing are not in it.
    const int drawCalls = int(window.Device().Traffic().drawCalls);
    const Ptr<Texture> drawn = window.Device().ReadBack(window.Device().Frame());

    window.Device().BeginFrame(int(kFrame), int(kFrame));
    // One frame for all the shapes, in the same order, because they are translucent and overlap:
    // another order would blend to other colours. Each has its own list and renderer, so nothing
    // is shared between them.
    for (const Shape& shape : shapes) {
      DrawList alone;
      alone.Begin({kFrame, kFrame});
      add(alone, shape);
      DrawListRenderer().Draw(window.Device(), alone);
    }
    const Ptr<Texture> apart = window.Device().ReadBack(window.Device().Frame());
    // Small shapes are not worth another draw call.
    if (scale < 1) {
      EXPECT_EQ(drawCalls, 1);
    } else {
      EXPECT_GT(drawCalls, 1);
    }
    int differing = 0;
    for (int y = 0; y < drawn->Height(); ++y) {
      for (int x = 0; x < drawn->Width(); ++x) differing += drawn->GetPixel(x, y) != apart->GetPixel(x, y);
    }
    EXPECT_EQ(differing, 0) << scale;
  }
}

TEST_F(DrawingTest, TheDeviceCountsWhatEachTextureTakesThereUntilItGoes) {
  const auto picture = [](Texture::Format format, Texture::Filter filter) {
    const Ptr<Texture> texture = New<Texture>(64, 32, format);
    texture->filter = filter;
    return texture;
  };
  const struct {
    const char* what;
    Ptr<Texture> texture;
    // What the device should count: 4 bytes a texel for Rgba, 1 for Gray and 8 for a target. The
    // mipmapped picture adds up 2048 + 512 + 128 + 32 + 8 + 2 + 1 = 2731 texels, which makes 10924
    // bytes.
    int64_t bytes;
  } cases[] = {
      {"a picture", picture(Texture::Format::Rgba, Texture::Filter::Linear), 64 * 32 * 4},
      {"a gray one, in one channel", picture(Texture::Format::Gray, Texture::Filter::Point), 64 * 32},
      {"a mipmapped one, halved down to a texel", picture(Texture::Format::Rgba, Texture::Filter::Mipmapped),
       4 * (64 * 32 + 32 * 16 + 16 * 8 + 8 * 4 + 4 * 2 + 2 * 1 + 1 * 1)},
      {"a target, with its depth and stencil", New<RenderTarget>(64, 32), 64 * 32 * 8},
  };
  // Other textures may be on the device already, so only differences from this count are compared.
  // The textures above exist by now but have not been sent.
  const int64_t before = GlDevice::Objects().textureBytes;
  for (const auto& [what, texture, bytes] : cases) {
    window.Device().Send(texture.Get());
    EXPECT_EQ(GlDevice::Objects().textureBytes - before, bytes) << what;
    // Dropping the device's copy must give the bytes back at once, while the texture itself lives
    // on; the next case then starts from the same count.
    texture->deviceCopy.reset();
    EXPECT_EQ(GlDevice::Objects().textureBytes, before) << what;
  }
}

}  // namespace
