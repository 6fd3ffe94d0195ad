#pragma once

#include <deque>

#include "framework/presentation/popup/UIPopup.h"

class Image;
namespace Qv {
class TweenBase;
}

/// A two-door transition: an upper and a lower door slide shut over the screen, the lock in the middle turns with a
/// short shake, and later they slide open again. It answers when the doors are shut or open, and it closes only
/// itself, once its doors are open, so neither the back key nor a close-all takes it away mid-way.
class UIPopup_LoadingScreen_SideClose : public Qv::UIPopup {
  COMPONENT(UIPopup_LoadingScreen_SideClose, Qv::UIPopup)

  /// Shuts or opens the doors. A null callback keeps the one given before. Nothing happens while the popup is hidden.
  void Init(bool CloseTheDoor, Callback<> E_openAction = {});
  void ClosePopup() override {}
  void ShakeCamera(float fSeconds) { _shakeTime = fSeconds; }

  void Describe(Fields& f) override;
  void OnFrame() override;

 private:
  ENUM(eEffect, Door, HandleSize, HandleRot);

  void DirectionInit(bool CloseTheDoor);
  void Logic(bool CloseTheDoor);
  void NextFunc();
  void EffectEnd();
  void ImageAlpha(float fAlpha);
  float DurationOf(eEffect effect) const;
  void Apply(eEffect effect, float progress);
  Routine PlayEffect(eEffect effect);

  Ref<Image> _upperImage, _downImage, _handle;
  float _duration_door_close = 0.3f, _duration_handle_close = 0.1f;
  float _duration_door_open = 0.3f, _duration_handle_open = 0.1f;
  float _duration_handleSize = 0.1f;
  Vector3 _upperStartY{0, 1450, 0}, _upperEndY{0, -337, 0};
  Vector3 _downStartY{0, -1450, 0}, _downEndY{0, 337, 0};
  float _handleStartRot = 0, _handleEndRot = 90;
  float _handleStartSize = 1, _handleEndSize = 0.85f;
  float _shakeTimer = 0.5f, _shakeAmountX = 4, _shakeAmountY = 6;

  // The travel of the current run, in its direction.
  Vector3 _upperStartVec, _upperEndVec, _downStartVec, _downEndVec;
  Vector3 _handleStartRotVec, _handleEndRotVec, _handleStartSizeVec, _handleEndSizeVec;
  Vector3 _UIOriginalPosition;
  std::deque<eEffect> _effects;
  RoutineHandle _effectProc;
  Callback<> _E_Action;
  float _shakeTime = 0;
  bool _closeTheDoor = false;
};

/// A ring that grows round to full in the first half of its tween and shrinks away the other way in the second.
class UIElement_CustomLoadingIndicator : public Component {
  COMPONENT(UIElement_CustomLoadingIndicator, Component)

  void OnUpdate(float fRatio);

  void Describe(Fields& f) override;
  void OnWake() override;

 private:
  Ref<Qv::TweenBase> _tweenBase;
  Ref<Image> _tweenTarget;
};
