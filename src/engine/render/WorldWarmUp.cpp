#include "engine/render/WorldWarmUp.h"

#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <set>
#include <span>
#include <tuple>
#include <vector>

#include "engine/render/Quality.h"
#include "engine/render/RenderQueue.h"
#include "engine/render/Sprite.h"
#include "engine/render/mesh/Mesh.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "engine/scene/Scene.h"

namespace {

/// Large enough on screen for a figure near the eye to be inked.
constexpr float kSide = 256;
/// Where the lit shapes stand, and the reach of their lamp, which stops short of the unlit ones further away.
constexpr Vector3 kNear{0, 0, 3}, kFar{0, 0, 12};
constexpr float kLampRange = 1;

/// How a surface's joints go to its program.
enum class Joints { kRigid, kCompact, kStretched };

/// A kind of surface that the level may draw: a material's shader, blending and texture, on a figure or a rigid mesh,
/// and whether it dissolves.
struct Surface {
  Shader shader;
  BlendMode blend;
  Ptr<Texture> texture;
  bool figure;
  bool dissolves;

  auto Key() const { return std::tuple{shader, blend, texture.Get(), figure, dissolves}; }
  bool operator<(const Surface& other) const { return Key() < other.Key(); }
};

/// The surfaces of the pictures drawn to prepare since the last warm-up, such as each template's as it was loaded.
std::set<Surface>& Noted() {
  static auto& noted = *new std::set<Surface>;
  return noted;
}

Surface SurfaceOf(const Material& material, bool figure) {
  return {material.shader, material.blend, material.texture, figure, material.GetFloat("_Dissolve") > 0};
}

bool IsSurface(const Material& material) {
  return material.shader == Shader::Lit || material.shader == Shader::Toon || material.shader == Shader::Unlit;
}

/// Every kind of surface that the level may draw: those of the loaded scenes and their pools, of the templates drawn
/// to prepare, and of the shared materials that something holds, such as a hit's glow, which no renderer has yet and
/// which may go on a figure or on a rigid mesh, so it is taken as both.
std::set<Surface> LevelSurfaces() {
  std::set<Surface> surfaces = std::exchange(Noted(), {});
  for (const Ref<MeshRendererBase>& renderer : Scene::FindComponents<MeshRendererBase>(true)) {
    if (!renderer->material || !IsSurface(*renderer->material)) continue;
    const bool skinned = &renderer->Type() == &SkinnedMeshRenderer::StaticType();
    surfaces.insert(SurfaceOf(*renderer->material, skinned && (!renderer->mesh || renderer->mesh->joints.size() > 1)));
  }
  Material::VisitLoaded([&](const Material& material) {
    if (!IsSurface(material)) return;
    const bool met = std::ranges::any_of(
        surfaces, [&](const Surface& surface) { return surface.Key() == SurfaceOf(material, surface.figure).Key(); });
    if (met) return;
    surfaces.insert(SurfaceOf(material, false));
    surfaces.insert(SurfaceOf(material, true));
  });
  // A figure that leaves the squad lingers faded, which blends a solid surface.
  for (const Surface& surface : std::vector(surfaces.begin(), surfaces.end())) {
    if (!surface.figure || surface.blend != BlendMode::Opaque) continue;
    Surface faded = surface;
    faded.blend = BlendMode::Alpha;
    surfaces.insert(faded);
  }
  return surfaces;
}

/// One picture of a kind of surface near the lamp and away from it, as a figure with each way of sending its joints
/// or as a rigid mesh, whole or dissolving, and in toon light giving off light or not, as a figure does as it flashes
/// from a hit. Every one casts a shadow.
void DrawKind(Mesh& box, const Surface& surface) {
  std::vector<std::unique_ptr<Material>> materials;
  RenderQueue queue;
  queue.Begin({Lens{}, Vector3::Zero(), Quaternion::Identity(), {kSide, kSide}});
  queue.sun = {.direction = Vector3{0.3f, -1, 0.4f}.Normalized(), .color = Color::White(), .shadows = true};
  // The lowest quality lights nothing with lamps.
  if (Quality::Level() > Quality::kLow)
    queue.pointLights.push_back({.position = kNear, .range = kLampRange, .color = Color::White()});
  // Only a whole figure in toon light without a texture has a program of its own for giving off light.
  const bool mayGlow = surface.shader == Shader::Toon && !surface.texture;
  for (const auto& [dissolving, glowing] : {std::pair{false, false}, {true, false}, {false, true}}) {
    if ((glowing && !mayGlow) || (dissolving && !surface.dissolves)) continue;
    auto& material = *materials.emplace_back(std::make_unique<Material>(surface.shader, surface.blend));
    material.texture = surface.texture;
    if (dissolving) material.SetFloat("_Dissolve", 0.5f);
    if (glowing) material.SetColor("_IllumColor", Color{0.5f, 0.1f, 0.1f});
    for (const Joints joints :
         surface.figure ? std::vector{Joints::kCompact, Joints::kStretched} : std::vector{Joints::kRigid}) {
      for (const Vector3 place : {kNear, kFar}) {
        const Matrix4 at = Matrix4::Compose(place, Quaternion::Identity(), Vector3::One());
        // A joint stretched along one axis takes the whole matrices.
        const Vector3 stretch{1, 1, joints == Joints::kStretched ? 1.5f : 1};
        const std::array<Matrix4, 2> pose{at, Matrix4::Compose(place, Quaternion::Identity(), stretch)};
        const std::span<const Matrix4> parts = std::span(pose).first(joints == Joints::kRigid ? 1 : 2);
        const BoundingSphere bounds{place, box.Bounds().radius};
        queue.AddMesh(box, material, parts, bounds);
        queue.AddShadow(box, parts, bounds, place.y - 1);
      }
    }
  }
  queue.Finish();
  RenderQueue::drawNow(queue, nullptr);
}

/// The stream samples each picture as the picture is made, and the software renderer prepares its program for each way
/// of sampling, in a frame graded as it is written and in one that is not: so it is drawn once with a picture made in
/// each way, filtered or mipmapped, clamped or repeated, with sides of a power of two or not, and with an atlas page,
/// which it reads from the pages' layers. Every level has effects, which the stream and the unlit copies draw.
void DrawStreamPictures(Mesh& box) {
  const auto draw = [&box](Ptr<Texture> picture, BlendMode blend = BlendMode::Alpha, bool figure = false) {
    DrawKind(box, {.shader = Shader::Unlit, .blend = blend, .texture = std::move(picture), .figure = figure});
  };
  // Without a picture as well, which a figure's parts go in, while rigid copies blended or adding light stay on the
  // device.
  draw(nullptr, BlendMode::Alpha, true);
  draw(nullptr);
  draw(nullptr, BlendMode::Additive);
  draw(Sprite::SharedPage());
  // A picture on a page drawn so large that only the page's first level shows, as an effect near the eye is.
  RenderQueue queue;
  queue.Begin({Lens{}, Vector3::Zero(), Quaternion::Identity(), {kSide, kSide}});
  const Ptr<Texture> page = Sprite::SharedPage();
  queue.BeginStream(page.Get(), Material::kTranslucentQueue, kNear);
  queue.AddQuad(kNear, queue.view.right * 1.5f, queue.view.up * 1.5f, {0, 0, 1.f / 256, 1.f / 256}, Color::White(), 0);
  queue.Finish();
  RenderQueue::drawNow(queue, nullptr);
  for (const Texture::Filter filter : {Texture::Filter::Linear, Texture::Filter::Mipmapped}) {
    for (const Texture::Wrap wrap : {Texture::Wrap::Clamp, Texture::Wrap::Repeat}) {
      for (const int side : {8, 12}) {
        const Ptr<Texture> picture = New<Texture>(side, side);
        picture->filter = filter;
        picture->wrap = wrap;
        draw(picture);
      }
    }
  }
}

/// The sky, and the background that grading paints in place of a clear.
void DrawSky() {
  RenderQueue queue;
  queue.Begin({Lens{}, Vector3::Zero(), Quaternion::Identity(), {kSide, kSide}});
  queue.clearMode = ClearMode::Skybox;
  queue.atmosphere.skybox = New<Material>(Shader::Sky);
  queue.Finish();
  RenderQueue::drawNow(queue, nullptr);
  queue.clearMode = ClearMode::SolidColor;
  RenderQueue::drawNow(queue, nullptr);
}

/// A step for each surface, then, unless only the surfaces are asked for, the stream's pictures and the sky.
std::vector<std::function<void()>> StepsFor(std::span<const Surface> surfaces, bool onlySurfaces = false) {
  if (!RenderQueue::drawNow) return {};
  const Ptr<Mesh> box = Mesh::Load("Box");
  if (!box) return {};
  std::vector<std::function<void()>> steps;
  for (const Surface& surface : surfaces) steps.emplace_back([box, surface] { DrawKind(*box, surface); });
  if (onlySurfaces) return steps;
  steps.emplace_back([box] { DrawStreamPictures(*box); });
  steps.emplace_back(DrawSky);
  return steps;
}

}  // namespace

