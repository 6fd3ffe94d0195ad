#include "engine/render/RenderQueue.h"

#include <gmock/gmock.h>

#include "engine/render/mesh/MeshFile.h"

namespace {

using Triangle = std::array<uint32_t, 3>;

Ptr<Mesh> Build(const std::string& shapes) {
  return MeshFile::Build("Main", [&](std::string_view) { return std::optional("<Mesh>" + shapes + "</Mesh>"); });
}

std::vector<Triangle> Triangles(std::span<const uint32_t> indices) {
  std::vector<Triangle> triangles;
  for (size_t i = 0; i + 3 <= indices.size(); i += 3) triangles.push_back({indices[i], indices[i + 1], indices[i + 2]});
  return triangles;
}

/// The triangles in the order that `OrderFromTheTop` gives the mesh, with the highest corner of each.
struct Ordered {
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
  const Ordered ordered(*pier);
  const std::vector<Triangle> triangles = Triangles(ordered.indices);

  std::vector<Triangle> before = Triangles(pier->indices), after = triangles;
  std::ranges::sort(before);
  std::ranges::sort(after);
  EXPECT_EQ(after, before);
  // The planks' four triangles, then the box's faces from its top down, each as it was.
  for (size_t i = 0; i < 4; ++i) EXPECT_EQ(ordered.Top(triangles[i]), 0) << i;
  EXPECT_TRUE(
      std::ranges::is_sorted(triangles, std::ranges::greater{}, [&](const Triangle& t) { return ordered.Top(t); }));
  const std::vector<Triangle> original = Triangles(pier->indices);
  EXPECT_EQ(std::vector(triangles.begin(), triangles.begin() + 4), std::vector(original.end() - 4, original.end()));
}

TEST(RenderQueue, TrianglesThatShareCornersStayTogetherInTheirOrderWhateverTheirHeights) {
  // The ball's lower half lies below the top of the box: were its triangles taken one by one, the box would part them.
  const Ptr<Mesh> mesh = Build(R"(<Box size="4 .5 2" at="0 -.05 0"/><Ball size="1" at="1.5 0 0"/>)");
  const Mesh& plain = *mesh->plain;
  const Ordered ordered(plain);
  const std::vector<Triangle> original = Triangles(plain.indices), triangles = Triangles(ordered.indices);
  const size_t boxTriangles = 12, ballTriangles = original.size() - boxTriangles;
  EXPECT_EQ(std::vector(triangles.begin(), triangles.begin() + ballTriangles),
            std::vector(original.begin() + boxTriangles, original.end()));
}

}  // namespace
