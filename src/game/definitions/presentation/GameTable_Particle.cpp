/*
 * Loads effect and cut-scene rows, and hands out clones of the effects' templates. A row loads its
 * template when first asked, and effectType decides which of the two effect loaders may give
 * anything, so callers can try one and then the other. Precache warms the template up on the GPU,
 * and KillPrecache drops it again, but only for a row marked as precached.
 */
#include "game/definitions/presentation/GameTable_Particle.h"

#include "battle/actors/GameActor.h"
#include "battle/actors/effects/ActorSoundEffectTable.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/render/renderers/Projectors.h"
#include "framework/core/data/JSONUtils.h"
#include "framework/core/data/ResourceUtils.h"
#include "framework/core/extensions/SceneExtensions.h"
#include "framework/core/util/ObjectUtils.h"
#include "game/definitions/loading/DefinitionList.h"
#include "game/definitions/loading/Precache.h"
#include "game/definitions/loading/Sheet.h"

Ref<ParticleSystem> ParticleTableData::LoadedParticle() {
  if (!_particle && effectType == eParticleType::ParticleSystem)
    _particle = Qv::ResourceUtils::Load<ParticleSystem>(address);
  return _particle;
}

Ref<DecalProjector> ParticleTableData::LoadedDecal() {
  if (!_decal && effectType == eParticleType::Decal) _decal = Qv::ResourceUtils::Load<DecalProjector>(address);
  return _decal;
}

// A decal row reaches the second branch because LoadedParticle gives null for it. Only particles
// can come from the pool, so bFromPool has no effect on a decal.
Ref<SceneObject> ParticleTableData::CreateModel(bool bFromPool, Ref<GameActor> pOwner) {
  Ref<Component> clone;
  if (const Ref<ParticleSystem> original = LoadedParticle()) {
    const Ref<ParticleSystem> particles =
        bFromPool ? Qv::Extension_ParticleSystem::CreateInstanceFromPool(original, nullptr, false, false, false, false)
                  : Qv::Utils::Instantiate(original);
    // Pooled and instantiated particles are recorded by different calls, so the branch here must
    // match the way in which the clone was made.
    if (particles && pOwner && bFromPool) pOwner->SoundEffectTable()->AddPooled(particles);
    if (particles && pOwner && !bFromPool) pOwner->SoundEffectTable()->Add(particles);
    clone = particles;
  } else if (const Ref<DecalProjector> decal = Qv::Utils::Instantiate(LoadedDecal())) {
    if (pOwner) pOwner->SoundEffectTable()->Add(decal);
    clone = decal;
  }

  // No clone means that the template did not load or could not be cloned, or that effectType is
  // neither kind.
  if (clone) return clone->Object();
  TableLog::Error(Format("[ParticleTable] {0} is invalid effect address!", TId()));
  return nullptr;
}

void ParticleTableData::Precache(Callback<> pOnComplete) {
  if (_isPrecached) return pOnComplete();
  // A row is one kind or the other, so there is only ever one thing to warm up.
  const Ref<Component> effect = LoadedParticle() ? Ref<Component>(_particle) : Ref<Component>(LoadedDecal());
  // The flag is set only after the warm-up and the caller's callback. Until then KillPrecache
  // leaves the template alone, and another Precache starts a warm-up of its own.
  const auto finish = [this, pOnComplete] {
    pOnComplete();
    _isPrecached = true;
  };
  WarmUpOnGPU(effect, {this, finish});
}

void ParticleTableData::KillPrecache() {
  if (!std::exchange(_isPrecached, false)) return;
  _particle = nullptr;
  _decal = nullptr;
}

Ref<ParticleSystem> SkillCutSceneTableData::LoadedCutScene() {
  if (!_cutScene) _cutScene = Qv::ResourceUtils::Load<ParticleSystem>(address);
  return _cutScene;
}

void SkillCutSceneTableData::Precache(Callback<> pOnComplete) {
  // A cut-scene that does not load still completes, so a caller waiting for it is not held up; the
  // flag stays false, and a later call tries the load again.
  if (_isPrecached || !LoadedCutScene()) return pOnComplete();
  const auto finish = [this, pOnComplete] {
    pOnComplete();
    _isPrecached = true;
  };
  WarmUpOnGPU(_cutScene, {this, finish});
}

void SkillCutSceneTableData::KillPrecache() {
  if (std::exchange(_isPrecached, false)) _cutScene = nullptr;
}

void GameTable_Particle::Initialize() {
  for (const Json& entry : DefinitionLists::Particles.Load()) {
    const auto effect = New<ParticleTableData>(entry["TID"].AsString());
    effect->address = entry["ADR"].AsString();
    Qv::JSONUtils::GetValueEnum(entry, "ETP", effect->effectType, ParticleTableData::eParticleType::ParticleSystem);
    _tableData.Add(effect->TId(), effect);
  }
  // Cut-scenes have a table of their own, so an id may stand in both without a clash.
  for (const Json& entry : DefinitionLists::SkillCutScenes.Load()) {
    const auto cutScene = New<SkillCutSceneTableData>(entry["TID"].AsString());
    cutScene->address = entry["ADR"].AsString();
    _cutSceneTableData.Add(cutScene->TId(), cutScene);
  }
}
