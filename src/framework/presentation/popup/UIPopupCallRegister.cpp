/*
 * Turns clicks on buttons and toggles into popup requests, game hooks or the closing of a popup.
 * ControlListener wires whichever control sits on its object to OnClicked, and its subclasses
 * decide what that does. LastPopupCloser wires its own button instead, after finding the popup
 * above it.
 */
#include "framework/presentation/popup/UIPopupCallRegister.h"

#include "engine/ui/UI.h"
#include "framework/core/GameHooks.h"
#include "framework/presentation/popup/QvUIManager.h"
#include "framework/presentation/widgets/UIUtils.h"

namespace Qv {

DEFINE_COMPONENT(ControlListener)
DEFINE_COMPONENT(UIPopupCallRegister)
DEFINE_COMPONENT(UIPopupCallRegister_Challenge)
DEFINE_COMPONENT(UIPopupCallRegister_ChallengeExit)
DEFINE_COMPONENT(LastPopupCloser)

void ControlListener::OnToggled(bool bOn) {
  // Switching the toggle off does nothing.
  if (bOn) OnClicked();
}

void ControlListener::OnWake() {
  _button = GetComponent<Button>();
  _toggle = GetComponent<Toggle>();
  UIUtils::SafeAddClickEvent(_button, {this, &ControlListener::OnClicked});
  UIUtils::SafeAddClickEvent(_toggle, {this, &ControlListener::OnToggled});
}

void UIPopupCallRegister::Describe(Fields& f) {
  FIELDS(f, _popupAddress, _closeAllPopups);
  METHODS(f, SetAddressToOpenPopup);
}

void UIPopupCallRegister::OnClicked() {
  if (!CheckCondition()) return;
  GameHooks::Get().OnPopupRequested(_popupAddress);
  // Closing comes first, or the popup opened below would be closed with the rest.
  if (_closeAllPopups) QvUIManager::CloseAllPopup();
  OnPopupOpen(QvUIManager::OpenPopup(_popupAddress));
}

void UIPopupCallRegister::SetAddressToOpenPopup(std::string szAddress) {
  _popupAddress = std::move(szAddress);
  OnClicked();
}

// Polled, so the control locks and unlocks as the stack or the condition changes. The test
// compares object names, so an opened popup must carry its address as its name.
void UIPopupCallRegister::OnFixedStep() {
  const Ref<UIPopup> top = QvUIManager::GetLastUIPopup(true);
  const bool usable = CheckCondition() && !(top && top->ObjectName() == _popupAddress);
  UIUtils::SafeSetInteractable(_button, usable);
  UIUtils::SafeSetInteractable(_toggle, usable);
}

void UIPopupCallRegister_Challenge::OnClicked() { GameHooks::Get().OnChallengeEntered(); }

void UIPopupCallRegister_ChallengeExit::OnClicked() { GameHooks::Get().OnChallengeLeft(); }

void LastPopupCloser::Describe(Fields& f) { FIELDS(f, _afterOpenPopup); }

void LastPopupCloser::OnWake() {
  // The search starts at the parent, so a popup on the button's own object is not found. Without a
  // popup the click stays unwired.
  if (const Ref<SceneObject> parent = Object()->Parent()) _popup = parent->GetComponentInParent<UIPopup>();
  if (_popup) UIUtils::SafeAddClickEvent(GetComponent<Button>(), {this, &LastPopupCloser::OnClickButton});
  SetEnabled(false);
}

void LastPopupCloser::OnClickButton() {
  QvUIManager::ClosePopup(_popup);
  if (!_afterOpenPopup.empty() && !QvUIManager::IsOpened(_afterOpenPopup)) QvUIManager::OpenPopup(_afterOpenPopup);
}

}  // namespace Qv
