/*
 * Three ways of running particle systems that differ in who owns the instances. The burst pool
 * keeps its own clones and recycles them by two countdowns, which start when a clone is played and
 * run down in its frame update. The creator holds only templates and asks the shared pool for an
 * instance after each pause. The self-removing component just sets a timer when it wakes.
 */
#include "framework/presentation/effects/ParticleSpawners.h"

#include "framework/core/extensions/SceneExtensions.h"
#include "framework/core/time/TimeUtils.h"
#include "framework/core/util/ObjectUtils.h"
#include "framework/core/util/RandomUtils.h"

namespace Qv {

DEFINE_COMPONENT(QvBurstParticlePool)
DEFINE_COMPONENT(ParticleAutoDestoyer)
DEFINE_COMPONENT(ParticleCreator)

void QvBurstParticlePool::BurstParticleElement::PlayParticle(Vector3 vPos, Quaternion qRot) {
  const Ref<SceneObject> object = particle->Object();
  object->SetPosition(vPos);
  object->SetRotation(qRot);
  object->SetActive(true);
  particle->Play();
  leastDelay = particle->duration;
  // The two times differ because emission ends before the last particles die. With a duration of 1
  // and a total of 3 seconds, the clone can be replayed after 1 second, and is switched off after
  // 3 if nobody did.
  leastLifeTime = Extension_ParticleSystem::TotalSimulationTime(particle);
}

void QvBurstParticlePool::CreateParticle(Vector3 vPos, Quaternion qRot) {
  for (BurstParticleElement& element : _poolList) {
    if (element.particle && element.leastDelay <= 0) return element.PlayParticle(vPos, qRot);
  }
  // Reached only when every clone is still emitting or gone, so the pool grows to the largest
  // number of overlapping bursts.
  const Ref<ParticleSystem> clone = Utils::Instantiate(_particleInstance);
  if (!clone) return;
  clone->Object()->SetParent(Object());
  _poolList.push_back({clone});
  _poolList.back().PlayParticle(vPos, qRot);
}

void QvBurstParticlePool::OnFrame() {
  for (BurstParticleElement& element : _poolList) {
    element.leastDelay -= TimeUtils::GameTime();
    element.leastLifeTime -= TimeUtils::GameTime();
    if (element.leastLifeTime <= 0) Utils::SafeActive(element.particle, false);
  }
}

Routine QvBurstParticlePool::Demonstrate() {
  constexpr float kDistance = 10;
  for (;;) {
    co_await Seconds(RandomUtils::Range(0.1f, 0.3f));
    for (int bursts = RandomUtils::Range(1, 3); bursts > 0; --bursts) {
      const Vector2 place = RandomUtils::GetVector2() * kDistance;
      CreateParticle({place.x, 0, place.y}, Quaternion::Identity());
    }
  }
}

void ParticleAutoDestoyer::OnWake() {
  Utils::SafeDestroy(this, Extension_ParticleSystem::TotalSimulationTime(_particle));
}

void ParticleCreator::Describe(Fields& f) {
  FIELDS(f, _particles, _randomCreate, _inheritRotation, _timeRandom_Min, _timeRandom_Max);
}

void ParticleCreator::CreateParticle(Ref<ParticleSystem> pParticle) {
  if (pParticle)
    Extension_ParticleSystem::CreateInstanceFromPool(pParticle, Object(), true, _inheritRotation, false, false);
}

Routine ParticleCreator::KeepSpawning() {
  for (;;) {
    // The pause comes first, so nothing appears at the moment of waking.
    co_await Seconds(RandomUtils::Range(_timeRandom_Min, _timeRandom_Max));
    if (_randomCreate) {
      CreateParticle(RandomUtils::Array(_particles));
    } else {
      for (const Ref<ParticleSystem> particle : _particles) CreateParticle(particle);
    }
  }
}

}  // namespace Qv
