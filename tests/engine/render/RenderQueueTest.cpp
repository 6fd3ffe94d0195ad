/*
 * Feeds meshes, quads and sprites to the render queue and checks the triangles, vertices and draws
 * that come out. Two tests cover the order of a solid mesh's triangles from the top down. The
 * others follow one sequence: `Begin` with a view, `BeginStream` for each group, the additions to
 * that group, then `Finish`, after which the stream's arrays are read. They check which pictures
 * are left out or cut to their sprite's cover, and which neighbouring groups share a draw. Most
 * expectations depend on size in pixels, which follows from the view that `Looking` gives.
 */
#include "engine/render/RenderQueue.h"

#include <gmock/gmock.h>

#include <deque>

#include "engine/render/AtlasPages.h"
#include "engine/render/Sprite.h"
#include "engine/render/mesh/MeshFile.h"

namespace {

using Triangle = std::array<uint32_t, 3>;

Ptr<Mesh> Build(const std::string& shapes) {
  // The callback ignores the name it is asked for, so whatever is requested gets these shapes.
  return MeshFile::Build("Main", [&](std::string_view) { return std::optional("<Mesh>" + shapes + "</Mesh>"); });
}

std::vector<Triangle> Triangles(std::span<const uint32_t> indices) {
  std::vector<Triangle> triangles;
  // Comparing `i + 3` with the size also copes with an empty list, where `size() - 3` would wrap
  // around.
  for (size_t i = 0; i + 3 <= indices.size(); i += 3) triangles.push_back({indices[i], indices[i + 1], indices[i + 2]});
  return triangles;
}

/// The triangles in the order that `OrderFromTheTop` gives the mesh, with the highest corner of each.
struct Ordered {
  // Works on a copy of the indices, which is reordered in place, so a test can still compare it
  // with the mesh's own. The heights are listed by vertex, since the indices point into them.
  explicit Ordered(const Mesh& mesh) : indices(mesh.indices) {
    for (const MeshVertex& vertex : mesh.vertices) heights.push_back(vertex.position.y);
    RenderQueue::OrderFromTheTop(indices, heights);
  }
  float Top(const Triangle& triangle) const {
    return std::max({heights[triangle[0]], heights[triangle[1]], heights[triangle[2]]});
  }

