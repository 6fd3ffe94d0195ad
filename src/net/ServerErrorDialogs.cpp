/*
 * Turns a failing result code into a notice and, once the player answers it, into the step that
 * the code calls for. Show picks the dialog, and LeaveFor is the shared way out to another scene.
 * The functions return before the player has answered, so what follows lives in callbacks that
 * hold the code by value.
 */
#include "net/ServerErrorDialogs.h"

#include "battle/world/GameManager.h"
#include "framework/core/shell/QvFramework.h"
#include "framework/presentation/popup/QvUIManager.h"
#include "net/calls/AccountCalls.h"
#include "startup/login/GameLoginManager.h"
#include "startup/platform/PlatformManager.h"
#include "ui/lobby/dialogs/UIPopup_Notice.h"

namespace ServerErrorDialogs {
namespace {

constexpr float kFadeSeconds = 0.5f;

void CloseAllPopups() { Qv::QvUIManager::CloseAllPopup(); }

void LeaveFor(const char* scene) {
  // A running mode is abandoned before its popups and scene go; with no GameManager there is
  // nothing to abandon.
  if (const Ref<GameManager> game = GameManager::Instanced()) game->AbandonMode();
  CloseAllPopups();
  Qv::QvFramework::Instance()->SceneChange(scene, kFadeSeconds, kFadeSeconds);
}

void ShowNotice(const std::string& key, Callback<> onClose) {
  if (const Ref<UIPopup_Notice> notice = Qv::QvUIManager::OpenPopup<UIPopup_Notice>())
    notice->Set(key, std::move(onClose));
}

// All three conditions must hold. A refused login without a saved token file gets the ordinary
// notice instead.
bool IsSavedSignInRefused(const IServerRequest& request, eServerResult::e eResult) {
  return dynamic_cast<const ServerRequest_Login*>(&request) &&
         eResult == eServerResult::Unauthorized_SNS_Unauthorized &&
         GameLoginManager::Instance()->ExistAccessTokenFile();
}

void AskToSignInAgain() {
  Qv::QvDebug::PrintLog(
      Qv::eMessageType::None,
      "Tried to login using previously logged in social account info, but failed...show login popup.");
  // The title scene opens only after LogOut has reported back, and does so whatever the outcome it
  // reports.
  ShowNotice("Cmn_Pop_Test_Login_Error",
             [] { PlatformManager::Instance()->LogOut([](bool) { LeaveFor("B_GameTitle"); }); });
}

}  // namespace

void Show(const IServerRequest& request, eServerResult::e eResult) {
  // These two codes are picked out first because they need a dialog with a choice, not a plain
  // notice.
  if (eResult == eServerResult::GameErr_FullStackCharacter || eResult == eServerResult::GameErr_FullStackInventory) {
    return OfferToMakeRoom(eResult);
  }
  if (IsSavedSignInRefused(request, eResult)) return AskToSignInAgain();

  Qv::QvDebug::PrintLog(Qv::eMessageType::None, "Show shutdown popup2...");
  ShowNotice(eServerResult::GetLocalKey(eResult), [eResult] {
    // Shutdown is tested before reset, so a code that asks for both ends the game. A code that
    // matches none of these tests needs nothing beyond closing the notice.
    if (eServerResult::IsRequireShutdown(eResult)) return Qv::QvFramework::Instance()->GameShutdown();
    if (eServerResult::IsRequireReset(eResult)) return RestartGame();
    if (eResult == eServerResult::GameErr_NoPvPSeasonRunning) CloseAllPopups();
  });
}

void OfferToMakeRoom(eServerResult::e eResult) {
  const Ref<UIPopup_Notice> notice = Qv::QvUIManager::OpenPopup<UIPopup_Notice>();
  if (!notice) return;
  // The old popups must close before the list opens, or the list would be closed along with them.
  const auto openFullList = [eResult] {
    CloseAllPopups();
    Qv::QvUIManager::OpenPopup(eResult == eServerResult::GameErr_FullStackInventory ? "UIPopup_Inventory"
                                                                                    : "UIPopup_Character");
  };
  notice->Set(eServerResult::GetLocalKey(eResult), "Cmn_Yes_Btn", "Cmn_No_Btn", openFullList, nullptr);
}

void RestartGame() { LeaveFor("A_CompanyLogo"); }

}  // namespace ServerErrorDialogs
