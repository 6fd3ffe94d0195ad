#include <deque>
#include <set>
#include <thread>

#include "base/Format.h"
#include "engine/assets/Resources.h"
#include "engine/desktop/GlDevice.h"
#include "engine/desktop/SecondContext.h"
#include "engine/desktop/Window.h"
#include "engine/desktop/scene/WorldPass.h"
#include "engine/platform/Screen.h"
#include "engine/render/AtlasPages.h"
#include "engine/render/Camera.h"
#include "engine/render/PostEffects.h"
#include "engine/render/Sprite.h"
#include "engine/render/WorldWarmUp.h"
#include "engine/render/renderers/MeshOutline.h"
#include "engine/render/renderers/Projectors.h"
#include "engine/scene/Scene.h"
#include "engine/templates/Templates.h"
#include "engine/ui/graphics/Image.h"
#include "framework/presentation/effects/QvRadialBlur.h"
#include "support/engine/WorldTest.h"
#include "tools/drive/Driver.h"

namespace {

constexpr int kSide = 96;

MATCHER_P(IsNear, expected, "") {
  *result_listener << arg.r << ' ' << arg.g << ' ' << arg.b;
  return std::max({std::abs(arg.r - expected.r), std::abs(arg.g - expected.g), std::abs(arg.b - expected.b)}) < 0.04f;
}

/// Draws small worlds with the real shaders. The camera sees from -3 to 3 each way, at 16 pixels to the unit.
class SceneDrawingTest : public WorldTest {
 protected:
  SceneDrawingTest() { Screen::SetDisplaySize(kSide, kSide); }

  static Ref<SceneObject> Add(const std::string& place, const std::string& components) {
    return Spawn("<Template " + place + ">" + components + "</Template>");
  }
  void Draw() {
    window.DrawFrame(kSide);
    picture = window.ReadFrame();
  }
  Color At(float x, float y) { return picture->GetPixel(kSide / 2 + x * 16, kSide / 2 + y * 16); }

