/*
 * Takes a sign-in from the choice of an account to the player's fetched data and reports the
 * outcome through the callback given to `Set`. A guest goes straight on to `Load_Internal`; a
 * provider's account gets there once `PlatformManager::LogIn` has answered with success. The reply
 * to the data request then leads to `LoginAccept` or `OnMyUserDataInitializeFailed`. Meanwhile
 * `OnFrame` times the wait, and closes the popup once `_loginAccept` is set. `Set` has to come
 * first, since both outcomes of a sign-in call `_onClose`.
 */
#include "startup/login/UIPopup_GameAccountChoose.h"

#include "base/Format.h"
#include "engine/ui/UI.h"
#include "framework/core/time/TimeUtils.h"
#include "framework/core/util/ObjectUtils.h"
#include "player/UserDataManager.h"
#include "services/signin/SignIn.h"
#include "startup/OptionManager.h"
#include "startup/StartupDialogs.h"
#include "startup/login/GameLoginManager.h"
#include "startup/platform/PlatformManager.h"

using Startup::Print;

DEFINE_COMPONENT(UIPopup_GameAccountChoose)

static constexpr float kReplyTimeLimit = 10;

namespace {

/// Whether the person turned the provider's sign-in down, rather than the provider failing.
bool WasCancelled(eSocialType::e type) {
  if (type == eSocialType::fb) return SignInProvider::Facebook().WasCancelled();
  if (type == eSocialType::ai) return SignInProvider::Apple().WasCancelled();
  return type == eSocialType::gg && SignInProvider::GameService().WasCancelled();
}

}  // namespace

void UIPopup_GameAccountChoose::Describe(Fields& f) {
  Base::Describe(f);
  METHODS(f, OnClickAddAccount);
}

// The flags are reset before `LoadLoginData`, which starts the sign-in at once and sets
// `_tryLogin` again; the other way round the running attempt would be forgotten.
void UIPopup_GameAccountChoose::Set(Callback<int, bool> pOnClose, bool reAccount) {
  _onClose = std::move(pOnClose);
  _reAccount = reAccount;
  _loginAccept = false;
  _tryLogin = false;
  // For a saved record the root's children and image are hidden, but not the root itself, as the
  // popup still has to time the reply and close itself.
  Qv::Utils::SafeActive(Root()->Object()->Children(), !reAccount);
  Qv::Utils::SafeEnable(Root()->GetComponent<Image>(), !reAccount);
  if (reAccount) LoadLoginData();
}

void UIPopup_GameAccountChoose::OnFrame() {
  // While `_unregisterFlow` is set the time limit is lifted, so a slow answer from the player does
  // not turn into a timeout error.
  if (GameLoginManager::Instance()->_unregisterFlow) _bWaitForMyData = false;
  if (_bWaitForMyData) {
    _fWaitTime += Qv::TimeUtils::GameTime();
    // With frames of half a second the twentieth reaches the limit of 10. The call clears
    // `_bWaitForMyData`, so one wait reports one timeout.
    if (_fWaitTime >= kReplyTimeLimit) OnMyUserDataInitializeFailed(eServerResult::NetErr_RequestTimeout);
  }
  if (_loginAccept) ClosePopup();
}

void UIPopup_GameAccountChoose::LoadLoginData() {
  // Needs a saved record, whose type is read without a check; `Set` comes here only when
  // `reAccount` is true.
  const eSocialType::e type = GameLoginManager::Instance()->SaveLogData()->type;
  type == eSocialType::ge ? AccountLogin_Guest(type) : AccountLogin_Social(type);
}

void UIPopup_GameAccountChoose::OnClickAddAccount(eSocialType::e type) {
  // One attempt at a time: further clicks do nothing until the sign-in is accepted or the
  // provider's login has failed.
  if (_tryLogin) return;
  if (type != eSocialType::ge) return AccountLogin_Social(type);
  Startup::Confirm("Cmn_Pop_Login_Guest", {this, [this] { AccountLogin_Guest(eSocialType::ge); }});
}

void UIPopup_GameAccountChoose::AccountLogin_Guest(eSocialType::e type) {
  _tryLogin = true;
  OptionManager::State()->SetLastLoggedInPlatform(type);
  // The account may still be that of a provider which was used last.
  PlatformManager::Instance()->Init(nullptr);
  Load_Internal(type);
}

