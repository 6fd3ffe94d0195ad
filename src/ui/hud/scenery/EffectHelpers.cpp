/*
 * Creates effects and sounds at chosen moments in an object's life and lets effects die down
 * before they go. The creator and the sound player both act in OnMoment. When the creator ends
 * what it began, it calls the light and particle helpers on its clones, and these destroy
 * themselves after their own fading time.
 */
#include "ui/hud/scenery/EffectHelpers.h"

#include "base/Random.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/Light.h"
#include "engine/render/particles/ParticleSystem.h"
#include "framework/core/audio/QvSoundManager.h"
#include "framework/core/entity/GameObjectFollower.h"
#include "framework/core/extensions/SceneExtensions.h"
#include "framework/core/time/TimeUtils.h"
#include "framework/core/util/ObjectUtils.h"

using Qv::eCreateWhen;

DEFINE_COMPONENT(DelayDestoyParticle)
DEFINE_COMPONENT(DelayDestroyLight)
DEFINE_COMPONENT(MomentListener)
DEFINE_COMPONENT(HelperObjectCreator)
DEFINE_COMPONENT(QvSoundPlayer)

// DelayDestoyParticle

void DelayDestoyParticle::Describe(Fields& f) { OPTIONAL_FIELDS(f, _particle); }

void DelayDestoyParticle::OnWake() {
  if (!_particle) _particle = GetComponent<ParticleSystem>();
}

void DelayDestoyParticle::SetEnableEmission(bool bSet) {
  if (!_particle) return;
  bSet ? _particle->Play() : _particle->Stop();
}

// Emission stops first, and the destruction waits for the system's total simulation time, so that
// particles already in the air can finish.
void DelayDestoyParticle::CallDestroy() {
  SetEnableEmission(false);
  Qv::Utils::SafeDestroy(this, Qv::Extension_ParticleSystem::TotalSimulationTime(_particle));
}

// DelayDestroyLight

void DelayDestroyLight::Describe(Fields& f) {
  OPTIONAL_FIELDS(f, _light);
  FIELDS(f, _destroyTime);
}

void DelayDestroyLight::OnWake() {
  if (!_light) _light = GetComponent<Light>();
  // Read before any fade has begun, as both the fade and OnEnable start from this value.
  if (_light) _defaultIntencity = _light->intensity;
}

void DelayDestroyLight::OnEnable() {
  // A fade still under way would go on dimming the light and destroy it in the end.
  StopAllRoutines();
  if (_light) _light->intensity = _defaultIntencity;
}

Routine DelayDestroyLight::FadeOut() {
  for (float share = 1; share > 0;) {
    co_await EndOfFrame();
    // The share falls by the frame's part of the whole time: with 2 seconds and frames of 0.1 it
    // loses 0.05 each. The last step can pass below zero, hence the clamp.
    share -= Qv::TimeUtils::GameTime() / _destroyTime;
    if (_light) _light->intensity = Math::Clamp01(share) * _defaultIntencity;
  }
  Qv::Utils::SafeDestroy(this);
}

// HelperObjectCreator

void HelperObjectCreator::Describe(Fields& f) {
  FIELDS(f, _targetInstance, _randomInstance, _instantiateType, _syncDestroy);
  OPTIONAL_FIELDS(f, _followTarget);
}

void HelperObjectCreator::OnMoment(eCreateWhen moment) {
  if (moment == _instantiateType) CreateInstance();
  // Clones made on enabling go at the next disabling; those made at other moments stay until the
  // creator is destroyed.
  const bool endsWhatItBegan = moment == eCreateWhen::OnDisable && _instantiateType == eCreateWhen::OnEnable;
  if (_syncDestroy && (endsWhatItBegan || moment == eCreateWhen::OnDestroy)) DestroyInstance();
}

void HelperObjectCreator::CreateInstance() {
  // The flag stays set until DestroyInstance clears it, so a creator that does not destroy its
  // clones makes them only once, however often its moment returns.
  if (std::exchange(_created, true) || _targetInstance.empty()) return;
  if (_randomInstance) return Create(_targetInstance[Random::Range(0, static_cast<int>(_targetInstance.size()))]);
  for (const Ref<SceneObject> original : _targetInstance) Create(original);
}

void HelperObjectCreator::Create(Ref<SceneObject> original) {
  const Ref<SceneObject> clone = Qv::Utils::Instantiate(original, false);
  if (!clone) return;
  _createdObject.push_back(clone);

  // A creator that is being disabled or destroyed is nothing to follow, so the clone is just put
  // at its place, as is one without a follower.
  const bool leaving = _instantiateType == eCreateWhen::OnDisable || _instantiateType == eCreateWhen::OnDestroy;
  const auto follower = clone->GetComponent<Qv::GameObjectFollower>();
  if (leaving || !follower) return clone->SetPosition(Object()->Position());
  follower->Init(_followTarget ? _followTarget : Object());
}

void HelperObjectCreator::DestroyInstance() {
  _created = false;
  // The list is emptied before the loop, so a second call does not reach the same clones again.
  // Those already gone are skipped.
  for (const Ref<SceneObject> clone : std::exchange(_createdObject, {})) {
    if (!clone) continue;
    if (const auto light = clone->GetComponent<DelayDestroyLight>()) light->CallDestroy();
    if (const auto particles = clone->GetComponent<DelayDestoyParticle>()) particles->CallDestroy();
  }
}

// QvSoundPlayer

void QvSoundPlayer::Describe(Fields& f) {
  FIELDS(f, _playWhen, _clip, _volume, _delay, _playLoop);
  METHODS(f, PlaySound);
}

void QvSoundPlayer::OnMoment(eCreateWhen moment) {
  if (moment != _playWhen || !_clip) return;
  // An object on its way out can run no routine, and leaves nothing for the sound to follow.
  if (moment == eCreateWhen::OnDisable || moment == eCreateWhen::OnDestroy) {
    Qv::QvSoundManager::PlaySound(_clip, Object()->Position(), _volume);
    return;
  }
  PlaySound();
}

// Does not look at the chosen moment, so it can be called at any time. Each call starts its own
// routine, and their sounds may overlap.
void QvSoundPlayer::PlaySound() {
  if (_clip) StartRoutine(Play());
}

Routine QvSoundPlayer::Play() {
  if (_delay > 0) co_await Seconds(_delay);
  // The delay counts once and not in each round: with a delay of 1 second and a looped clip of 3,
  // the sound starts at 1, 4 and 7 seconds.
  do {
    Qv::QvSoundManager::PlaySound(_clip, Object(), _volume);
    co_await Seconds(_clip->Length());
  } while (_playLoop);
}
