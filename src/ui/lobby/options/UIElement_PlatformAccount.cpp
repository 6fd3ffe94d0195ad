/*
 * Links the player's account to a platform login, and logs out or unregisters. A link reply is
 * turned into a message, saved with the login data, and followed by a new look at which buttons to
 * show. Logging out and unregistering both ask the game server first and turn to the platform only
 * after it agrees.
 */
#include "ui/lobby/options/UIElement_PlatformAccount.h"

#include "engine/ui/UI.h"
#include "framework/core/shell/QvFramework.h"
#include "framework/presentation/popup/QvUIManager.h"
#include "framework/presentation/popup/UIPopup_MessageBox.h"
#include "game/Shortcuts.h"
#include "net/calls/AccountCalls.h"
#include "player/FullUserData.h"
#include "player/UserDataManager.h"
#include "startup/OptionManager.h"
#include "startup/login/GameLoginManager.h"
#include "startup/platform/PlatformManager.h"

DEFINE_COMPONENT(UIElement_PlatformAccount)

static bool BelongsToAnotherAccount(eServerResult::e result) {
  // Shared by the choice of text and the choice of message box, so the two always agree on these
  // results.
  return result == eServerResult::Unauthorized_Attached_To_Other_Account ||
         result == eServerResult::Unauthorized_SNS_Account_Already_Used;
}

const char* LinkResultKey(eServerResult::e result) {
  if (result == eServerResult::OK_Success) return "Cmn_Pop_Login_Complete";
  if (BelongsToAnotherAccount(result)) return "Cmn_Pop_Login_Another_Account";
  // Any result not named here falls through to the general error text.
  return result == eServerResult::Unauthorized_SNS_Account_Already_Added ? "Cmn_Pop_Login_Already_Account"
                                                                         : "Cmn_Pop_Login_Account_Error";
}

void UIElement_PlatformAccount::Describe(Fields& f) {
  FIELDS(f, _btn_Logout, _btn_Unregister);
  METHODS(f, OnClickSocialButton, OnClickLogout, OnClickUnregister);
}

// Logout and unregister appear and vanish together, by the platform of the last login.
void UIElement_PlatformAccount::RefreshLogoutButtonState() {
  const bool hasProvider = OptionManager::State()->LastLoggedInPlatform() != eSocialType::ge;
  _btn_Logout->Object()->SetActive(hasProvider);
  _btn_Unregister->Object()->SetActive(hasProvider);
}

void UIElement_PlatformAccount::OnClickSocialButton(eSocialType::e eType) {
  PlatformManager::Instance()->AddAccount(eType, {this, &UIElement_PlatformAccount::OnResponseAddAccount}, nullptr);
}

void UIElement_PlatformAccount::OnResponseAddAccount(Ptr<ServerResponse_AddAccount> reply, eSocialType::e eType) {
  // Without a reply there is no message, and neither the login data nor the buttons change.
  if (!reply) return;
  Qv::UIPopup_MessageBoxParam box;
  const char* text = LinkResultKey(reply->Code());
  if (BelongsToAnotherAccount(reply->Code())) {
    // Only this case offers two buttons and passes the return to the title as a handler. Success
    // and the other errors get a single button to acknowledge.
    box.Init(Qv::eMessageBoxType::Exclamation, "", text, "Cmn_No_Btn", "Cmn_Ok_Btn", nullptr, Qv::Utils::LoadGameTitle);
  } else {
    box.Init(Qv::eMessageBoxType::Exclamation, "", text, "Cmn_Ok_Btn", nullptr);
  }
  Qv::QvUIManager::OpenMessageBox(box);
  // Called for failures too, with the result code passed along. The buttons are refreshed after
  // it, once the login data has been handled.
  GameLoginManager::Instance()->SaveLoginFileData(eType, reply->Code());
  RefreshLogoutButtonState();
}

void UIElement_PlatformAccount::OnClickLogout() {
  UserDataManager::MyUserData()->RequestSetLogout([](const auto& reply) {
    // If the server refuses, nothing further happens. Once it agrees, the title loads whatever the
    // platform reports, as its flag is ignored.
    if (reply && reply->IsSuccess()) PlatformManager::Instance()->LogOut([](bool) { Qv::Utils::LoadGameTitle(); });
  });
}

void UIElement_PlatformAccount::OnClickUnregister() {
  // Neither callback captures this element, so both can still run after it is gone. The game shuts
  // down here instead of returning to the title.
  UserDataManager::MyUserData()->RequestSetUnregister("", [](const auto& reply) {
    if (reply && reply->IsSuccess())
      PlatformManager::Instance()->Unregister([](bool) { Qv::QvFramework::Instance()->GameShutdown(); });
  });
}
