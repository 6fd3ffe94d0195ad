/*
 * Draws a sprite as one quad, or two when the material glows. `QuadIn` turns size, pivot and
 * camera facing into a quad in the world, which `Submit` tests against the view before it opens a
 * stream and adds to it.
 */
#include "engine/render/renderers/SpriteRenderer.h"

#include "engine/render/RenderQueue.h"

DEFINE_COMPONENT(SpriteRenderer)

namespace {
constexpr float kSpriteUnitsPerWorldUnit = 100;
}

void SpriteRenderer::Describe(Fields& f) {
  Base::Describe(f);
  FIELDS(f, sprite, color, size, faceCamera, sortingOrder);
}

SpriteRenderer::Quad SpriteRenderer::QuadIn(const View& view) const {
  const Matrix4& matrix = Object()->LocalToWorld();
  // A sprite of 200 by 50 units becomes 2 by 0.5 before the object's scale.
  const Vector2 extent = size == Vector2::Zero() ? sprite->Size() / kSpriteUnitsPerWorldUnit : size;
  Vector3 right = matrix.MultiplyVector({extent.x, 0, 0}), up = matrix.MultiplyVector({0, extent.y, 0});
  // Takes the lengths from the object and the directions from the view, so scale still counts
  // while rotation drops out.
  if (faceCamera) {
    right = view.right * right.Magnitude();
    up = view.up * up.Magnitude();
  }
  return {matrix.Translation() + right * (0.5f - sprite->pivot.x) + up * (0.5f - sprite->pivot.y), right, up};
}

void SpriteRenderer::Submit(RenderQueue& queue) {
  if (!sprite || !material) return;
  const auto [center, right, up] = QuadIn(queue.view);
  if (!queue.view.CanSee({center, (right + up).Magnitude() / 2})) return;

  // A sprite shares its texture with others, so it scrolls only through a repeating texture on the material.
  const Rect uv = material->texture
                      ? Rect::FromCorners(material->textureOffset, material->textureOffset + material->textureScale)
                      : sprite->Uv();
  Texture* texture = (material->texture ? material->texture : sprite->GetTexture()).Get();
  queue.BeginStream(texture, material->EffectiveQueue() + sortingOrder, center);
  queue.AddQuad(center, right / 2, up / 2, uv, color * material->MainColor(), material->blend == BlendMode::Additive);
  // The glow covers the same quad in the same stream, additive whatever the material's blend mode.
  if (material->HasProperty("_GlowColor"))
    queue.AddQuad(center, right / 2, up / 2, uv, material->GetColor("_GlowColor"), 1);
}
