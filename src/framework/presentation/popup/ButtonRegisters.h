#pragma once

#include "framework/presentation/popup/UIPopupCallRegister.h"
#include "framework/presentation/tween/Tween.h"

class AudioClip;

namespace Qv {

/// Passes the clicks of its button on to another.
class ButtonEventLinker final : public Component {
  COMPONENT(ButtonEventLinker, Component)

  void OnClickButton();

  void Describe(Fields& f) override;
  void OnWake() override;

 private:
  Ref<Button> _target;
};

/// Makes its control swell and settle, in real time. The component is enabled only while that lasts.
class ButtonScaleAnimRegister final : public ControlListener {
  COMPONENT(ButtonScaleAnimRegister, ControlListener)

  eTweenType EaseType = eTweenType::Circ;
  eTweenInOut EaseInOut = eTweenInOut::Out;
  float Duration = 0.3f;
  Vector3 TargetScale{1.1f, 1.1f, 1.1f};

  void Play();
  void Stop();
  Vector3 BeginScale() const { return _beginScale; }
  void SetBeginScale(Vector3 scale) { _beginScale = scale; }

  void OnClicked() override { Play(); }
  void Describe(Fields& f) override;
  void OnWake() override;
  void OnFrame() override;
  void OnDisable() override;

 private:
  bool _isPlaying = false;
  float _time = 0;
  Vector3 _beginScale = Vector3::One();
};

/// Gives its control a sound.
class ButtonSoundRegister final : public ControlListener {
  COMPONENT(ButtonSoundRegister, ControlListener)

  void OnClicked() override;
  void Describe(Fields& f) override;

 private:
  Ptr<AudioClip> _playSound;
  /// Otherwise the clip is played as music.
  bool _isSFX = true;
};

/// Keeps a toggle and the full-screen preference in step.
class FullScreenSwaper final : public Component {
  COMPONENT(FullScreenSwaper, Component)

  void OnToggleChanged(bool bIsOn);

  void Describe(Fields& f) override;
  void OnWake() override;
  void OnEnable() override { OnFixedStep(); }
  void OnFixedStep() override;

 private:
  Ref<Toggle> _toggle;
  bool _changedByUpdate = false;
};

}  // namespace Qv
