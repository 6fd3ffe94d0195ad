/*
 * Turns the stage that was chosen for a mode into its round number by a search in that mode's
 * stage list.
 */
#include "battle/modes/GameRuleParameter.h"

#include "game/content/stages/GameTable_Stage.h"

namespace {

// An id that no stage carries ends like an empty one, in kNoSubStage. Should two stages share an
// id, the first in the list counts.
int RoundOf(const StageList& stages, const std::string& stageTid) {
  if (stageTid.empty()) return GameRuleParameter::kNoSubStage;
  const auto found = std::ranges::find_if(stages, [&](const auto& stage) { return stage->tid == stageTid; });
  return found == stages.end() ? GameRuleParameter::kNoSubStage : (*found)->roundIndex;
}

}  // namespace

int GameRuleParameter_HuntMode::GetSubStageIndex() const {
  const StageList& stages = GameTable_Stage::Instance()->HuntModeStages();
  // The default of 255 fails this test as long as the list holds at most 255 stages.
  return stageIndex < stages.size() ? stages[stageIndex]->roundIndex : kNoSubStage;
}

int GameRuleParameter_Raid::GetSubStageIndex() const {
  return raidTid.empty() ? kNoSubStage : RoundOf(GameTable_Stage::Instance()->RaidModeStages(), stageTid);
}

int GameRuleParameter_TimeAttack::GetSubStageIndex() const {
  return timeAttackTid.empty() ? kNoSubStage : RoundOf(GameTable_Stage::Instance()->TimeAttackStages(), stageTid);
}

int GameRuleParameter_IdleMode::GetSubStageIndex() const {
  return RoundOf(GameTable_Stage::Instance()->IdleModeStages(), stageTid);
}

int GameRuleParameter_ClanBattleMode::GetSubStageIndex() const {
  return RoundOf(GameTable_Stage::Instance()->ClanBattleModeStages(), stageTid);
}
