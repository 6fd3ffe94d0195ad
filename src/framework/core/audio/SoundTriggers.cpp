/*
 * Starts sounds from physics contacts and from animation events. PhysicEventer reduces a contact
 * to a callback with the other object; PhysicSound hooks its own OnEnter into that on waking, and
 * hands the chosen clips to QvSoundManager.
 */
#include "framework/core/audio/SoundTriggers.h"

#include "framework/core/audio/QvSoundManager.h"
#include "framework/core/util/ObjectUtils.h"
#include "framework/core/util/RandomUtils.h"
#include "framework/core/util/SafeInvoke.h"

namespace Qv {

DEFINE_COMPONENT(PhysicEventer)
DEFINE_COMPONENT(PhysicSound)
DEFINE_COMPONENT(AnimationEventHelper)

void PhysicEventer::Init(ContactCallback onEnter, ContactCallback onExit) {
  _onEnterEvent = std::move(onEnter);
  _onExitEvent = std::move(onExit);
}

void PhysicEventer::OnTriggerEnter(Ref<Collider> other) { Utils::SafeInvoke(_onEnterEvent, other->Object()); }

void PhysicEventer::OnTriggerExit(Ref<Collider> other) { Utils::SafeInvoke(_onExitEvent, other->Object()); }

void PhysicSound::Describe(Fields& f) { FIELDS(f, _audioClip, _randomPlay, _playAtCurPos); }

// The exit callback stays empty, so that only the start of a contact is heard.
void PhysicSound::OnWake() { Init({this, &PhysicSound::OnEnter}, nullptr); }

void PhysicSound::OnEnter(Ref<SceneObject>) {
  if (_randomPlay) return PlaySound(RandomUtils::Array(_audioClip));
  // A clip listed twice is still heard once, because QvSoundManager starts a clip only once in a
  // frame.
  for (const Ptr<AudioClip>& clip : _audioClip) PlaySound(clip);
}

void PhysicSound::PlaySound(const Ptr<AudioClip>& pClip) const {
  if (_playAtCurPos) {
    QvSoundManager::PlaySound(pClip, Object()->Position(), 1);
  } else {
    // Without a position of its own, the sound follows the camera.
    QvSoundManager::PlaySound(pClip);
  }
}

void AnimationEventHelper::Describe(Fields& f) { METHODS(f, AnimEvent_Sound, DestroyObject); }

void AnimationEventHelper::AnimEvent_Sound(std::string szAddress) {
  QvSoundManager::PlaySound(AudioClip::Find(szAddress));
}

void AnimationEventHelper::DestroyObject() { Utils::SafeDestroy(Object()); }

}  // namespace Qv
