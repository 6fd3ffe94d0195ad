/*
 * Takes a popup from closed through opening, open and closing, and back to closed. Open resets the
 * root's pose, starts the show tween or goes straight to open, then puts the popup on the stack
 * and runs the opening hooks. ClosePopup runs the closing hooks and the hide effect, and ends in
 * DoCloseInstant, which takes the popup off the stack and releases it. _popupState changes before
 * the hooks run and is tested again after them, because a hook may itself close the popup. Both
 * tweens share _showProcess and move the root relative to the defaults stored in OnWake.
 */
#include "framework/presentation/popup/UIPopup.h"

#include "engine/platform/Screen.h"
#include "engine/ui/UI.h"
#include "engine/ui/events/PointerEvents.h"
#include "framework/core/GameHooks.h"
#include "framework/core/config/GEnv.h"
#include "framework/core/input/QvInputManager.h"
#include "framework/core/locale/QvLocaleTable.h"
#include "framework/core/util/ObjectUtils.h"
#include "framework/presentation/popup/QvGlobalUI.h"
#include "framework/presentation/popup/QvUIManager.h"
#include "framework/presentation/widgets/UIUtils.h"

namespace Qv {

DEFINE_COMPONENT(UIPopup)

namespace {

void PlaySound(const std::string& tid) {
  if (!tid.empty()) GameHooks::Get().PlaySound(tid);
}

bool IsJoystickConnected() { return QvInputManager::Instance() && QvInputManager::Instance()->JoystickConnected(); }

// Both axes are divided by the vertical scale: at a scale of 2, 1080 pixels become 540 units.
Vector2 ToCanvasUnits(Vector2 pixels) { return pixels / QvGlobalUI::Instance()->CanvasScaled().y; }

}  // namespace

void UIPopup::Describe(Fields& f) {
  FIELDS(f, _root, _rootResizeByResolution, _isFullscreenPopup, _useBackground, _closeByHardwareButton);
  FIELDS(f, _showEffect, _showTween, _hideEffect, _hideTween, _showSFX, _hideSFX);
  OPTIONAL_FIELDS(f, _firstSelectObject, _closeButton, _effectGroup);
  METHODS(f, ClosePopup);
}

void UIPopup::OnWake() {
  // Distance from the screen's centre to the safe area's. If the safe area covers 0 to 1900 of a
  // height of 2000, the centres are 950 and 1000, so the shift is -50 pixels before scaling.
  const float safeAreaShift = ToCanvasUnits(Screen::SafeArea().Center() - Screen::Size() / 2).y;
  _defaultPosition = _root->AnchoredPosition() + Vector2{0, safeAreaShift};
  _defaultScale = _root->Object()->LocalScale();
  _root->SetAnchoredPosition(_defaultPosition);
  RefreshUIPopup();
  UIUtils::SafeAddClickEvent(_closeButton, {this, &UIPopup::OnClickCloseButton});
  OnAwake();
}

void UIPopup::OnClickCloseButton() {
  GameHooks::Get().OnPopupCloseButton(*this);
  ClosePopup();
}

// A popup disabled during its hide effect finishes closing here, since Open refuses one left in
// eClosing. DoCloseInstant sets eClosed first, so a further disable during the release does
// nothing.
void UIPopup::OnDisable() {
  if (_popupState == ePopupState::eClosing) DoCloseInstant();
}

void UIPopup::RefreshUIPopup() {
  Object()->GetOrAddComponent<RectTransform>()->Stretch();
  if (_useBackground) {
    if (!_createdBackground) CreateBackground();
    _createdBackground->Object()->SetAsFirstSibling();
    _createdBackground->Object()->SetActive(true);
  }
  // Only the height follows the safe area; the root keeps its width.
  if (_rootResizeByResolution) _root->SetHeight(ToCanvasUnits(Screen::SafeArea().Size()).y);
}

void UIPopup::CreateBackground() {
  const Ref<RectTransform> background = RectTransform::Create("Background", Object());
  background->SetFloating(true);
  _createdBackground = background->Object()->AddComponent<CanvasGroup>();
  const Ref<Image> image = background->Object()->AddComponent<Image>();
  const Ref<GEnv> settings = GEnv::Get();
  image->SetCatchesTouches(true);
  image->SetColor(settings ? settings->_ui_BackgroundMaskColor : Color::Black());
  if (settings) image->SetSprite(settings->_ui_BlankSprite);
}

void UIPopup::Open(bool withEffect) {
  PlaySound(_showSFX);
  RefreshUIPopup();
  // Opening a popup that is not closed replays the sound and refits it to the screen, but runs no
  // hooks and adds no second stack entry.
  if (_popupState != ePopupState::eClosed) return;

  // A pooled popup still stands where its hide effect left it.
  _root->SetAnchoredPosition(_defaultPosition);
  _root->Object()->SetLocalScale(_defaultScale);
  _showProcess.Stop();
  // eNone skips the tween altogether. eNoEvent still runs it, with the fade and OnShowEffect,
  // although Pose then moves nothing.
  if (withEffect && _showEffect != eShowEffect::eNone) {
    _popupState = ePopupState::eOpening;
    const auto step = [this](float f) {
      ShowEffect(f);
      SetPresence(f);
    };
    _showProcess = StartRoutine(_showTween.YieldProcessRealTime({this, step}, {this, &UIPopup::CompleteShowEffect}));
  } else {
    _popupState = ePopupState::eOpen;
    SetPresence(1);
    OnOpenComplete();
  }
  // OnOpenComplete may have dropped the popup already, and a closed one must not enter the stack.
  if (_popupState == ePopupState::eClosed) return;

  Object()->SetLocalScale(Vector3::One());
  QvUIManager::AddToOpenQueue(this);
  onOpenCallback.CallOnce();
  OnOpen();
  if (_firstSelectObject && IsJoystickConnected()) {
    _prevSelectedObject = PointerEvents::Selected();
    PointerEvents::Select(_firstSelectObject);
  }
  OnTextSetting();
  // The hooks above may have closed the popup. Subscribing it then would undo the removal made by
  // DoCloseInstant.
  if (_popupState != ePopupState::eClosed) QvLocaleTable::onLanguageChanged.AddUnique(this, &UIPopup::OnTextSetting);
}

// Ends the show effect at its rest pose without calling OnOpenComplete; CompleteShowEffect adds
// that call when the tween runs out.
void UIPopup::SkipToOpen() {
  _showProcess.Stop();
  ShowEffect(1);
  SetPresence(1);
  _popupState = ePopupState::eOpen;
}

void UIPopup::CompleteShowEffect() {
  SkipToOpen();
  OnOpenComplete();
}

void UIPopup::ClosePopup() {
  if (_popupState != ePopupState::eOpen) return;
  // Set before the callback and the hook, so that a nested ClosePopup returns at the check above.
  _popupState = ePopupState::eClosing;
  if (!Object()->IsActiveInHierarchy()) return DoCloseInstant();

  QvLocaleTable::onLanguageChanged.Remove(this, &UIPopup::OnTextSetting);
  onCloseCallback.CallOnce();
  OnClose();
  if (IsJoystickConnected()) PointerEvents::Select(_prevSelectedObject);

  // The callback or the hook may have finished the close already.
  if (_popupState == ePopupState::eClosing && _hideEffect == eShowEffect::eNone) {
    DoCloseInstant();
  } else if (_popupState == ePopupState::eClosing) {
    const auto step = [this](float f) {
      HideEffect(f);
      SetPresence(1 - f);
    };
    const auto complete = [this] {
      // Puts the root at the exact end pose before the release, whatever value the last step had.
      HideEffect(1);
      DoCloseInstant();
    };
    _showProcess = StartRoutine(_hideTween.YieldProcessRealTime({this, step}, {this, complete}));
  }
  PlaySound(_hideSFX);
}

// The state goes first and the release last, so the stack removal and OnCloseComplete still work
// on a live popup. The language handler is removed here too, because this can be called without
// ClosePopup.
void UIPopup::DoCloseInstant() {
  _popupState = ePopupState::eClosed;
  _showProcess.Stop();
  // It would otherwise run for whoever opens this clone next.
  onCloseCallback = nullptr;
  QvLocaleTable::onLanguageChanged.Remove(this, &UIPopup::OnTextSetting);
  SetPresence(0);
  SetCloseComplete();
  Utils::SafeDestroy(this);
}

void UIPopup::SetCloseComplete() {
  QvUIManager::RemoveOnOpenQueue(this);
  OnCloseComplete();
}

void UIPopup::SetPresence(float alpha) {
  UIUtils::SafeSetCanvasAlpha(_createdBackground, alpha);
  UIUtils::SafeSetCanvasAlpha(_effectGroup, alpha);
}

// The scale is reset first because the slides leave it alone, so a scale set by OnShowEffect does
// not carry over into the next step. Pose comes after the hook and overrides it on whatever the
// chosen effect moves.
void UIPopup::ShowEffect(float f) {
  _root->Object()->SetLocalScale(_defaultScale);
  OnShowEffect(f);
  Pose(_showEffect, f);
}

void UIPopup::HideEffect(float f) {
  _root->Object()->SetLocalScale(_defaultScale);
  OnHideEffect(f);
  // Hiding plays the pose backwards: at f = 0.25 the presence is 0.75, so eScaled shows three
  // quarters of the default scale.
  Pose(_hideEffect, 1 - f);
}

// The unclamped blend lets a tween overshoot. With x = 0 and a width of 1000, eSlideLeft starts at
// 1000, stands at 750 for a presence of 0.25, and at -100 for 1.1.
void UIPopup::Pose(eShowEffect effect, float presence) {
  const auto scaleFrom = [&](Vector3 start) {
    _root->Object()->SetLocalScale(Math::LerpUnclamped(start, _defaultScale, presence));
  };
  const auto slideFrom = [&](Vector2 start) {
    _root->SetAnchoredPosition(Math::LerpUnclamped(start, _defaultPosition, presence));
  };
  const auto [x, y] = _defaultPosition;
  const auto [width, height] = ToCanvasUnits(Screen::Size());
  switch (effect) {
    case eShowEffect::eScaled: return scaleFrom({0, 0, 0});
    case eShowEffect::eScaled_Width: return scaleFrom({0, 1, 1});
    case eShowEffect::eScaled_Height: return scaleFrom({1, 0, 1});
    case eShowEffect::eSlideLeft: return slideFrom({x + width, y});
    case eShowEffect::eSlideRight: return slideFrom({-(x + width), y});
    case eShowEffect::eSlideUp: return slideFrom({x, -(y + height)});
    case eShowEffect::eSlideDown: return slideFrom({x, y + height});
    case eShowEffect::eNoEvent:
    case eShowEffect::eNone: return;
  }
}

}  // namespace Qv
