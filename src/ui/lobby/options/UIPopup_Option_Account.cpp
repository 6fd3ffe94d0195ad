/*
 * Handles the account and the links of the options popup. A link attempt goes from the click to
 * PlatformManager and comes back through OnResponseAddAccount or FailedLogin, with _waitAddAccount
 * barring a second attempt in between. Logging out and deleting the account pass through a
 * confirmation, the server and the platform in turn, and end in GameInit, which closes the popups
 * and restarts the game flow. The links open either an address from the environment table or
 * another popup.
 */
#include <algorithm>

#include "base/Text.h"
#include "engine/platform/Platform.h"
#include "engine/ui/UI.h"
#include "framework/core/locale/QvLocaleTable.h"
#include "framework/core/shell/QvFramework.h"
#include "framework/presentation/popup/QvUIManager.h"
#include "game/Shortcuts.h"
#include "game/definitions/GameTable_EnvVars.h"
#include "net/NetworkManager.h"
#include "net/calls/AccountCalls.h"
#include "player/FullUserData.h"
#include "player/UserDataManager.h"
#include "startup/OptionManager.h"
#include "startup/StartupDialogs.h"
#include "startup/login/GameLoginManager.h"
#include "startup/notices/UIPopup_WebServerNotice.h"
#include "startup/platform/PlatformManager.h"
#include "startup/title/UIPopup_Terms.h"
#include "ui/lobby/dialogs/UIPopup_BarNotice.h"
#include "ui/lobby/options/UIElement_PlatformAccount.h"
#include "ui/lobby/options/UIPopup_Option.h"
#include "ui/lobby/system/SystemPopups.h"
#include "ui/lobby/system/UIPopup_NotificationList.h"

using Qv::QvUIManager;

namespace {

constexpr float kFadeSeconds = 0.5f;

// Nothing is cached: the list of attached accounts is searched at each call, so the answer follows
// NetworkManager.
bool IsLinked(eSocialType::e type) {
  return std::ranges::count(NetworkManager::Instance()->AttachedAccounts(), type) > 0;
}

// Types other than gg and ai fall through to the Facebook text, so a further provider needs a case
// of its own.
const char* AlreadyLinkedKey(eSocialType::e type) {
  if (type == eSocialType::gg) return "Cmn_Pop_Login_Another_Google";
  return type == eSocialType::ai ? "Cmn_Pop_Loing_Another_Apple" : "Cmn_Pop_Loing_Another_Facebook";
}

// The last step of logout and deletion, called back by PlatformManager. If signedOut is false,
// nothing changes and the popups stay open.
void GameInit(bool signedOut) {
  if (!signedOut) return;
  NetworkManager::Instance()->SetLoginToken("");
  // Noted before the restart below, while the user data still belongs to the player who is
  // leaving.
  OptionManager::State()->lastUserUniqueID = UserDataManager::MyUserData()->UniqueID();
  QvUIManager::CloseAllPopup();
  Qv::Utils::GameInit();
}

// The address is looked up at each click, so a change in the table needs none here.
void OpenAddress(eGameEnvVar::e variable) { Platform::Get().OpenUrl(GameTable_EnvVars::GetVarString(variable)); }

/// As a web form sends it: a space becomes "+".
std::string EscapeForm(std::string_view text) {
  // Lists small letters only, because the search lowers each character first. The character itself
  // is appended, so capitals survive.
  constexpr std::string_view kKept = "abcdefghijklmnopqrstuvwxyz0123456789-_.*";
  std::string escaped;
  for (const char c : text) {
    if (kKept.find(Strings::ToLower(c)) != std::string_view::npos) {
      escaped += c;
    } else {
      // Works byte by byte: a letter of several UTF-8 bytes becomes as many escapes, and the cast
      // keeps bytes from 0x80 up from counting as negative. "A&b c" becomes "A%26b+c".
      escaped += c == ' ' ? "+" : Format("%{0:X2}", static_cast<uint8_t>(c));
    }
  }
  return escaped;
}

}  // namespace

void UIPopup_Option::ShowAccount() {
  PlatformManager::Instance()->IsLoginGameService = false;
  PlatformManager::Instance()->IsLogOutGameService = false;
  // An attempt left without an answer must not block linking once the popup is opened again.
  _waitAddAccount = false;
  ResetAccountText();
  // Without user data the text stays as it was.
  if (const Ptr<FullUserData> user = UserDataManager::MyUserData()) m_userUIDText->SetText(user->UniqueID());
  m_myServerName->SetText(OptionManager::State()->currentServerName);
}

void UIPopup_Option::ResetAccountText() {
  for (const auto& [type, line] : {std::pair{eSocialType::fb, "#로그 [UIPopup_Option] Connect_FaceBook"},
                                   {eSocialType::gg, "#로그 [UIPopup_Option] Connect_Google"},
                                   {eSocialType::ai, "#로그 [UIPopup_Option] Connect_Apple"}}) {
    if (IsLinked(type)) Startup::Print(line);
  }
  // A linked provider gets its connected text, the others the text that offers the link. Run on
  // opening and again after a server reply, so the texts keep up with the list.
  _text_Google->SetKey(IsLinked(eSocialType::gg) ? "Game_Account_Connect_Google" : "Option_Account_Btn_GooglePlay");
  _text_Facebook->SetKey(IsLinked(eSocialType::fb) ? "Game_Account_Connect_Facebook" : "Option_Account_Btn_Facebook");
  _text_Apple->SetKey(IsLinked(eSocialType::ai) ? "Game_Account_Connect_Apple" : "Option_Account_Btn_Apple");
}