void UIPopup_GameAccountChoose::AccountLogin_Social(eSocialType::e type) {
  _tryLogin = true;
  Print("[UIPopup_GameAccoutChoose] AccountLogin_Social Start");
  // Set ahead of the provider's answer; `OnSocialLoginFailed` puts it back to `unknown`.
  OptionManager::State()->SetLastLoggedInPlatform(type);
  const auto onAnswer = [this, type](bool success) {
    Print(Format("[UIPopup_GameAccoutChoose] AccountLogin_Social - bSuccess ? {0}", success));
    success ? Load_Internal(type) : OnSocialLoginFailed(type);
  };
  PlatformManager::Instance()->LogIn(type, {this, onAnswer});
}

void UIPopup_GameAccountChoose::OnSocialLoginFailed(eSocialType::e type) {
  _tryLogin = false;
  // A person who turned the provider down is told so, and not that a sign-in was refused.
  const bool cancelled = WasCancelled(type);
  // Comes after `WasCancelled` has been asked, so the message does not depend on what logging out
  // does to the provider's state.
  PlatformManager::Instance()->ActivatedPlatform()->AllLogOut();
  OptionManager::State()->SetLastLoggedInPlatform(eSocialType::unknown);
  const auto report = [this, type] {
    _onClose(type, false);
    ClosePopup();
  };
  Startup::Tell(cancelled ? "Cmn_Pop_Login_Cancelled" : "Cmn_Pop_Test_Login_Error", {this, report});
}

void UIPopup_GameAccountChoose::Load_Internal(eSocialType::e type) {
  // Both flags are set before the request goes out, so that a reply which comes at once is not
  // overwritten.
  _bWaitForMyData = true;
  _loginAccept = false;
  const auto onReply = [this, type](eServerResult::e result) {
    Print(Format("[UIPopup_GameAccoutChoose] Load_Internal - RequestMyUserData eResult = {0}", result));
    // An account with a pending deletion counts as signed in here, just like an ordinary success.
    if (result != eServerResult::OK_Success && result != eServerResult::OK_UnregRequest)
      return OnMyUserDataInitializeFailed(result);
    _bWaitForMyData = false;
    LoginAccept(type);
  };
  UserDataManager::Instance()->RequestMyUserData({this, onReply}, true);
}

void UIPopup_GameAccountChoose::OnMyUserDataInitializeFailed(eServerResult::e result) {
  _bWaitForMyData = false;
  _fWaitTime = 0;
  const bool hasRecord = GameLoginManager::Instance()->ExistAccessTokenFile();
  Print("OnMyUserDataInitializeFailed...");
  Print(Format("eResult={0}, existAccessToken={1}", result, hasRecord));
  if (result == eServerResult::Unauthorized_SNS_Unauthorized && hasRecord) {
    // The server link has already said so, and leads back to the title.
    Print("Tried to login using previously logged in social account info, but failed2...show login popup.");
    return;
  }
  Startup::FailWith(result);
  Print("Show shutdown popup1...");
}

void UIPopup_GameAccountChoose::LoginAccept(eSocialType::e type) {
  Print(Format("[UIPopup_GameAccoutChoose] LoginAccept - eType ? {0}", type));
  _loginAccept = true;
  const Ref<GameLoginManager> records = GameLoginManager::Instance();
  // An existing guest record is kept, so a later guest sign-in does not replace it.
  if (type == eSocialType::ge && !records->ExistGusetAccessTokenFile()) records->SaveGuestLoginFileData();
  // When signing in again the record is where the type came from, so it is written only after a
  // fresh choice.
  if (!_reAccount) records->SaveLoginFileData(type, eServerResult::OK_Success);

  const Ref<PlatformManager> platform = PlatformManager::Instance();
  if ((type == eSocialType::ge || type == eSocialType::unknown) && platform->IsConnectedToGameService()) {
    // The result is only logged; the sign-in neither waits for the game service nor fails with it.
    platform->ActivatedPlatform()->LoginGameService([](bool connected) {
      Print(Format("[UIPopup_GameAccoutChoose] LoginAccept - Reconnect to GameService ? {0}", connected));
    });
  }
  _tryLogin = false;
  // Called last, so that the callback finds the records written and `_tryLogin` cleared.
  _onClose(type, true);
}
