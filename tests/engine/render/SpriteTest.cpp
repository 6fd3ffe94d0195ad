/*
 * Checks the polygons that a sprite is drawn within, and where painted sprites keep their pixels.
 * `Outline` is a convex polygon around what shows, and `CoverOf` gives triangles that fill it
 * except for a hole. Both are in shares of the sprite's area and are tested for each mipmap level
 * against the texels that filtering can read. The expected results come from predicates that say
 * which texels show, painted into a `Picture` whose surroundings are opaque. The last tests paint
 * into pages shared by several sprites, where painting waits until the pixels are needed.
 */
#include "engine/render/Sprite.h"

#include <gmock/gmock.h>

namespace {

/// Within a convex polygon that runs counterclockwise, its edges included, or with `margin` inside them.
bool Inside(std::span<const Vector2> polygon, Vector2 point, float margin = -1e-4f) {
  // An empty polygon has no edge to fail and so holds every point. Callers have to ask whether a
  // hole is empty first.
  for (size_t index = 0; index < polygon.size(); ++index) {
    const Vector2 a = polygon[index], b = polygon[(index + 1) % polygon.size()];
    // The cross product is positive to the left of an edge, which is inside when the corners run
    // counterclockwise. A point on an edge gives 0, which passes the default margin but not a
    // positive one.
    if ((b.x - a.x) * (point.y - a.y) - (b.y - a.y) * (point.x - a.x) < margin) return false;
  }
  return true;
}

float Area(std::span<const Vector2> polygon) {
  float twice = 0;
  for (size_t index = 0; index < polygon.size(); ++index) {
    const Vector2 a = polygon[index], b = polygon[(index + 1) % polygon.size()];
    // The shoelace sum, positive for counterclockwise corners: the unit square adds 0 + 1 + 1 + 0
    // = 2, an area of 1.
    twice += a.x * b.y - b.x * a.y;
  }
  return twice / 2;
}

/// A picture of 48 by 32 in a larger texture, with opaque texels around it that belong to its neighbours.
struct Picture {
  explicit Picture(const std::function<bool(int, int)>& shows) {
    for (int y = 0; y < 40; ++y) {
      for (int x = 0; x < 64; ++x) {
        const bool inArea = x >= 8 && x < 56 && y >= 4 && y < 36;
        // `shows` is asked only within the area and counts from its corner, so texel (8, 4) is its
        // (0, 0). The opaque surroundings would widen the outline if the sprite looked beyond its
        // area.
        texture->SetPixel(x, y, Color::White().WithAlpha(!inArea || shows(x - 8, y - 4) ? 1.f : 0.f));
      }
    }
  }
  // Declared before the sprite, which is built from it. Both exist before the constructor's body
  // sets any pixel, so the outline has to be taken from the pixels later, when it is asked for.
  Ptr<Texture> texture = New<Texture>(64, 40);
  Sprite sprite{texture, PixelRect{8, 4, 48, 32}};
};

TEST(SpriteTest, AnOutlineHoldsEveryTexelThatShowsWithTheReachOfEachMipmapsFilter) {
  const struct {
    const char* picture;
    std::function<bool(int, int)> shows;
  } kPictures[] = {
      {"a disc in the upper half", [](int x, int y) { return std::hypot(x - 24 + 0.5f, y - 32 + 0.5f) < 20; }},
      {"a diamond", [](int x, int y) { return std::abs(x - 23.5f) / 24 + std::abs(y - 15.5f) / 16 < 0.7f; }},
      {"one texel in a corner", [](int x, int y) { return x == 47 && y == 0; }},
  };
  for (const auto& [name, shows] : kPictures) {
    const Picture picture(shows);
    float lastArea = 0;
    for (int level = 0; level <= Sprite::kMostOutlinedLevel; ++level) {
      const std::span<const Vector2> outline = picture.sprite.Outline(level);
      SCOPED_TRACE(std::string(name) + " at mipmap " + std::to_string(level));
      EXPECT_LE(outline.size(), 8u);
      EXPECT_GT(Area(outline), 0) << "counterclockwise";
      EXPECT_GE(Area(outline), lastArea) << "a coarser mipmap reads further";
      lastArea = Area(outline);
      // A bilinear filter of the mipmap reads a texel from within 2^level + (2^level - 1) / 2 texels of its centre.
      const float reach = float(1 << level) * 1.5f - 0.5f;
      // The reach is 1 texel at level 0, 2.5 at level 1 and 5.5 at level 2.
      for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 48; ++x) {
          if (!shows(x, y)) continue;
          // The outline is convex, so it holds the whole square that is read around a texel if it
          // holds the four corners.
          for (const Vector2 corner : {Vector2{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}) {
            const Vector2 read = Vector2{x + 0.5f, y + 0.5f} + corner * reach;
            // Nothing is drawn beyond the sprite's area, so the reach is cut off there. Texel (47,
            // 0) at level 0 reads from x = 46.5 / 48 = 0.97 up to 48.5 / 48, which becomes 1.
            const Vector2 share{std::clamp(read.x / 48, 0.f, 1.f), std::clamp(read.y / 32, 0.f, 1.f)};
            ASSERT_TRUE(Inside(outline, share)) << x << ", " << y;
          }
        }
      }
    }
    // Even a box around the half disc and its reach, 41 by 20.5 texels of the 48 by 32, takes only
    // 0.55 of the area.
    EXPECT_LT(Area(picture.sprite.Outline(0)), 0.7f) << name << " spares much";
  }
}