  Window window{"Test", Window::Kind::Offscreen};
  Ref<Camera> camera =
      Add(R"(position="0 0 -10")", R"(<Camera orthographic="true" orthographicSize="3"/>)")->GetComponent<Camera>();
  Ptr<Texture> picture;
};

TEST_F(SceneDrawingTest, NearerSurfacesWinAndLightAndFogShadeThem) {
  Add("",
      R"(<Environment ambientSky="#333" ambientGround="#333" fogColor="#00f" fogStart="20" fogEnd="30"/><Light intensity=".5"/>)");
  Add(R"(position="1 1 0")", R"(<MeshRenderer mesh="Box" material="Lit _Color=#f00"/>)");
  Add(R"(position="0 0 40" scale="5")", R"(<MeshRenderer mesh="Box"/>)");
  Draw();
  EXPECT_THAT(At(1, 1), IsNear(Color{0.7f, 0, 0}));
  EXPECT_THAT(At(-1, 1), IsNear(Color::Blue()));
  EXPECT_THAT(At(-2.8f, 0), IsNear(Color::Black()));
}

// The world goes over in a viewport wider than the picture, which must leave every vertex where it was, and cut what
// reaches even past that viewport as the picture's own edges would.
TEST_F(SceneDrawingTest, SurfacesThatReachFarPastThePictureEndWhereTheyShould) {
  Add(R"(position="-18.5 0 0" scale="40")", R"(<MeshRenderer mesh="Quad" material="Unlit _Color=#f00"/>)");
  Add(R"(position="0 21.5 1" scale="40")", R"(<MeshRenderer mesh="Quad" material="Unlit _Color=#00f"/>)");
  Draw();
  EXPECT_THAT(At(1.4f, -2.9f), IsNear(Color::Red()));
  EXPECT_THAT(At(-2.9f, -2.9f), IsNear(Color::Red()));
  EXPECT_THAT(At(1.6f, -2.9f), IsNear(Color::Black()));
  EXPECT_THAT(At(2.9f, 1.4f), IsNear(Color::Black()));
  EXPECT_THAT(At(2.9f, 1.6f), IsNear(Color::Blue()));
  EXPECT_THAT(At(-2.9f, 2.9f), IsNear(Color::Red())) << "the nearer";
}

TEST_F(SceneDrawingTest, TintFlashAndDissolve) {
  const Ptr<Material> material = Add(R"(scale="4")", R"(<MeshRenderer mesh="Box" material="Unlit"/>)")
                                     ->GetComponent<MeshRenderer>()
                                     ->OwnMaterial();
  material->SetMainColor({1, 0, 0, 0.5f});
  material->SetColor("_IllumColor", Color::Green());
  Draw();
  EXPECT_THAT(At(0, 0), IsNear(Color{0.5f, 0.5f, 0}));
  material->SetFloat("_Dissolve", 1);
  Draw();
  EXPECT_THAT(At(0, 0), IsNear(Color::Black()));
}

TEST_F(SceneDrawingTest, EachOutlineModeMarksItsOwnParts) {
  Add(R"(position="-2 0 -5" scale="4 6 1")", R"(<MeshRenderer mesh="Box" material="Unlit _Color=#000"/>)");
  const Ref<MeshOutline> outline = Add(R"(scale="3")", R"(<MeshRenderer mesh="Ball" material="Unlit"/>
      <MeshOutline color="#f00" secondColor="#0f0" width="80" secondWidth="80"/>)")
                                       ->GetComponent<MeshOutline>();
  const Color none = Color::Black(), red = Color::Red(), green = Color::Green();
  struct Case {
    OutlineMode mode;
    Color visibleEdge, hiddenEdge, hiddenBody;
  };
  const Case cases[] = {{OutlineMode::OutlineAll, red, red, none},
                        {OutlineMode::OutlineVisible, red, none, none},
                        {OutlineMode::OutlineHidden, none, red, none},
                        {OutlineMode::OutlineAndSilhouette, red, none, red * 0.6f},
                        {OutlineMode::SilhouetteOnly, none, none, red * 0.6f},
                        {OutlineMode::VisibleAndHiddenOutline, red, green, none},
                        {OutlineMode::VisibleOutlineAndSilhouette, red, none, green * 0.6f}};
  for (const Case& expected : cases) {
    SCOPED_TRACE(Enums::Name(outline->mode = expected.mode));
    Draw();
    EXPECT_THAT(At(1.7f, 0), IsNear(expected.visibleEdge));
    // A line of 80 on a picture of 960 is 8 pixels wide here, or half a unit.
    EXPECT_THAT(At(1.9f, 0), IsNear(expected.visibleEdge));
    EXPECT_THAT(At(2.2f, 0), IsNear(none));
    EXPECT_THAT(At(-1.7f, 0), IsNear(expected.hiddenEdge));
    EXPECT_THAT(At(-0.7f, 0), IsNear(expected.hiddenBody));
    EXPECT_THAT(At(0.7f, 0), IsNear(Color::White()));
  }
}

// The level, the crowd and the outlined figures go to the driver in parts of their own, and the outlined figures'
// silhouettes need the whole level drawn before them.
TEST_F(SceneDrawingTest, TheLevelStandsAroundTheCrowdAndHidesTheOutlinedFiguresBehindIt) {
  const Color ground{0.2f, 0.2f, 0.2f};
  Add(R"(position="0 0 20" scale="40 40 1")", R"(<MeshRenderer mesh="Box" material="Unlit _Color=#333 queue=1998"/>)");
  Add(R"(position="-1 0.5 -3" scale=".8 .8 .8")",
      R"(<MeshRenderer mesh="Box" material="Unlit _Color=#0f0 queue=1998"/>)");
  Templates::Instantiate("Figures/PC_001_Ivan")
      ->SetLocalPose({0, -1.5f, 0}, Quaternion::Euler(0, 180, 0), Vector3::One() * 1.3f);
  const Ref<MeshOutline> outline = Add(R"(position="2.2 2.2 30" scale="1.2")",
                                       R"(<MeshRenderer mesh="Ball" material="Unlit _Color=#fff"/>
      <MeshOutline color="#f00"/>)")
                                       ->GetComponent<MeshOutline>();
  outline->mode = OutlineMode::SilhouetteOnly;
  Draw();
  EXPECT_THAT(At(-2.5f, -2.5f), IsNear(ground));
  EXPECT_THAT(At(-1, 0.5f), IsNear(Color::Green())) << "the part nearer than the figure stands in front of it";
  EXPECT_THAT(At(2.2f, 2.2f), IsNear(Color::Red() * 0.6f + ground * 0.4f)) << "the ground hides the outlined ball";
  const auto unlike = [](Color a, Color b) {
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}) > 0.04f;
  };
  size_t figure = 0;
  for (float y = -1; y <= 1; y += 0.25f) figure += unlike(At(0.3f, y), ground) && unlike(At(0.3f, y), Color::Green());
  EXPECT_GT(figure, 4u) << "the figure stands in front of the ground";
}

TEST_F(SceneDrawingTest, TheMoonStandsWhereTheCameraSeesItsDirection) {
  camera->orthographic = false;
  camera->clearMode = ClearMode::Skybox;
  Add("",
      R"(<Environment skybox="Sky _SkyColor=#000 _HorizonColor=#000 _MoonColor=#fff _MoonHeight=15 _MoonBearing=0"/>)");
  Draw();
  // Fifteen degrees up, of the thirty to the top of the picture: the moon's disc is only a few pixels wide.
  const int moon = kSide / 2 + Math::RoundToInt(std::tan(15 * Math::kDegToRad) / std::tan(30 * Math::kDegToRad) * 48);
  EXPECT_GT(picture->GetPixel(kSide / 2, moon).r, 0.9f);
  EXPECT_LT(picture->GetPixel(kSide / 2, (moon + kSide / 2) / 2).r, 0.5f);
}

TEST_F(SceneDrawingTest, ShadowsFallAlongTheSunInOneCoatAndDecalsLieOnTheGround) {
  camera->Object()->SetLocalPose({0, 10, 0}, Quaternion::Euler(90, 0, 0), Vector3::One());
  Add(R"(rotation="45 90 0")", R"(<Environment shadowColor="#0008"/><Light/>)");
  Add(R"(scale="6")", R"(<MeshRenderer mesh="Plane" material="Unlit"/>)");
  Add(R"(position="0 0 -2")", R"(<DecalProjector color="#f00" fade=".5"/>)");
  Add("", "<ShadowProjector/>")
      ->GetComponent<ShadowProjector>()
      ->SetTarget(Add("", R"(<Object position="0 2 0"><MeshRenderer mesh="Box"/></Object>)"));
  Draw();
  EXPECT_THAT(At(2, 0), IsNear(Color{0.47f, 0.47f, 0.47f}));
  EXPECT_THAT(At(-2, 0), IsNear(Color::White()));
  EXPECT_THAT(At(0, -2), IsNear(Color{1, 0.5f, 0.5f}));
}

// A page is read from its layer of the array that the canvases read, with no copy of its own on the device, and the
// pictures of several pages are drawn together.
TEST_F(SceneDrawingTest, SpritesOnAtlasPagesAreStreamedTogetherFromTheirLayersAsFromTexturesOfTheirOwn) {
  struct Picture {
    AtlasPages atlas{AtlasPages::kLayerSide, 4, Texture::Format::Rgba, Texture::Filter::Mipmapped};
    AtlasPages::Slot slot = atlas.Allocate(32, 32);
    Ptr<Texture> own = New<Texture>(AtlasPages::kLayerSide, AtlasPages::kLayerSide);
  };
  std::deque<Picture> pictures(2);
  for (size_t index = 0; index < pictures.size(); ++index) {
    Picture& picture = pictures[index];
    picture.own->filter = Texture::Filter::Mipmapped;
    picture.own->maxMipLevel = picture.slot.page->maxMipLevel;
    // Texels that differ from each neighbour, some of them partly transparent.
    std::vector<uint8_t> pixels(size_t(picture.slot.area.width) * picture.slot.area.height * 4);
    for (size_t byte = 0; byte < pixels.size(); ++byte) pixels[byte] = uint8_t((byte * 37 + 101 * index) % 256);
    for (Texture* texture : {picture.slot.page.Get(), picture.own.Get()}) texture->Write(picture.slot.area, pixels);
  }
  ASSERT_NE(pictures[0].slot.page->Layer(), pictures[1].slot.page->Layer());

  // Seen at a slant, stretched, at about its size, and shrunk to its mipmaps, from far to near on one page and the
  // other in turn.
  camera->orthographic = false;
  camera->Object()->SetLocalPose({0, 6, -6}, Quaternion::Euler(45, 0, 0), Vector3::One());
  std::vector<Ref<DecalProjector>> decals;
  for (const char* place : {R"(position="-1.5 0 1" scale="3")", R"(position="1 0 .5" scale="1.5")",
                            R"(position="1.2 0 -1" scale=".8")", R"(position="2.5 0 -1.5" scale=".4")"}) {
    decals.push_back(Add(place, R"(<DecalProjector/>)")->GetComponent<DecalProjector>());
  }
  const auto draw = [&](bool fromPages) {
    for (size_t index = 0; index < decals.size(); ++index) {
      const Picture& picture = pictures[index % 2];
      decals[index]->sprite = New<Sprite>(fromPages ? picture.slot.page : picture.own, picture.slot.area);
    }
    Draw();
    return std::pair{picture, window.Device().Traffic().drawCalls};
  };
  const auto [paged, pagedDraws] = draw(true);
  const auto [alone, aloneDraws] = draw(false);
  int differing = 0;
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) differing += paged->GetPixel(x, y) != alone->GetPixel(x, y);
  }
  EXPECT_EQ(differing, 0);
  EXPECT_NE(paged->GetPixel(30, 48), paged->GetPixel(31, 49)) << "the picture shows";
  EXPECT_EQ(pagedDraws, aloneDraws - 3) << "the four decals take one draw, rather than one for each change of texture";
  for (const Picture& picture : pictures) {
    EXPECT_FALSE(picture.slot.page->deviceCopy) << "the page has no copy of its own on the device";
  }
}

struct LampCase {
  const char* name;
  const char* material;
  /// Toon light is only tinged by its lamps, so they must be brighter to show, on a darker surface.
  float intensity;
  /// A third lamp reaches the copy that two lamps reach, less than they do.
  bool thirdShows;
};

class SceneLampTest : public SceneDrawingTest, public testing::WithParamInterface<LampCase> {};

TEST_P(SceneLampTest, CopiesOfAMeshAndTheirShadowsTakeOneDrawEachAndKeepTheirOwnLamps) {
  const LampCase& lamps = GetParam();
  camera->Object()->SetLocalPose({0, 10, 0}, Quaternion::Euler(90, 0, 0), Vector3::One());
  Add(R"(rotation="60 30 0")",
      R"(<Environment ambientSky="#444" ambientGround="#444" shadowColor="#0008"/><Light intensity=".2" shadows="true"/>)");
  const auto lamp = [&](const char* place, const char* color) {
    Add(Format(R"(position="{0}")", place),
        Format(R"(<Light type="Point" color="{0}" intensity="{1}" range="1.8"/>)", color, lamps.intensity));
  };
  lamp("2 1.5 1", "#f00");
  // Two lamps reach the copy on the left and a weaker third, and none the one in the middle.
  lamp("-2 1.5 1", "#0f0");
  lamp("-2 1.5 1", "#00f");
  lamp("-2 1.5 1.6", "#f00");
  Add(R"(position="0 -1 0" scale="7")", R"(<MeshRenderer mesh="Plane" material="Unlit _Color=#888"/>)");
  const auto box = [&](float x) {
    return Add(Format(R"(position="{0} 0 1" scale=".8")", x),
               Format(R"(<MeshRenderer mesh="Box" material="{0}" castShadows="true"/>)", lamps.material));
  };
  box(2);
  Draw();
  const int alone = window.Device().Traffic().drawCalls;
  const Color lampLit = At(2, 1);

  box(-2);
  box(0);
  Draw();
  EXPECT_EQ(window.Device().Traffic().drawCalls, alone);
  EXPECT_THAT(At(2, 1), IsNear(lampLit));
  const Color unlit = At(0, 1), thriceLit = At(-2, 1);
  EXPECT_GT(lampLit.r, unlit.r + 0.1f);
  EXPECT_NEAR(lampLit.g, unlit.g, 0.04f);
  EXPECT_GT(thriceLit.g, unlit.g + 0.1f);
  EXPECT_GT(thriceLit.b, unlit.b + 0.1f);
  if (lamps.thirdShows) {
    EXPECT_GT(thriceLit.r, unlit.r + 0.1f);
  } else {
    EXPECT_NEAR(thriceLit.r, unlit.r, 0.04f);
  }
}

// A surface in toon light takes only the two lamps that reach it most.
INSTANTIATE_TEST_SUITE_P(Shaders, SceneLampTest,
                         testing::Values(LampCase{"Lit", "Lit", 2, true},
                                         LampCase{"Toon", "Toon _Color=#444", 16, false}),
                         [](const testing::TestParamInfo<LampCase>& info) { return info.param.name; });

TEST_F(SceneDrawingTest, CopiesLookTheSameOnceTheirLampsLightIsLaidOutWithThemAndFollowWhatMovesAtOnce) {
  camera->Object()->SetLocalPose({0, 10, 0}, Quaternion::Euler(90, 0, 0), Vector3::One());
  Add("", R"(<Environment ambientSky="#444" ambientGround="#444"/>)");
  const Ref<SceneObject> lamp =
      Add(R"(position="2 1.5 1")", R"(<Light type="Point" color="#f00" intensity="2" range="1.8"/>)");
  const auto box = [&](float x) {
    return Add(Format(R"(position="{0} 0 1" scale=".8")", x), R"(<MeshRenderer mesh="Box" material="Lit"/>)");
  };
  box(-2);
  const Ref<SceneObject> moved = box(2);
  Draw();
  const Color lit = At(2, 1), unlit = At(-2, 1);
  ASSERT_GT(lit.r, unlit.r + 0.1f);

  // Once they have stood still for a while their light is sent with them, in one frame, and nothing changes.
  int laidOut = 0;
  for (int frame = 0; frame < 30; ++frame) {
    Draw();
    if (window.Device().Traffic().uploadBytes > 0) ++laidOut;
    EXPECT_THAT(At(2, 1), IsNear(lit)) << frame;
    EXPECT_THAT(At(-2, 1), IsNear(unlit)) << frame;
  }
  EXPECT_EQ(laidOut, 1);

  lamp->SetActive(false);
  Draw();
  EXPECT_THAT(At(2, 1), IsNear(unlit)) << "a lamp that goes";
  lamp->SetActive(true);
  moved->SetLocalPosition({-0.5f, 0, 1});
  Draw();
  EXPECT_THAT(At(-0.5f, 1), IsNear(unlit)) << "a copy that moves out of the light";
  EXPECT_LT(At(2, 1).r, lit.r - 0.1f);
}

// Each picture lays out one draw's copies, so a picture after frames not drawn would show fewer laid out than one drawn
// after every frame, by a few levels of colour; told to, a picture lays out every draw that has stood still.
TEST_F(SceneDrawingTest, APictureLaysOutEveryDrawThatStandsStillWhenToldTo) {
  camera->Object()->SetLocalPose({0, 10, 0}, Quaternion::Euler(90, 0, 0), Vector3::One());
  Add("", R"(<Environment ambientSky="#444" ambientGround="#444"/>)");
  Add(R"(position="0 1.5 1")", R"(<Light type="Point" color="#f00" intensity="2" range="3"/>)");
  Add(R"(position="-2 0 1" scale=".8")", R"(<MeshRenderer mesh="Box" material="Lit"/>)");
  Add(R"(position="0 0 1" scale=".8")", R"(<MeshRenderer mesh="Ball" material="Lit"/>)");
  Add(R"(position="2 0 1" scale=".8")", R"(<MeshRenderer mesh="Box" material="Lit _Color=#8cf"/>)");
  // Every picture sends a few bytes whatever it draws; one that lays copies out sends their vertices as well.
  const auto picturesLayingOut = [&] {
    // The first sees them, and sends the meshes.
    Draw();
    std::vector<int64_t> sent;
    for (int picture = 0; picture < 10; ++picture) {
      Draw();
      sent.push_back(int64_t(window.Device().Traffic().uploadBytes));
    }
    return std::ranges::count_if(sent, [&](int64_t bytes) { return bytes > sent.back(); });
  };
  for (const bool all : {false, true}) {
    SCOPED_TRACE(all ? "all at once" : "one a picture");
    WorldPass::ForgetStillCopies();
    window.LayOutAllStill(all);
    EXPECT_EQ(picturesLayingOut(), all ? 1 : 3);
  }
  // A driven game tells its own window so after a frame that it did not draw, and leaves every other window alone,
  // during its run and after it.
  window.LayOutAllStill(false);
  for (const bool ended : {false, true}) {
    SCOPED_TRACE(ended ? "a run ended" : "a run going on");
    WorldPass::ForgetStillCopies();
    std::optional<Driver> driver(std::in_place, Driver::Options{});
    driver->Step();
    if (ended) driver.reset();
    EXPECT_EQ(picturesLayingOut(), 3);
  }
}

TEST_F(SceneDrawingTest, CopiesLaidOutStayLaidOutAsOthersLeaveTheViewButNotAsOthersGoInIt) {
  camera->Object()->SetLocalPose({0, 10, 0}, Quaternion::Euler(90, 0, 0), Vector3::One());
  Add("", R"(<Environment ambientSky="#444" ambientGround="#444"/>)");
  Add(R"(position="2 1.5 1")", R"(<Light type="Point" color="#f00" intensity="2" range="1.8"/>)");
  std::vector<Ref<SceneObject>> boxes;
  for (const float x : {-2, 0, 2}) {
    boxes.push_back(Add(Format(R"(position="{0} 0 1" scale=".8")", x), R"(<MeshRenderer mesh="Box" material="Lit"/>)"));
  }
  for (int frame = 0; frame < 30; ++frame) Draw();
  const Color lit = At(2, 1), unlit = At(0, 1), empty = At(1, -2);
  ASSERT_GT(lit.r, unlit.r + 0.1f);

  // The view moves on until the box on the left has left it.
  camera->Object()->SetLocalPosition({2, 10, 0});
  for (int frame = 0; frame < 30; ++frame) {
    Draw();
    EXPECT_LT(window.Device().Traffic().uploadBytes, 1000) << frame << ": the view's uniforms, not the copies again";
    EXPECT_THAT(At(0, 1), IsNear(lit)) << frame;
    EXPECT_THAT(At(-2, 1), IsNear(unlit)) << frame;
  }
  // A copy that is put away while in view goes at once.
  boxes[1]->SetActive(false);
  Draw();
  EXPECT_THAT(At(-2, 1), IsNear(empty));
  EXPECT_THAT(At(0, 1), IsNear(lit));
}

TEST_F(SceneDrawingTest, CopiesLaidOutLeaveOutTheFacesTurnedAwayFromTheEyeAndSendThemOnceItComesRound) {
  camera->orthographic = false;
  Add("", R"(<Environment ambientSky="#444" ambientGround="#444"/>)");
  Add(R"(position="1 0 -.5")", R"(<Light type="Point" color="#f00" intensity="2" range="3"/>)");
  for (const float x : {-2, 0, 2}) {
    Add(Format(R"(position="{0} 0 1" scale=".8")", x), R"(<MeshRenderer mesh="Box" material="Lit"/>)");
  }
  // From in front, as drawn before anything is laid out.
  Draw();
  const Ptr<Texture> fromTheFront = picture;
  const auto expectAsFromTheFront = [&](const char* when) {
    int unlike = 0;
    for (int y = 0; y < kSide; ++y) {
      for (int x = 0; x < kSide; ++x) {
        unlike += !testing::Matches(IsNear(fromTheFront->GetPixel(x, y)))(picture->GetPixel(x, y));
      }
    }
    EXPECT_EQ(unlike, 0) << when;
  };

  // From behind, where the copies come to stand still: their fronts, and the outer sides of those at the ends, face
  // away from the eye by more than it shakes, and only the rest go to the driver.
  camera->Object()->SetLocalPose({0, 0, 10}, Quaternion::Euler(0, 180, 0), Vector3::One());
  for (int frame = 0; frame < 30; ++frame) Draw();
  EXPECT_EQ(window.Device().Traffic().meshTriangles, 3 * 12 - 3 * 2 - 2 * 2);

  camera->Object()->SetLocalPose({0, 0, -10}, {}, Vector3::One());
  Draw();
  EXPECT_LT(window.Device().Traffic().uploadBytes, 1000) << "the triangles again, but not their vertices";
  expectAsFromTheFront("at once");
  EXPECT_EQ(window.Device().Traffic().meshTriangles, 3 * 12 - 3 * 2 - 2 * 2);
}

TEST_F(SceneDrawingTest, CopiesLaidOutLeaveOutTheTrianglesBeyondTheSidesOfThePictureAndSendThemAsTheViewTurnsToThem) {
  camera->orthographic = false;
  Add("", R"(<Environment ambientSky="#444" ambientGround="#444"/>)");
  Add(R"(position="10 0 0")", R"(<Light type="Point" color="#f00" intensity="2" range="12"/>)");
  // One mesh of two squares, twenty apart, each facing the eye, as a pier's planks may lie at both ends of the picture.
  const Ptr<Mesh> planks = New<Mesh>();
  for (const float x : {0, 20}) {
    const uint32_t first = planks->vertices.size();
    const Vector3 facing = Vector3{-x, 0, -11}.Normalized();
    const Vector3 across = Vector3::Cross(Vector3::Up(), facing);
    for (const Vector2 corner : {Vector2{-1, -1}, {-1, 1}, {1, 1}, {1, -1}}) {
      const Vector3 point = Vector3{x, 0, 1} - across * corner.x + Vector3::Up() * corner.y;
      planks->vertices.push_back({.position = point, .normal = facing});
    }
    planks->indices.insert(planks->indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
  }
  planks->Changed();
  const Ref<MeshRenderer> renderer = Add("", R"(<MeshRenderer material="Lit"/>)")->GetComponent<MeshRenderer>();
  renderer->mesh = planks;
  // The eye stays where it is and only turns, from the near square to the far one.
  const float towardsTheFar = std::atan2(20.f, 11.f) * Math::kRadToDeg;
  const auto drawTurned = [&](float yaw) {
    camera->Object()->SetLocalPose({0, 0, -10}, Quaternion::Euler(0, yaw, 0), Vector3::One());
    Draw();
    return picture;
  };
  const auto expectAlike = [&](const Ptr<Texture>& seen, const Ptr<Texture>& expected, const char* when) {
    int unlike = 0;
    for (int y = 0; y < kSide; ++y) {
      for (int x = 0; x < kSide; ++x) {
        unlike += !testing::Matches(IsNear(expected->GetPixel(x, y)))(seen->GetPixel(x, y));
      }
    }
    EXPECT_EQ(unlike, 0) << when;
  };
  // As drawn before anything is laid out.
  const Ptr<Texture> atTheFar = drawTurned(towardsTheFar), atTheNear = drawTurned(0);
  ASSERT_GT(atTheFar->GetPixel(kSide / 2, kSide / 2).r, 0.2f) << "the far square fills the middle";

  for (int frame = 0; frame < 30; ++frame) drawTurned(0);
  EXPECT_EQ(window.Device().Traffic().meshTriangles, 2) << "the far square lies beyond the picture's side";
  expectAlike(picture, atTheNear, "once laid out");
  drawTurned(5);
  EXPECT_EQ(window.Device().Traffic().meshTriangles, 2) << "turned a little, it is still out of sight";
  expectAlike(drawTurned(towardsTheFar), atTheFar, "at once, as the view turns to it");
  EXPECT_EQ(window.Device().Traffic().meshTriangles, 2) << "the near square left out in turn";
}

TEST_F(SceneDrawingTest, CopiesOfAMeshMadeWhereAFreedOneWasAreDrawnAsTheNewMeshIs) {
  camera->Object()->SetLocalPose({0, 10, 0}, Quaternion::Euler(90, 0, 0), Vector3::One());
  Add("", R"(<Environment ambientSky="#444" ambientGround="#444"/>)");
  Add(R"(position="2 1.5 1")", R"(<Light type="Point" color="#f00" intensity="2" range="1.8"/>)");
  const Ref<MeshRenderer> box =
      Add(R"(position="2 0 1" scale=".8")", R"(<MeshRenderer material="Lit"/>)")->GetComponent<MeshRenderer>();
  // Both meshes are made in one place, as an allocator may make one where it freed the other. The place outlasts the
  // scene, which holds the last.
  alignas(Mesh) static std::byte place[sizeof(Mesh)];
  const auto made = [&](std::array<uint8_t, 4> color) {
    Mesh* mesh = new (place) Mesh;
    const Ptr<Mesh> shape = Mesh::Load("Box");
    mesh->vertices = shape->vertices;
    mesh->indices = shape->indices;
    for (MeshVertex& vertex : mesh->vertices) vertex.color = color;
    mesh->Changed();
    return Ptr<Mesh>(std::shared_ptr<Mesh>(mesh, [](Mesh* freed) { freed->~Mesh(); }));
  };
  box->mesh = made({255, 255, 255, 255});
  for (int frame = 0; frame < 30; ++frame) Draw();
  const Color white = At(2, 1);
  ASSERT_GT(white.g, 0.1f);

  ASSERT_EQ(box->mesh.Shared().use_count(), 1);
  box->mesh = nullptr;
  box->mesh = made({0, 0, 255, 255});
  Draw();
  EXPECT_THAT(At(2, 1), IsNear(Color{0, 0, white.b}));
  box->mesh = nullptr;
}

TEST_F(SceneDrawingTest, UnlitCopiesKeptOnTheDeviceLookAsTheyDoInTheStream) {
  Add(R"(position="0 0 5" scale="8")", R"(<MeshRenderer mesh="Quad" material="Unlit"/>)");
  for (const char* place : {R"(position="-.5 0 1" scale="2")", R"(position=".5 0 2" scale="2")"}) {
    Add(place, R"(<MeshRenderer mesh="Quad" material="Unlit Alpha _Color=#00f8"/>)");
  }
  const std::pair<float, float> samples[] = {{0, 0}, {-1.2f, 0}, {1.2f, 0}, {2.5f, 2.5f}};
  const auto colours = [&] {
    Draw();
    std::vector<Color> seen;
    for (const auto& [x, y] : samples) seen.push_back(At(x, y));
    return seen;
  };
  const std::vector<Color> onDevice = colours();
  const int onDeviceDraws = window.Device().Traffic().drawCalls;
  // A line in the same queue puts the copies back into the stream, in order from far to near.
  Add("", R"(<LineRenderer points="-2.8 -2.8 3; -2.4 -2.8 3" startWidth=".1" endWidth=".1"/>)");
  const std::vector<Color> streamed = colours();
  for (size_t index = 0; index < std::size(samples); ++index) {
    EXPECT_THAT(onDevice[index], IsNear(streamed[index])) << index;
  }
  const float kept = 1 - 0x88 / 255.f;
  EXPECT_THAT(onDevice[0], IsNear(Color{kept * kept, kept * kept, 1}));
  EXPECT_THAT(onDevice[1], IsNear(Color{kept, kept, 1}));
  EXPECT_THAT(onDevice[3], IsNear(Color::White()));
  EXPECT_EQ(window.Device().Traffic().drawCalls, onDeviceDraws)
      << "the copies share a draw, as the stream's triangles do";
}

TEST_F(SceneDrawingTest, AFiguresJointsGoCompactlyWhileTheyTurnMoveAndScaleAlikeOnEveryAxis) {
  const Ref<SceneObject> figure = Templates::Instantiate("Figures/PC_001_Ivan");
  figure->SetLocalPose({0, -1.5f, 0}, Quaternion::Euler(10, 150, 5), Vector3::One() * 1.3f);
  const auto picture = [&] {
    Draw();
    std::vector<Color> seen;
    for (float y = -2.5f; y <= 2.5f; y += 0.25f) {
      for (float x = -1.5f; x <= 1.5f; x += 0.25f) seen.push_back(At(x, y));
    }
    return std::pair(seen, window.Device().Traffic().uploadBytes);
  };
  // The first picture also sends the meshes.
  picture();
  const auto [compact, compactBytes] = picture();
  // A joint stretched along one axis alone takes the figure's joints back to whole matrices, which look the same.
  const Ref<SceneObject> head = figure->FindDescendant("Head");
  ASSERT_TRUE(head);
  head->SetLocalScale(head->LocalScale() * Vector3{1, 1, 1.001f});
  const auto [whole, wholeBytes] = picture();
  EXPECT_GT(wholeBytes, compactBytes);
  size_t covered = 0;
  for (size_t index = 0; index < compact.size(); ++index) {
    EXPECT_THAT(compact[index], IsNear(whole[index])) << index;
    covered += compact[index] != At(-2.9f, 2.9f);
  }
  EXPECT_GT(covered, 20u) << "the figure covers enough of the samples";
}

TEST_F(SceneDrawingTest, EveryEffectChangesThePictureAndOnlyWhenItIsOn) {
  camera->orthographic = false;
  Add("", R"(<Repeat count="5"><Object position="${i*2-4} ${i*2-4} 0">
               <MeshRenderer mesh="Box" material="Unlit _Color=#c96"/></Object></Repeat>)");
  const Ref<PostVolume> volume =
      Add("", R"(<PostVolume focusDistance="1" focusRange="1"/>)")->GetComponent<PostVolume>();
  const Ref<Qv::QvRadialBlur> blur = camera->Object()->AddComponent<Qv::QvRadialBlur>();
  const auto pixels = [&] {
    Draw();
    return std::vector(picture->Pixels().begin(), picture->Pixels().end());
  };
  blur->SetBlurRadius(0);
  const std::vector<uint8_t> plain = pixels();
  camera->postProcessing = true;
  EXPECT_EQ(pixels(), plain);

  for (float* setting : {&volume->vignette, &volume->contrast, &volume->saturation, &volume->lensDistortion,
                         &volume->chromaticAberration}) {
    *setting = setting == &volume->contrast || setting == &volume->saturation ? 30 : 1;
    EXPECT_NE(pixels(), plain);
    *setting = 0;
  }
  volume->depthOfField = true;
  EXPECT_NE(pixels(), plain);
  volume->depthOfField = false;

  volume->motionBlur = 1;
  camera->Object()->SetPosition({1, 0, -10});
  Draw();
  camera->Object()->SetPosition({0, 0, -10});
  EXPECT_NE(pixels(), plain);
  // Where the focus begins, at the box, a move of less than a pixel would smear less than half of one: left undone.
  volume->focusDistance = 10;
  volume->focusRange = 0;
  camera->Object()->SetPosition({0.05f, 0, -10});
  Draw();
  camera->Object()->SetPosition({0, 0, -10});
  EXPECT_EQ(pixels(), plain);
  // So is it under the blur of what lies out of focus, which then only spreads.
  volume->depthOfField = true;
  volume->motionBlur = 0;
  const std::vector<uint8_t> still = pixels();
  EXPECT_NE(still, plain);
  volume->motionBlur = 1;
  camera->Object()->SetPosition({0.05f, 0, -10});
  Draw();
  camera->Object()->SetPosition({0, 0, -10});
  EXPECT_EQ(pixels(), still);
  volume->depthOfField = false;

  // The camera's smear alone is drawn as the blur out of focus draws it where nothing lies out of focus, the far
  // distance and the empty background among it.
  volume->focusDistance = 1;
  const auto smeared = [&](bool focusing) {
    volume->depthOfField = focusing;
    volume->focusRange = focusing ? 1e5f : 1;
    camera->Object()->SetPosition({1, 0, -10});
    Draw();
    camera->Object()->SetPosition({0, 0, -10});
    return pixels();
  };
  const std::vector<uint8_t> motion = smeared(false), focused = smeared(true);
  EXPECT_NE(motion, plain);
  ASSERT_EQ(motion.size(), focused.size());
  int largest = 0;
  for (size_t index = 0; index < motion.size(); ++index)
    largest = std::max(largest, std::abs(motion[index] - focused[index]));
  EXPECT_LE(largest, 1);
  volume->depthOfField = false;
  volume->motionBlur = 0;

  camera->postProcessing = false;
  blur->SetBlurRadius(1);
  EXPECT_NE(pixels(), plain);
  blur->SetEnabled(false);
  EXPECT_EQ(pixels(), plain);
  Add(R"(position="0 0 -3" scale="6")", R"(<MeshRenderer mesh="Quad" material="Distortion _DistortionStrength=2"/>)");
  EXPECT_NE(pixels(), plain);
}

// Onto a picture with a depth buffer, the blur of what lies out of focus is drawn only where the caught depth lies
// beyond the focus; it must come out as where it is drawn over every pixel, with the radial blur and the camera's smear
// as well.
TEST_F(SceneDrawingTest, TheBlurOutOfFocusIsTheSameWhereTheDepthTestKeepsItToTheFarPixels) {
  camera->orthographic = false;
  // From the middle of the picture outwards, ever further away: the first two in focus, the rest beyond it.
  Add("", R"(<Repeat count="6"><Object position="${i*0.9} ${i*0.9} ${i*i*2}" rotation="20 30 0">
               <MeshRenderer mesh="Box" material="Unlit _Color=#c96"/></Object></Repeat>)");
  Add(R"(position="0 0 60" scale="100 100 1")", R"(<MeshRenderer mesh="Box" material="Unlit _Color=#369"/>)");
  // Far off, where the blur shows on their every edge.
  Add("", R"(<Repeat count="64"><Object position="${i%8*5-18} ${i/8*5-18} 55" scale="2">
               <MeshRenderer mesh="Box" material="Unlit _Color=#fc3"/></Object></Repeat>)");
  const Ref<PostVolume> volume =
      Add("", R"(<PostVolume depthOfField="true" focusDistance="11" focusRange="2" vignette=".3"/>)")
          ->GetComponent<PostVolume>();
  const Ref<Qv::QvRadialBlur> radial = camera->Object()->AddComponent<Qv::QvRadialBlur>();
  camera->postProcessing = true;
  const auto pixels = [&](bool ontoDepth) {
    const Ptr<RenderTarget> withoutDepth = New<RenderTarget>(kSide, kSide, false);
    camera->target = ontoDepth ? nullptr : withoutDepth;
    // The smear follows the camera from where the picture before saw it.
    camera->Object()->SetPosition({0.3f, 0.2f, -10});
    Draw();
    camera->Object()->SetPosition({0, 0, -10});
    Draw();
    const Ptr<Texture> drawn = ontoDepth ? picture : window.Device().ReadBack(*withoutDepth);
    camera->target = nullptr;
    return std::vector(drawn->Pixels().begin(), drawn->Pixels().end());
  };
  std::map<float, std::vector<uint8_t>> unsmeared;
  for (const auto& [radius, smear] : {std::pair{0.f, 0.f}, {1.f, 0.f}, {0.f, 1.f}, {1.f, 1.f}}) {
    SCOPED_TRACE(Format("radius {0}, smear {1}", radius, smear));
    radial->SetBlurRadius(radius);
    volume->motionBlur = smear;
    volume->depthOfField = false;
    const std::vector<uint8_t> sharp = pixels(true);
    // The camera moves far enough for the smear to show.
    if (smear > 0) EXPECT_NE(sharp, unsmeared.at(radius));
    unsmeared.try_emplace(radius, sharp);
    volume->depthOfField = true;
    const std::vector<uint8_t> parted = pixels(true), whole = pixels(false);
    ASSERT_EQ(parted.size(), whole.size());
    int largest = 0;
    size_t blurred = 0;
    for (size_t index = 0; index < parted.size(); index += 4) {
      for (size_t channel = index; channel < index + 3; ++channel)
        largest = std::max(largest, std::abs(parted[channel] - whole[channel]));
      blurred += !std::equal(&parted[index], &parted[index + 3], &sharp[index]);
    }
    EXPECT_LE(largest, 1);
    // The far boxes are blurred on their every edge, and the nearest, in the middle, not at all.
    EXPECT_GT(blurred, parted.size() / 4 / 10);
    for (int y = kSide / 2 - 2; y <= kSide / 2 + 2; ++y) {
      for (int x = kSide / 2 - 2; x <= kSide / 2 + 2; ++x) {
        const size_t index = (size_t(y) * kSide + x) * 4;
        EXPECT_TRUE(std::equal(&parted[index], &parted[index + 3], &sharp[index])) << x << ", " << y;
      }
    }
  }
}

// The sky is worked out at each pixel from the way that the eye looks through it: darker upwards from the horizon, with
// the moon where its material puts it, a round disc in a glow that fades away from it.
TEST_F(SceneDrawingTest, TheSkyAndItsMoonLieWhereTheEyeLooks) {
  camera->orthographic = false;
  camera->clearMode = ClearMode::Skybox;
  Add("",
      R"(<Environment fogColor="#345" skybox="Sky _SkyColor=#070A24 _MoonColor=#A8B4D1 _MoonHeight=20 _MoonBearing=30"/>)");
  // The moon a little above and to the right of the middle, the horizon across the bottom of the picture.
  camera->Object()->SetRotation(Quaternion::Euler(-17, 27, 0));
  Draw();

  const Vector3 toMoon = Quaternion::Euler(-20, 30, 0) * Vector3::Forward();
  const Color horizon{0.2f, 0.267f, 0.333f}, sky{0.027f, 0.039f, 0.141f}, moon{0.659f, 0.706f, 0.82f};
  int inDisc = 0, belowHorizon = 0;
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      const Vector3 way = camera->ScreenPointToRay({x + 0.5f, y + 0.5f}).direction;
      const float fromMoon = Vector3::Distance(way, toMoon);
      // The disc's edge turns from dark to bright within a pixel.
      if (std::abs(fromMoon - 0.055f) < 0.012f) continue;
      const Color unclamped =
          Math::Lerp(horizon, sky, std::sqrt(std::max(way.y, 0.f)) * 1.4f) +
          moon * (Math::Clamp01((0.055f - fromMoon) * 400) + 0.003f / (fromMoon * fromMoon + 0.008f));
      const Color expected{std::min(unclamped.r, 1.f), std::min(unclamped.g, 1.f), std::min(unclamped.b, 1.f)};
      ASSERT_THAT(picture->GetPixel(x, y), IsNear(expected)) << x << ", " << y;
      inDisc += fromMoon < 0.055f;
      belowHorizon += way.y < 0;
    }
  }
  EXPECT_GT(inDisc, 20);
  EXPECT_GT(belowHorizon, 20);
}

// The sky is drawn over whatever no solid surface covers, so the colour goes uncleared unless a solid surface lets what
// lies beneath it show, as a see-through outline does: there it must be the picture's background, not what the frame
// before left.
TEST_F(SceneDrawingTest, ASeeThroughOutlineShowsTheBackgroundAndNotTheFrameBefore) {
  camera->clearMode = ClearMode::Skybox;
  Add("", R"(<Environment skybox="Sky _SkyColor=#070A24"/>)");
  Add(R"(scale="3")", R"(<MeshRenderer mesh="Ball" material="Unlit"/>
      <MeshOutline mode="OutlineVisible" color="#f008" width="80"/>)");
  const Ref<SceneObject> before =
      Add(R"(position="0 0 5" scale="10")", R"(<MeshRenderer mesh="Box" material="Unlit"/>)");
  const auto edgeAfter = [&](Color color) {
    before->GetComponent<MeshRenderer>()->OwnMaterial()->SetMainColor(color);
    before->SetActive(true);
    Draw();
    before->SetActive(false);
    Draw();
    return At(1.9f, 0);
  };
  const Color edge = edgeAfter(Color::White());
  EXPECT_THAT(edgeAfter(Color::Black()), IsNear(edge));
  EXPECT_GT(edge.r, 0.3f);
}

// Grading alone is done as each colour is written, without a pass over the finished picture; blending what is graded
// must come to the grade of what is blended, light added over a surface included.
TEST_F(SceneDrawingTest, GradingAsTheWorldIsDrawnComesToTheGradeOfThePicture) {
  camera->clearMode = ClearMode::SolidColor;
  camera->backgroundColor = {0.5f, 0.5f, 0.5f};
  camera->postProcessing = true;
  Add(R"(scale="2")", R"(<MeshRenderer mesh="Box" material="Unlit _Color=#864"/>)");
  Add(R"(position="-0.5 -0.5 -1.5")", R"(<MeshRenderer mesh="Quad" material="Unlit Additive _Color=#333"/>)");
  Add("", R"(<PostVolume vignette=".5" contrast="30" saturation="-40"/>)");
  Draw();

  // As the post effects grade a picture, at a place in the world, which lies x / 6 and y / 6 from the centre.
  const auto graded = [](Color color, float x, float y) {
    const auto lifted = [](float channel) { return (channel - 0.33f) * 1.3f + 0.33f; };
    Color result{lifted(color.r), lifted(color.g), lifted(color.b)};
    const float gray = result.r * 0.3f + result.g * 0.59f + result.b * 0.11f;
    const float vignette = 1 - 0.5f * (x * x + y * y) / 36 * 3.5f;
    return Color{gray + (result.r - gray) * 0.6f, gray + (result.g - gray) * 0.6f, gray + (result.b - gray) * 0.6f} *
           vignette;
  };
  const Color box{0.533f, 0.4f, 0.267f}, added{0.2f, 0.2f, 0.2f};
  EXPECT_THAT(At(0.5f, 0.5f), IsNear(graded(box, 0.5f, 0.5f)));
  EXPECT_THAT(At(-0.6f, -0.6f), IsNear(graded(box + added, -0.6f, -0.6f)));
  EXPECT_THAT(At(2.5f, 2.5f), IsNear(graded(camera->backgroundColor, 2.5f, 2.5f)));
}

// The canvases are gathered while the driver rasterises a world that the effects read, so they must come out over it,
// as they are in this frame, whichever cameras draw.
TEST_F(SceneDrawingTest, TheCanvasesCoverTheWorldWhateverItsCamerasAndEffects) {
  Add("", R"(<MeshRenderer mesh="Box" material="Unlit _Color=#0f0"/>)");
  Add("", R"(<PostVolume depthOfField="true" focusDistance="10" focusRange="1"/>)");
  const Ref<SceneObject> canvas =
      Spawn(R"(<Template><Canvas><Image name="It" size="400 400" pos="200 200"/></Canvas></Template>)");
  const Ref<Image> image = canvas->FindDescendant("It")->GetComponent<Image>();
  const Ref<Camera> over = Add(R"(position="0 0 -10")",
                               R"(<Camera orthographic="true" orthographicSize="3" clearMode="DepthOnly" depth="1"/>)")
                               ->GetComponent<Camera>();
  struct Case {
    const char* name;
    bool caught, overCamera, overCaught, worldShown;
    Color color;
  };
  // One colour after another, so that a frame that showed the canvases as they were would be seen.
  for (const auto& [name, caught, overCamera, overCaught, worldShown, color] :
       {Case{"no effects", false, false, false, true, Color::Red()},
        Case{"a caught picture", true, false, false, true, Color::Blue()},
        Case{"a caught camera over a caught one", true, true, true, true, Color::Red()},
        Case{"a camera over a caught one", true, true, false, true, Color::Blue()},
        Case{"no camera", false, false, false, false, Color::Red()}}) {
    SCOPED_TRACE(name);
    camera->postProcessing = caught;
    over->postProcessing = overCaught;
    camera->SetEnabled(worldShown);
    over->SetEnabled(overCamera);
    image->SetColor(color);
    Draw();
    // The picture's rows go down the screen; the image covers a corner of the box and the ground beside it.
    EXPECT_EQ(picture->GetPixel(52, 52), color);
    EXPECT_EQ(picture->GetPixel(60, 60), color);
    EXPECT_EQ(picture->GetPixel(44, 44), worldShown ? Color::Green() : Color::Black());
  }
}

// The canvases may go from a context of their own, which draws them onto the frame while the next one is prepared.
TEST_F(SceneDrawingTest, APictureThatGoesAsSoonAsItsFrameIsDrawnStillShowsInIt) {
  const Ref<RawImage> raw = Spawn(R"(<Template><Canvas><RawImage size="400 400" pos="200 200"/></Canvas></Template>)")
                                ->GetComponentInChildren<RawImage>();
  Ptr<Texture> texture = New<Texture>(1, 1);
  texture->SetPixel(0, 0, Color::Blue());
  raw->SetTexture(texture);
  window.DrawFrame(kSide);
  raw->SetTexture(nullptr);
  ASSERT_EQ(texture.Shared().use_count(), 1);
  texture = nullptr;
  picture = window.ReadFrame();
  EXPECT_EQ(picture->GetPixel(52, 52), Color::Blue());
}

/// Counts allocations by thread in `made` while it lives, as the driver does.
class CountedAllocations {
 public:
  CountedAllocations(uint64_t (*count)(), void (*add)(uint64_t))
      : _count(std::exchange(SecondContext::allocationCount, count)),
        _add(std::exchange(SecondContext::countAllocations, add)) {}
  ~CountedAllocations() {
    SecondContext::allocationCount = _count;
    SecondContext::countAllocations = _add;
  }

  static inline thread_local uint64_t made = 0;

 private:
  decltype(SecondContext::allocationCount) _count;
  decltype(SecondContext::countAllocations) _add;
};

TEST_F(SceneDrawingTest, TheCanvasesDrawsAndAllocationsCountWithTheFramesThatTheyAreDrawnIn) {
  // Each piece of work handed to the second context allocates once, on its thread.
  const CountedAllocations counted{[] { return CountedAllocations::made++; },
                                   [](uint64_t more) { CountedAllocations::made += more; }};
  Add("", R"(<MeshRenderer mesh="Box" material="Unlit _Color=#0f0"/>)");
  // As the benchmarks draw, without reading the frame back.
  int allocations = 0;
  const auto drawCalls = [&] {
    const uint64_t before = CountedAllocations::made;
    window.DrawFrame(kSide);
    window.EndFrame();
    allocations = int(CountedAllocations::made - before);
    return window.Device().Traffic().drawCalls;
  };
  drawCalls();
  const int world = drawCalls();
  Spawn(R"(<Template><Canvas><RawImage size="400 400" pos="200 200"/></Canvas></Template>)")
      ->GetComponentInChildren<RawImage>()
      ->SetTexture(New<Texture>(1, 1));
  drawCalls();
  EXPECT_EQ(drawCalls(), world + 1);
  const int apart = window.DrawsApart() ? 1 : 0;
  EXPECT_EQ(allocations, apart);
  // Read back between two frames, as a screenshot is, once the first has been counted.
  const uint64_t before = CountedAllocations::made;
  window.ReadFrame();
  EXPECT_EQ(CountedAllocations::made, before);
  EXPECT_EQ(drawCalls(), world + 1);
  EXPECT_EQ(allocations, apart);
  // The second context's thread is done counting before the counters go back.
  window.ReadFrame();
}

// Where the driver lets a second context share the first one's objects, the frame's effects and canvases are drawn from
// it while the next frame begins: every pixel of every frame must be what one thread draws.
TEST_F(SceneDrawingTest, TheFramesAreTheSameWhetherTheirEffectsAndCanvasesAreDrawnApartOrNot) {
  if (!window.DrawsApart()) GTEST_SKIP() << "the driver shares no objects with a context on another thread";
  camera->orthographic = false;
  camera->postProcessing = true;
  Add("", R"(<Repeat count="6"><Object position="${i*0.9} ${i*0.9} ${i*i*2}" rotation="20 30 0">
               <MeshRenderer mesh="Box" material="Unlit _Color=#c96"/></Object></Repeat>)");
  Add(R"(position="0 0 60" scale="100 100 1")", R"(<MeshRenderer mesh="Box" material="Unlit _Color=#369"/>)");
  const Ref<PostVolume> volume =
      Add("", R"(<PostVolume focusDistance="11" focusRange="2" vignette=".3"/>)")->GetComponent<PostVolume>();
  const Ref<Qv::QvRadialBlur> radial = camera->Object()->AddComponent<Qv::QvRadialBlur>();
  const Ref<Image> image =
      Spawn(R"(<Template><Canvas><Image name="It" size="300 300" pos="150 150"/></Canvas></Template>)")
          ->FindDescendant("It")
          ->GetComponent<Image>();
  struct Frame {
    const char* name;
    bool depthOfField;
    float motionBlur, radius, lensDistortion;
    Color color;
  };
  // One after another, each from where the camera was in the frame before.
  constexpr Frame kFrames[] = {
      {"grading alone", false, 0, 0, 0, Color::Red()},
      {"the blur out of focus, parted by depth", true, 0, 0, 0, Color::Blue()},
      {"with the smear and the radial blur", true, 1, 1, 0, Color::Green()},
      {"the smear alone", false, 1, 0, 0, Color::Red()},
      {"under the lens, in one program", true, 0, 1, 0.3f, Color::Blue()},
      {"back to grading", false, 0, 0, 0, Color::Green()},
  };
  // As the game draws, ending each frame, and as the tests do, reading each one back at once.
  const auto frames = [&](bool ended) {
    std::vector<std::vector<uint8_t>> drawn;
    camera->Object()->SetPosition({0, 0, -10});
    window.DrawFrame(kSide);
    for (int index = 0; const Frame& frame : kFrames) {
      volume->depthOfField = frame.depthOfField;
      volume->motionBlur = frame.motionBlur;
      volume->lensDistortion = frame.lensDistortion;
      radial->SetBlurRadius(frame.radius);
      image->SetColor(frame.color);
      camera->Object()->SetPosition({0.3f * float(++index % 2), 0.2f * float(index % 3), -10});
      window.DrawFrame(kSide);
      if (ended) window.EndFrame();
      // Ended frames are read only at the last, so that each is drawn while the one before may still be.
      if (!ended || index == std::size(kFrames)) {
        const Ptr<Texture> picture = window.ReadFrame();
        drawn.emplace_back(picture->Pixels().begin(), picture->Pixels().end());
      }
    }
    return drawn;
  };
  for (const bool ended : {false, true}) {
    SCOPED_TRACE(ended ? "each frame ended" : "each frame read back at once");
    const std::vector<std::vector<uint8_t>> apart = frames(ended);
    window.DrawApart(false);
    const std::vector<std::vector<uint8_t>> together = frames(ended);
    window.DrawApart(true);
    ASSERT_EQ(apart.size(), together.size());
    for (size_t index = 0; index < apart.size(); ++index) {
      SCOPED_TRACE(ended ? "the last" : kFrames[index].name);
      EXPECT_TRUE(apart[index] == together[index]);
    }
  }
  // The frames differ from one another, in their effects and in the canvases' colour.
  const std::vector<std::vector<uint8_t>> each = frames(false);
  EXPECT_EQ(std::set(each.begin(), each.end()).size(), each.size());
}

// The canvases' programs go from one context to the other with the frames: each must draw with what it was given, even
// as the one that drew last before is given again what the other was given meanwhile.
TEST_F(SceneDrawingTest, TheCanvasesAreTheSameAfterTheFramesGoFromOneThreadToTwoAndBack) {
  if (!window.DrawsApart()) GTEST_SKIP() << "the driver shares no objects with a context on another thread";
  camera->SetEnabled(false);
  Spawn(R"(<Template><Canvas><Image size="300 300" pos="150 150" color="#f00"/></Canvas></Template>)");
  // Each size its own screen, which the canvases' programs are given.
  const auto frame = [&](int side) {
    Screen::SetDisplaySize(side, side);
    window.DrawFrame(side);
    const Ptr<Texture> drawn = window.ReadFrame();
    return std::vector(drawn->Pixels().begin(), drawn->Pixels().end());
  };
  frame(64);
  window.DrawApart(false);
  const std::vector<uint8_t> alone = frame(80);
  window.DrawApart(true);
  EXPECT_TRUE(frame(80) == alone);
  frame(64);
  window.DrawApart(false);
  EXPECT_TRUE(frame(80) == alone);
}

// What the second context's work and the driver under it allocate counts for the thread that waits for it, so that a
// frame's allocations are those of the frame that the two threads drew together.
TEST_F(SceneDrawingTest, WhatTheSecondContextAllocatesCountsForTheThreadThatFinishesIt) {
  const CountedAllocations counted{[] { return CountedAllocations::made; },
                                   [](uint64_t more) { CountedAllocations::made += more; }};
  const std::unique_ptr<SecondContext> second = SecondContext::Start();
  if (!second) GTEST_SKIP() << "the driver shares no objects with a context on another thread";
  CountedAllocations::made = 0;
  std::thread::id worker;
  second->Hand([&] {
    CountedAllocations::made += 3;
    worker = std::this_thread::get_id();
  });
  second->Finish();
  EXPECT_NE(worker, std::this_thread::get_id());
  EXPECT_EQ(CountedAllocations::made, 3u);
  second->Hand([] { CountedAllocations::made += 2; });
  // Nothing counts twice, and nothing before the work is finished.
  second->Finish();
  second->Finish();
  EXPECT_EQ(CountedAllocations::made, 5u);
  // Or for whoever counts them later.
  uint64_t later = 0;
  second->Hand([] { CountedAllocations::made += 4; });
  second->Finish(&later);
  EXPECT_EQ(CountedAllocations::made, 5u);
  EXPECT_EQ(later, 4u);
}

TEST_F(SceneDrawingTest, ADisabledCameraRendersOnceIntoItsTarget) {
  Add("", R"(<MeshRenderer mesh="Box" material="Unlit _Color=#0f0"/>)");
  camera->SetEnabled(false);
  camera->backgroundColor = Color::Clear();
  camera->target = New<RenderTarget>(kSide, kSide);
  camera->RenderNow();
  picture = window.Device().ReadBack(*camera->target);
  EXPECT_EQ(At(0, 0), Color::Green());
  EXPECT_EQ(At(2, 2), Color::Clear());
}

// A scene's own meshes, pictures and targets leave nothing on the device once the next scene has come, and a second
// scene like it needs no program that the first did not.
TEST_F(SceneDrawingTest, WhatTheDeviceHeldForAScenesObjectsGoesWithTheScene) {
  const auto counts = [] {
    const DeviceObjects& objects = GlDevice::Objects();
    return std::tuple{objects.textures, objects.geometries, objects.programs};
  };
  Resources::Provide("Scenes/Empty.xml", "<Scene/>");
  Draw();
  const auto [textures, geometries, programs] = counts();
  std::optional<int> programsOfAScene;
  for (int scene = 0; scene < 2; ++scene) {
    const Ref<MeshRenderer> renderer =
        Add(R"(scale="2")", R"(<MeshRenderer material="Unlit"/>)")->GetComponent<MeshRenderer>();
    renderer->mesh = New<Mesh>();
    renderer->mesh->vertices = Mesh::Load("Box")->vertices;
    renderer->mesh->indices = Mesh::Load("Box")->indices;
    renderer->mesh->Changed();
    renderer->OwnMaterial()->texture = New<Texture>(2, 2);
    const Ref<SceneObject> mirror = Add(R"(position="0 0 -10")", R"(<Camera orthographic="true"/>)");
    mirror->GetComponent<Camera>()->target = New<RenderTarget>(kSide / 2, kSide / 2);
    Draw();
    if (!programsOfAScene) programsOfAScene = std::get<2>(counts());
    // The picture and the target, the mesh, and the programs that the first scene needed.
    EXPECT_EQ(counts(), std::tuple(textures + 2, geometries + 1, *programsOfAScene)) << "in scene " << scene;

    Scene::Load("Empty");
    Step();
    Draw();
    EXPECT_EQ(counts(), std::tuple(textures, geometries, *programsOfAScene)) << "after scene " << scene;
  }
  EXPECT_GT(*programsOfAScene, programs);
}

// A loaded mesh that the next scene does not use goes with its copies on the device once that scene has come, and one
// that both use stays as it was and is not made again. One that a template holds stays loaded, off the device.
TEST_F(SceneDrawingTest, ALoadedMeshGoesWithTheLastSceneThatUsesIt) {
  for (const std::string name : {"Both", "FirstOnly", "Held"})
    Resources::Provide("Meshes/Test/" + name + ".xml", "<Mesh><Box/></Mesh>");
  const auto scene = [](std::vector<std::string> meshes) {
    std::string text =
        R"(<Scene><Object position="0 0 -10"><Camera orthographic="true" orthographicSize="3"/></Object>)";
    for (const std::string& mesh : meshes)
      text += R"(<Object><MeshRenderer mesh="Test/)" + mesh + R"(" material="Unlit"/></Object>)";
    return text + "</Scene>";
  };
  Resources::Provide("Scenes/Empty.xml", scene({}));
  Resources::Provide("Scenes/First.xml", scene({"Both", "FirstOnly", "Held"}));
  Resources::Provide("Scenes/Second.xml", scene({"Both"}));
  // The device copy of whichever form the box is drawn in.
  const auto onDevice = [](const Ptr<Mesh>& mesh) {
    const DeviceCopy* copy = nullptr;
    for (const Ptr<Mesh>& form : {mesh, mesh->coarse, mesh->plain, mesh->coarse ? mesh->coarse->plain : nullptr}) {
      if (form && form->deviceCopy) copy = form->deviceCopy.get();
    }
    return copy;
  };
  const auto enter = [this](const std::string& name) {
    Scene::Load(name);
    Step();
    Draw();
    return GlDevice::Objects().geometries;
  };

  const int empty = enter("Empty");
  const Ptr<Mesh> held = Mesh::Load("Test/Held");
  const int first = enter("First");
  const std::weak_ptr<Mesh> both = Mesh::Load("Test/Both").Shared(), firstOnly = Mesh::Load("Test/FirstOnly").Shared();
  const DeviceCopy* const copyOfBoth = onDevice(both.lock());
  ASSERT_TRUE(copyOfBoth);
  ASSERT_TRUE(onDevice(held));
  const int second = enter("Second");
  EXPECT_TRUE(firstOnly.expired());
  EXPECT_EQ(Mesh::Load("Test/Both").Get(), both.lock().get());
  EXPECT_EQ(onDevice(both.lock()), copyOfBoth);
  EXPECT_EQ(Mesh::Load("Test/Held"), held);
  EXPECT_FALSE(onDevice(held));
  EXPECT_GT(second, empty);
  EXPECT_EQ(first - empty, 3 * (second - empty));
  EXPECT_EQ(enter("Empty"), empty);
  EXPECT_TRUE(both.expired());
  // The unit shapes stay, as code asks for them at any moment.
  const std::weak_ptr<Mesh> box = Mesh::Load("Box").Shared();
  enter("First");
  EXPECT_FALSE(box.expired());

  // What a battle drew leaves the device with it: its warm-up's shapes and picture, a mesh's textured form, its
  // material's texture, its pictures and a portrait painted for it. The programs that it warmed stay, as every battle
  // warms them. A picture that something still holds stays, and so do the page of pictures that it shares and the
  // others on that page, a face painted there among them.
  Resources::Provide("Scenes/Battle.xml", R"(<Scene><Object position="0 0 -10">
      <Camera orthographic="true" orthographicSize="3"/></Object>
    <Object><MeshRenderer mesh="Test/Round" material="Unlit texture=ui/Backdrop"/></Object>
    <Canvas><Image sprite="Portraits/Illust/PC_001_Ivan" size="200"/><Image sprite="Texture/UI/loading1_bg" size="200"/>
      <Image sprite="ui/Blank" size="200"/><Image sprite="Portraits/Face/PC_001_Ivan" size="200"/></Canvas></Scene>)");
  Resources::Provide("Meshes/Test/Round.xml", "<Mesh><Ball/></Mesh>");
  Resources::Provide("Scenes/Plain.xml", scene({"Round"}));
  const int textures = (enter("Empty"), GlDevice::Objects().textures);
  Ptr<Sprite> heldPicture = Sprite::Find("ui/Cross");
  enter("Battle");
  WorldWarmUp::Run();
  Draw();
  const int programs = GlDevice::Objects().programs;
  const std::weak_ptr<Sprite> portrait = Sprite::Find("Portraits/Illust/PC_001_Ivan").Shared(),
                              own = Sprite::Find("Texture/UI/loading1_bg").Shared(),
                              blank = Sprite::Find("ui/Blank").Shared(),
                              face = Sprite::Find("Portraits/Face/PC_001_Ivan").Shared();
  const std::weak_ptr<Texture> page = heldPicture->GetTexture().Shared(),
                               painted = portrait.lock()->GetTexture().Shared(),
                               ofMaterial = Texture::Load("ui/Backdrop").Shared();
  ASSERT_EQ(blank.lock()->GetTexture(), heldPicture->GetTexture());
  ASSERT_EQ(face.lock()->GetTexture(), heldPicture->GetTexture());
  ASSERT_TRUE(painted.lock()->deviceCopy);
  ASSERT_TRUE(ofMaterial.lock()->deviceCopy);
  ASSERT_GT(GlDevice::Objects().textures, textures + 3);

  EXPECT_EQ(enter("Empty"), empty);
  // The page of the picture held stays, in the layers through which the canvases read it, with no texture of its own.
  EXPECT_EQ(GlDevice::Objects().textures, textures);
  EXPECT_FALSE(page.expired());
  EXPECT_EQ(GlDevice::Objects().programs, programs);
  EXPECT_TRUE(portrait.expired());
  EXPECT_TRUE(painted.expired());
  EXPECT_TRUE(own.expired());
  EXPECT_TRUE(ofMaterial.expired());
  EXPECT_EQ(Sprite::Find("ui/Blank").Get(), blank.lock().get());
  EXPECT_EQ(Sprite::Find("Portraits/Face/PC_001_Ivan").Get(), face.lock().get());
  heldPicture = nullptr;
  enter("Second");
  EXPECT_TRUE(page.expired());
  EXPECT_TRUE(blank.expired());
  EXPECT_TRUE(face.expired());
  EXPECT_EQ(enter("Empty"), empty);
  EXPECT_EQ(GlDevice::Objects().textures, textures);
  // A mesh that the next scene draws only without a texture keeps its plain forms on the device, and only them.
  enter("Battle");
  const Ptr<Mesh> textured = Mesh::Load("Test/Round");
  ASSERT_TRUE(textured->plain);
  const auto onDeviceIn = [](std::initializer_list<const Mesh*> forms) {
    return std::ranges::count_if(forms, [](const Mesh* form) { return form && form->deviceCopy; });
  };
  EXPECT_GT(onDeviceIn({textured.Get(), textured->coarse.Get()}), 0);
  enter("Plain");
  EXPECT_EQ(onDeviceIn({textured.Get(), textured->coarse.Get()}), 0);
  EXPECT_GT(onDeviceIn({textured->plain.Get(), textured->coarse ? textured->coarse->plain.Get() : nullptr}), 0);
}

TEST_F(SceneDrawingTest, EveryFigureHasPortraitsThatFillTheirFrames) {
  const std::vector<std::string> figures = Resources::List("Meshes/Figures");
  ASSERT_FALSE(figures.empty());
  for (const std::string& mesh : figures) {
    for (const std::string folder : {"Portraits/Face", "Portraits/Illust"}) {
      const std::string address = folder + mesh.substr(mesh.rfind('/'));
      const Ptr<Sprite> sprite = Sprite::Find(address);
      const PixelRect area = sprite->Area();
      Texture& texture = *sprite->GetTexture();
      float covered = 0;
      for (int y = area.y; y < area.y + area.height; ++y) {
        for (int x = area.x; x < area.x + area.width; ++x) covered += texture.GetPixel(x, y).a == 1;
      }
      EXPECT_THAT(covered / float(area.width * area.height), testing::AllOf(testing::Gt(0.2f), testing::Lt(0.95f)))
          << address;
    }
  }
  EXPECT_FALSE(Sprite::Find("Portraits/Face/Nobody"));
}

}  // namespace