  std::vector<uint32_t> indices;
  std::vector<float> heights;
};

TEST(RenderQueue, ASolidMeshsTilesGoBeforeTheSlabBeneathThemAndEveryTriangleStays) {
  // A pier's planks are described after the slab that shows between them.
  const Ptr<Mesh> pier = Build(R"(<Box size="4 .5 2" at="0 -.29 0"/>
                                  <Plane size="1.9 .45" at="-1 0 0" repeat="2" step="2 0 0"/>)");
  // The planks lie at height 0 and the slab's top at -0.29 + 0.25 = -0.04, so the planks have to
  // come first although they are last in the mesh.
  const Ordered ordered(*pier);
  const std::vector<Triangle> triangles = Triangles(ordered.indices);

  std::vector<Triangle> before = Triangles(pier->indices), after = triangles;
  // Once sorted, the two lists are equal only if no triangle was lost, doubled or had its corners
  // rearranged.
  std::ranges::sort(before);
  std::ranges::sort(after);
  EXPECT_EQ(after, before);
  // The planks' four triangles, then the box's faces from its top down, each as it was.
  for (size_t i = 0; i < 4; ++i) EXPECT_EQ(ordered.Top(triangles[i]), 0) << i;
  // Equal heights pass, as they must: the triangles of the box's sides reach its top edge and tie
  // with those of its top face.
  EXPECT_TRUE(
      std::ranges::is_sorted(triangles, std::ranges::greater{}, [&](const Triangle& t) { return ordered.Top(t); }));
  const std::vector<Triangle> original = Triangles(pier->indices);
  // The planks' triangles also keep their order among themselves and the order of their corners.
  EXPECT_EQ(std::vector(triangles.begin(), triangles.begin() + 4), std::vector(original.end() - 4, original.end()));
}

TEST(RenderQueue, TrianglesThatShareCornersStayTogetherInTheirOrderWhateverTheirHeights) {
  // The ball's lower half lies below the top of the box: were its triangles taken one by one, the box would part them.
  const Ptr<Mesh> mesh = Build(R"(<Box size="4 .5 2" at="0 -.05 0"/><Ball size="1" at="1.5 0 0"/>)");
  const Mesh& plain = *mesh->plain;
  // The ball reaches up to 0.5 and the box to -0.05 + 0.25 = 0.2, so the ball goes first as a
  // whole, down to its lowest triangles at -0.5.
  const Ordered ordered(plain);
  const std::vector<Triangle> original = Triangles(plain.indices), triangles = Triangles(ordered.indices);
  // The box is described first, with two triangles for each of its six faces, so the ball's begin
  // at the thirteenth.
  const size_t boxTriangles = 12, ballTriangles = original.size() - boxTriangles;
  EXPECT_EQ(std::vector(triangles.begin(), triangles.begin() + ballTriangles),
            std::vector(original.begin() + boxTriangles, original.end()));
}

/// Looks along +z from 10 in front of the origin, onto a phone's picture.
View Looking() { return View(Lens{}, {0, 0, -10}, Quaternion::Identity(), {540, 960}); }

/// Twice the signed area of the triangle.
float TwiceArea(Vector2 a, Vector2 b, Vector2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

/// A ring of a quarter to a half of the side from the middle of a 64 by 64 texture.
Ptr<Sprite> Ring() {
  const Ptr<Texture> texture = New<Texture>(64, 64);
  texture->filter = Texture::Filter::Mipmapped;
  for (int y = 0; y < 64; ++y) {
    for (int x = 0; x < 64; ++x) {
      // Half a texel moves the measurement to the texel's centre, which makes the ring symmetric:
      // columns 31 and 32 both lie 0.5 from the middle.
      const float radius = std::hypot(x + 0.5f - 32, y + 0.5f - 32);
      // Texels on the border have their centres at least 31.5 away, so the ring leaves a clear
      // edge all round.
      if (radius >= 16 && radius < 31) texture->SetPixel(x, y, Color::White());
    }
  }
  return New<Sprite>(texture, PixelRect{0, 0, 64, 64});
}

TEST(RenderQueue, AQuadThatNeitherAddsLightNorCoversAnythingIsLeftOut) {
  // With `additive` at 0 the colour covers by its alpha, and at 1 it is added to what is behind.
  // Black therefore changes nothing in the one case and darkens in the other.
  const struct {
    const char* quad;
    Color color;
    float additive;
    bool drawn;
  } kCases[] = {
      {"faded out", Color::White().WithAlpha(0), 0, false},
      {"adding black", Color::Black(), 1, false},
      {"adding faint light", Color{0.01f, 0, 0, 1}, 1, true},
      {"covering with black", Color::Black().WithAlpha(0.5f), 0, true},
  };
  const Ptr<Sprite> ring = Ring();
  for (const auto& [name, color, additive, drawn] : kCases) {
    SCOPED_TRACE(name);
    RenderQueue queue;
    queue.Begin(Looking());
    queue.BeginStream(nullptr, Material::kTranslucentQueue, {});
    queue.AddQuad({}, {0.1f, 0, 0}, {0, 0.1f, 0}, {}, color, additive);
    // Large enough on screen to be drawn within its sprite's cover.
    queue.AddSprite({}, {2, 0, 0}, {0, 2, 0}, *ring, color, additive);
    queue.Finish();
    // The plain quad gives two triangles, hence 6 indices. The cover's `triangles` holds corner
    // indices, three to a triangle, so its size is a count of indices already.
    EXPECT_EQ(queue.streamIndices.size(), drawn ? 6 + ring->CoverOf(0).triangles.size() : 0u);
  }
}

TEST(RenderQueue, ALargeSpriteIsDrawnWithinItsCoverAndEachTriangleWithinItsOwnRectangle) {
  const Ptr<Sprite> ring = Ring();
  const Sprite::Cover cover = ring->CoverOf(0);
  // Without a hole the rest would pass for a plain outline and say nothing about covers.
  ASSERT_GT(cover.corners.size(), ring->Outline(0).size()) << "the ring has a hole";
  RenderQueue queue;
  queue.Begin(Looking());
  queue.BeginStream(ring->GetTexture().Get(), Material::kTranslucentQueue, {});
  // The rectangles span x from -3.5 to -0.5 and from 0.5 to 3.5, so the sign of any corner's x
  // tells which one a triangle belongs to.
  const Vector3 centers[] = {{-2, 0, 0}, {2, 0, 0}};
  for (const Vector3 center : centers) queue.AddSprite(center, {1.5f, 0, 0}, {0, 1.5f, 0}, *ring, Color::White(), 1);
  queue.Finish();

  ASSERT_EQ(queue.streamIndices.size(), 2 * cover.triangles.size());
  float twiceCovered = 0;
  for (size_t corner = 0; corner < queue.streamIndices.size(); corner += 3) {
    const RenderQueue::StreamVertex* triangle[3];
    // `at` throws for an index beyond the vertices instead of reading past them.
    for (int index = 0; index < 3; ++index)
      triangle[index] = &queue.streamVertices.at(queue.streamIndices[corner + index]);
    const float side = triangle[0]->position.x < 0 ? -1.f : 1.f;
    for (const RenderQueue::StreamVertex* vertex : triangle) {
      EXPECT_LE(std::abs(vertex->position.x - 2 * side), 1.5f + 1e-4f) << "in the same rectangle";
      // The texture is laid on as on the whole rectangle.
      EXPECT_NEAR(vertex->uv.x, (vertex->position.x - 2 * side + 1.5f) / 3, 1e-5f);
      EXPECT_NEAR(vertex->uv.y, (vertex->position.y + 1.5f) / 3, 1e-5f);
    }
    // The areas are signed, so a triangle turned the other way would lower the sum.
    twiceCovered += TwiceArea(triangle[0]->uv, triangle[1]->uv, triangle[2]->uv);
  }
  float twiceCover = 0;
  for (size_t corner = 0; corner < cover.triangles.size(); corner += 3) {
    twiceCover += TwiceArea(cover.corners[cover.triangles[corner]], cover.corners[cover.triangles[corner + 1]],
                            cover.corners[cover.triangles[corner + 2]]);
  }
  // The sum is measured in texture coordinates, where size and place on screen drop out, so two
  // sprites give exactly two covers.
  EXPECT_NEAR(twiceCovered, 2 * twiceCover, 1e-4f);
  EXPECT_LT(twiceCover / 2, 0.75f) << "the middle and the corners are left out";
}

TEST(RenderQueue, ASpriteIsDrawnAroundItsHoleOnlyWhereThatSparesMoreThanTheCornersCost) {
  const Ptr<Sprite> ring = Ring();
  const size_t outline = ring->Outline(0).size(), cover = ring->CoverOf(0).corners.size();
  // At 10 units from the eye a unit spans about 83 pixels, so the rectangles are about 50, 83 and
  // 166 pixels wide. An outline of n corners splits into n - 2 triangles, so 8 corners give 18
  // indices. A band between an outline and a hole has as many triangles as corners, so 8 + 8
  // corners give 48.
  const struct {
    const char* rectangle;
    float half;
    size_t corners, triangleCorners;
  } kCases[] = {
      {"small", 0.3f, 4, 6},
      {"large", 0.5f, outline, 3 * (outline - 2)},
      {"very large", 1, cover, 3 * cover},
  };
  for (const auto& [name, half, corners, triangleCorners] : kCases) {
    SCOPED_TRACE(name);
    RenderQueue queue;
    queue.Begin(Looking());
    queue.BeginStream(ring->GetTexture().Get(), Material::kTranslucentQueue, {});
    queue.AddSprite({}, {half, 0, 0}, {0, half, 0}, *ring, Color::White(), 1);
    queue.Finish();
    EXPECT_EQ(queue.streamVertices.size(), corners);
    EXPECT_EQ(queue.streamIndices.size(), triangleCorners);
  }
}

TEST(RenderQueue, PicturesOnPagesThatAreLayersShareDrawsWhateverTheirPagesAndEachVertexKnowsItsLayer) {
  // A deque leaves its elements where they are when another is added, so the earlier atlases are
  // not moved.
  std::deque<AtlasPages> atlases;
  const auto page = [&] {
    return atlases.emplace_back(AtlasPages::kLayerSide, 4, Texture::Format::Rgba, Texture::Filter::Mipmapped)
        .FirstPage();
  };
  const Ptr<Texture> first = page(), second = page(), own = New<Texture>(64, 64), repeated = page();
  own->filter = Texture::Filter::Mipmapped;
  repeated->wrap = Texture::Wrap::Repeat;
  // On one and the same layer, the sharing checked below would prove nothing.
  ASSERT_NE(first->Layer(), second->Layer());
  EXPECT_FALSE(RenderQueue::ReadsFromLayer(*own));
  EXPECT_FALSE(RenderQueue::ReadsFromLayer(*repeated)) << "a layer is read clamped";

  // From far to near: two pages, a picture without a texture, a page, a texture of its own and two pages again.
  Texture* const groups[] = {first.Get(), second.Get(), nullptr, first.Get(), own.Get(), second.Get(), first.Get()};
  RenderQueue queue;
  queue.Begin(Looking());
  float depth = 10;
  for (Texture* texture : groups) {
    // The groups' depths run from 10 down to 4. Translucent pictures have to be drawn in that
    // order, so only neighbours can share a draw.
    queue.BeginStream(texture, Material::kTranslucentQueue, {0, 0, depth--});
    queue.AddQuad({0, 0, depth}, {1, 0, 0}, {0, 1, 0}, {0.25f, 0.5f, 0.25f, 0.5f}, Color::White(), 0);
  }
  queue.Finish();

  std::vector<std::pair<bool, Texture*>> draws;
  for (const RenderQueue::StreamDraw& draw : queue.streamDraws) draws.emplace_back(draw.layered, draw.texture);
  // Seven groups become five draws: the first two share one and so do the last two. The picture
  // without a texture and the one with its own part the rest, and a shared draw names the page of
  // its first group.
  EXPECT_EQ(draws,
            (std::vector<std::pair<bool, Texture*>>{
                {true, first.Get()}, {false, nullptr}, {true, first.Get()}, {false, own.Get()}, {true, second.Get()}}));
  // Each page is listed once, in the order of first use, however many draws read it.
  EXPECT_EQ(queue.streamPages, (std::vector<Texture*>{first.Get(), second.Get()}));
  // Each quad has four vertices, and those of the quads on pages read their page's layer.
  std::vector<std::pair<uint32_t, int>> runs;
  for (const RenderQueue::LayerRun& run : queue.streamLayers) {
    EXPECT_EQ(run.vertexCount, 4u);
    runs.emplace_back(run.firstVertex, run.layer);
  }
  // The gaps at vertices 8 and 16 are the quads without a texture and with a texture of their own,
  // which read no layer.
  EXPECT_EQ(runs, (std::vector<std::pair<uint32_t, int>>{{0, first->Layer()},
                                                         {4, second->Layer()},
                                                         {12, first->Layer()},
                                                         {20, second->Layer()},
                                                         {24, first->Layer()}}));
}

}  // namespace

TEST(RenderQueue, PicturesOnPagesDrawnLargerThanTheirTexelsWhereverTheyLieReadOnlyTheFirstLevel) {
  AtlasPages atlas(AtlasPages::kLayerSide, 4, Texture::Format::Rgba, Texture::Filter::Mipmapped);
  const Ptr<Texture> page = atlas.FirstPage();
  // Two units before the eye, a unit spans 415.7 pixels of the 960 that the picture is high.
  constexpr Vector3 kNear{0, 0, -8};
  constexpr Rect kSixteenTexels{0.5f, 0.5f, 1.f / 64, 1.f / 64};
  // The leaning quad reaches from 1.3 to 2.7 units before the eye, so its scale differs from
  // corner to corner, and it is not marked even though its texels are large. The smallest one is
  // only 0.1 x 415.7 = 42 pixels wide.
  const struct {
    const char* picture;
    Vector3 halfRight, halfUp;
    Rect uv;
    bool firstLevel;
  } kCases[] = {
      {"square to the eye over 831 pixels", {1, 0, 0}, {0, 1, 0}, kSixteenTexels, true},
      {"turned on the picture", {0.7f, 0.7f, 0}, {-0.7f, 0.7f, 0}, kSixteenTexels, true},
      {"leaning away, its far side finer", {1, 0, 0}, {0, 0.7f, 0.7f}, kSixteenTexels, false},
      {"with more texels than pixels", {1, 0, 0}, {0, 1, 0}, {0, 0, 1, 1}, false},
      {"over too few pixels to be worth a draw", {0.05f, 0, 0}, {0, 0.05f, 0}, kSixteenTexels, false},
  };
  for (const auto& [picture, halfRight, halfUp, uv, firstLevel] : kCases) {
    SCOPED_TRACE(picture);
    RenderQueue queue;
    queue.Begin(Looking());
    queue.BeginStream(page.Get(), Material::kTranslucentQueue, kNear);
    queue.AddQuad(kNear, halfRight, halfUp, uv, Color::White(), 0);
    queue.Finish();
    ASSERT_EQ(queue.streamDraws.size(), 1u);
    EXPECT_EQ(queue.streamDraws[0].firstLevel, firstLevel);
  }

  // From far to near: a large picture that reads only the first level, a small one that does too, one that reads
  // finer levels, a large one, and a line, whose triangles may read any level.
  const struct {
    float half;
    Rect uv;
    bool line;
  } kGroups[] = {{1, kSixteenTexels, false},
                 {0.05f, {0.5f, 0.5f, 1.f / 256, 1.f / 256}, false},
                 {1, {0, 0, 1, 1}, false},
                 {1, kSixteenTexels, false},
                 {1, kSixteenTexels, true}};
  RenderQueue queue;
  queue.Begin(Looking());
  float depth = 3;
  for (const auto& [half, uv, line] : kGroups) {
    // The eye is at z = -10, so `depth` is the distance from it, falling from 3 to 2.2.
    const Vector3 center{0, 0, -10 + depth};
    depth -= 0.2f;
    queue.BeginStream(page.Get(), Material::kTranslucentQueue, center);
    queue.AddQuad(center, {half, 0, 0}, {0, half, 0}, uv, Color::White(), 0);
    if (line) {
      const uint32_t first = queue.AddVertex(center, {}, Color::White(), 0);
      queue.AddVertex(center + Vector3{0.1f, 0, 0}, {1, 1}, Color::White(), 0);
      // The third corner repeats the first. The triangle has no area but still counts 3 indices,
      // and nothing tells which level it reads.
      queue.AddTriangle(first, first + 1, first);
    }
  }
  queue.Finish();
  std::vector<std::pair<bool, uint32_t>> draws;
  for (const RenderQueue::StreamDraw& draw : queue.streamDraws) draws.emplace_back(draw.firstLevel, draw.indexCount);
  // The small picture is not worth a draw of its own but joins the large one before it, 6 + 6 =
  // 12. The last group's quad would qualify alone, but the line shares its draw, so all 6 + 3 = 9
  // indices go without the mark.
  EXPECT_EQ(draws, (std::vector<std::pair<bool, uint32_t>>{{true, 12}, {false, 6}, {true, 6}, {false, 9}}));
}