/// Twice the signed area of the triangle.
float TwiceArea(Vector2 a, Vector2 b, Vector2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

/// How many of the cover's triangles hold the point, its edges included.
int TrianglesHolding(const Sprite::Cover& cover, Vector2 point) {
  int holding = 0;
  for (size_t corner = 0; corner + 2 < cover.triangles.size(); corner += 3) {
    const Vector2 a = cover.corners[cover.triangles[corner]], b = cover.corners[cover.triangles[corner + 1]],
                  c = cover.corners[cover.triangles[corner + 2]];
    // The small tolerance counts a point on a shared edge for both triangles, so callers ask for
    // at least one, not exactly one. Triangles have to run counterclockwise to hold anything.
    if (TwiceArea(a, b, point) >= -1e-6f && TwiceArea(b, c, point) >= -1e-6f && TwiceArea(c, a, point) >= -1e-6f)
      ++holding;
  }
  return holding;
}

float CoverArea(const Sprite::Cover& cover) {
  float twice = 0;
  for (size_t corner = 0; corner + 2 < cover.triangles.size(); corner += 3) {
    // The signed areas are added up, so triangles that overlap are counted twice.
    twice += TwiceArea(cover.corners[cover.triangles[corner]], cover.corners[cover.triangles[corner + 1]],
                       cover.corners[cover.triangles[corner + 2]]);
  }
  return twice / 2;
}

TEST(SpriteTest, ACoverFillsTheOutlineAroundAHoleWhereNoFilterReadsAnythingThatShows) {
  const auto ring = [](int x, int y) {
    const float radius = std::hypot(x - 24 + 0.5f, y - 16 + 0.5f);
    return radius >= 11 && radius < 15;
  };
  // The crescent is an arch, open along its flat side at row 12. Its hole is therefore not closed
  // in by what shows, only free of it.
  const auto crescent = [](int x, int y) {
    return y >= 12 && std::hypot(x - 24 + 0.5f, y - 12 + 0.5f) < 19 &&
           std::hypot((x - 24 + 0.5f) / 1.15f, y - 12 + 0.5f) >= 15;
  };
  const auto disc = [](int x, int y) { return std::hypot(x - 24 + 0.5f, y - 16 + 0.5f) < 14; };
  const struct {
    const char* picture;
    std::function<bool(int, int)> shows;
    bool holed;
  } kPictures[] = {{"a ring", ring, true}, {"a crescent", crescent, true}, {"a disc", disc, false}};
  for (const auto& [name, shows, holed] : kPictures) {
    const Picture picture(shows);
    for (int level = 0; level <= Sprite::kMostOutlinedLevel; ++level) {
      SCOPED_TRACE(std::string(name) + " at mipmap " + std::to_string(level));
      const Sprite::Cover cover = picture.sprite.CoverOf(level);
      const std::span<const Vector2> outline = picture.sprite.Outline(level);
      // The corners list the outline first and the hole after it, and the rest is empty when there
      // is no hole.
      const std::span<const Vector2> hole = cover.corners.subspan(outline.size());
      ASSERT_TRUE(std::ranges::equal(cover.corners.first(outline.size()), outline));
      ASSERT_EQ(cover.triangles.size() % 3, 0u);
      // Only level 0 is certain to have the hole: coarser levels reach further into the ring's
      // inner radius of 11 texels and may leave too little.
      if (level == 0) EXPECT_EQ(!hole.empty(), holed);
      if (!hole.empty()) EXPECT_GT(Area(hole), 0) << "counterclockwise";

      // The triangles tile the outline but for the hole: each point of it lies in one, bar their shared edges.
      for (size_t corner = 0; corner < cover.triangles.size(); corner += 3) {
        EXPECT_GE(TwiceArea(cover.corners[cover.triangles[corner]], cover.corners[cover.triangles[corner + 1]],
                            cover.corners[cover.triangles[corner + 2]]),
                  -1e-6f)
            << "counterclockwise";
      }
      // Together with the points below this rules out overlaps, which would make the sum too
      // large, as well as gaps.
      EXPECT_NEAR(CoverArea(cover), Area(outline) - (hole.empty() ? 0 : Area(hole)), 1e-4f);
      for (float y = 0.0125f; y < 1; y += 0.025f) {
        for (float x = 0.0125f; x < 1; x += 0.025f) {
          const Vector2 point{x, y};
          // The two margins leave out a thin strip along the hole's edge, where rounding could
          // decide either way.
          if (!hole.empty() && Inside(hole, point, 1e-4f)) {
            ASSERT_EQ(TrianglesHolding(cover, point), 0) << x << ", " << y;
          } else if (Inside(outline, point) && !(hole.empty() ? false : Inside(hole, point))) {
            ASSERT_GE(TrianglesHolding(cover, point), 1) << x << ", " << y;
          }
        }
      }

      // Nothing that a bilinear filter of the mipmap reads from a texel that shows falls in the hole.
      const float reach = float(1 << level) * 1.5f - 0.5f;
      // Corners alone do not suffice here as they do for the outline: a hole could cut into the
      // square between them. Steps of a quarter of the reach test 9 by 9 points around each texel.
      for (int y = 0; y < 32 && !hole.empty(); ++y) {
        for (int x = 0; x < 48; ++x) {
          if (!shows(x, y)) continue;
          for (float dy = -reach; dy <= reach; dy += reach / 4) {
            for (float dx = -reach; dx <= reach; dx += reach / 4) {
              const Vector2 read{(x + 0.5f + dx) / 48, (y + 0.5f + dy) / 32};
              // A point outside the outline may lie in no triangle, so nothing is asked of it.
              ASSERT_GE(TrianglesHolding(cover, read), Inside(outline, read) ? 1 : 0) << x << ", " << y;
            }
          }
        }
      }
    }
    if (holed) EXPECT_LT(CoverArea(picture.sprite.CoverOf(0)), 0.8f * Area(picture.sprite.Outline(0))) << name;
  }
}

TEST(SpriteTest, AnOutlineThatWouldSpareLittleIsTheWholeArea) {
  const std::vector<Vector2> whole{{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  const auto outline = [](const Sprite& sprite) {
    const std::span<const Vector2> corners = sprite.Outline(0);
    // Copied into a vector because spans have no comparison of their own.
    return std::vector(corners.begin(), corners.end());
  };
  EXPECT_EQ(outline(Picture([](int, int) { return true; }).sprite), whole) << "opaque";
  // The corner is 28 of 1536 texels, too little to be worth more corners.
  EXPECT_EQ(outline(Picture([](int x, int y) { return x + y > 6; }).sprite), whole) << "opaque but for a corner";
  EXPECT_EQ(outline(Picture([](int, int) { return false; }).sprite), whole) << "nothing shows yet";

  const Ptr<Texture> gray = New<Texture>(16, 16, Texture::Format::Gray);
  EXPECT_EQ(outline(Sprite(gray, {0, 0, 16, 16})), whole) << "a grey picture is opaque";
}

}  // namespace

TEST(SpriteTest, APaintedPictureTakesASlotOfAnOpenSharedPageWhenSmallAndIsPaintedOnlyOnceItsPixelsAreRead) {
  int paintings = 0;
  const auto paint = [&](Texture& into) {
    // Counts the calls, which shows when the painting happens and that it happens once for each
    // sprite.
    ++paintings;
    for (int y = 0; y < into.Height(); ++y) {
      for (int x = 0; x < into.Width(); ++x) into.SetPixel(x, y, Color{x / 15.f, y / 15.f, 1});
    }
  };
  const Ptr<Texture> shared = Sprite::SharedPage();
  // The first fits into a slot of the shared page, while 600 texels of width call for a texture of
  // its own.
  const Ptr<Sprite> small = Sprite::Painted(16, 16, paint), large = Sprite::Painted(600, 16, paint);
  EXPECT_EQ(paintings, 0);

  Texture& page = *small->GetTexture();
  EXPECT_GE(page.Layer(), 0);
  EXPECT_EQ(&page, shared.Get());
  const PixelRect area = small->Area();
  // Reading a pixel runs the painting that was put off. The painter counts from 0, and its pixel
  // (3, 5) ends up at that distance from the slot's corner.
  EXPECT_EQ(page.GetPixel(area.x + 3, area.y + 5), (Color{3 / 15.f, 5 / 15.f, 1}));
  // Its edges go on into the gutter around it, as a picture's read from a file do.
  EXPECT_EQ(page.GetPixel(area.x - 1, area.y + area.height), (Color{0, 1, 1}));
  EXPECT_EQ(paintings, 1);

  EXPECT_EQ(large->GetTexture()->Layer(), -1);
  EXPECT_EQ(large->Area(), (PixelRect{0, 0, 600, 16}));
  // The painter wrote 599 / 15 = 39.9 for red, which is kept as 1.
  EXPECT_EQ(large->GetTexture()->GetPixel(599, 15), (Color{1, 1, 1}));
  EXPECT_EQ(paintings, 2);
}

TEST(SpriteTest, APictureOnAPageIsOutlinedFromWhatWasWrittenAfterThePagesPixelsHaveGone) {
  const auto disc = [](int x, int y) { return std::hypot(x - 24 + 0.5f, y - 16 + 0.5f) < 14; };
  const auto paint = [&](Texture& into) {
    for (int y = 0; y < 32; ++y) {
      for (int x = 0; x < 48; ++x) into.SetPixel(x, y, Color::White().WithAlpha(disc(x, y) ? 1.f : 0.f));
    }
  };
  const Ptr<Texture> shared = Sprite::SharedPage();
  const Ptr<Sprite> painted = Sprite::Painted(48, 32, paint);
  Texture& page = *painted->GetTexture();
  ASSERT_GE(page.Layer(), 0);
  // The order matters: the painting has to run and its changes have to be taken before the page's
  // pixels count as sent and can be let go.
  page.RunPendingWrites();
  page.TakeLayerChanges();
  Texture::LetGoOfSentPixels();
  ASSERT_FALSE(page.HoldsPixels());

  // The same disc in a texture that still has its pixels gives the corners to expect.
  const Picture picture(disc);
  for (int level = 0; level <= Sprite::kMostOutlinedLevel; ++level) {
    EXPECT_TRUE(std::ranges::equal(painted->CoverOf(level).corners, picture.sprite.CoverOf(level).corners)) << level;
  }
  // Working out the covers must not have brought the page's pixels back.
  EXPECT_FALSE(page.HoldsPixels());
}
