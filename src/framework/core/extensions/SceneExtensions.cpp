/*
 * Helpers for particle effects, sprites, layers and clips. The particle functions share one path:
 * clone the effect, schedule its destruction through `Expiring`, then place it, so callers need
 * not clean up the clones.
 */
#include "framework/core/extensions/SceneExtensions.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/render/Sprite.h"
#include "engine/render/particles/ParticleSystem.h"

namespace Qv::Extension_ParticleSystem {
namespace {

// The lifetime is fixed here, at creation, from the effect's total time. A null clone passes
// through.
Ref<ParticleSystem> Expiring(Ref<ParticleSystem> clone) {
  if (clone) Utils::SafeDestroy(clone, TotalSimulationTime(clone));
  return clone;
}

}  // namespace

// Needs an effect that exists; `Expiring` checks before it calls.
float TotalSimulationTime(Ref<ParticleSystem> pParticle) { return pParticle->TotalSeconds(); }

Ref<ParticleSystem> CreateInstance(Ref<ParticleSystem> pParticle, Utils::AnyObject pTransform, bool bInheritPos,
                                   bool bInheritRot, bool bInheritScale, bool bInheritParent) {
  const auto clone = Expiring(pParticle ? Utils::Instantiate(pParticle) : nullptr);
  Utils::InheritTransform(clone, pTransform, bInheritPos, bInheritRot, bInheritScale, bInheritParent);
  return clone;
}

Ref<ParticleSystem> CreateInstanceFromPool(Ref<ParticleSystem> pParticle, Utils::AnyObject pTransform, bool bInheritPos,
                                           bool bInheritRot, bool bInheritScale, bool bInheritParent) {
  const auto clone = Expiring(pParticle ? Utils::InstantiateFromPool(pParticle) : nullptr);
  Utils::InheritTransform(clone, pTransform, bInheritPos, bInheritRot, bInheritScale, bInheritParent);
  return clone;
}

Ref<ParticleSystem> CreateInstanceFromPool(Ref<ParticleSystem> pParticle, Vector3 vPos, Vector3 vRot) {
  const auto clone = Expiring(pParticle ? Utils::InstantiateFromPool(pParticle) : nullptr);
  if (!clone) return nullptr;
  clone->Object()->SetPosition(vPos);
  clone->Object()->SetEulerAngles(vRot);
  return clone;
}

}  // namespace Qv::Extension_ParticleSystem

namespace Qv {

Ptr<Sprite> Extension_Texture2D::CreateSprite(const Ptr<Texture>& pTex) {
  // The rectangle covers the whole texture.
  return pTex ? New<Sprite>(pTex, PixelRect{0, 0, pTex->Width(), pTex->Height()}) : nullptr;
}

void Extension_GameObject::ChangeLayer(Utils::AnyObject pGameObj, int nTargetLayer, bool bRecursive) {
  const Ref<SceneObject> object = pGameObj.Get();
  if (!object) return;
  object->SetLayer(nTargetLayer);
  // Each child repeats this for its own children, so the whole tree below is reached; without
  // `bRecursive` the loop never starts.
  for (int i = 0; bRecursive && i < object->ChildCount(); ++i) ChangeLayer(object->Child(i), nTargetLayer, true);
}

// Runs across frames and needs a player that exists at the start. Completion means that
// `IsPlaying` has turned false, so a clip stopped early also counts, and one that loops unstopped
// never completes.
Routine Extension_Animation::PlayOnRealtime(Ref<ClipPlayer> pAnimation, Callback<> pOnComplete) {
  const bool wasUnscaled = std::exchange(pAnimation->unscaledTime, true);
  pAnimation->Stop();
  pAnimation->Play();
  while (pAnimation && pAnimation->IsPlaying()) co_await EndOfFrame();
  // The player may be destroyed while the routine waits; then there is no setting to restore, and
  // `pOnComplete` is not called.
  if (!pAnimation) co_return;
  // Restored before the callback, which may itself start a clip on the same player.
  pAnimation->unscaledTime = wasUnscaled;
  pOnComplete();
}

}  // namespace Qv
