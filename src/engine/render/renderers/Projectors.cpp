/*
 * Queues ground decals and ground shadows for a view. A decal derives a level quad from its
 * object's matrix at each submission and streams it with its sprite or the material's texture. A
 * shadow keeps the mesh renderers found when its target was set and lets the running ones submit
 * their own shadows.
 */
#include "engine/render/renderers/Projectors.h"

#include "engine/render/RenderQueue.h"

DEFINE_COMPONENT(DecalProjector)
DEFINE_COMPONENT(ShadowProjector)

namespace {

/// Clear of the paving, so that the two never flicker.
constexpr float kDecalLift = 0.04f;
/// Decals lie under all other translucent things.
constexpr int kDecalQueueOffset = -10;

}  // namespace

void DecalProjector::Describe(Fields& f) {
  Base::Describe(f);
  FIELDS(f, sprite, color, fade, size, pivot, textureOffset);
}

void DecalProjector::Submit(RenderQueue& queue) {
  if (!material) return;
  const Matrix4& matrix = Object()->LocalToWorld();
  const Vector3 right = matrix.MultiplyVector({size.x, 0, 0}).WithY(0),
                ahead = matrix.MultiplyVector({0, 0, size.y}).WithY(0);
  // On an unscaled object, a pivot of (0, 0.5) with a width of 2 shifts the centre by 1 along
  // `right`, which leaves the middle of the left edge at the object.
  const Vector3 center =
      matrix.Translation() + Vector3{0, kDecalLift, 0} + right * (0.5f - pivot.x) + ahead * (0.5f - pivot.y);
  if (!queue.view.CanSee({center, (right + ahead).Magnitude() / 2})) return;

  const Vector2 offset = textureOffset + material->textureOffset;
  const Rect uv = sprite ? sprite->Uv() : Rect::FromCorners(offset, offset + material->textureScale);
  queue.BeginStream((sprite ? sprite->GetTexture() : material->texture).Get(),
                    material->EffectiveQueue() + kDecalQueueOffset, center);
  const Color tint = color.WithAlpha(color.a * fade) * material->MainColor();
  const float additive = material->blend == BlendMode::Additive;
  if (sprite) return queue.AddSprite(center, right / 2, ahead / 2, *sprite, tint, additive);
  queue.AddQuad(center, right / 2, ahead / 2, uv, tint, additive);
}

void ShadowProjector::SetTarget(Ref<SceneObject> target) {
  _target = target;
  _casters.clear();
  // Inactive renderers are collected too, since `Submit` checks each one every time. Meshes put
  // below the target later join at the next call.
  if (target) _casters = target->GetComponentsInChildren<MeshRendererBase>(true);
}

void ShadowProjector::Submit(RenderQueue& queue) {
  if (!_target) return;
  for (const Ref<MeshRendererBase> caster : _casters) {
    if (caster && caster->IsActiveAndEnabled()) caster->SubmitShadow(queue, _target->Position().y);
  }
}
