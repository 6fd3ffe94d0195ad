/*
 * Holds the state that a combo banner shares between its refresh event, its pop-in routine and its
 * frame step.
 */
#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Forward.h"

namespace Qv {
class TweenBase;
}

/// The count of hits in a row, with the time left to keep the chain going.
class UIFeature_Combo : public Component {
  COMPONENT(UIFeature_Combo, Component)

  void ShakeEffect(float shakeDur) { _shakeTime = shakeDur; }

  void Describe(Fields& f) override;
  void OnWake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnFrame() override;

 private:
  void OnComboRefresh(int nCombo, float fDamage);
  Routine ComboUI_Effect();
  void ShowPop(float progress);
  void RunChainTime();
  void Shake();

  Ref<Image> _comboImg;
  Ref<Text> _comboNumbers;
  Ref<Slider> _comboTime;
  std::vector<Ref<Qv::TweenBase>> _comboTween_Show, _comboTween_Hide;
  // Optional, and tested before each refresh plays it.
  Ref<Qv::TweenBase> _comboTween_Number;
  float _duration_handleSize = 0.1f;
  Vector3 _textStartSizeVec{3, 3, 3}, _textEndSizeVec = Vector3::One();
  Vector3 _ImgStartSizeVec{3, 3, 3}, _ImgEndSizeVec = Vector3::One();

  RoutineHandle _comboEffectCor;
  // True from the first counted frame of a chain until its time runs out.
  bool _isShow = false;
  // Seconds left; at zero or below the frame step leaves the countdown alone.
  float _leastComboTime = 0;
  float _shakeTime = 0;
  // Read again at each enabling, before the number can shake.
  Vector2 _comboOriginPos;
};
