/*
 * Holds the battle still while the pause popup is open, by changing the time scale of the UI layer
 * after opening and putting it back after closing. The options open as a further popup, while
 * leaving the battle goes through a notice, except in a preview.
 */
#include "ui/screens/stage/pause/UIPopup_InGamePause.h"

#include "battle/modes/RuleManager.h"
#include "battle/world/control/GameController.h"
#include "engine/ui/UI.h"
#include "framework/core/debug/QvDebug.h"
#include "framework/core/time/TimeUtils.h"
#include "framework/presentation/popup/QvUIManager.h"
#include "game/definitions/GameConstants.h"
#include "ui/lobby/dialogs/UIPopup_Notice.h"
#include "ui/screens/stage/results/ResultUtils.h"
#include "ui/screens/stage/results/UIPopup_GameResult_Defeat.h"
#include "ui/screens/stage/results/UIPopup_GameResult_Victory.h"

using Qv::QvUIManager;

DEFINE_COMPONENT(UIPopup_InGamePause)

namespace {

void LeaveBattle() {
  // Without a controller there is no battle to leave, and the call does nothing.
  if (const Ref<GameController> controller = GameController::Instanced()) controller->OnReallyExit();
}

}  // namespace

void UIPopup_InGamePause::Describe(Fields& f) {
  Base::Describe(f);
  FIELDS(f, _btn_Continue, _btn_Option, _btn_Exit);
}

void UIPopup_InGamePause::OnWake() {
  Base::OnWake();
  _btn_Continue->onClick.Add(this, &UIPopup_InGamePause::OnClickContinue);
  _btn_Option->onClick.Add(this, &UIPopup_InGamePause::OnClickOption);
  _btn_Exit->onClick.Add(this, &UIPopup_InGamePause::OnClickExit);
}

void UIPopup_InGamePause::OnOpenComplete() {
  // Network play keeps the scale at 1, and other battles stop at 0. This comes before the check
  // below, so that a close ordered there ends with OnCloseComplete setting the scale back to 1.
  Qv::TimeUtils::SetTimeScale(RuleManager::IsNetworkPlay() ? 1 : 0, GameConstants::TIMELAYER_UI);
  // The battle may have ended while this was fading in.
  if (QvUIManager::IsOpened<UIPopup_GameResult_Victory>() || QvUIManager::IsOpened<UIPopup_GameResult_Defeat>() ||
      QvUIManager::IsOpened<UIPopup_GameResult_Draw>())
    ClosePopup();
}

// Sets a fixed 1 instead of an earlier value, so it is right for both kinds of battle.
void UIPopup_InGamePause::OnCloseComplete() { Qv::TimeUtils::SetTimeScale(1, GameConstants::TIMELAYER_UI); }

void UIPopup_InGamePause::OnClickOption() { QvUIManager::OpenPopup("UIPopup_InGameOption"); }

void UIPopup_InGamePause::OnClickExit() {
  // A preview ends at once, without a question.
  if (RuleManager::IsRunning(eGameRuleType::Preview)) return LeaveBattle();

  const auto notice = QvUIManager::OpenPopup<UIPopup_Notice>();
  // This notice gets only a text and no action, so the player stays in the battle.
  if (!ResultUtils::HasOpenedForcedStage()) return notice->Set("UI_Popup_Text_Game_Cannot_Exit");
  const bool isClanBattle = RuleManager::IsRunning(eGameRuleType::ClanBattle);
  // Only the first button's action leaves. The second just writes a log line, and this popup stays
  // open behind the notice.
  notice->Set(
      isClanBattle ? "Cmn_Pop_Text_Go_Lobby_ClanBattle" : "Cmn_Pop_Text_Go_Lobby", "Cmn_Yes_Btn", "Cmn_No_Btn",
      [] { LeaveBattle(); }, [] { Qv::QvDebug::PrintLog(Qv::eMessageType::None, "exit cancelled."); });
}
