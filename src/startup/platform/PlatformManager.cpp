/*
 * Keeps one active account and moves it between guest, Facebook, Google and Apple. LogIn either
 * resumes the active account or starts a fresh sign-in, and a successful sign-in records the
 * provider in the options. That record, not the active account, decides which ID and token
 * GetAccessID and GetAccessToken hand out, so the two must be changed together. AddAccount builds
 * on LogIn and adds an undo for a link that fails. LogOut drops the account, and a later Init
 * builds a new one from the record.
 */
#include "startup/platform/PlatformManager.h"

#include "engine/assets/Preferences.h"
#include "framework/core/debug/QvDebug.h"
#include "framework/core/locale/QvLocaleTable.h"
#include "framework/presentation/popup/QvUIManager.h"
#include "framework/presentation/widgets/UIUtils.h"
#include "game/Shortcuts.h"
#include "net/NetworkManager.h"
#include "net/calls/AccountCalls.h"
#include "player/FullUserData.h"
#include "player/UserDataManager.h"
#include "startup/OptionManager.h"
#include "startup/StartupDialogs.h"
#include "startup/login/GameLoginManager.h"
#include "ui/lobby/dialogs/UIPopup_Notice.h"

using Startup::Print;

static eSocialType::e LastUsed() { return OptionManager::State()->LastLoggedInPlatform(); }
static void SetLastUsed(eSocialType::e type) { OptionManager::State()->SetLastLoggedInPlatform(type); }
static void PrintGood(std::string_view line) { Qv::QvDebug::PrintLog(Qv::eMessageType::Good, line); }

static const char* InitLine(eSocialType::e type) {
  switch (type) {
    case eSocialType::fb: return "[PlatformManager] InitFacebook";
    case eSocialType::gg: return "[PlatformManager] InitGoogle";
    case eSocialType::ai: return "[PlatformManager] InitApple";
    default: return "[PlatformManager] InitGuest";
  }
}

void PlatformManager::Init(Callback<bool> callback) {
  Print(Format("[PlatformManager] Init - LastLoggedInPlatform : {0}", LastUsed()));
  // A guest, a logged-out player (unknown) and any other value all get a guest account. The record
  // itself is left as it was.
  const bool hasProvider =
      LastUsed() == eSocialType::fb || LastUsed() == eSocialType::gg || LastUsed() == eSocialType::ai;
  Print(InitLine(hasProvider ? LastUsed() : eSocialType::ge));
  _activatedPlatform = New<Platform_Account>(hasProvider ? LastUsed() : eSocialType::ge);
  callback(true);
}

eSocialType::e PlatformManager::GetSocialType() const {
  return _activatedPlatform ? _activatedPlatform->GetSocialType() : eSocialType::ge;
}

// The choice follows the provider used last. A guest sends the device's ID, and Apple the ID held
// in AppleAccessId.
std::string PlatformManager::GetAccessID() const {
  if (LastUsed() == eSocialType::ai) return AppleAccessId;
  if (LastUsed() == eSocialType::ge) return NetworkManager::Instance()->GetMyDeviceID();
  return _activatedPlatform->GetAccessID();
}

std::string PlatformManager::GetAccessToken() const {
  return LastUsed() == eSocialType::ge ? OptionManager::State()->UserAccessToken()
                                       : _activatedPlatform->GetAccessToken();
}

// Signing in

void PlatformManager::LogIn(eSocialType::e eSocial, Callback<bool> callback) {
  Print("[PlatformMan] Trying to login...");
  m_startLogOutProc = false;
  if (eSocial == eSocialType::ge) {
    Startup::PrintError("[PlatformMan] Login - eSocial is Guest");
    return callback(true);
  }
  if (!_activatedPlatform) Init(nullptr);
  const bool isLoggedIn = _activatedPlatform->IsLoggedIn();
  Print(Format("[PlatformMan] Is logged in {0} ? {1}", eSocial, isLoggedIn ? "TRUE" : "FALSE"));
  isLoggedIn ? ReLoginProcess(eSocial, callback) : LoginProcess(eSocial, callback);
}

