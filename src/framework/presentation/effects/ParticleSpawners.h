#pragma once

#include "engine/render/particles/ParticleSystem.h"

namespace Qv {

/// Replays short bursts of one particle template from clones of its own. The pool only grows.
class QvBurstParticlePool : public Component {
  COMPONENT(QvBurstParticlePool, Component)

  struct BurstParticleElement {
    void PlayParticle(Vector3 vPos, Quaternion qRot);

    Ref<ParticleSystem> particle;
    /// Seconds until it may be replayed, and until its last particle has died.
    float leastDelay = 0, leastLifeTime = 0;
  };

  void CreateParticle(Vector3 vPos, Quaternion qRot);
  /// Scatters bursts around the world's origin for as long as it runs, for trying out a template.
  Routine Demonstrate();

  void Describe(Fields& f) override { FIELDS(f, _particleInstance); }
  void OnFrame() override;

 private:
  Ref<ParticleSystem> _particleInstance;
  std::vector<BurstParticleElement> _poolList;
};

/// Removes its object once the particle system has had time to finish.
class ParticleAutoDestoyer : public Component {
  COMPONENT(ParticleAutoDestoyer, Component)

  void Describe(Fields& f) override { FIELDS(f, _particle); }
  void OnWake() override;

 private:
  Ref<ParticleSystem> _particle;
};

/// Keeps spawning pooled particle systems at its own place, after random pauses, until it is deactivated.
class ParticleCreator : public Component {
  COMPONENT(ParticleCreator, Component)

  void CreateParticle(Ref<ParticleSystem> pParticle);

  void Describe(Fields& f) override;
  void OnWake() override { StartRoutine(KeepSpawning()); }

 private:
  Routine KeepSpawning();

  std::vector<Ref<ParticleSystem>> _particles;
  /// One of the templates each time, rather than all.
  bool _randomCreate = false;
  bool _inheritRotation = false;
  float _timeRandom_Min = 0.1f, _timeRandom_Max = 0.1f;
};

}  // namespace Qv
