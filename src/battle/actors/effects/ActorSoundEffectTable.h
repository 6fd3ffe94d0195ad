#pragma once

#include <string>
#include <vector>

#include "base/Ref.h"
#include "framework/core/util/PooledUse.h"

class DecalProjector;
class ParticleSystem;
namespace Qv {
class QvGameAudioMisc;
}

/// Remembers the sounds and effects that one cast started, so that a counter can cut them off.
class ActorSoundEffectTable {
 public:
  /// An inactive table ignores every call.
  explicit ActorSoundEffectTable(bool activate = false) : _activated(activate) {}

  void Add(Ref<Qv::QvGameAudioMisc> pSound);
  void Add(Ref<DecalProjector> pDecal);
  void Add(Ref<ParticleSystem> pParticle);
  void AddPooled(Ref<ParticleSystem> pParticle);

  void DestroyAll();

 private:
  struct GameSound {
    Ref<Qv::QvGameAudioMisc> sound;
    /// The audio object is pooled, and may be playing something else by the time it is to be stopped.
    std::string name;
  };

  struct PooledEffect {
    Ref<ParticleSystem> particles;
    Qv::PooledUse use;
  };

  bool _activated;
  std::vector<GameSound> _sounds;
  std::vector<Ref<DecalProjector>> _decals;
  std::vector<Ref<ParticleSystem>> _particles;
  std::vector<PooledEffect> _particlesPool;
};
