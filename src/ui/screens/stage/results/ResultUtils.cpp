/*
 * Helpers for the result screens, working on the player's own user data and on popups opened
 * through QvUIManager. They hold no state: the restart countdown lives in the open
 * UIPopup_BarNotice, which CancelRestartCountdown looks up by its type.
 */
#include "ui/screens/stage/results/ResultUtils.h"

#include "framework/presentation/popup/QvUIManager.h"
#include "game/content/seasons/GameTable_Rank.h"
#include "game/definitions/GameTable_EnvVars.h"
#include "player/FullUserData.h"
#include "player/UserDataManager.h"
#include "ui/lobby/dialogs/UIPopup_BarNotice.h"
#include "ui/screens/stage/results/UIPopup_LeagueRankChanged.h"

using Qv::QvUIManager;

namespace ResultUtils {

bool HasOpenedForcedStage() {
  const std::vector<Bytes>& opened = UserDataManager::MyUserData()->ScenarioAccessable();
  // The variable counts stages from 1: a value of 4 checks the byte at index 3. Zero or less means
  // no stage is forced, and the answer is true.
  const int index = GameTable_EnvVars::GetVarInt(eGameEnvVar::TUTORIAL_FORCE_PLAY_STAGE) - 1;
  if (index < 0) return true;
  // Only the first list is consulted; a stage beyond its end counts as not opened.
  return !opened.empty() && index < std::ssize(opened.front()) && opened.front()[index] != 0;
}

Ptr<ServerData_AIRankInfo> LeagueRecord() {
  const Ptr<ServerData_AIRankInfo>& record = UserDataManager::MyUserData()->Challange_AIArena()->myRecord;
  // Callers read fields of the result without a null check. The blank record is not stored in the
  // user data.
  return record ? record : New<ServerData_AIRankInfo>();
}

void AnnounceTierChange(bool up) {
  const Ptr<ServerData_AIRankInfo> record = LeagueRecord();
  const Ptr<RankTierData> tier = GameTable_Rank::Instance()->GetTierData(kLeague, record->score);
  // Tiers are compared as pointers, so both lookups must hand out the same object for the same
  // tier. The scores decide whether to announce; `up` only picks which popup.
  if (!tier || tier == GameTable_Rank::Instance()->GetTierData(kLeague, record->prevScore)) return;
  QvUIManager::OpenPopup<UIPopup_LeagueRankChanged>(up ? "UIPopup_LeagueRankChangedUp"
                                                       : "UIPopup_LeagueRankChangedDown")
      ->Set(up, tier);
}

void StartRestartCountdown(Callback<> onElapsed) {
  constexpr float kSeconds = 5;
  // Low on the screen, just above the result's buttons, so the digits leave the squad and the figures in view.
  constexpr Vector2 kAboveButtons{0, -690};
  const auto bar = QvUIManager::OpenPopup<UIPopup_BarNotice>();
  bar->LoadingSet(kSeconds, std::move(onElapsed));
  bar->MoveBar(kAboveButtons);
}

void CancelRestartCountdown() {
  if (const auto bar = QvUIManager::GetUIPopup<UIPopup_BarNotice>()) bar->DoCloseInstant();
}

}  // namespace ResultUtils
