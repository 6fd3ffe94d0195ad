#pragma once

#include "base/Ref.h"

class DecalProjector;
class ParticleSystem;
namespace Qv {
class QvGameAudioMisc;
}

/// Remembers the sounds and effects that one cast started, so that a counter can cut them off.
class ActorSoundEffectTable {
 public:
  void Add(Ref<Qv::QvGameAudioMisc> pSound);
  void Add(Ref<DecalProjector> pDecal);
  void Add(Ref<ParticleSystem> pParticle);
  void AddPooled(Ref<ParticleSystem> pParticle);
};
