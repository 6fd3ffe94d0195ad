#include "engine/render/WorldWarmUp.h"

#include <array>
#include <memory>
#include <vector>

#include "engine/render/Quality.h"
#include "engine/render/RenderQueue.h"
#include "engine/render/Sprite.h"
#include "engine/render/mesh/Mesh.h"

namespace {

/// Large enough on screen for a figure near the eye to be inked.
constexpr float kSide = 256;
/// Where the lit shapes stand, and the reach of their lamp, which stops short of the unlit ones further away.
constexpr Vector3 kNear{0, 0, 3}, kFar{0, 0, 12};
constexpr float kLampRange = 1;

/// How a surface's joints go to its program.
enum class Joints { kRigid, kCompact, kStretched };

/// One picture of every kind of surface in one shader, blending and texture, near the lamp and away from it, as a
/// figure unless `joints` is rigid, whole or dissolving, and in toon light giving off light or not, as a figure does as
/// it flashes from a hit. Every one casts a shadow.
void DrawKind(Mesh& box, Shader shader, BlendMode blend, Joints joints, const Ptr<Texture>& texture) {
  std::vector<std::unique_ptr<Material>> materials;
  RenderQueue queue;
  queue.Begin({Lens{}, Vector3::Zero(), Quaternion::Identity(), {kSide, kSide}});
  queue.sun = {.direction = Vector3{0.3f, -1, 0.4f}.Normalized(), .color = Color::White(), .shadows = true};
  // The lowest quality lights nothing with lamps.
  if (Quality::Level() > Quality::kLow)
    queue.pointLights.push_back({.position = kNear, .range = kLampRange, .color = Color::White()});
  // Only a whole figure in toon light without a texture has a program of its own for giving off light.
  const bool mayGlow = shader == Shader::Toon && !texture;
  for (const auto& [dissolving, glowing] : {std::pair{false, false}, {true, false}, {false, true}}) {
    if (glowing && !mayGlow) continue;
    auto& material = *materials.emplace_back(std::make_unique<Material>(shader, blend));
    material.texture = texture;
    if (dissolving) material.SetFloat("_Dissolve", 0.5f);
    if (glowing) material.SetColor("_IllumColor", Color{0.5f, 0.1f, 0.1f});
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
  queue.Finish();
  RenderQueue::drawNow(queue, nullptr);
}

/// The stream samples each picture as the picture is made, and the software renderer prepares its program for each way
/// of sampling, in a frame graded as it is written and in one that is not: so it is drawn once with a picture made in
/// each way, filtered or mipmapped, clamped or repeated, with sides of a power of two or not, and with an atlas page,
/// which it reads from the pages' layers.
void DrawStreamPictures(Mesh& box) {
  DrawKind(box, Shader::Unlit, BlendMode::Alpha, Joints::kRigid, Sprite::SharedPage());
  for (const Texture::Filter filter : {Texture::Filter::Linear, Texture::Filter::Mipmapped}) {
    for (const Texture::Wrap wrap : {Texture::Wrap::Clamp, Texture::Wrap::Repeat}) {
      for (const int side : {8, 12}) {
        const Ptr<Texture> picture = New<Texture>(side, side);
        picture->filter = filter;
        picture->wrap = wrap;
        DrawKind(box, Shader::Unlit, BlendMode::Alpha, Joints::kRigid, picture);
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

}  // namespace

namespace WorldWarmUp {

void Run() {
  if (!RenderQueue::drawNow) return;
  const Ptr<Mesh> box = Mesh::Load("Box");
  if (!box) return;
  const Ptr<Texture> picture = New<Texture>(8, 8);
  for (const Shader shader : {Shader::Lit, Shader::Toon, Shader::Unlit}) {
    for (const BlendMode blend : {BlendMode::Opaque, BlendMode::Alpha, BlendMode::Additive}) {
      for (const Joints joints : {Joints::kRigid, Joints::kCompact, Joints::kStretched}) {
        // Copies without a texture stay on the device only while no texture is streamed in their queue.
        for (const Ptr<Texture>& texture : {Ptr<Texture>(), picture}) DrawKind(*box, shader, blend, joints, texture);
      }
    }
  }
  DrawStreamPictures(*box);
  DrawSky();
}

}  // namespace WorldWarmUp
