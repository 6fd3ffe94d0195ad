/*
 * Collects references to running sounds, decals and particle systems through the Add overloads and
 * AddPooled, then ends them together in DestroyAll. Sounds are kept with their clip name and
 * pooled particles with a use token, and both are checked again before anything is stopped.
 */
#include "battle/actors/effects/ActorSoundEffectTable.h"

#include "engine/audio/AudioSource.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/render/renderers/Projectors.h"
#include "framework/core/audio/QvGameAudioMisc.h"
#include "framework/core/util/ObjectPool.h"
#include "framework/core/util/ObjectUtils.h"

namespace {

/// Empty for a sound that is gone or has no clip.
std::string ClipNameOf(Ref<Qv::QvGameAudioMisc> sound) {
  const Ref<AudioSource> source = sound ? sound->AudioSource() : nullptr;
  return source && source->clip ? source->clip->Name() : std::string();
}

}  // namespace

void ActorSoundEffectTable::Add(Ref<Qv::QvGameAudioMisc> pSound) {
  if (!_activated) return;
  // A sound without a clip could not be recognised later, so it is not kept.
  if (std::string name = ClipNameOf(pSound); !name.empty()) _sounds.push_back({pSound, std::move(name)});
}

void ActorSoundEffectTable::Add(Ref<DecalProjector> pDecal) {
  if (_activated) _decals.push_back(pDecal);
}

void ActorSoundEffectTable::Add(Ref<ParticleSystem> pParticle) {
  if (_activated) _particles.push_back(pParticle);
}

void ActorSoundEffectTable::AddPooled(Ref<ParticleSystem> pParticle) {
  if (_activated && pParticle) _particlesPool.push_back({pParticle, Qv::PooledUse(pParticle->Object())});
}

void ActorSoundEffectTable::DestroyAll() {
  // Swapping in an empty list first means that a second call finds nothing left to stop.
  for (const auto& [sound, name] : std::exchange(_sounds, {})) {
    // Stored names are never empty, so a match also proves that the sound still has a source.
    if (ClipNameOf(sound) == name) sound->AudioSource()->Stop();
  }
  for (const Ref<DecalProjector> decal : std::exchange(_decals, {})) Qv::Utils::SafeDestroy(decal);
  for (const Ref<ParticleSystem> particles : std::exchange(_particles, {})) {
    if (particles) particles->Stop();
  }
  for (const auto& [particles, use] : std::exchange(_particlesPool, {})) {
    // It may have ended by itself, and be somebody else's by now.
    if (!use.IsCurrent()) continue;
    particles->Stop();
    Qv::ObjectPool::ReturnToPool(particles->Object());
  }
}