namespace WorldWarmUp {

void Note(const RenderQueue& queue) {
  for (const std::vector<RenderQueue::MeshDraw>* draws : {&queue.meshes, &queue.unlitCopies}) {
    for (const RenderQueue::MeshDraw& draw : *draws) {
      if (IsSurface(*draw.material)) Noted().insert(SurfaceOf(*draw.material, draw.jointCount > 1));
    }
  }
}

void BeginLevel() {
  if (RenderQueue::beginLevel) RenderQueue::beginLevel();
}

void EndLevel() {
  if (RenderQueue::endLevel) RenderQueue::endLevel();
}

void Run() {
  for (const std::function<void()>& step : Steps()) step();
}

std::vector<std::function<void()>> Steps() {
  const std::set<Surface> surfaces = LevelSurfaces();
  return StepsFor(std::vector(surfaces.begin(), surfaces.end()));
}

std::vector<std::function<void()>> StepsForAnyLevel(Share share, bool seeThroughShaded) {
  std::vector<Surface> surfaces;
  for (const bool dissolves : {false, true}) {
    for (const BlendMode blend : {BlendMode::Opaque, BlendMode::Alpha, BlendMode::Additive}) {
      for (const Shader shader : {Shader::Toon, Shader::Lit, Shader::Unlit}) {
        if (!seeThroughShaded && blend == BlendMode::Alpha && shader != Shader::Unlit) continue;
        for (const bool figure : {true, false}) {
          const bool common = !dissolves && blend != BlendMode::Additive;
          if (common == (share == Share::kMostLevels)) surfaces.push_back({shader, blend, nullptr, figure, dissolves});
        }
      }
    }
  }
  return StepsFor(surfaces, share == Share::kFewLevels);
}

}  // namespace WorldWarmUp
