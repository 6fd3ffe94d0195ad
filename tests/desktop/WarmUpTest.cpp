#include <gtest/gtest.h>

#include <malloc.h>

#include <deque>
#include <functional>

#include "engine/desktop/GlDevice.h"
#include "engine/desktop/Window.h"
#include "engine/render/AtlasPages.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderQueue.h"
#include "engine/render/Sprite.h"
#include "engine/render/WorldWarmUp.h"
#include "engine/render/mesh/Mesh.h"
#include "engine/ui/CanvasWarmUp.h"
#include "tools/drive/Allocations.h"

namespace {

/// The driver allocates thousands of times while it prepares a shader, and hardly at all otherwise.
constexpr uint64_t kWithoutPreparing = 100;

/// What the driver prepares on first use, and whether that happens before a battle needs it.
class WarmUpTest : public testing::Test {
 protected:
  void SetUp() override {
#if __has_feature(address_sanitizer)
    GTEST_SKIP() << "allocations are not counted under the address sanitizer";
#endif
  }

  template <class Work>
  static uint64_t AllocationsOf(Work work) {
    const uint64_t before = AllocationCount();
    work();
    return AllocationCount() - before;
  }

  Texture& Make(int width, int height, Texture::Format format, Texture::Filter filter) {
    Texture& texture = textures.emplace_back(width, height, format);
    texture.filter = filter;
    return texture;
  }