// Records the provider before OnLogIn answers, whereas LoginProcess waits for success.
void PlatformManager::ReLoginProcess(eSocialType::e eSocial, Callback<bool> callback) {
  SetLastUsed(eSocial);
  _activatedPlatform->SetSocialType(eSocial);
  _activatedPlatform->OnLogIn(callback);
}

void PlatformManager::LoginProcess(eSocialType::e eSocial, Callback<bool> callback) {
  const auto onAnswer = [this, eSocial, callback](bool success) {
    if (success) {
      PrintGood(Format("[PlatformMan] Login successed! - {0}", eSocial));
      SetLastUsed(eSocial);
    } else {
      Qv::QvDebug::PrintLog(Qv::eMessageType::Warning, "[PlatformMan] Login canceled or failed!");
      // The new type was set before the sign-in began, so a failure must take it back. The account
      // becomes a guest here, and when AddAccount made the call, its undo then restores the former
      // type.
      _activatedPlatform->SetSocialType(eSocialType::ge);
    }
    if (!success || eSocial != eSocialType::ai) _activatedPlatform->SetAccessID("");
    callback(success);
  };
  _activatedPlatform->SetSocialType(eSocial);
  _activatedPlatform->LogIn({this, onAnswer});
}

void PlatformManager::AddAccount(eSocialType::e eSocial, LinkCallback pReturn, Callback<> pfailedLogin) {
  // Taken before the sign-out and the sign-in, because both change the state that the undo has to
  // remember.
  const Callback<> undo = PrepareToUndoLink(eSocial);
  const auto onReply = [undo, pReturn](const Ptr<ServerResponse_AddAccount>& reply, eSocialType::e type) {
    // A missing reply counts as a refusal. The undo runs first, so pReturn already sees the
    // restored account.
    if (!reply || !reply->IsSuccess()) undo();
    pReturn(reply, type);
  };
  const auto onSignedIn = [this, eSocial, undo, onReply, pfailedLogin](bool success) {
    // LogIn has recorded the new provider by now, so GetAccessID and GetAccessToken give its
    // credentials rather than the old ones.
    if (success)
      return UserDataManager::MyUserData()->RequestAddAccount(eSocial, GetAccessID(), GetAccessToken(), onReply);
    undo();
    pfailedLogin();
  };
  SignOutAuthUser();
  LogIn(eSocial, {this, onSignedIn});
}

Callback<> PlatformManager::PrepareToUndoLink(eSocialType::e eSocial) {
  // The captures copy the values now, when the action is made, and the action writes them back
  // when it is called.
  return {this,
          [this, eSocial, lastUsed = LastUsed(), type = GetSocialType(),
           accessID = _activatedPlatform ? _activatedPlatform->GetAccessID() : "",
           idToken = Server_Oauth_Token_For_GameService, appleToken = AppleIdentityToken, appleID = AppleAccessId] {
            SignOutAuthUser();
            // A provider that was already active is not signed out of its service. If a Google
            // player's link to Facebook is refused, eSocial is fb and type is gg, so Facebook is
            // signed out and the account returns to Google.
            if (eSocial != type && eSocial == eSocialType::gg) SignOutAccountFromGameService(nullptr);
            if (eSocial != type && eSocial == eSocialType::fb) SignOutAccountFromFacebook(nullptr);
            SetLastUsed(lastUsed);
            _activatedPlatform->SetSocialType(type);
            _activatedPlatform->SetAccessID(accessID);
            Server_Oauth_Token_For_GameService = idToken;
            AppleIdentityToken = appleToken;
            AppleAccessId = appleID;
          }};
}

// Signing out

bool PlatformManager::HasAuthUser() const { return isAuthServiceReady && AuthService::Default().CurrentUser(); }

void PlatformManager::SignOutAuthUser() {
  if (HasAuthUser()) AuthService::Default().SignOut();
}

