#pragma once

#include "engine/scene/Component.h"

class AudioClip;
class Light;
class ParticleSystem;

namespace Qv {
/// A moment in a component's life.
ENUM(eCreateWhen, None, OnAwake, OnStart, OnEnable, OnDisable, OnDestroy);
}  // namespace Qv

/// An effect that lets its last particles die before it goes.
class DelayDestoyParticle : public Component {
  COMPONENT(DelayDestoyParticle, Component)

  void SetEnableEmission(bool bSet);
  void CallDestroy();

  void Describe(Fields& f) override;
  void OnWake() override;
  void OnEnable() override { SetEnableEmission(true); }

 private:
  Ref<ParticleSystem> _particle;
};

/// A light that fades out before it goes.
class DelayDestroyLight : public Component {
  COMPONENT(DelayDestroyLight, Component)

  void CallDestroy() { StartRoutine(FadeOut()); }

  void Describe(Fields& f) override;
  void OnWake() override;
  void OnEnable() override;

 private:
  Routine FadeOut();

  Ref<Light> _light;
  float _destroyTime = 1;
  float _defaultIntencity = 0;
};

/// Base of the helpers that act at a moment of their life which the template chooses.
class MomentListener : public Component {
  COMPONENT(MomentListener, Component)

  void OnWake() override { OnMoment(Qv::eCreateWhen::OnAwake); }
  void OnStart() override { OnMoment(Qv::eCreateWhen::OnStart); }
  void OnEnable() override { OnMoment(Qv::eCreateWhen::OnEnable); }
  void OnDisable() override { OnMoment(Qv::eCreateWhen::OnDisable); }
  void OnDestroy() override { OnMoment(Qv::eCreateWhen::OnDestroy); }

 protected:
  virtual void OnMoment(Qv::eCreateWhen moment) = 0;
};

/// Clones effects where it stands, and can fade them out when it goes.
class HelperObjectCreator : public MomentListener {
  COMPONENT(HelperObjectCreator, MomentListener)

  void CreateInstance();
  void DestroyInstance();

  void Describe(Fields& f) override;

 private:
  void OnMoment(Qv::eCreateWhen moment) override;
  void Create(Ref<SceneObject> original);

  std::vector<Ref<SceneObject>> _targetInstance;
  bool _randomInstance = false;
  Ref<SceneObject> _followTarget;
  Qv::eCreateWhen _instantiateType = Qv::eCreateWhen::OnEnable;
  bool _syncDestroy = true;

  bool _created = false;
  std::vector<Ref<SceneObject>> _createdObject;
};

/// Plays a sound where it stands.
class QvSoundPlayer : public MomentListener {
  COMPONENT(QvSoundPlayer, MomentListener)

  void PlaySound();

  void Describe(Fields& f) override;

 private:
  void OnMoment(Qv::eCreateWhen moment) override;
  Routine Play();

  Qv::eCreateWhen _playWhen = Qv::eCreateWhen::OnAwake;
  Ptr<AudioClip> _clip;
  float _volume = 1;
  float _delay = 0;
  bool _playLoop = false;
};