  Window window{"Test", Window::Kind::Offscreen};
  std::deque<Texture> textures;
};

TEST_F(WarmUpTest, AMipmappedPictureOfAnySizeIsMadeWithoutPreparing) {
  for (const auto& [width, height] : {std::pair{768, 1152}, {24, 36}, {40, 40}, {64, 48}, {128, 128}}) {
    for (const Texture::Format format : {Texture::Format::Rgba, Texture::Format::Gray}) {
      Texture& picture = Make(width, height, format, Texture::Filter::Mipmapped);
      EXPECT_LT(AllocationsOf([&] { window.Device().BindTexture(0, &picture); }), kWithoutPreparing)
          << width << "x" << height << " " << int(format);
    }
  }
}

TEST_F(WarmUpTest, AfterItEachKindOfBatchIsDrawnWithoutPreparing) {
  // Spread over frames, as while a title or a loading battle goes on in front.
  int frames = 1;
  while (!CanvasWarmUp::RunSome(5)) ++frames;
  EXPECT_GT(frames, 2);
  EXPECT_TRUE(CanvasWarmUp::RunSome(5));
  // Of the kinds that the canvases draw with, in sizes that the warm-up does not use. Glyphs are read from their page's
  // layer.
  std::vector<Texture*> pictures;
  for (int slot = 0; slot < DrawList::kTexturesPerBatch; ++slot)
    pictures.push_back(&Make(32, 16, Texture::Format::Rgba, Texture::Filter::Mipmapped));
  Texture& portrait = Make(12, 18, Texture::Format::Rgba, Texture::Filter::Mipmapped);
  // A world drawn smaller than the screen, copied over it.
  Texture& world = Make(30, 54, Texture::Format::Rgba, Texture::Filter::Point);
  // The atlases' pages, which go to the device together.
  AtlasPages pictureAtlas(AtlasPages::kLayerSide, 4, Texture::Format::Rgba, Texture::Filter::Mipmapped);
  AtlasPages glyphAtlas(AtlasPages::kLayerSide, 1, Texture::Format::Gray, Texture::Filter::Linear);
  Texture* page = pictureAtlas.FirstPage().Get();
  Texture* glyphPage = glyphAtlas.FirstPage().Get();

  struct Case {
    std::vector<Texture*> slots;
    bool clips = false;
    DrawBlend blend = DrawBlend::Alpha;
    /// Places outside the textures, as a repeated pattern has.
    bool repeats = false;
  };
  const Case cases[] = {
      {{nullptr}},
      {{nullptr}, true},
      {{pictures[0]}},
      {{pictures[0]}, false, DrawBlend::Multiply},
      {{&portrait}},
      {{&portrait, pictures[0], pictures[1], pictures[2]}, true},
      {pictures, true},
      {{nullptr}, false, DrawBlend::Alpha, true},
      {{page}},
      {{page}, false, DrawBlend::Multiply},
      {{glyphPage}, true},
      {{page, pictures[0], glyphPage}},
      {{page, &portrait, pictures[0], glyphPage, pictures[1]}, true},
      {{glyphPage, pictures[0], pictures[1], pictures[2]}, true, DrawBlend::Alpha, true},
      {{&world}, false, DrawBlend::Replace},
  };
  for (const Case& batch : cases) {
    // The textures first go to the device, which is no preparing.
    for (Texture* texture : batch.slots) {
      if (texture) window.Device().BindTexture(0, texture);
    }
    DrawList list;
    list.Begin({64, 64});
    if (batch.clips) list.PushClip({0, 0, 64, 64}, 4);
    float x = 2;
    for (Texture* texture : batch.slots) {
      const Paint paint{.texture = texture, .blend = batch.blend, .distanceField = texture == glyphPage};
      list.AddRect(paint, {x, 2, 4, 4}, {0, 0, batch.repeats ? 3.f : 1.f, 1}, Color::White());
      x += 6;
    }
    ASSERT_EQ(list.Batches().size(), 1u);
    EXPECT_LT(AllocationsOf([&] { DrawList::drawNow(list); }), kWithoutPreparing)
        << batch.slots.size() << " textures, clips " << batch.clips << ", repeats " << batch.repeats;
  }
}

TEST_F(WarmUpTest, AfterItABatchBrokenIntoRunsOfFewerFeaturesIsDrawnWithoutPreparing) {
  while (!CanvasWarmUp::RunSome(5)) {
  }
  AtlasPages pictureAtlas(AtlasPages::kLayerSide, 4, Texture::Format::Rgba, Texture::Filter::Mipmapped);
  AtlasPages glyphAtlas(AtlasPages::kLayerSide, 1, Texture::Format::Gray, Texture::Filter::Linear);
  const Paint picture{.texture = pictureAtlas.FirstPage().Get()},
      glyph{.texture = glyphAtlas.FirstPage().Get(), .distanceField = true};
  // Panels of a phone's screen, each too small to be drawn apart, between glyphs and a round clip.
  DrawList list;
  list.Begin({540, 960});
  for (const bool repeats : {false, true}) {
    const Rect uv{0, 0, repeats ? 3.f : 1.f, 1};
    for (int row = 0; row < 6; ++row) {
      list.AddRect(picture, {0, row * 150.f, 400, 140}, uv, Color::White());
      list.AddRect(glyph, {10, row * 150.f, 20, 20}, uv, Color::White());
      list.PushClip({20, row * 150.f + 20, 60, 60}, 30);
      list.AddRect(picture, {0, row * 150.f, 100, 100}, uv, Color::White());
      list.PopClip();
    }
    ASSERT_EQ(list.Batches().size(), 1u);
    const int drawCalls = window.Device().Traffic().drawCalls;
    EXPECT_LT(AllocationsOf([&] { DrawList::drawNow(list); }), kWithoutPreparing) << repeats;
    EXPECT_GT(window.Device().Traffic().drawCalls - drawCalls, 2) << "the batch is drawn in runs";
    list.Begin({540, 960});
  }
}

TEST_F(WarmUpTest, PaintsThePicturesItIsGivenAndHandsThemToTheDevice) {
  Texture& portrait = Make(6, 9, Texture::Format::Rgba, Texture::Filter::Mipmapped);
  bool painted = false;
  portrait.WriteLater([&painted](Texture&) { painted = true; });
  CanvasWarmUp::Hand(std::array{&portrait});
  EXPECT_TRUE(painted);
  EXPECT_TRUE(portrait.deviceCopy);
}

/// The cases of the world's surfaces that the warm-up's tests draw.
struct SurfaceCase {
  Shader shader;
  BlendMode blend = BlendMode::Opaque;
  bool jointed = false, textured = false, lamp = false, stretched = false, flashing = false, paged = false;
};

/// A picture of the box in each material, as the level's templates are drawn to prepare while it loads, for the
/// warm-up to note.
void NoteLevel(std::span<const std::pair<Material*, bool>> materials) {
  const Ptr<Mesh> box = Mesh::Load("Box");
  ASSERT_TRUE(box);
  RenderQueue queue;
  queue.Begin({Lens{}, Vector3::Zero(), Quaternion::Identity(), {64, 64}});
  const Vector3 place{0, 0, 4};
  const Matrix4 at = Matrix4::Compose(place, Quaternion::Identity(), Vector3::One());
  const std::array<Matrix4, 2> pose{at, at};
  for (const auto& [material, jointed] : materials)
    queue.AddMesh(*box, *material, std::span(pose).first(jointed ? 2 : 1), {place, 1});
  queue.Finish();
  WorldWarmUp::Note(queue);
}

TEST_F(WarmUpTest, AfterItTheWorldIsDrawnWithoutPreparing) {
  const Ptr<Mesh> box = Mesh::Load("Box");
  ASSERT_TRUE(box);
  const Ptr<Texture> picture = New<Texture>(16, 32);
  window.Device().BindTexture(0, picture.Get());

  // The plain surfaces, figures near a lamp, flashing from a hit and faded as they leave, copies kept on the device,
  // and the stream, which reads an atlas page from its layer.
  const SurfaceCase cases[] = {
      {Shader::Lit},
      {Shader::Lit, BlendMode::Opaque, true},
      {Shader::Unlit},
      {Shader::Toon, BlendMode::Opaque, true, true, true},
      {Shader::Toon, BlendMode::Opaque, true, false, true, true},
      {Shader::Toon, BlendMode::Opaque, true, false, true, false, true},
      {Shader::Toon, BlendMode::Opaque, true, false, false, true, true},
      {Shader::Lit, BlendMode::Alpha, true, false, false, true},
      {Shader::Toon, BlendMode::Alpha, true},
      {Shader::Lit, BlendMode::Opaque, false, true, true},
      {Shader::Unlit, BlendMode::Additive},
      {Shader::Unlit, BlendMode::Alpha},
      {Shader::Unlit, BlendMode::Additive, false, true},
      {Shader::Unlit, BlendMode::Alpha, true},
      {Shader::Unlit, BlendMode::Alpha, false, true, false, false, false, true},
  };
  std::vector<std::unique_ptr<Material>> materials;
  std::vector<std::pair<Material*, bool>> level;
  for (const SurfaceCase& kind : cases) {
    Material& material = *materials.emplace_back(std::make_unique<Material>(kind.shader, kind.blend));
    if (kind.textured) material.texture = kind.paged ? Sprite::SharedPage() : picture;
    if (kind.flashing) material.SetColor("_IllumColor", Color{0.8f, 0.8f, 0.8f});
    level.emplace_back(&material, kind.jointed);
  }
  NoteLevel(level);
  WorldWarmUp::Run();

  // Grading is done as colours are written where nothing reads the picture, and left to the post pass where it does.
  const std::optional<PostSettings> gradings[] = {std::nullopt, PostSettings{.vignette = 0.3f, .saturation = -20}};
  const View view{Lens{}, Vector3::Zero(), Quaternion::Identity(), {540, 960}};
  {
    // The post effects are prepared for each shape of picture as it is first drawn, which is not the warm-up's to do.
    RenderQueue prepare;
    prepare.Begin(view);
    prepare.post = gradings[1];
    prepare.Finish();
    RenderQueue::drawNow(prepare, nullptr);
  }
  for (size_t index = 0; index < std::size(cases); ++index) {
    const SurfaceCase& kind = cases[index];
    for (const std::optional<PostSettings>& grading : gradings) {
      const Material& material = *materials[index];
      RenderQueue queue;
      queue.Begin(view);
      queue.post = grading;
      queue.sun = {.direction = Vector3{0, -1, 0.2f}.Normalized(), .color = Color::White(), .shadows = true};
      const Vector3 place{0.5f, -0.5f, 4};
      if (kind.lamp) queue.pointLights.push_back({.position = place, .range = 2, .color = Color::White()});
      const Matrix4 at = Matrix4::Compose(place, Quaternion::Identity(), Vector3::One());
      // A joint stretched along one axis goes to the device as a whole matrix.
      const std::array<Matrix4, 2> pose{
          at, Matrix4::Compose(place, Quaternion::Identity(), {1, kind.stretched ? 1.5f : 1, 1})};
      const std::span<const Matrix4> joints = std::span(pose).first(kind.jointed ? 2 : 1);
      // Two copies, which a rigid mesh draws together.
      for (int copy = 0; copy < 2; ++copy) queue.AddMesh(*box, material, joints, {place, 1});
      queue.AddShadow(*box, joints, {place, 1}, place.y - 1);
      queue.Finish();
      EXPECT_LT(AllocationsOf([&] { RenderQueue::drawNow(queue, nullptr); }), kWithoutPreparing)
          << "shader " << int(kind.shader) << ", blend " << int(kind.blend) << ", jointed " << kind.jointed
          << ", textured " << kind.textured << ", lamp " << kind.lamp << ", stretched " << kind.stretched
          << ", flashing " << kind.flashing << ", paged " << kind.paged << ", graded " << grading.has_value();
    }
  }
  // The sky, and the background that grading paints.
  const Ptr<Material> sky = New<Material>(Shader::Sky);
  for (const ClearMode clear : {ClearMode::Skybox, ClearMode::SolidColor}) {
    for (const std::optional<PostSettings>& grading : gradings) {
      RenderQueue queue;
      queue.Begin(view);
      queue.post = grading;
      queue.clearMode = clear;
      queue.atmosphere.skybox = sky;
      queue.Finish();
      EXPECT_LT(AllocationsOf([&] { RenderQueue::drawNow(queue, nullptr); }), kWithoutPreparing)
          << "clear " << int(clear) << ", graded " << grading.has_value();
    }
  }
}

/// A figure as the world draws it, near a lamp, the first time: the allocations of the draw.
uint64_t DrawFigure(const Material& material, bool jointed) {
  const Ptr<Mesh> box = Mesh::Load("Box");
  RenderQueue queue;
  queue.Begin({Lens{}, Vector3::Zero(), Quaternion::Identity(), {540, 960}});
  // A picture of that size is first drawn into a target of its own size.
  queue.Finish();
  RenderQueue::drawNow(queue, nullptr);
  queue.Begin(queue.view);
  const Vector3 place{0.5f, -0.5f, 4};
  queue.pointLights.push_back({.position = place, .range = 2, .color = Color::White()});
  const Matrix4 at = Matrix4::Compose(place, Quaternion::Identity(), Vector3::One());
  const std::array<Matrix4, 2> pose{at, at};
  queue.AddMesh(*box, material, std::span(pose).first(jointed ? 2 : 1), {place, 1});
  queue.Finish();
  const uint64_t before = AllocationCount();
  RenderQueue::drawNow(queue, nullptr);
  return AllocationCount() - before;
}

// Every program costs the driver about a megabyte, so a level is prepared for what it may draw and no more.
TEST_F(WarmUpTest, ItPreparesWhatTheLevelMayDrawAndNoMore) {
  Material prop(Shader::Lit), figure(Shader::Toon);
  NoteLevel(std::array{std::pair{&prop, false}});
  WorldWarmUp::Run();
  EXPECT_LT(DrawFigure(prop, false), kWithoutPreparing) << "a prop of the level";
  EXPECT_GT(DrawFigure(figure, true), kWithoutPreparing) << "a figure that the level has none of";

  // What was noted went into that warm-up: the next one, for a level of figures, prepares only those.
  NoteLevel(std::array{std::pair{&figure, true}});
  WorldWarmUp::Run();
  EXPECT_LT(DrawFigure(Material(Shader::Toon, BlendMode::Alpha), true), kWithoutPreparing) << "faded as it leaves";
  EXPECT_GT(DrawFigure(Material(Shader::Lit), true), kWithoutPreparing) << "a lit figure, which the level has not";
}

// Before any level is known, as while a first start's title waits, every surface without a texture may be prepared:
// nearly everything is drawn so, and a driver that keeps what it prepared on disk then has it for whichever level.
TEST_F(WarmUpTest, BeforeAnyLevelEveryKindOfSurfaceWithoutATextureCanBePrepared) {
  for (const WorldWarmUp::Share share : {WorldWarmUp::Share::kMostLevels, WorldWarmUp::Share::kFewLevels}) {
    for (const std::function<void()>& step : WorldWarmUp::StepsForAnyLevel(share)) step();
  }
  for (const Shader shader : {Shader::Lit, Shader::Toon, Shader::Unlit}) {
    for (const BlendMode blend : {BlendMode::Opaque, BlendMode::Alpha, BlendMode::Additive}) {
      for (const bool jointed : {false, true}) {
        Material whole(shader, blend), dissolving(shader, blend), flashing(shader, blend);
        dissolving.SetFloat("_Dissolve", 0.5f);
        flashing.SetColor("_IllumColor", Color{0.8f, 0.8f, 0.8f});
        const std::pair<const char*, const Material*> materials[] = {
            {"whole", &whole}, {"dissolving", &dissolving}, {"flashing", &flashing}};
        for (const auto& [name, material] : materials) {
          EXPECT_LT(DrawFigure(*material, jointed), kWithoutPreparing)
              << name << ", shader " << int(shader) << ", blend " << int(blend) << ", jointed " << jointed;
        }
      }
    }
  }
}

// A battle's level makes the programs of its own surfaces, which the next level may not draw: they go with it, and
// those made before it, such as the lobby's, stay.
TEST_F(WarmUpTest, WhatALevelMadeGoesWhenItEnds) {
  Material prop(Shader::Lit), figure(Shader::Toon);
  DrawFigure(prop, false);
  const int before = GlDevice::Objects().programs;
  WorldWarmUp::BeginLevel();
  NoteLevel(std::array{std::pair{&figure, true}});
  WorldWarmUp::Run();
  EXPECT_GT(GlDevice::Objects().programs, before);
  EXPECT_LT(DrawFigure(figure, true), kWithoutPreparing) << "in the level";

  WorldWarmUp::EndLevel();
  EXPECT_EQ(GlDevice::Objects().programs, before);
  EXPECT_LT(DrawFigure(prop, false), kWithoutPreparing) << "made before the level";
  EXPECT_GT(DrawFigure(figure, true), kWithoutPreparing) << "the level's, made again";
}

// A shared material that no renderer has yet, such as the glow that an enemy takes when it is hit, may go on a figure
// or on a rigid mesh.
TEST_F(WarmUpTest, ASharedMaterialThatNothingDrawsYetIsPreparedBothWays) {
  const Ptr<Material> glow = Material::Load("Unlit _Color=#fff");
  ASSERT_TRUE(glow);
  WorldWarmUp::Run();
  EXPECT_LT(DrawFigure(*glow, true), kWithoutPreparing) << "on a figure";
  EXPECT_LT(DrawFigure(*glow, false), kWithoutPreparing) << "on a rigid mesh";
}

// What a scene draws in advance, such as an effect before a battle, is drawn as a frame graded as it is written too:
// a battle's frames switch between that and a world caught for its effects, whose programs differ.
TEST_F(WarmUpTest, APictureDrawnOnlyToPrepareIsPreparedForEveryKindOfFrame) {
  WorldWarmUp::Run();
  const Ptr<Mesh> box = Mesh::Load("Box");
  ASSERT_TRUE(box);
  // Mipmapped and repeated, as a level's tiles and an effect's own pictures are, which the warm-up does not draw.
  const Ptr<Texture> tiles = New<Texture>(64, 64);
  tiles->filter = Texture::Filter::Mipmapped;
  tiles->wrap = Texture::Wrap::Repeat;
  window.Device().BindTexture(0, tiles.Get());
  Material surface(Shader::Lit), effect(Shader::Unlit, BlendMode::Alpha);
  surface.texture = effect.texture = tiles;

  const View view{Lens{}, Vector3::Zero(), Quaternion::Identity(), {540, 960}};
  const auto draw = [&](std::optional<PostSettings> post, bool empty = false) {
    RenderQueue queue;
    queue.Begin(view);
    queue.post = post;
    const std::pair<Material*, Vector3> shown[] = {{&surface, {-0.5f, 0, 4}}, {&effect, {0.5f, 0, 3}}};
    for (const auto& [material, place] : std::span(shown).first(empty ? 0 : 2)) {
      const Matrix4 at = Matrix4::Compose(place, Quaternion::Identity(), Vector3::One());
      queue.AddMesh(*box, *material, std::span(&at, 1), {place, 1});
    }
    queue.Finish();
    return AllocationsOf([&] { RenderQueue::drawNow(queue, nullptr); });
  };
  // The post effects are prepared for each shape of picture as it is first drawn.
  draw(PostSettings{.vignette = 0.3f, .depthOfField = true}, true);
  // As an effect is drawn before a battle, without effects of its own.
  draw(std::nullopt);
  EXPECT_LT(draw(PostSettings{.vignette = 0.3f, .contrast = 10}), kWithoutPreparing) << "graded as it is written";
  EXPECT_LT(draw(PostSettings{.vignette = 0.3f, .depthOfField = true}), kWithoutPreparing) << "caught";
  EXPECT_LT(draw(std::nullopt), kWithoutPreparing) << "without effects";
}

TEST_F(WarmUpTest, APictureDrawnToPrepareReadiesTheEffectsForTheShapeOfTheFrames) {
  const auto graded = [](float width, float height) {
    RenderQueue queue;
    queue.Begin({Lens{}, Vector3::Zero(), Quaternion::Identity(), {width, height}});
    queue.post = {.vignette = 0.3f};
    queue.atmosphere.skybox = New<Material>(Shader::Sky);
    queue.clearMode = ClearMode::Skybox;
    queue.Finish();
    return queue;
  };
  // The frames of a phone, whose sides are no powers of two.
  window.Device().BeginFrame(540, 960);
  RenderQueue::drawNow(graded(540, 960), nullptr);
  // A square, as the world's warm-up draws, is no shape of a frame that the effects could go over.
  EXPECT_LT(AllocationsOf([&] { RenderQueue::drawNow(graded(256, 256), nullptr); }), kWithoutPreparing);
}

TEST_F(WarmUpTest, OnceAPictureIsPreparedForThePostEffectsEachOfThemIsDrawnWithoutPreparing) {
  WorldWarmUp::Run();
  const View view{Lens{}, Vector3::Zero(), Quaternion::Identity(), {540, 960}};
  const Ptr<Material> radial = New<Material>(Shader::RadialBlur);
  for (const auto& [name, value] : {std::pair{"_radius", 1.f}, {"_density", 0.5f}, {"_weight", 0.8f}})
    radial->SetFloat(name, value);
  // From where the camera stood a picture before, far enough for its smear to show.
  const Matrix4 before = View{Lens{}, {0.5f, 0, 0}, Quaternion::Identity(), {540, 960}}.ViewProjection();
  struct Case {
    const char* name;
    PostSettings post;
    bool radial = false, moved = false;
  };
  // The blur out of focus is drawn apart from what lies in focus, with the radial blur and the camera's smear too, but
  // not under the lens.
  const Case cases[] = {
      {"grading", {.vignette = 0.3f}},
      {"focus", {.depthOfField = true}},
      {"focus and radial", {.depthOfField = true}, true},
      {"focus and smear", {.depthOfField = true, .motionBlur = 1}, false, true},
      {"focus, radial and smear", {.depthOfField = true, .motionBlur = 1}, true, true},
      {"focus under the lens", {.depthOfField = true, .lensDistortion = 0.2f}},
      {"radial", {}, true},
      {"smear", {.motionBlur = 1}, false, true},
  };
  // Once without the lens and once with it, each the first time.
  bool prepared[2] = {};
  for (const Case& kind : cases) {
    RenderQueue queue;
    queue.Begin(view);
    queue.post = kind.post;
    if (kind.radial) queue.imageEffect = radial;
    if (kind.moved) queue.previousViewProjection = before;
    queue.atmosphere.skybox = New<Material>(Shader::Sky);
    queue.clearMode = ClearMode::Skybox;
    queue.Finish();
    const bool lens = kind.post.lensDistortion != 0;
    if (!std::exchange(prepared[lens], true)) {
      const int before = GlDevice::Objects().programs;
      RenderQueue::drawNow(queue, nullptr);
      // The lens is a scene's, and its programs are made only once a picture has it.
      if (lens) EXPECT_GT(GlDevice::Objects().programs, before) << kind.name;
    }
    EXPECT_LT(AllocationsOf([&] { RenderQueue::drawNow(queue, nullptr); }), kWithoutPreparing) << kind.name;
  }
}

TEST_F(WarmUpTest, PicturesDrawnOnlyToPrepareKeepTheDriverAtMostOneBehind) {
  // Each picture handed over takes a buffer of the driver's until it is rasterised, and the driver keeps as many as
  // were ever waiting at once: drawn faster than it can rasterise them, they would pile up.
  const auto heap = [] {
    const struct mallinfo2 heap = mallinfo2();
    return heap.uordblks + heap.hblkhd;
  };
  RenderQueue queue;
  queue.Begin({Lens{}, Vector3::Zero(), Quaternion::Identity(), {1080, 1920}});
  queue.atmosphere.skybox = New<Material>(Shader::Sky);
  queue.clearMode = ClearMode::Skybox;
  queue.Finish();
  RenderQueue::drawNow(queue, nullptr);
  const size_t before = heap();
  for (int picture = 0; picture < 40; ++picture) RenderQueue::drawNow(queue, nullptr);
  EXPECT_LT(heap(), before + (size_t{1} << 20));
}

}  // namespace
