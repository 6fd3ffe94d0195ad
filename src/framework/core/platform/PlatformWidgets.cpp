/*
 * Connects scene objects to `QvPlatform`. One component switches its object by platform type, one
 * signs in and out, and one opens the shared leaderboard. In the account button, a click shows the
 * busy indicator and hands the service a callback, which hides the indicator again and refreshes
 * the button when the answer comes.
 */
#include "framework/core/platform/PlatformWidgets.h"

#include "base/Format.h"
#include "engine/ui/UI.h"
#include "framework/core/extensions/Extension_Array.h"
#include "framework/core/platform/QvPlatform.h"
#include "framework/presentation/popup/QvGlobalUI.h"
#include "framework/presentation/popup/QvUIManager.h"
#include "framework/presentation/popup/UIPopup_MessageBox.h"

namespace Qv {

DEFINE_COMPONENT(QvPlatform_Object)
DEFINE_COMPONENT(QvPlatform_AccountConnector)
DEFINE_COMPONENT(QvPlatform_LeaderBoardViewer)

void QvPlatform_Object::OnWake() {
  // The platform type is read only here, so the backend must be set before the object wakes.
  Object()->SetActive(Extension_Array::Contain(_requireType, QvPlatform::Instance()->GetPlatformType()));
}

void QvPlatform_AccountConnector::Describe(Fields& f) { FIELDS(f, _button, _color_Connected, _color_Disconnected); }

void QvPlatform_AccountConnector::OnWake() {
  _button->onClick.Add(this, &QvPlatform_AccountConnector::OnClickButton);
  UpdateState();
}

void QvPlatform_AccountConnector::UpdateState() {
  const auto platform = QvPlatform::Instance();
  _button->SetInteractable(platform->PlatformActivated());
  // `_connected` starts as false, so a button that wakes while signed out keeps the colour its
  // image already has. `_color_Disconnected` is first applied after a sign-in has been seen and
  // lost.
  if (platform->IsLogIn() == _connected) return;
  _connected = platform->IsLogIn();
  if (const auto image = _button->GetComponentInChildren<Image>()) {
    image->SetColor(_connected ? _color_Connected : _color_Disconnected);
  }
}

// The indicator stays up until the returned callback is called, so pass it only to a call that is
// sure to answer.
Callback<bool> QvPlatform_AccountConnector::BeginWaiting() {
  QvGlobalUI::Instance()->ShowIndicator(false);
  // Not bound to this component: the indicator must go even when the button has.
  return [self = Ref<QvPlatform_AccountConnector>(this)](bool) {
    QvGlobalUI::Instance()->HideIndicator(false);
    if (self) self->UpdateState();
  };
}

void QvPlatform_AccountConnector::OnClickButton() {
  const auto platform = QvPlatform::Instance();
  if (!platform->PlatformActivated()) return;
  if (!platform->IsLogIn()) return platform->LogIn(BeginWaiting());
  // `EnableLogOut` is false while signed out, so this test has meaning only after the sign-in
  // branch above.
  if (!platform->EnableLogOut()) return;

  const auto logOut = [this, platform] {
    // The service may have signed out while the box was open, and would then never answer.
    if (platform->IsLogIn()) platform->LogOut(BeginWaiting());
  };
  UIPopup_MessageBoxParam question;
  question.Init(eMessageBoxType::Question, "msgwin_subj_notice", "msgwin_desc_logout", "msgwin_btn_ok",
                "msgwin_btn_cancel", {this, logOut}, nullptr);
  QvUIManager::OpenMessageBox(question);
}

void QvPlatform_LeaderBoardViewer::SetLeaderboardID(std::string szID) {
  // The id is static, so every viewer button uses the new one from its next click.
  _leaderboardID = std::move(szID);
  // Logs the member, because `szID` has just been moved from.
  QvDebug::PrintLog(eMessageType::None, Format("[LeaderBoard] Set viewer id to {0}", _leaderboardID));
}

void QvPlatform_LeaderBoardViewer::Describe(Fields& f) { FIELDS(f, _targetButton); }

void QvPlatform_LeaderBoardViewer::OnWake() {
  _targetButton->onClick.Add(this, &QvPlatform_LeaderBoardViewer::OnClickButton);
}

void QvPlatform_LeaderBoardViewer::OnClickButton() {
  if (_leaderboardID.empty()) {
    return QvDebug::PrintLog(eMessageType::None, "[LeaderBoard] Target leaderboard ID is empty!");
  }
  QvDebug::PrintLog(eMessageType::None, Format("[LeaderBoard] Call leaderboard {0}", _leaderboardID));
  QvPlatform::Instance()->ShowLeaderBoard(_leaderboardID);
}

}  // namespace Qv
