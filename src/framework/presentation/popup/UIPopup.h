#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Forward.h"
#include "framework/presentation/tween/QvTweenData.h"

namespace Qv {

/// Base of every screen, dialog and result panel. It runs the show and hide effects in real time and stands on the
/// popup stack while it is open. A closed popup goes back to its pool and may be opened again, so a screen fills itself
/// when it opens, not only when it wakes. One that overrides `OnWake` or `OnDisable` calls the base's first.
class UIPopup : public Component {
  COMPONENT(UIPopup, Component)

  ENUM(ePopupState, eOpening, eOpen, eClosing, eClosed);
  ENUM(eShowEffect, eScaled, eScaled_Width, eScaled_Height, eSlideLeft, eSlideRight, eSlideUp, eSlideDown, eNoEvent,
       eNone);

  /// Each runs once, at the next open or close.
  Callback<> onOpenCallback, onCloseCallback;

  virtual void OpenPopup() { Open(true); }
  void OpenPopupWithoutEffect() { Open(false); }
  virtual void ClosePopupByHardwareButton() { ClosePopup(); }
  /// Ignored unless the popup is fully open. A hidden popup closes at once, as by `DoCloseInstant`.
  virtual void ClosePopup();
  /// Drops the popup from any state, without its effect, `OnClose` or its close callback.
  void DoCloseInstant();
  /// Fits the popup, its background and its root to the screen again.
  void RefreshUIPopup();

 private:
  void OnClickCloseButton();

 public:
  void SetCloseComplete();
  void ShowEffect(float f);
  void HideEffect(float f);

  Ref<RectTransform> Root() const { return _root; }
  bool IsFullscreenPopup() const { return _isFullscreenPopup; }
  const QvTweenData& ShowTween() const { return _showTween; }
  const QvTweenData& HideTween() const { return _hideTween; }
  ePopupState PopupState() const { return _popupState; }
  Ref<CanvasGroup> CreatedBackground() const { return _createdBackground; }
  Ref<SceneObject> FirstSelectObject() const { return _firstSelectObject; }
  void SetFirstSelectObject(Ref<SceneObject> object) { _firstSelectObject = object; }
  Ref<Button> CloseButton() const { return _closeButton; }
  void SetCloseButton(Ref<Button> button) { _closeButton = button; }
  bool CloseByHardwareButton() const { return _closeByHardwareButton; }
  void SetCloseByHardwareButton(bool allow) { _closeByHardwareButton = allow; }

  void Describe(Fields& f) override;
  void OnWake() override;
  void OnDisable() override;

 protected:
  /// Once for each clone.
  virtual void OnAwake() {}
  /// At every open, once the popup is on the stack and before its opener gets it.
  virtual void OnOpen() {}
  /// After `OnOpen`, and at every change of language while the popup is open.
  virtual void OnTextSetting() {}
  /// At the end of the show effect; without one, before `OnOpen`.
  virtual void OnOpenComplete() {}
  virtual void OnClose() {}
  /// The popup has left the stack and is about to be released.
  virtual void OnCloseComplete() {}
  virtual void OnShowEffect(float f) {}
  virtual void OnHideEffect(float f) {}

  Ref<RectTransform> _root;
  bool _rootResizeByResolution = false;
  /// Once open, it hides the popups below it.
  bool _isFullscreenPopup = true;
  Ref<SceneObject> _firstSelectObject;
  bool _useBackground = true;
  eShowEffect _showEffect = eShowEffect::eScaled;
  QvTweenData _showTween;
  eShowEffect _hideEffect = eShowEffect::eScaled;
  QvTweenData _hideTween;
  /// Fades with both effects, as the background does.
  Ref<CanvasGroup> _effectGroup;
  Ref<Button> _closeButton;
  bool _closeByHardwareButton = true;
  std::string _showSFX = "SFX_Cmn_Btn_03";
  std::string _hideSFX = "SFX_Cmn_Btn_04";

 private:
  friend class QvUIManager;

  void Open(bool withEffect);
  void SkipToOpen();
  void CompleteShowEffect();
  void CreateBackground();
  void SetPresence(float alpha);
  /// `presence` is 0 at the effect's start pose and 1 at rest.
  void Pose(eShowEffect effect, float presence);

  ePopupState _popupState = ePopupState::eClosed;
  RoutineHandle _showProcess;
  Ref<SceneObject> _prevSelectedObject;
  Ref<CanvasGroup> _createdBackground;
  Vector2 _defaultPosition;
  Vector3 _defaultScale = Vector3::One();
};

}  // namespace Qv
