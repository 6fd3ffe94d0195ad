/*
 * Fills small popups with their texts. A help button opens the shared help popup and gives it the
 * button's own text key, and the permission notice picks its text on opening.
 */
#include "ui/lobby/system/SystemPopups.h"

#include "engine/ui/UI.h"
#include "framework/presentation/popup/QvUIManager.h"
#include "framework/presentation/widgets/UIUtils.h"
#include "services/device/Permissions.h"
#include "startup/platform/PermissionManager.h"

DEFINE_COMPONENT(UIPopup_GameHelp)
DEFINE_COMPONENT(UIElement_PopupHelp)
DEFINE_COMPONENT(UIPopup_Credit)
DEFINE_COMPONENT(UIPopup_PermissionNotice)

void UIPopup_GameHelp::Describe(Fields& f) {
  Base::Describe(f);
  FIELDS(f, _description);
}

// Takes a text key, not finished text.
void UIPopup_GameHelp::Set(const std::string& szDesc) { _description->SetKey(szDesc); }

void UIElement_PopupHelp::OnWake() {
  // The click is bound in code, to the button on the same object.
  Qv::UIUtils::SafeAddClickEvent(GetComponent<Button>(), {this, &UIElement_PopupHelp::OnClickButton});
}

void UIElement_PopupHelp::OnClickButton() { Qv::QvUIManager::OpenPopup<UIPopup_GameHelp>()->Set(_popupDesc); }

void UIPopup_PermissionNotice::Describe(Fields& f) {
  Base::Describe(f);
  FIELDS(f, _description);
  METHODS(f, OnClickConfirm);
}

void UIPopup_PermissionNotice::OnOpen() {
  _description->SetText("");
  // The storage text is set only while the permission is missing, checked anew at each opening.
  if (!Permissions::IsGranted(PermissionManager::Android_Read_External_Storage))
    _description->SetKey("Game_Permission_Text_Storage_Space");
}
