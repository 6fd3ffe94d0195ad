#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/physics/Collider.h"

namespace Qv {

/// Passes on its object's contacts, whether with a trigger or a solid, as two callbacks with the other object.
class PhysicEventer : public Component, public ContactListener {
  COMPONENT(PhysicEventer, Component)

 public:
  using ContactCallback = Callback<Ref<SceneObject>>;

  void Init(ContactCallback onEnter, ContactCallback onExit);

  void OnTriggerEnter(Ref<Collider> other) override;
  void OnTriggerExit(Ref<Collider> other) override;
  void OnCollisionEnter(Ref<Collider> other) override { OnTriggerEnter(other); }
  void OnCollisionExit(Ref<Collider> other) override { OnTriggerExit(other); }

 private:
  ContactCallback _onEnterEvent, _onExitEvent;
};

/// Sounds when something touches its object.
class PhysicSound : public PhysicEventer {
  COMPONENT(PhysicSound, PhysicEventer)

 public:
  void Describe(Fields& f) override;
  void OnWake() override;

  void OnEnter(Ref<SceneObject> pOther);
  void PlaySound(const Ptr<AudioClip>& pClip) const;

 private:
  std::vector<Ptr<AudioClip>> _audioClip;
  /// One of the clips, or else all of them.
  bool _randomPlay = true;
  bool _playAtCurPos = true;
};

/// What animation events can ask of any object.
class AnimationEventHelper : public Component {
  COMPONENT(AnimationEventHelper, Component)

 public:
  void Describe(Fields& f) override;

  /// Does nothing when the address names no sound.
  void AnimEvent_Sound(std::string szAddress);
  void DestroyObject();
};

}  // namespace Qv
