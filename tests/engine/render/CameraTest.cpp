/*
 * Checks what a camera sees and how that is handed on for drawing. The fixture's camera stands at
 * z = -10 and looks along z; Look gathers the world into one RenderQueue for a screen of 540 by
 * 960, and the tests read its lists of meshes, shadows, lights and stream draws. Some tests feed
 * the queue by hand instead, in the order Begin, AddMesh or AddUnseen, Finish. Many expected
 * numbers come from the same view: ten away, it reaches 5.77 up and down and 3.25 to either side.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <bit>

#include "engine/platform/Screen.h"
#include "engine/render/Quality.h"
#include "engine/render/RenderQueue.h"
#include "engine/render/mesh/MeshFile.h"
#include "engine/render/renderers/LineRenderer.h"
#include "engine/render/renderers/MeshOutline.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "support/engine/WorldTest.h"

namespace {

class CameraTest : public WorldTest {
 protected:
  // Fills the same queue at each call and returns it, so a reference or lambda that reads the
  // queue shows the newest gathering. What must outlast the next Look has to be copied first.
  const RenderQueue& Look() {
    camera->Gather(queue, {540, 960});
    return queue;
  }
  static Ref<SceneObject> SpawnAll(const std::string& children) {
    return Spawn("<Template>" + children + "</Template>");
  }

  Ref<Camera> camera = Spawn(R"(<Template position="0 0 -10"><Camera/></Template>)")->GetComponent<Camera>();
  RenderQueue queue;
};

TEST_F(CameraTest, ProjectsBothWaysAndAgreesWithItsMatrix) {
  camera->Object()->SetLocalPose({3, 8, -9}, Quaternion::Euler(35, -20, 5), Vector3::One());
  for (const bool orthographic : {false, true}) {
    camera->orthographic = orthographic;
    const Vector3 point{1, 0.5f, 2}, onScreen = camera->WorldToScreenPoint(point);
    EXPECT_LT(Vector3::Distance(camera->ScreenToWorldPoint(onScreen), point), 1e-4f);

    const Ray ray = camera->ScreenPointToRay(onScreen.XY());
    EXPECT_LT(Vector3::Distance(ray.At(Vector3::Distance(ray.origin, point)), point), 1e-3f);

    const Vector4 clip = Look().view.ViewProjection() * Vector4{point.x, point.y, point.z, 1};
    // Clip space runs from -1 to 1 across the view, so adding 1 and multiplying by half the
    // screen, 270 or 480, gives pixels.
    EXPECT_NEAR((clip.x / clip.w + 1) * 270, onScreen.x, 0.01f);
    EXPECT_NEAR((clip.y / clip.w + 1) * 480, onScreen.y, 0.01f);
    EXPECT_LT(std::abs(clip.z), clip.w);
  }
}

TEST_F(CameraTest, ScreenSpaceIsRightAndUpWhateverTheTarget) {
  camera->fieldOfView = 90;
  camera->target = New<RenderTarget>(64, 64);
  // At 90 degrees and ten away the view reaches ten up, so y = 10 is the top edge at 960. A unit
  // is then 48 pixels, and x = 270 + 5 * 48 = 510. The square target of 64 pixels has no part in
  // this.
  EXPECT_LT(Vector3::Distance(camera->WorldToScreenPoint({5, 10, 0}), {510, 960, 10}), 0.01f);
  EXPECT_LT(camera->WorldToViewportPoint({0, 0, -11}).z, 0);
}

TEST_F(CameraTest, EachAnswerFollowsTheCameraAsItIsNowToTheBit) {
  const Ref<SceneObject> rig = Spawn("<Template/>");
  camera->Object()->SetParent(rig);
  const Vector3 point{1, 0.5f, 2};
  const auto fresh = [&] {
    return View{*camera, camera->Object()->Position(), camera->Object()->Rotation(), Screen::Size()}.WorldToScreen(
        point);
  };
  const auto expectFresh = [&](const char* after) {
    const Vector3 answer = camera->WorldToScreenPoint(point), wanted = fresh();
    for (int axis = 0; axis < 3; ++axis) {
      // Comparing bits also tells 0 from -0 and lets no rounding pass: the answer must be exactly
      // what a newly built view gives. No step lies between the changes below, so an answer kept
      // for a whole frame would be caught.
      EXPECT_EQ(std::bit_cast<uint32_t>(answer[axis]), std::bit_cast<uint32_t>(wanted[axis])) << after << ' ' << axis;
    }
  };
  const Vector3 before = camera->WorldToScreenPoint(point);
  expectFresh("nothing");
  camera->Object()->SetLocalPose({3, 8, -9}, Quaternion::Euler(35, -20, 5), Vector3::One());
  EXPECT_NE(camera->WorldToScreenPoint(point), before) << "moved within one frame";
  expectFresh("moving");
  rig->SetLocalRotation(Quaternion::Euler(0, 15, 0));
  expectFresh("turning the parent");
  camera->fieldOfView = 40;
  expectFresh("narrowing");
  camera->orthographic = true;
  expectFresh("going flat");
  camera->orthographicSize = 8;
  expectFresh("widening");
  Screen::SetDisplaySize(720, 1280);
  expectFresh("resizing the screen");
  Screen::SetDisplaySize(540, 960);
  expectFresh("resizing back");
  EXPECT_LT(Vector3::Distance(camera->ScreenToWorldPoint(camera->WorldToScreenPoint(point)), point), 1e-4f);
}

TEST_F(CameraTest, DrawsOnlyWhatIsEnabledInViewAndInItsLayers) {
  const Ref<SceneObject> box = Spawn(R"(<Template><MeshRenderer mesh="Box"/></Template>)");
  // The view's side is at 3.25 at the depth of the origin, so at 3.6 the box has its centre
  // outside and still reaches in. The last three places lie below the view, behind the camera and
  // beyond its far plane.
  const std::pair<Vector3, bool> places[] = {{{0, 0, 0}, true},   {{3.6f, 0, 0}, true}, {{5, 0, 0}, false},
                                             {{0, 6, 0}, true},   {{0, -8, 0}, false},  {{0, 0, -12}, false},
                                             {{0, 0, 400}, false}};
  for (const auto& [place, seen] : places) {
    box->SetPosition(place);
    EXPECT_EQ(Look().meshes.size(), seen) << place.x << ' ' << place.y << ' ' << place.z;
  }
  box->SetPosition({});
  box->SetLayer(Layers::Of("Field"));
  // Clears bit 10, the one for the layer Field. The box then goes back to layer 0, which the mask
  // still shows, so that the disabled renderer alone explains the second empty list.
  camera->cullingMask.bits &= ~0x400u;
  EXPECT_TRUE(Look().meshes.empty());
  box->SetLayer(0);
  box->GetComponent<MeshRenderer>()->SetEnabled(false);
  EXPECT_TRUE(Look().meshes.empty());
}

TEST_F(CameraTest, CamerasWithTargetsDrawFirstAndTheTagNamesTheMainOne) {
  const auto add = [](const char* xml) { return Spawn(xml)->GetComponent<Camera>(); };
  const Ref<Camera> behind = add(R"(<Template><Camera depth="-1"/></Template>)");
  // By its depth of 5 it would come last; having a target puts it first.
  const Ref<Camera> offscreen = add(R"(<Template><Camera depth="5"/></Template>)");
  offscreen->target = New<RenderTarget>(8, 8);
  EXPECT_THAT(Camera::InDrawingOrder(), testing::ElementsAre(offscreen.Get(), behind.Get(), camera.Get()));
  EXPECT_EQ(Camera::Main(), camera);
  offscreen->Object()->SetTag("MainCamera");
  EXPECT_EQ(Camera::Main(), offscreen);
}

TEST_F(CameraTest, WhileSomethingCoversTheScreenOnlyTheCamerasWithTargetsDraw) {
  const Ref<Camera> offscreen = Spawn("<Template><Camera/></Template>")->GetComponent<Camera>();
  offscreen->target = New<RenderTarget>(8, 8);
  const Ref<SceneObject> loading = Spawn("<Template><Object/></Template>");
  const Ref<SceneObject> drama = Spawn("<Template><Object/></Template>");
  const auto drawn = [] { return std::vector(Camera::InDrawingOrder()); };
  const std::vector<Camera*> all{offscreen.Get(), camera.Get()}, targetsOnly{offscreen.Get()};

  Camera::CoverScreen(*loading, true);
  EXPECT_EQ(drawn(), targetsOnly);
  Camera::CoverScreen(*drama, true);
  Camera::CoverScreen(*loading, false);
  EXPECT_EQ(drawn(), targetsOnly) << "one cover still lies over the screen";
  // This object already covers the screen, so the second call adds nothing and a single lift is
  // enough. A mere count of calls would leave the screen covered.
  Camera::CoverScreen(*drama, true);
  Camera::CoverScreen(*drama, false);
  EXPECT_EQ(drawn(), all) << "a cover counts once however often it covers";
  Camera::CoverScreen(*loading, true);
  // Destroyed without having been lifted, and yet the cameras must draw again.
  loading->DestroyNow();
  EXPECT_EQ(drawn(), all) << "a cover that is gone covers nothing";
}

TEST_F(CameraTest, SolidsGoByQueueThenNearToFarWithThoseThatGiveOffLightLastAndTranslucentOnesAfter) {
  // A solid that gives off light is drawn by a program of its own, which its like share after the rest of its queue;
  // a translucent one keeps its place from far to near.
  SpawnAll(R"(<Object position="0 0 1"><MeshRenderer mesh="Box" material="Lit _Color=#fff8"/></Object>
              <Object position="0 0 1.5"><MeshRenderer mesh="Box" material="Lit _Color=#fff8 _IllumColor=#400"/></Object>
              <Object position="0 0 2"><MeshRenderer mesh="Box" material="Lit _Color=#fff8"/></Object>
              <Object position="0 0 2.5"><MeshRenderer mesh="Box" material="Toon _IllumColor=#400"/></Object>
              <Object position="0 0 4"><MeshRenderer mesh="Box" material="Lit _Color=#eee"/></Object>
              <Object position="0 0 3"><MeshRenderer mesh="Box"/></Object>
              <Object position="0 0 5"><MeshRenderer mesh="Box" material="Lit _QueueOffset=-2"/></Object>)");
  std::vector<float> depths;
  for (const RenderQueue::MeshDraw& draw : Look().meshes) depths.push_back(draw.bounds.center.z);
  // 5 leads through its queue offset, though it is the farthest. The plain solids 3 and 4 go near
  // to far, the glowing solid 2.5 follows them, and the translucent 2, 1.5 and 1 go far to near,
  // with the glowing 1.5 in its place among them.
  EXPECT_THAT(depths, testing::ElementsAre(5, 3, 4, 2.5, 2, 1.5, 1));
}

TEST_F(CameraTest, CopiesOfASolidMeshInOneMaterialGoTogetherWhereTheNearestWas) {
  SpawnAll(R"(<Object rotation="50 20 0"><Light shadows="true"/></Object>
              <Object position="0 0 3"><MeshRenderer mesh="Box" castShadows="true"/></Object>
              <Object position="0 0 1"><MeshRenderer mesh="Box" castShadows="true"/></Object>
              <Object position="0 1 5"><MeshRenderer mesh="Box" castShadows="true"/></Object>
              <Object position="0 0 2"><MeshRenderer mesh="Box" material="Lit _Color=#f00"/></Object>
              <Object position="0 0 4"><MeshRenderer mesh="Box" material="Lit _Color=#fff8"/></Object>
              <Object position="0 0 6"><MeshRenderer mesh="Box" material="Lit _Color=#fff8"/></Object>)");
  // Reads a draw back into its copies, as the place in the joint matrix and the centre of the
  // bounds, which must match. A draw of one copy carries its bounds itself; with more, they are in
  // the queue's instances. Element 14 is the z of the matrix's translation.
  const auto copies = [&](const RenderQueue::MeshDraw& draw) {
    std::vector<std::pair<float, float>> placesAndBounds;
    for (uint32_t copy = 0; copy < draw.instanceCount; ++copy) {
      const BoundingSphere bounds =
          draw.instanceCount == 1 ? draw.bounds : queue.instances.at(draw.firstInstance + copy);
      placesAndBounds.emplace_back(queue.joints.at(draw.firstJoint + copy).m[14], bounds.center.z);
    }
    return placesAndBounds;
  };
  using Places = std::vector<std::pair<float, float>>;
  const RenderQueue& seen = Look();
  ASSERT_EQ(seen.meshes.size(), 4u);
  // The boxes were spawned as 3, 1, 5 and are sorted by nearness within the draw. The red box at 2
  // comes after the whole group, although 3 and 5 lie behind it, because the group stands where
  // its nearest copy does.
  EXPECT_EQ(copies(seen.meshes[0]), (Places{{1, 1}, {3, 3}, {5, 5}}));
  EXPECT_EQ(copies(seen.meshes[1]), (Places{{2, 2}}));
  EXPECT_EQ(copies(seen.meshes[2]), (Places{{6, 6}})) << "translucent copies keep their order from far to near";
  EXPECT_EQ(copies(seen.meshes[3]), (Places{{4, 4}}));

  // Shadows go together when they fall on the same ground.
  ASSERT_EQ(seen.shadows.size(), 2u);
  // These copies are in the order of spawning, 3 before 1. The box at 5 stands 1 higher, so its
  // shadow falls on other ground and takes a draw of its own.
  EXPECT_EQ(copies(seen.shadows[0]), (Places{{3, 3}, {1, 1}}));
  EXPECT_EQ(copies(seen.shadows[1]), (Places{{5, 5}}));
}

TEST(RenderQueue, AShadowsBoundsHoldAllThatTheSunLaysOnTheGround) {
  // Overhead, slanting, and so low that it is raised; a caster above its ground, and one partly below it.
  const Vector3 suns[] = {
      {0, -1, 0}, Vector3{0.5f, -0.7f, 0.2f}.Normalized(), Vector3{-0.9f, -0.2f, 0.3f}.Normalized()};
  const BoundingSphere casters[] = {{{1, 3, 2}, 0.5f}, {{-2, 0.2f, 4}, 1.5f}};
  RenderQueue queue;
  for (const Vector3 sun : suns) {
    queue.sun.direction = sun;
    const Vector3 slant = queue.ShadowSlant();
    for (const BoundingSphere caster : casters) {
      const BoundingSphere shadow = queue.ShadowBounds(caster, 0.5f);
      float farthest = 0;
      // Heights are spread evenly from -1 to 1, and each point is turned on from the last by about
      // 137.5 degrees, which scatters them over the ball without lining them up.
      for (int i = 0; i < 400; ++i) {
        // Points all over the caster's ball, flattened as the world's pass flattens them.
        const float up = -1 + (i + 0.5f) / 200, around = i * 2.39996f, across = std::sqrt(1 - up * up);
        const Vector3 point =
            caster.center + Vector3{across * std::cos(around), up, across * std::sin(around)} * caster.radius;
        // Each unit of height above the ground at 0.5 shifts the point by one slant, and a point
        // below the ground is shifted the other way. Only x and z are used from this, as the
        // height is replaced by that of the ground and its lift.
        const Vector3 laid = point + slant * (point.y - 0.5f);
        farthest =
            std::max(farthest, Vector3::Distance({laid.x, 0.5f + RenderQueue::kShadowLift, laid.z}, shadow.center));
      }
      EXPECT_LE(farthest, shadow.radius + 1e-4f) << sun.x;
      EXPECT_GT(farthest, shadow.radius * 0.9f) << sun.x << ": no looser than it must be";
    }
  }
}

TEST_F(CameraTest, ADrawTakesNoMoreCopiesThanTheShaderHasRoomFor) {
  // One box more than a draw holds, 0.1 apart so that they stay in view together. A far higher
  // limit would push the last ones out at the side and upset the counts.
  SpawnAll("<Repeat count=\"" + std::to_string(RenderQueue::kMaxInstances + 1) +
           R"("><Object position="${i*0.1} 0 0"><MeshRenderer mesh="Box"/></Object></Repeat>)");
  const RenderQueue& seen = Look();
  ASSERT_EQ(seen.meshes.size(), 2u);
  EXPECT_EQ(seen.meshes[0].instanceCount, RenderQueue::kMaxInstances);
  EXPECT_EQ(seen.meshes[1].instanceCount, 1u);
}

TEST_F(CameraTest, UnlitCopiesStayOnTheDeviceOnlyWhileTheirOrderCannotShow) {
  const Ref<SceneObject> shadows = SpawnAll(
      R"(<Object position="0 0 2"><DecalProjector/></Object><Object position="-1 0 3"><MeshRenderer mesh="Props/WallLamp"/></Object>
                  <Object position="0 0 1"><MeshRenderer mesh="Quad" material="Unlit Alpha _Color=#0008"/></Object>
                  <Object position="1 0 3"><MeshRenderer mesh="Quad" material="Unlit Alpha _Color=#0008"/></Object>)");
  using Copies = std::vector<std::tuple<bool, uint32_t, uint32_t>>;
  // Reads the queue as the last Look left it, so a Look has to come first. The last number tells
  // how many stream draws go before the copies.
  const auto copies = [&] {
    Copies haloCopiesAndPlace;
    for (size_t index = 0; index < queue.unlitCopies.size(); ++index) {
      const RenderQueue::MeshDraw& copy = queue.unlitCopies[index];
      haloCopiesAndPlace.emplace_back(copy.halo, copy.instanceCount, queue.unlitCopyPlaces.at(index));
    }
    return haloCopiesAndPlace;
  };
  // The lamp's halo goes after the decal, which is the stream's one draw, and the two shadows after the halo.
  ASSERT_EQ(Look().streamDraws.size(), 1u);
  // The halo and the two shadows both follow one stream draw, the decal. The shadows are one draw
  // of two copies, which leaves the stream with a single quad of six indices.
  EXPECT_EQ(copies(), (Copies{{true, 1, 1}, {false, 2, 1}}));
  EXPECT_EQ(queue.streamIndices.size(), 6u);

  // Something else in their queue keeps them in order from far to near, in the stream.
  const Ref<SceneObject> line = SpawnAll(R"(<LineRenderer points="0 0 5; 1 0 5"/>)");
  EXPECT_EQ(Look().streamDraws.size(), 2u);
  EXPECT_EQ(copies(), (Copies{{true, 1, 1}}));
  // The decal, the two shadows and the line's one stretch make four quads of six indices. The halo
  // falls between the decal and the rest, hence the two stream draws.
  EXPECT_EQ(queue.streamIndices.size(), 6u + 12 + 6);
  line->SetActive(false);

  // So does a copy in another colour, and copies of a mesh in more than one colour, unless they add light.
  const Ref<SceneObject> red =
      SpawnAll(R"(<Object position="2 0 3"><MeshRenderer mesh="Quad" material="Unlit Alpha _Color=#f008"/></Object>)");
  EXPECT_EQ(Look().streamIndices.size(), 6u + 18);
  red->SetActive(false);
  const Ptr<Mesh> quad = Mesh::Load("Quad"), twoColours = New<Mesh>();
  twoColours->vertices = quad->vertices;
  twoColours->indices = quad->indices;
  twoColours->vertices[0].color = {255, 0, 0, 255};
  twoColours->Changed();
  for (const Ref<MeshRenderer> renderer : shadows->GetComponentsInChildren<MeshRenderer>()) {
    if (renderer->mesh == quad) renderer->mesh = twoColours;
  }
  EXPECT_EQ(Look().streamIndices.size(), 6u + 12);
  for (const Ref<MeshRenderer> renderer : shadows->GetComponentsInChildren<MeshRenderer>()) {
    // Added light sums up the same in any order, so the two quads become copies again although
    // their mesh still has two colours.
    if (renderer->mesh == twoColours) renderer->material = Material::Load("Unlit Additive");
  }
  EXPECT_EQ(Look().streamIndices.size(), 6u);
  EXPECT_EQ(copies(), (Copies{{true, 1, 1}, {false, 2, 1}}));

  // Halos come first in their queue, so something covering in it stays in the stream, after them.
  SpawnAll(R"(<Object position="0 0 4"><MeshRenderer mesh="Quad" material="Unlit Alpha queue=2999"/></Object>)");
  EXPECT_EQ(Look().streamIndices.size(), 6u + 6);
  // The new quad is drawn before the additive pair, whose place moves from 1 to 2, and after the
  // halo, which keeps its place.
  EXPECT_EQ(copies(), (Copies{{true, 1, 1}, {false, 2, 2}}));
}

TEST_F(CameraTest, TranslucentThingsShareOneDrawFromFarToNear) {
  SpawnAll(R"(<Object position="0 0 1"><MeshRenderer mesh="Quad" material="Unlit Additive"/></Object>
              <Object><LineRenderer points="0 0 3; 1 0 3"/></Object>
              <Object position="0 0 2"><DecalProjector/></Object>)");
  ASSERT_EQ(Look().streamDraws.size(), 1u);
  const auto corner = [&](int quad) { return queue.streamVertices.at(queue.streamIndices.at(quad * 6)); };
  // The decal at 2 goes before the line at 3, which is farther away. The allowance is for the
  // corner, which may lie half a unit from the decal's centre.
  EXPECT_NEAR(corner(0).position.z, 2, 0.51f) << "decals lie under the rest";
  EXPECT_EQ(corner(1).position.z, 3);
  EXPECT_EQ(corner(2).color[3], 0) << "added light hides nothing";
}

TEST_F(CameraTest, AFiguresRoundShapesHaveFewerSidesTheSmallerItIsOnScreen) {
  const Ptr<Mesh> figure = MeshFile::Build("Figure", [](std::string_view) {
    return std::optional<std::string>(R"(<Mesh><Ball joint="Head"/><Ball joint="Chest" at="0 -1 0"/></Mesh>)");
  });
  Material material(Shader::Toon, BlendMode::Opaque), textured = material;
  textured.texture = New<Texture>(2, 2);
  const std::array<Matrix4, 2> pose{};
  // Ten away, each unit of its bounds' radius is about 83 pixels on the screen.
  const std::pair<float, Mesh*> cases[] = {
      {0.4f, figure->coarse.Get()}, {1, figure->middle.Get()}, {1.8f, figure->middle.Get()}, {2.5f, figure.Get()}};
  // In pixels the radii are about 33, 83, 150 and 208, so coarse gives way to middle between the
  // first two and middle to fine between the last two. The bounds are passed in by hand: the size
  // on the screen is chosen here and not taken from the mesh.
  for (const auto& [radius, form] : cases) {
    // Without a texture, in its plain form.
    for (const Material* drawn : {&material, &textured}) {
      // Look supplies the view, and Begin starts the queue anew, so the mesh added next is found
      // at index 0.
      queue.Begin(Look().view);
      queue.AddMesh(*figure, *drawn, pose, {{}, radius});
      queue.Finish();
      EXPECT_EQ(queue.meshes.at(0).mesh, drawn->texture ? form : form->plain.Get()) << radius;
    }
  }
  EXPECT_LT(figure->middle->indices.size(), figure->indices.size());
  EXPECT_LT(figure->coarse->indices.size(), figure->middle->indices.size());
}

TEST_F(CameraTest, ARigidMeshsRoundShapesHaveAsManySidesAsAFiguresWouldWhereItComesNearest) {
  const Ptr<Mesh> prop = MeshFile::Build(
      "Prop", [](std::string_view) { return std::optional<std::string>(R"(<Mesh><Ball/><Ball at="0 2 0"/></Mesh>)"); });
  const Material material;
  const Matrix4 place;
  // The distance of its bounds' centre from the camera, and their radius.
  const std::tuple<float, float, Mesh*> cases[] = {
      {10, 1, prop.Get()},           // as near as a figure in a close-up
      {20, 1, prop->coarse.Get()},   // small on the screen
      {20, 2, prop->middle.Get()},   // as far as a figure in a battle
      {20, 15, prop.Get()},          // a pier that reaches up to the camera
      {40, 15, prop->middle.Get()},  // and one that stays far off
  };
  // The camera stands at -10, hence distance - 10. Nearness and size both count: the pier at 20
  // comes to within 5 and is fine, while the one at 40 stays 25 off and is still drawn in more
  // detail than the small prop, which comes to within 19.
  for (const auto& [distance, radius, form] : cases) {
    queue.Begin(Look().view);
    queue.AddMesh(*prop, material, {&place, 1}, {{0, 0, distance - 10}, radius});
    queue.Finish();
    // Without a texture, in its plain form.
    EXPECT_EQ(queue.meshes.at(0).mesh, form->plain.Get()) << distance << " " << radius;
  }
}

TEST_F(CameraTest, ACrowdDrawsEveryFigureCoarselyButItsOutlinedOnesWhateverTheyAreDrawnIn) {
  const Ptr<Mesh> figure = MeshFile::Build("Figure", [](std::string_view) {
    return std::optional<std::string>(R"(<Mesh><Ball joint="Head"/><Ball joint="Chest" at="0 -1 0"/></Mesh>)");
  });
  const Material toon(Shader::Toon, BlendMode::Opaque), flash(Shader::Unlit, BlendMode::Opaque), lit;
  const MeshOutline* outline = Spawn("<Template><MeshOutline/></Template>")->GetComponent<MeshOutline>().Get();
  const std::array<Matrix4, 2> pose{};
  // Draws one figure at z = 0 among others at z = 5 and returns the form it got. It is found again
  // by its depth, so the crowd must stay off 0. The crowd wears Toon whatever material the figure
  // is tried in.
  const auto formOf = [&](int crowd, const Material& material, const MeshOutline* own) {
    queue.Begin(Look().view);
    for (int other = 0; other < crowd; ++other) queue.AddMesh(*figure, toon, pose, {{0, 0, 5}, 2.5f});
    queue.AddMesh(*figure, material, pose, {{}, 2.5f}, own);
    queue.Finish();
    return std::ranges::find(queue.meshes, 0.0f, [](const RenderQueue::MeshDraw& draw) { return draw.bounds.center.z; })
        ->mesh;
  };
  const Mesh *fine = figure->plain.Get(), *coarse = figure->coarse->plain.Get();
  // Large on the screen, a figure alone is drawn finely, also as it flashes in a plain colour when it is hit.
  for (const Material* material : {&toon, &flash, &lit}) EXPECT_EQ(formOf(0, *material, nullptr), fine);
  // With twelve others the figure makes thirteen, which is a crowd. It turns coarse in each of the
  // three materials, and an outline of its own keeps it fine.
  for (const Material* material : {&toon, &flash, &lit}) {
    EXPECT_EQ(formOf(12, *material, nullptr), coarse) << int(material->shader);
    EXPECT_EQ(formOf(12, *material, outline), fine) << int(material->shader);
  }
  EXPECT_EQ(formOf(11, flash, nullptr), fine) << "twelve figures are no crowd";

  // Figures out of view count too, as they did when their bounds alone were looked at.
  queue.Begin(Look().view);
  // The twelve unseen and the one drawn make thirteen, even with the additive one left out of the
  // count.
  for (int other = 0; other < 12; ++other) queue.AddUnseen(*figure, toon);
  queue.AddUnseen(*figure, Material(Shader::Unlit, BlendMode::Additive));
  queue.AddMesh(*figure, toon, pose, {{}, 2.5f});
  queue.Finish();
  EXPECT_EQ(queue.meshes.at(0).mesh, coarse);
}

TEST_F(CameraTest, AFigureDrawnCoarselyHasFewerSidesToItsSmallShapesWhenItIsAsSmallAsInABattleOnAPhone) {
  const Ptr<Mesh> figure = MeshFile::Build("Figure", [](std::string_view) {
    return std::optional<std::string>(
        R"(<Mesh><Ball joint="Head"/><Ball joint="HandR" size=".2" at="0 -1 0"/></Mesh>)");
  });
  ASSERT_NE(figure->distant, nullptr);
  const Material toon(Shader::Toon, BlendMode::Opaque);
  const std::array<Matrix4, 2> pose{};
  // Ten away, each unit of its bounds' radius is about 83 pixels on the screen; a crowd draws its figures coarsely.
  const std::tuple<int, float, Mesh*> cases[] = {{0, 0.4f, figure->distant.Get()},
                                                 {12, 1, figure->distant.Get()},
                                                 {12, 1.8f, figure->distant.Get()},
                                                 {12, 2.5f, figure->coarse.Get()},
                                                 {0, 1, figure->middle.Get()}};
  // Alone, 33 pixels give the distant form and 83 the middle one. In a crowd, 83 and 150 are both
  // distant, and 208 is coarse. The others are added as unseen, so the figure's own mesh is at
  // index 0.
  for (const auto& [crowd, radius, form] : cases) {
    queue.Begin(Look().view);
    for (int other = 0; other < crowd; ++other) queue.AddUnseen(*figure, toon);
    queue.AddMesh(*figure, toon, pose, {{}, radius});
    queue.Finish();
    EXPECT_EQ(queue.meshes.at(0).mesh, form->plain ? form->plain.Get() : form) << crowd << " " << radius;
  }
}

TEST_F(CameraTest, AFigureIsLeftOutOnlyWhenAllItsPartsLieBeyondOneSideOfTheView) {
  // Its bounds reach into the view from beside it, and so may its hand.
  const Ref<SceneObject> body =
      SpawnAll(R"(<Object name="Body" position="5 0 0"><SkinnedMeshRenderer/><Object name="Hand"/></Object>)")
          ->FindDescendant("Body");
  const Ref<SkinnedMeshRenderer> renderer = body->GetComponent<SkinnedMeshRenderer>();
  renderer->mesh = MeshFile::Build("Reach", [](std::string_view) {
    return std::optional<std::string>(R"(<Mesh><Box joint="Body"/><Box joint="Hand" size=".2"/></Mesh>)");
  });
  // The right side of the view is at 3.25 and the body's box begins at 4.5, so a hand at 5 or 4.2
  // leaves both parts beyond that side. An offset of -10 puts the hand at -5, past the left side:
  // neither part is in view, but the figure spans it and is drawn.
  const std::pair<float, size_t> cases[] = {{0, 0}, {-5, 1}, {-10, 1}, {-3.5f, 1}, {-0.8f, 0}};
  for (const auto& [handAt, drawn] : cases) {
    body->FindDescendant("Hand")->SetLocalPose({handAt, 0, 0}, Quaternion::Identity(), Vector3::One());
    // The bounds alone would let the figure through in each case, so what leaves it out is the
    // look at its parts.
    EXPECT_TRUE(Look().view.CanSee({{5, 0, 0}, 2.2f}));
    EXPECT_EQ(Look().meshes.size(), drawn) << "the hand " << handAt << " from the body";
  }
}

TEST_F(CameraTest, ARigidMeshIsLeftOutOnlyWhenItsBoxLiesBeyondOneSideOfTheView) {
  // A plank ten long: its bounds reach five from its middle, across the top of the view from just above it.
  const auto build = [](const char* size) {
    return MeshFile::Build("Plank", [size](std::string_view) {
      return std::optional<std::string>("<Mesh><Box size=\"" + std::string(size) + "\"/></Mesh>");
    });
  };
  const Ref<SceneObject> plank = Spawn(R"(<Template><MeshRenderer/><MeshOutline/></Template>)");
  const Ref<MeshRenderer> renderer = plank->GetComponent<MeshRenderer>();
  renderer->mesh = build("10 .2 .2");
  // Ten away, the view's top edge is 5.77 up and a pixel is 0.012 of the world.
  struct Case {
    Vector3 place, turn;
    float outline;
    bool drawn;
  };
  // The plank's half thickness is 0.1, so at 6.2 it begins at 6.1, above the edge. Upright it
  // reaches down to 1.2; pointing away from the camera, its far end is 15 off, where the view
  // reaches 8.66. An outline of 40 pixels adds 0.48 and brings it down to 5.62, one of 10 pixels
  // only to 5.98. At z = -14 its middle is behind the camera and its end 1 in front.
  const Case cases[] = {{{0, 6.2f, 0}, {}, 0, false},        {{0, 6.2f, 0}, {0, 0, 90}, 0, true},
                        {{0, 6.2f, 0}, {0, 90, 0}, 0, true}, {{0, 5.7f, 0}, {}, 0, true},
                        {{0, -6.2f, 0}, {}, 0, false},       {{-3.6f, 0, 0}, {0, 0, 90}, 0, false},
                        {{0, 6.2f, 0}, {}, 40, true},        {{0, 6.2f, 0}, {}, 10, false},
                        {{0, -1, 0}, {0, 90, 0}, 0, true},   {{0, 0, -14}, {0, 90, 0}, 0, true}};
  // Its bounds reach into the view in each case left out.
  EXPECT_TRUE(Look().view.CanSee({{0, 6.2f, 0}, 5}));
  for (const auto& [place, turn, outline, drawn] : cases) {
    plank->SetLocalPose(place, Quaternion::Euler(turn.x, turn.y, turn.z), Vector3::One());
    const Ref<MeshOutline> line = plank->GetComponent<MeshOutline>();
    line->width = outline;
    line->SetEnabled(outline > 0);
    EXPECT_EQ(Look().meshes.size(), drawn) << place.x << ' ' << place.y << ' ' << place.z << " turned " << turn.x << ' '
                                           << turn.y << ' ' << turn.z << " outlined " << outline;
  }

  // A halo goes with its mesh, and spreads across the screen around its own box.
  renderer->mesh = MeshFile::Build("Lamp", [](std::string_view) {
    return std::optional<std::string>(R"(<Mesh><Box size="10 .2 .2"/><Halo radius="1"/></Mesh>)");
  });
  // With a radius of 1 about the middle, the halo reaches down to 5.2 or to 6.5. It brings the
  // mesh in with it at the first height and not at the second, although the bounds reach into the
  // view both times.
  for (const auto& [height, drawn] : {std::pair{6.2f, true}, {7.5f, false}}) {
    plank->SetLocalPose({0, height, 0}, Quaternion::Identity(), Vector3::One());
    EXPECT_TRUE(Look().view.CanSee({{0, height, 0}, 5}));
    EXPECT_EQ(Look().meshes.size(), drawn) << height;
    EXPECT_EQ(queue.unlitCopies.size(), drawn) << height;
  }

  // The coarse form is drawn in its place when it is small on the screen, so its box counts too.
  renderer->mesh = build("10 .2 .2");
  plank->SetLocalPose({0, 6.2f, 0}, Quaternion::Identity(), Vector3::One());
  plank->GetComponent<MeshOutline>()->SetEnabled(false);
  EXPECT_TRUE(Look().meshes.empty());
  // Half of 1.2 brings the coarse box down to 5.6, past the edge at 5.77, while the fine one ends
  // at 6.1.
  renderer->mesh->coarse = build("10 1.2 .2");
  EXPECT_EQ(Look().meshes.size(), 1);
}

TEST_F(CameraTest, LowQualityDropsLampsAndDetail) {
  SpawnAll(R"(<Object scale="3"><MeshRenderer mesh="Ball"/></Object><Object><Light type="Point"/></Object>)");
  EXPECT_EQ(Look().pointLights.size(), 1u);
  const size_t fine = queue.meshes.at(0).mesh->indices.size();
  Quality::SetLevel(Quality::kLow);
  EXPECT_TRUE(Look().pointLights.empty());
  EXPECT_LT(queue.meshes.at(0).mesh->indices.size(), fine);
  // The level is not part of this test's world or queue, so it is put back for the tests that
  // follow.
  Quality::SetLevel(Quality::kHigh);
}

TEST_F(CameraTest, ClonesShareAMaterialUntilOneTakesItsOwn) {
  const Ref<MeshRenderer> first = Spawn("<Template><MeshRenderer/></Template>")->GetComponent<MeshRenderer>();
  const Ref<MeshRenderer> second = CloneWithObject(first);
  EXPECT_EQ(first->material, second->material);
  // The first call gives the renderer a material of its own, and the next returns that same one,
  // as the red is still there. The clone goes on with the shared one, which stays white.
  first->OwnMaterial()->SetMainColor(Color::Red());
  EXPECT_EQ(first->OwnMaterial()->MainColor(), Color::Red());
  EXPECT_EQ(second->material->MainColor(), Color::White());
  // Among these are an unknown shader, a property without its underscore, an unknown colour name
  // and a blend mode given twice. Loading refuses the whole text and does not just skip the part
  // it cannot read.
  for (const char* bad : {"", "Shiny", "Lit Color=#fff", "Lit _Color=rouge", "Lit Alpha Alpha"}) {
    EXPECT_FALSE(Material::Load(bad)) << bad;
  }
}

// A run that draws only its screenshots moves the camera through many frames between two pictures: the smear of the
// next one must still cover the last frame's movement, as when every frame is drawn, not all of it since the last.
TEST_F(CameraTest, MotionBlurStartsFromTheFrameBeforeWhetherOrNotItWasDrawn) {
  const auto same = [](const Matrix4& a, const Matrix4& b) { return std::ranges::equal(a.m, b.m); };
  const auto viewFrom = [&](float x) {
    return View{*camera, {x, 0, -10}, camera->Object()->Rotation(), {540, 960}}.ViewProjection();
  };
  Look();
  // Three frames pass without a Look, with the camera moved before each step. Measured from the
  // last picture, the blur would start at x = 0; it has to start at 3, where the last finished
  // frame left the camera.
  for (int x = 1; x <= 3; ++x) {
    camera->Object()->SetPosition({float(x), 0, -10});
    Step();
  }
  camera->Object()->SetPosition({4, 0, -10});
  EXPECT_TRUE(same(Look().previousViewProjection, viewFrom(3)));
  // Drawn in the frame before, it starts where that picture looked.
  Step();
  camera->Object()->SetPosition({5, 0, -10});
  EXPECT_TRUE(same(Look().previousViewProjection, viewFrom(4)));
}

TEST_F(CameraTest, ATrailFollowsItsObjectAndRunsOut) {
  const Ref<TrailRenderer> trail = Spawn("<Template><TrailRenderer/></Template>")->GetComponent<TrailRenderer>();
  // The object moves on by 0.5 before each of the five steps, which leaves one point a frame.
  // Standing still for half a second then lets them run out, and an empty trail adds no draw to
  // the stream.
  for (int frame = 0; frame < 5; ++frame) {
    trail->Object()->SetPosition({frame * 0.5f, 0, 0});
    Step();
  }
  EXPECT_EQ(trail->PointCount(), 5);
  StepFor(0.5f);
  EXPECT_TRUE(Look().streamDraws.empty());
}

}  // namespace
