/*
 * Names the wire fields of the progress records for each kind of content and offers lookups into
 * them. Hunt states are found by character id, while the clan attack treats the first entry of its
 * list as its one state.
 */
#include "player/records/ContentRecords.h"

#include "game/content/stages/GameTable_Stage.h"

void ServerData_ActorState::Describe(Fields& f) { FIELDS(f, uniqueID, ratio); }

void ServerData_ContentHunt::Describe(Fields& f) { FIELDS(f, progress, states); }

void ServerData_WeeklyDungeon::Describe(Fields& f) { FIELDS(f, progress); }

void ServerData_ContentArena::Describe(Fields& f) { FIELDS(f, playCount); }

void ServerData_ClanBattleCount::Describe(Fields& f) { FIELDS(f, playCount); }

void ServerData_ContentAIArena::Describe(Fields& f) { FIELDS(f, score); }

void ServerData_TimeAttackState::Describe(Fields& f) {
  FIELDS(f, characters, timeAttackTid, difficult, bestScore, usedCharUids, usedEquipUids, usedRuneUids);
}

void ServerData_TimeAttackInfo::Describe(Fields& f) { FIELDS(f, timeAttackState, rewardedCount); }

void ServerData_RaidState::Describe(Fields& f) {
  FIELDS(f, raidTid, rewardCount, rewardPlus, lastClearStage, lastPlayCharUid, clearStage);
}

void ServerData_IdleModeState::Describe(Fields& f) { FIELDS(f, totalPlayCount, totalRewardCount, lastPlayStage); }

void ServerData_ClanBattleState::Describe(Fields& f) { FIELDS(f, score, bestScore, totalScore); }

void ServerData_ClanAttackInfo::Describe(Fields& f) {
  FIELDS(f, timeAttackState, rewardedCount);
  // Records are read in place, so this key sets the first state as well.
  Ptr<ServerData_TimeAttackState> first = clanAttackState();
  // With an empty list this is a null local, so what is read for this key does not reach
  // timeAttackState.
  f.Add("clanAttackState", first);
}

Ptr<ServerData_TimeAttackState> ServerData_ClanAttackInfo::clanAttackState() const {
  return timeAttackState.empty() ? nullptr : timeAttackState.front();
}

void ServerData_ClanAttackInfo::SetClanAttackState(Ptr<ServerData_TimeAttackState> state) {
  // Replaces the first state but never adds one; on an empty list the call has no effect.
  if (!timeAttackState.empty()) timeAttackState.front() = std::move(state);
}

Ptr<ServerData_ActorState> ServerData_ContentHunt::GetActorState(int64_t nUniqueID) const {
  return FindRecord(states, &ServerData_ActorState::uniqueID, nUniqueID);
}

void ServerData_ContentHunt::SetActorState(int64_t nUniqueID, float fHPRatio) {
  // The first call for a character adds its state, and later ones overwrite the ratio, so an id is
  // not listed twice.
  FindOrAddRecord(states, &ServerData_ActorState::uniqueID, nUniqueID)->ratio = fHPRatio;
}

float ServerData_ContentHunt::GetActorHPRatio(int64_t nUniqueID) const {
  const Ptr<ServerData_ActorState> state = GetActorState(nUniqueID);
  // A character without a state counts as having full health.
  return state ? state->ratio : 1.0f;
}

void ServerData_WeeklyDungeon::FitToTables() {
  const Ref<GameTable_Stage> stages = GameTable_Stage::Instance();
  // The extra row lets the last group's number serve as an index: a last group of 6 needs 7 rows,
  // 0 to 6. Rows must be added before the loop, which gives old and new ones the same width.
  // Values within the new size are kept, and those beyond it are cut off.
  progress.resize(stages->GetDailyDungeonLastStageGroup() + 1);
  for (Bytes& row : progress) row.resize(stages->GetDailyDungeonMaxRound());
}