bool PlatformManager::IsConnectedToGameService() const { return Preferences::GetInt(ConnectedToGameServiceKey) != 0; }

void PlatformManager::SetConnectedToGameService(bool connected) {
  Preferences::SetInt(ConnectedToGameServiceKey, connected ? 1 : 0);
}

void PlatformManager::SignOutOf(SignInProvider& provider) {
  SignOutAuthUser();
  provider.SignOut();
  SetConnectedToGameService(false);
  IsLogOutGameService = true;
}

void PlatformManager::SignOutAccountFromGameService(Callback<bool> callback) {
  SignOutOf(SignInProvider::GameService());
  callback(true);
}

void PlatformManager::SignOutAccountFromFacebook(Callback<bool> callback) {
  if (SignInProvider::Facebook().IsSignedIn()) Print("[PlatformManager] SignOutAccountFromFacebook");
  SignOutOf(SignInProvider::Facebook());
  callback(true);
}

void PlatformManager::ToggleGameService(Callback<bool> callback) {
  if (!SignInProvider::GameService().IsSignedIn()) return _activatedPlatform->LoginGameService(callback);
  // Signing out needs a yes; a no answers false and leaves the sign-in as it is.
  Qv::QvUIManager::OpenPopup<UIPopup_Notice>()->Set(
      "Cmn_Pop_Logout_Text", "Cmn_Yes_Btn", "Cmn_No_Btn",
      Callback<>(this, [this, callback] { SignOutAccountFromGameService(callback); }),
      Callback<>([callback] { callback(false); }));
}

void PlatformManager::LogOut(Callback<bool> callback) {
  Print("[PlatformMan] Trying to logout...");
  m_startLogOutProc = true;
  // Without an account, one is built from the last-used provider to have something to sign out.
  // That is why SetLastUsed comes later: clearing the record first would sign out a guest instead.
  if (!_activatedPlatform) Init(nullptr);
  _activatedPlatform->LogOut(nullptr);
  PrintGood("[PlatformMan] Logout successed!");
  SetLastUsed(eSocialType::unknown);
  OptionManager::State()->currentChannelID.clear();
  // GameUserDataFragment takes a null account as the sign to go through the full sign-in, so it is
  // cleared before the callback, which may restart the game.
  _activatedPlatform = nullptr;
  callback(true);
}

void PlatformManager::Unregister(Callback<bool> callback) {
  LogOut([callback](bool success) {
    PrintGood("[PlatformMan] RevokeAccess SignOut successed!");
    callback(success);
  });
}

void PlatformManager::UnregisterFlow(int unregRemainMin) {
  using Qv::QvLocaleTable;
  constexpr int kMinutesPerHour = 60;
  GameLoginManager::Instance()->_unregisterFlow = true;

  const std::string provider = QvLocaleTable::GetLocalstring(eSocialType::GetLocalstring(LastUsed()));
  // Hours and minutes are split from the total: 1505 minutes give 25 and 5.
  const std::string text =
      Qv::UIUtils::Format(QvLocaleTable::GetLocalstring("Cmn_Pop_Login_Cancel_Account"), provider) + "\n" +
      Format(QvLocaleTable::GetLocalstring("UI_Remaining_Time"), ToText(unregRemainMin / kMinutesPerHour, "00"),
             ToText(unregRemainMin % kMinutesPerHour, "00"));

  const Callback<> leave(this, [this] { LogOut([](bool) { Qv::Utils::GameInit(); }); });
  // Leaves whatever the server answers; the reply is not looked at.
  const Callback<> keepAccount = [leave] {
    UserDataManager::MyUserData()->RequestCancelUnregister([leave](const auto&) { leave(); });
  };
  const Callback<> letItGo = [leave] {
    OptionManager::State()->lastUserUniqueID.clear();
    NetworkManager::Instance()->SetLoginToken("");
    leave();
  };
  // The login's answer may come in the frame in which the player quits, when nobody is left to ask.
  Startup::Ask(text, "Cmn_Ok_Btn", "Cmn_No_Btn", keepAccount, letItGo);
}
