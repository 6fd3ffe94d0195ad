/*
 * Builds small meshes from XML text and checks their surfaces, shared vertices, joints, colours,
 * reduced forms and fault messages. Build wraps the shapes in a document called Main and gives
 * MeshFile::Build a lookup through which it fetches that document and those it uses. The mesh that
 * comes back holds the fine form and points to others, such as middle, coarse, distant, shadow and
 * plain, which may be null where they would bring nothing. The tests compare these forms with one
 * another by index, joint and position, with Volume and Alike as shared measures.
 */
#include "engine/render/mesh/MeshFile.h"

#include <gmock/gmock.h>

#include "base/Bytes.h"

namespace {

using Files = std::map<std::string, std::string, std::less<>>;

Ptr<Mesh> Build(const std::string& shapes, Files files = {}) {
  // The line break puts the shapes on the second line, which is why faults in them are expected at
  // Main.xml:2. The map is a copy, so adding Main leaves the caller's alone.
  files["Main"] = "<Mesh>\n" + shapes + "</Mesh>";
  return MeshFile::Build("Main", [&](std::string_view address) {
    // The map's transparent comparison lets it search by string_view without making a string. An
    // address it lacks gives nullopt, which ends up as the "no mesh" fault.
    const auto file = files.find(address);
    return file == files.end() ? std::nullopt : std::optional(file->second);
  });
}

/// Positive only for a closed surface that is wound outward.
float Volume(const Mesh& mesh) {
  // Each triangle spans a tetrahedron with the origin, and the signed volumes add up. Corners
  // (1,0,0), (0,1,0), (0,0,1) give a product of 1 and so 1/6; the reverse order gives -1/6. On a
  // closed surface the parts outside it cancel, wherever the origin lies.
  float volume = 0;
  for (size_t i = 0; i < mesh.indices.size(); i += 3) {
    const auto corner = [&](int k) { return mesh.vertices.at(mesh.indices[i + k]).position; };
    volume += Vector3::Dot(corner(0), Vector3::Cross(corner(1), corner(2))) / 6;
  }
  return volume;
}

TEST(MeshFile, SolidsAreClosedAndFaceOutward) {
  // The volumes follow from geometry. The tapered box has a base of 4, a top of 1 and a height of
  // 2: 2/3 * (4 + 1 + 2) = 14/3. The four-sided cone stands on a square of area 2, so 2 * 3 / 3 =
  // 2. The ridged plate is two pyramids of 4 * 3 / 3. A mirrored box counts twice, itself and its
  // image. The last box is scaled to 2 and repeated three times; its negative scale would turn it
  // inside out if the winding were not turned back.
  const std::pair<const char*, float> cases[] = {{R"(<Box size="1 2 3"/>)", 6},
                                                 {R"(<Box size="2" bevel=".1"/>)", 7.89f},
                                                 {R"(<Box size="2" taper=".5"/>)", 14.0f / 3},
                                                 {R"(<Ball size="2" sides="48"/>)", 4.19f},
                                                 {R"(<Lathe profile="0 0, 1 0, 1 2, 0 2" sides="48"/>)", 6.28f},
                                                 {R"(<Lathe profile="0 0, 1 0, 0 3" sides="4" faceted="true"/>)", 2},
                                                 {R"(<Plate outline="-1 -1, -1 1, 1 1, 1 -1" ridge="3"/>)", 8},
                                                 {R"(<Box at="2 0 0" rotate="10 20 30" mirror="true"/>)", 2},
                                                 {R"(<Box scale="-1 2 1" repeat="3" step="0 0 2" turn="0 40 0"/>)", 6}};
  for (const auto& [shape, volume] : cases) {
    const Ptr<Mesh> mesh = Build(shape);
    // Round shapes are polygons with their corners on the circle, so they fall a little short: 48
    // sides give the cylinder about 6.27 instead of 6.28.
    EXPECT_NEAR(Volume(*mesh), volume, volume * 0.02f) << shape;
    for (size_t i = 0; i < mesh->indices.size(); i += 3) {
      const auto vertex = [&](int k) { return mesh->vertices[mesh->indices[i + k]]; };
      const Vector3 face =
          Vector3::Cross(vertex(1).position - vertex(0).position, vertex(2).position - vertex(0).position);
      // The sum could hide a single triangle turned the wrong way, so each is checked against its
      // own normal. A triangle without area fails too, as its cross product is zero.
      ASSERT_GT(Vector3::Dot(face, vertex(0).normal), 0) << shape;
    }
  }
}

// Equality is exact, without tolerance: corners that differ by a rounding error count as two.
bool Alike(const MeshVertex& a, const MeshVertex& b) {
  return a.position == b.position && a.normal == b.normal && a.uv == b.uv && a.color == b.color && a.joint == b.joint &&
         a.glow == b.glow;
}

TEST(MeshFile, CornersAlikeInEverythingAreOneVertex) {
  // A box's faces are flat: each has four corners of its own, shared by its two triangles.
  const Ptr<Mesh> box = Build(R"(<Box size="1 2 3"/>)");
  // Six faces of four corners make 24, and six faces of two triangles make 36 indices.
  EXPECT_EQ(box->vertices.size(), 24u);
  EXPECT_EQ(box->indices.size(), 36u);

  for (const char* shape : {R"(<Box size="2" bevel=".1"/><Ball size="1" at="3 0 0"/>)",
                            R"(<Lathe profile="0 0, 1 0, 1 2, 0 2" sides="6"/>)",
                            R"(<Strand path="0 0 0 .2, 0 1 0 .1, 1 2 0 0" color="#f00" color2="#00f"/>)",
                            R"(<Lathe profile="0 0, 1 0, 0 3" sides="5" faceted="true"/>)"}) {
    const Ptr<Mesh> mesh = Build(shape);
    for (size_t a = 0; a < mesh->vertices.size(); ++a) {
      for (size_t b = a + 1; b < mesh->vertices.size(); ++b) {
        ASSERT_FALSE(Alike(mesh->vertices[a], mesh->vertices[b])) << shape << " repeats vertex " << a;
      }
    }
    // The highest index is the last vertex, so no index points past the end and no unused vertex
    // trails behind.
    EXPECT_EQ(*std::ranges::max_element(mesh->indices) + 1, mesh->vertices.size()) << shape;
  }

  // Faces that meet at an edge keep their own normals there.
  const Ptr<Mesh> facets = Build(R"(<Lathe profile="0 0, 1 0, 0 3" sides="5" faceted="true"/>)");
  for (size_t i = 0; i < facets->indices.size(); i += 3) {
    const auto normal = [&](int k) { return facets->vertices[facets->indices[i + k]].normal; };
    EXPECT_EQ(normal(0), normal(1));
    EXPECT_EQ(normal(0), normal(2));
  }
}

TEST(MeshFile, AMirroredPartGoesToTheJointOnTheOtherSide) {
  const Ptr<Mesh> mesh = Build(R"(<Box joint="ArmR" at="5 0 0" mirror="true"/>
                                  <Group mirror="true"><Box joint="WEAPON_RIGHT_PIVOT" at="5 0 0"/></Group>)");
  // Mirroring swaps the side in the name, R for L and RIGHT for LEFT, whether it is set on the
  // shape or on a group around it. Each image's joint is numbered right after its original.
  EXPECT_THAT(mesh->joints, testing::ElementsAre("ArmR", "ArmL", "WEAPON_RIGHT_PIVOT", "WEAPON_LEFT_PIVOT"));
  // Originals therefore have the even joints 0 and 2 at positive x, and images the odd ones 1 and
  // 3 at negative x. At 5 from the middle, no unit box reaches across.
  for (const MeshVertex& vertex : mesh->vertices) EXPECT_EQ(vertex.position.x > 0, vertex.joint % 2 == 0);
}

TEST(MeshFile, TheUsersColoursComeBeforeAPartsOwn) {
  const Files part{{"Part", R"(<Mesh coat="#f00"><Box color="coat*.5"/></Mesh>)"}};
  // Half of 255 is 127.5, which rounds to 128, and alpha is not scaled. The part's own coat serves
  // as the default until the user names one.
  EXPECT_THAT(Build(R"(<Use mesh="Part"/>)", part)->vertices[0].color, testing::ElementsAre(128, 0, 0, 255));
  EXPECT_THAT(Build(R"(<Use mesh="Part" coat="#00f"/>)", part)->vertices[0].color,
              testing::ElementsAre(0, 0, 128, 255));
}

TEST(MeshFile, TheCoarseFormIsSmallerAndNumbersItsJointsAlike) {
  const Ptr<Mesh> mesh = Build(R"(<Box joint="Hair" detail="fine"/><Ball joint="Head"/><Halo joint="Head"/>)");
  EXPECT_LT(mesh->coarse->indices.size() * 3, mesh->indices.size());
  // The coarse form lacks the hair, yet its head must still be joint 1. Numbered afresh it would
  // be 0, and this lookup would find "Hair".
  EXPECT_EQ(mesh->joints.at(mesh->coarse->vertices[0].joint), "Head");
  EXPECT_EQ(mesh->joints.at(mesh->halo->vertices[0].joint), "Head");
}

TEST(MeshFile, TheMiddleFormHasTheFineShapesWithFewerSides) {
  const Ptr<Mesh> mesh = Build(R"(<Box joint="Hair" detail="fine"/><Ball joint="Head"/>)");
  const Mesh& middle = *mesh->middle;
  EXPECT_LT(middle.indices.size(), mesh->indices.size());
  EXPECT_GT(middle.indices.size(), mesh->coarse->indices.size());
  EXPECT_EQ(middle.vertices.at(0).joint, mesh->vertices.at(0).joint) << "the box only the fine form has";
  // The pointers are compared: both forms share one coarse mesh.
  EXPECT_EQ(middle.coarse, mesh->coarse) << "what is drawn coarsely under it";

  const Ptr<Mesh> given = Build(R"(<Ball joint="Head" sides="12"/><Ball joint="Chest" sides="8"/>)");
  // Sides that are given are not reduced. A mesh with joints still gets a middle form, with the
  // same triangles, whereas a rigid one gets none when nothing would change.
  EXPECT_EQ(given->middle->indices, given->indices);

  const Ptr<Mesh> rigid = Build(R"(<Box/><Ball/>)");
  ASSERT_NE(rigid->middle, nullptr);
  EXPECT_LT(rigid->middle->indices.size(), rigid->indices.size());
  EXPECT_EQ(Build(R"(<Box/><Ball sides="12"/>)")->middle, nullptr) << "a rigid mesh that fewer sides leave as it is";
}

TEST(MeshFile, TheDistantFormHasFewerSidesOnlyOnAFiguresSmallRoundShapes) {
  // Counts a triangle by the joint of its first corner, which is enough while no triangle spans
  // two joints. Names come from the fine mesh, whose joint numbers the other forms share.
  const auto trianglesOn = [](const Mesh& form, const Mesh& named, const std::string& joint) {
    size_t count = 0;
    for (size_t i = 0; i < form.indices.size(); i += 3) {
      count += named.joints.at(form.vertices.at(form.indices[i]).joint) == joint;
    }
    return count;
  };
  // A head, a foot and a horn.
  const Ptr<Mesh> figure = Build(R"(<Ball joint="Head" size=".6"/><Ball joint="FootR" size=".27 .24 .27"/>
                                    <Strand joint="Head" path="0 .3 0 .11, 0 .6 0 0"/>)");
  ASSERT_NE(figure->distant, nullptr);
  const Mesh &coarse = *figure->coarse, &distant = *figure->distant;
  EXPECT_LT(trianglesOn(distant, *figure, "FootR"), trianglesOn(coarse, *figure, "FootR"));
  // The large ball on this joint keeps its sides, so the difference comes from the strand alone.
  EXPECT_LT(trianglesOn(distant, *figure, "Head"), trianglesOn(coarse, *figure, "Head")) << "the horn";
  const Ptr<Mesh> head = Build(R"(<Ball joint="Head" size=".6"/><Ball joint="Chest" size=".6"/>)");
  EXPECT_EQ(head->distant, nullptr) << "a head and a body keep their sides";
  EXPECT_NE(figure->distant->plain, nullptr) << "drawn without a texture, its seams are one vertex";

  EXPECT_EQ(Build(R"(<Ball joint="Head" size=".2" sides="8"/><Ball joint="Chest"/>)")->distant, nullptr)
      << "sides given";
  EXPECT_EQ(Build(R"(<Ball size=".2"/>)")->distant, nullptr) << "a rigid mesh";
}

TEST(MeshFile, AShadowHasTheCoarseTrianglesWithOneCornerForEachPlaceOnAJoint) {
  // Two boxes that touch, on two joints, so that their touching corners stay apart.
  const Ptr<Mesh> mesh = Build(R"(<Box joint="Chest" color="#f00"/><Box joint="Head" at="1 0 0"/>)");
  const Mesh &coarse = *mesh->coarse, &shadow = *mesh->shadow;
  EXPECT_EQ(coarse.vertices.size(), 48u) << "each face of a box has corners of its own";
  // Eight places for each of two boxes. Merging by position alone would join the four places where
  // they touch and leave 12, and the boxes would tear or stretch once their joints moved apart.
  EXPECT_EQ(shadow.vertices.size(), 16u);
  EXPECT_EQ(shadow.joints, coarse.joints);
  ASSERT_EQ(shadow.indices.size(), coarse.indices.size());
  // The shadow keeps the order of the triangles, so its corners can be compared with the coarse
  // ones index by index.
  for (size_t i = 0; i < coarse.indices.size(); ++i) {
    const MeshVertex &corner = shadow.vertices.at(shadow.indices[i]), &was = coarse.vertices[coarse.indices[i]];
    EXPECT_EQ(corner.position, was.position) << i;
    EXPECT_EQ(corner.joint, was.joint) << i;
  }
  EXPECT_EQ(Build(R"(<Box/>)")->shadow->Bounds().radius, Build(R"(<Box/>)")->Bounds().radius);
}

TEST(MeshFile, AShadowIsClosedSoThatTheTrianglesFacingOneWayCoverIt) {
  // Each edge of a closed mesh is crossed as often one way as the other, however its joints pose it.
  const auto balanced = [](const Mesh& mesh) {
    // Edges are known by their vertex numbers, lower first, so both directions share an entry and
    // cancel. This relies on merged corners: in a form where each face has its own, the two sides
    // of an edge would have different numbers.
    std::map<std::pair<uint32_t, uint32_t>, int> crossings;
    for (size_t i = 0; i < mesh.indices.size(); i += 3) {
      for (int side = 0; side < 3; ++side) {
        const uint32_t from = mesh.indices[i + side], to = mesh.indices[i + (side + 1) % 3];
        crossings[std::minmax(from, to)] += from < to ? 1 : -1;
      }
    }
    return std::ranges::all_of(crossings, [](const auto& edge) { return edge.second == 0; });
  };
  // The shadow's triangles beyond the coarse form's: none for closed shapes, the other side of each open one.
  const std::pair<const char*, int> cases[] = {
      {R"(<Box/>)", 0},
      {R"(<Plane/>)", 2},
      {R"(<Box/><Plane at="2 0 0"/>)", 2},
      {R"(<Plate outline="-1 -1, -1 1, 1 1, 1 -1" ridge="3"/>)", 0},
      {R"(<Box joint="Chest"/><Plane joint="Head" at="0 1 0"/>)", 2},
  };
  for (const auto& [shapes, added] : cases) {
    const Ptr<Mesh> mesh = Build(shapes);
    // Where there is no shadow form, the coarse one stands in and must pass the same checks.
    const Mesh& shadow = mesh->shadow ? *mesh->shadow : *mesh->coarse;
    EXPECT_TRUE(shadow.closed) << shapes;
    EXPECT_TRUE(balanced(shadow)) << shapes;
    // A plane's two triangles gain two more facing the other way. With a box beside it, the coarse
    // form's 14 triangles become 16, or 42 indices become 48.
    EXPECT_EQ(shadow.indices.size(), mesh->coarse->indices.size() + added * 3) << shapes;
    EXPECT_FALSE(mesh->closed) << shapes << ": only the shadow's form is known to be closed";
  }
}

TEST(MeshFile, APlainFormHasOneCornerForWhatOnlyATextureWouldTellApart) {
  // A ball repeats the corners of its seam and of its poles at other places on a texture; a box has nothing to spare.
  const Ptr<Mesh> mesh = Build(R"(<Ball joint="Head"/><Box joint="Chest" at="2 0 0"/>)");
  for (const Mesh* form : {mesh.Get(), mesh->middle.Get(), mesh->coarse.Get()}) {
    ASSERT_NE(form->plain, nullptr);
    const Mesh& plain = *form->plain;
    EXPECT_LT(plain.vertices.size(), form->vertices.size());
    EXPECT_EQ(plain.joints, form->joints);
    ASSERT_EQ(plain.indices.size(), form->indices.size());
    for (size_t i = 0; i < form->indices.size(); ++i) {
      MeshVertex corner = plain.vertices.at(plain.indices[i]);
      // Taking over the texture coordinate leaves Alike to compare the rest, so merging may have
      // lost nothing else.
      corner.uv = form->vertices[form->indices[i]].uv;
      ASSERT_TRUE(Alike(corner, form->vertices[form->indices[i]])) << i;
    }
    for (size_t a = 0; a < plain.vertices.size(); ++a) {
      for (size_t b = a + 1; b < plain.vertices.size(); ++b) {
        MeshVertex other = plain.vertices[b];
        // The reverse check: two corners that differ in their texture coordinate alone should have
        // been merged.
        other.uv = plain.vertices[a].uv;
        ASSERT_FALSE(Alike(plain.vertices[a], other)) << "repeats vertex " << a;
      }
    }
  }
  // Following coarse from a plain form has to lead to a plain form again, not back to one with
  // seams.
  EXPECT_EQ(mesh->plain->coarse, mesh->coarse->plain) << "what is drawn coarsely under it";
  EXPECT_EQ(mesh->middle->plain->coarse, mesh->coarse->plain);
  EXPECT_EQ(Build(R"(<Box/>)")->plain, nullptr);
}

TEST(MeshFile, AClosedRoundShapeEndsWhereItBegan) {
  // Drawn without a texture, each closed ring of six sides has six corners; an open one keeps both its edges.
  const std::pair<const char*, size_t> cases[] = {{R"(<Lathe profile="1 0, 1 2" sides="6"/>)", 2 * 6},
                                                  {R"(<Lathe profile="1 0, 1 2" sides="6" arc="180"/>)", 2 * 7},
                                                  {R"(<Strand path="0 0 0 .2, 0 1 0 .2" sides="6"/>)", 2 * 6},
                                                  {R"(<Ring radius="1" thickness=".2" sides="6"/>)", 6 * 6}};
  for (const auto& [shape, corners] : cases) {
    // Corners merge only when their positions are exactly equal, so the last side has to end on
    // the very values the first began with. The sine of a full turn in floating point is not quite
    // zero, and a seventh corner in each ring would make 14 instead of 12. Half a turn rightly has
    // 7. The ring has six sides around and six across, hence 36.
    const Ptr<Mesh> mesh = Build(shape);
    EXPECT_EQ((mesh->plain ? *mesh->plain : *mesh).vertices.size(), corners) << shape;
  }
}

TEST(MeshFile, FaultsNameTheirFileAndLine) {
  const Files parts{{"Loop", "<Mesh><Use mesh=\"Loop\"/></Mesh>"}, {"Bad", "<Mesh>\n\n<Cube/></Mesh>"}};
  const std::pair<const char*, const char*> cases[] = {
      {R"(<Box sise="1"/>)", "Main.xml:2: unknown attribute \"sise\""},
      {R"(<Box color="coat"/>)", "Main.xml:2: unknown colour"},
      {R"(<Lathe/>)", "Main.xml:2: missing profile"},
      {R"(<Strand path="0 0 0 1"/>)", "Main.xml:2: bad path"},
      {R"(<Box repeat="100000"/>)", "Main.xml:2: too many copies"},
      {R"(<Group repeat="200"><Group repeat="200"><Group repeat="200"><Box/></Group></Group></Group>)", "too large"},
      {R"(<Use mesh="Nowhere"/>)", "Main.xml:2: no mesh"},
      {R"(<Use mesh="Loop"/>)", "uses itself"},
      {R"(<Use mesh="Bad"/>)", "Bad.xml:3: unknown shape <Cube>"},
      {"<Box>", "Main.xml:2"}};
  // The nested groups stay at 200 copies each but multiply to 8 million boxes, so they meet the
  // limit on size instead of the one on copies.
  for (const auto& fault : cases) {
    // The build runs inside a lambda so that the matcher can catch what it throws and look for the
    // expected words in the message.
    EXPECT_THAT([&] { Build(fault.first, parts); },
                testing::ThrowsMessage<DataError>(testing::HasSubstr(fault.second)));
  }
}

}  // namespace