void UIPopup_Option::OnClickAddAccount(eSocialType::e type) {
  if (_waitAddAccount) return;
  // Comes before the flag is raised: this way out starts no request, so no answer would lower the
  // flag again.
  if (IsLinked(type)) return Startup::Tell(AlreadyLinkedKey(type), nullptr);
  // Raised before the call, so that an answer that comes at once can still lower it.
  _waitAddAccount = true;
  PlatformManager::Instance()->AddAccount(type, {this, &UIPopup_Option::OnResponseAddAccount},
                                          {this, &UIPopup_Option::FailedLogin});
}

// The sign-in service has already signed the provider out again and restored the last signed-in platform.
void UIPopup_Option::FailedLogin() {
  Startup::Print("[UIPopup_Option] Failed Add Account");
  _waitAddAccount = false;
}

void UIPopup_Option::OnResponseAddAccount(Ptr<ServerResponse_AddAccount> reply, eSocialType::e type) {
  // Lowered ahead of the null check, or a missing reply would block every further link until the
  // popup is opened again.
  _waitAddAccount = false;
  if (!reply) return;
  Startup::Tell(LinkResultKey(reply->Code()), nullptr);
  if (!reply->IsSuccess()) {
    if (type == eSocialType::ai) Startup::Print("[UIPopup_Option] OnResponse- Apple Account AddAccount Fail");
    if (type == eSocialType::gg) Startup::Print("[UIPopup_Option] OnResponse- Google Account AddAccount Fail");
    if (type == eSocialType::fb) Startup::Print("[UIPopup_Option] OnResponse- FB Account AddAccount Fail");
  }
  GameLoginManager::Instance()->SaveLoginFileData(type, reply->Code());
  Startup::Print("[UIPopup_Option] OnResponse- Referesh Account Text Start");
  ResetAccountText();
}

void UIPopup_Option::OnClick_UserUID() {
  // Low on the screen, below the sections, so that it covers none of the account's buttons.
  constexpr Vector2 kBelowTheSections{0, -720};
  // Copies the label's own text, so the player gets exactly the ID on display.
  Platform::Get().SetClipboardText(m_userUIDText->GetText());
  const auto bar = QvUIManager::OpenPopup<UIPopup_BarNotice>();
  bar->AutoCloseSet(Qv::QvLocaleTable::GetLocalstring("UI_UserID_Copy"));
  bar->MoveBar(kBelowTheSections);
}

void UIPopup_Option::OnClickButtonServerChange() {
  // The channel is forgotten before the title scene loads, so that the old choice is not carried
  // into it.
  OptionManager::State()->currentChannelID.clear();
  QvUIManager::CloseAllPopup();
  Qv::QvFramework::Instance()->SceneChange("B_GameTitle", kFadeSeconds, kFadeSeconds);
}

void UIPopup_Option::OnClickButtonLogout() {
  // The platform is signed out only after the server has agreed; a missing or failed reply ends
  // the chain there. The callbacks capture nothing, so they do not need this popup to be still
  // open.
  Startup::Confirm("Cmn_Pop_Logout_Text", [] {
    UserDataManager::MyUserData()->RequestSetLogout([](const auto& reply) {
      if (reply && reply->IsSuccess()) PlatformManager::Instance()->LogOut(GameInit);
    });
  });
}

void UIPopup_Option::OnClickButtonUnregister() {
  Startup::Confirm("Account_Text_User_Withdraw", [] {
    // Follows the order of the logout, but the server also gets the access token, read when the
    // player confirms and thus before the platform's Unregister.
    UserDataManager::MyUserData()->RequestSetUnregister(PlatformManager::Instance()->GetAccessToken(),
                                                        [](const auto& reply) {
                                                          if (reply && reply->IsSuccess())
                                                            PlatformManager::Instance()->Unregister(GameInit);
                                                        });
  });
}

std::string UIPopup_Option::CouponAddress() {
  const Ptr<FullUserData> user = UserDataManager::MyUserData();
  const OptionState& saved = *OptionManager::State();
  // Names may hold spaces or an "&", which would end the value early, so they are escaped: the
  // nickname "A B" is sent as nickname=A+B.
  return Format("{0}?id={1}&nickname={2}&channel={3}&server={4}&language={5}",
                GameTable_EnvVars::GetVarString(eGameEnvVar::GAME_COUPON_URL_LIVE), user->UniqueID(),
                EscapeForm(user->UserNickName()), saved.currentChannelID, EscapeForm(saved.currentServerName),
                Qv::QvLocaleTable::CurrentLanguage());
}

void UIPopup_Option::OnCLickNotice() { QvUIManager::OpenPopup<UIPopup_NotificationList>()->Init(); }
// Opens in a web view inside the game, whereas the community, Discord and customer center links go
// out through the platform.
void UIPopup_Option::OnClickButtonCoupon() {
  QvUIManager::OpenPopup<UIPopup_WebServerNotice>()->OpenWebView(CouponAddress());
}
void UIPopup_Option::OnClickButtonCommunity() { OpenAddress(eGameEnvVar::GAME_COMMUNITY_PAGE); }
void UIPopup_Option::OnClickButtonDiscord() { OpenAddress(eGameEnvVar::GAME_COMMUNITY_DISCORD); }
void UIPopup_Option::OnClickButtonCustomerCenter() { OpenAddress(eGameEnvVar::GAME_HELPER_MAIL); }
void UIPopup_Option::OnClickButtonTerms() { QvUIManager::OpenPopup<UIPopup_Terms>()->OnOpen(false, nullptr); }
void UIPopup_Option::OnClickButtonCredit() { QvUIManager::OpenPopup<UIPopup_Credit>(); }
