/*
 * Gathers what battle requests need before and after the call: the chosen squad, an inventory
 * check, mission counts, the clan score and rewards recast for the result screens. The helpers
 * keep no state of their own.
 */
#include "player/requests/BattleRequests.h"

#include "battle/modes/GameRule.h"
#include "battle/world/control/GameController.h"
#include "player/FullUserData.h"
#include "startup/OptionManager.h"

namespace BattleRequests {

uint8_t ChosenSquad() { return static_cast<uint8_t>(OptionManager::State()->currentSquardIndex); }

bool HasRoom(FullUserData& player, const Callback<eServerResult::e>& onFull) {
  const eServerResult::e room = player.CheckInventoryAffort(true, true);
  if (room != eServerResult::OK_Success) onFull(room);
  return room == eServerResult::OK_Success;
}

Records<ServerData_QuestProgress> MissionCounts(Ref<GameRule> rule) {
  // No rule gives absent counts; otherwise the caller gets a copy of the rule's progress.
  if (!rule) return nullptr;
  return CopyOf(rule->IncludeCombatMissionData(false).questProgress);
}

int64_t ClanBattleScore() {
  const Ref<GameController> screen = GameController::Instanced();
  return screen ? screen->ClanBattleScore() : 0;
}

Ptr<ServerResponse_PlayResult> AsPlayResult(const Ptr<ServerData_CoreData>& rewards) {
  const auto result = New<ServerResponse_PlayResult>();
  // Without rewards the result is still an object, with its reward fields left at their defaults,
  // so callers need no null check.
  if (!rewards) return result;
  result->resultActor = rewards->charData;
  result->resultItem = rewards->itemData;
  result->resultItemEquip = rewards->itemDataEquip;
  result->resultItemRune = rewards->itemDataRune;
  result->resultMoney = rewards->moneyData;
  return result;
}

}  // namespace BattleRequests
