/*
 * Holds the steps that stage operations share: copying the needed parts of a player's state,
 * finding the stage a request names, and judging whether the player may enter it. The lookups
 * answer null for a stage they cannot find, and the checks turn that into a result code. The rank
 * readers index straight into the progress records, so the checks that call them test the range or
 * the stage first. Nothing here changes the source player; copies go into the reduced state or a
 * new list.
 */
#include "net/calls/StageChecks.h"

#include <algorithm>

#include "game/content/boxes/GameTable_RandomBox.h"
#include "game/content/events/GameTable_Event.h"
#include "game/content/items/GameItemData.h"
#include "game/content/seasons/GameTable_TimeAttack.h"
#include "game/content/stages/GameTable_Raid.h"
#include "game/content/stages/GameTable_Stage.h"
#include "game/definitions/GameTable_EnvVars.h"

namespace StageChecks {

// Ids beyond kSlots are ignored, and a slot whose character is not held is skipped without a later
// id moving up. Characters are added as copies, so the reduced state has its own.
void AddCharacters(User& reduced, const User& source, const std::vector<int64_t>& uniqueIDs) {
  for (size_t slot = 0; slot < std::min<size_t>(uniqueIDs.size(), ServerData_Squard::kSlots); ++slot) {
    if (const auto character = source.FindActorState(uniqueIDs[slot])) reduced.AddActorData(character->Copy());
  }
}

// A null stage gives an empty list, so the result of a lookup can be passed in directly.
Records<ServerData_Item> DroppableStacks(const User& source, const Ptr<SubStageTableData>& stage) {
  Records<ServerData_Item> stacks;
  if (!stage) return stacks;
  const auto add = [&](const GameItemData& item) {
    const auto held = source.GetItemState(item.TId());
    // Items the player does not hold are left out. The search by itemTid keeps the list free of
    // repeats: an item dropped directly and also found in a drop's box is added once.
    if (held && !FindRecord(stacks, &ServerData_Item::itemTid, held->itemTid)) stacks.push_back(held->Copy());
  };
  // One drop may carry an item, a random box or both, so the two are tested separately.
  for (const auto& drop : stage->dropItemInfo) {
    if (drop->item) add(*drop->item);
    if (!drop->randomBox) continue;
    for (const auto& element : drop->randomBox->ElementsOf<RandomBoxElement_Item>()) add(*element->itemData);
  }
  return stacks;
}

// Nothing filters repeats here: if two boxes can both give an item the player holds, its stack is
// copied twice.
Records<ServerData_Item> StacksOfBoxes(const User& source, const std::vector<std::string>& boxTids) {
  Records<ServerData_Item> stacks;
  for (const std::string& box : boxTids) {
    for (const auto& element : GameTable_RandomBox::Instance()->RandomBoxDataItemList(box)) {
      if (const auto held = source.GetItemState(element->itemData->TId())) stacks.push_back(held->Copy());
    }
  }
  return stacks;
}

Ptr<SubStageTableData> ScenarioStage(int mainStage, int subStage, int difficulty, bool isNuclear) {
  const Ref<GameTable_Stage> stages = GameTable_Stage::Instance();
  // The upper bound is tested while difficulty is still an int, before the cast to the enum.
  if (difficulty >= eDifficulty::Max || !stages->CheckMainStageValid(mainStage)) return nullptr;
  return stages->FindSubStageTableData(mainStage, subStage, static_cast<eDifficulty::e>(difficulty), isNuclear, false);
}

Ptr<SubStageTableData> HuntStage(int index) {
  const StageList& stages = GameTable_Stage::Instance()->HuntModeStages();
  return index < std::ssize(stages) ? stages.at(index) : nullptr;
}

Ptr<EventStageData> EventStage(const std::string& dungeonTid, int index) {
  // An unknown dungeon gives null, as does an index outside its stages. With 5 stages, 0 to 4 are
  // found and 5 is not.
  const auto dungeon = GameTable_Event::Instance()->GetEventDungeonData(dungeonTid);
  return dungeon && index >= 0 && index < std::ssize(dungeon->stages) ? dungeon->stages[index] : nullptr;
}

Ptr<SubStageTableData> RaidStage(const std::string& raidTid, const std::string& stageTid) {
  // The stage lookup below knows only stageTid, so this is what ties the stage to the raid named
  // in the request.
  if (!GameTable_Raid::Instance()->GetRaidLevel(raidTid, stageTid)) return nullptr;
  return GameTable_Stage::Instance()->FindRaidSubStage(stageTid);
}

Ptr<SubStageTableData> TimeAttackStage(const std::string& tid, int difficulty) {
  const auto row = GameTable_TimeAttack::Instance()->GetTimeAttackData(tid, static_cast<eDifficulty::e>(difficulty));
  return row ? GameTable_Stage::Instance()->FindTimeAttack(row->stageTid) : nullptr;
}

// The cost grows with the number of plays: a stage that costs 6 comes to 18 for 3 plays.
Price Admission(const SubStageTableData& stage, int times) {
  return {stage.requireCostType, stage.requireCost * times};
}

eGameClearRank::e ScenarioRank(const User& player, int difficulty, int globalIndex) {
  return eGameClearRank::ParseByte(player.stageState.at(difficulty).at(globalIndex));
}

// Rounds count from 1 but progress counts from 0, so round 3 is read at index 2.
eGameClearRank::e DailyRank(const User& player, int stageGroup, int round) {
  return eGameClearRank::ParseByte(player.weeklyDungeon->progress.at(stageGroup).at(round - 1));
}

// A missing squad and a squad without any held character get different codes. One held character
// is enough to pass.
eServerResult::e CheckSquad(const User& player, int squadIndex) {
  if (squadIndex >= std::ssize(player.squadData) || !player.squadData[squadIndex]) {
    return eServerResult::GameErr_DataConflicted;
  }
  const auto isHeld = [&](int64_t uniqueID) { return player.FindActorState(uniqueID) != nullptr; };
  return Unless(std::ranges::any_of(player.squadData[squadIndex]->characters, isHeld),
                eServerResult::GameErr_SquadIsEmpty);
}

eServerResult::e CheckScenarioReached(const User& player, const Ptr<SubStageTableData>& stage, int difficulty) {
  if (!stage) return eServerResult::Internal_Err_Unexcepted;
  const int index = stage->globalStageIndex;
  // Must come before the rank is read, and it also lets a caller read the rank of this very stage
  // afterwards.
  if (index >= std::ssize(player.stageState.at(difficulty))) return eServerResult::GameErr_DataConflicted;
  // The first stage has nothing before it and is open. Any other needs its predecessor cleared, so
  // index 7 looks at the rank of index 6.
  return Unless(index == 0 || eGameClearRank::IsCleared(ScenarioRank(player, difficulty, index - 1)),
                eServerResult::GameErr_DataConflicted);
}

eServerResult::e CheckDailyReached(const User& player, int stageGroup, int round, int difficulty) {
  if (!GameTable_Stage::Instance()->FindDailyDungeonByStageGroup(stageGroup, round)) {
    return eServerResult::Internal_Err_Unexcepted;
  }
  // Normal difficulty passes without looking at progress. For others, round 3 asks DailyRank for
  // round 2, which reads index 1.
  return Unless(
      difficulty == eDifficulty::Normal || eGameClearRank::IsCleared(DailyRank(player, stageGroup, round - 1)),
      eServerResult::GameErr_CantPlayStage);
}

eServerResult::e CheckEventReached(const User& player, const std::string& dungeonTid, int index) {
  const EventDungeonData& dungeon = *GameTable_Event::Instance()->GetEventDungeonData(dungeonTid);
  if (index >= std::ssize(dungeon.stages)) return eServerResult::Internal_Err_Unexcepted;
  // Dungeons that are not played step by step have all their stages open, and the first stage is
  // open in either kind. Beyond that, a player without an eventDungeon record is refused.
  if (!dungeon.stagesStepByStep || index == 0) return eServerResult::OK_Success;
  return Unless(player.eventDungeon && player.eventDungeon->GetEventStagePlayable(dungeon, index),
                eServerResult::GameErr_DataConflicted);
}

eServerResult::e CheckEventPlays(const User& player, const std::string& dungeonTid, int plays) {
  const EventDungeonData& dungeon = *GameTable_Event::Instance()->GetEventDungeonData(dungeonTid);
  const int limit = dungeon.playEventDungeonMaxCount;
  // A limit equal to this setting means no limit, so the plays are not counted.
  if (limit == GameTable_EnvVars::GetVarInt(eGameEnvVar::GAME_EVENT_DUNGEON_LIMIT_OVER_COUNT)) {
    return eServerResult::OK_Success;
  }
  const int played = player.eventUseRecord ? player.eventUseRecord->GetPlayCount(dungeon) : 0;
  // With a limit of 3 and 2 plays used, 1 more passes and 2 are refused. No record counts as 0
  // plays used.
  return Unless(plays <= limit - played, eServerResult::GameErr_NotEnoughToken);
}

// The list is tested before the score, so a null list gives GameErr_DataConflicted whatever
// hasScore says.
eServerResult::e CheckScoreClaim(const NullableList<std::string>& boxTids, bool hasScore) {
  if (boxTids.IsNull()) return eServerResult::GameErr_DataConflicted;
  return Unless(hasScore, eServerResult::Bad_Err_Request_ParameterError);
}

}  // namespace StageChecks
