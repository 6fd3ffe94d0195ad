/*
 * Works out what a player may hold and spend, and cuts reduced snapshots out of a whole player.
 * The level is derived from userExp on each call, and the stamina cap and the inventory capacities
 * build on it, so a change of userExp moves them all at once. Parts held by pointer may be null,
 * and the methods that need one then give 0 or an empty result, do nothing, or assume no
 * expansions. A snapshot begins with BaseCopy, after which AddCopyActorFulldata adds characters
 * and collects their gear.
 */
#include "player/records/ServerData_UserFull.h"

#include <algorithm>

#include "base/Format.h"
#include "game/content/missions/GameTable_Mission.h"
#include "game/content/stages/GameTable_Stage.h"
#include "game/definitions/GameTable_EnvVars.h"

namespace {

using Env = GameTable_EnvVars;

}  // namespace

void ServerData_SlotState::Describe(Fields& f) { FIELDS(f, charLv, squadLv, inventoryLv); }

void ServerData_Sig::Describe(Fields& f) { FIELDS(f, sig1, sig2); }

void ServerData_Squard::Describe(Fields& f) {
  FIELDS(f, characters);
  OPTIONAL_FIELDS(f, name);
}

void ServerData_PropertyData::Describe(Fields& f) { OPTIONAL_FIELDS(f, key, val); }

void ServerData_Property::Describe(Fields& f) { FIELDS(f, properties); }

void ServerData_UserFull::Describe(Fields& f) {
  // Brings in the inherited holdings; without this call money, items and characters would be left
  // out, since this Describe hides the base's.
  ServerData_CoreData::Describe(f);
  FIELDS(f, userExp, headCharID, clanID, stageState, stageSRankRewards, slotMaxBuyCnt, sig, squadData, friendship,
         challengeHunt, arenaAI, weeklyDungeon, raidState, timeAttackInfo, clanAttackInfo, idleModeState,
         clanBattleState, missionAndQuest, limitedItemPurchaseHistory, monthlySubscribeRewardedDay,
         todayFreeGachaHistory, storeDynamicItem, eventUseRecord, eventDungeon, gachaMileage, property, gatchaLimit,
         foodRechargeCount, battlePassData);
  OPTIONAL_FIELDS(f, nickName, uniqueID);
}

bool ServerData_Squard::IsInSquad(int64_t nActorUniqueID) const {
  return std::ranges::find(characters, nActorUniqueID) != characters.end();
}

std::string ServerData_Property::GetValue(const std::string& szKey) const {
  const auto entry = FindRecord(properties, &ServerData_PropertyData::key, szKey);
  return entry ? entry->val : std::string();
}

void ServerData_Property::SetValue(const std::string& szKey, std::string szValue) {
  FindOrAddRecord(properties, &ServerData_PropertyData::key, szKey)->val = std::move(szValue);
}

Ptr<ServerData_UserFull> ServerData_UserFull::BaseCopy() const {
  // Fields that are not assigned below keep their defaults: clanID stays kNoID, and moneyData is a
  // fresh record rather than the player's balance.
  const auto copy = New<ServerData_UserFull>();
  copy->nickName = nickName;
  copy->uniqueID = uniqueID;
  copy->userExp = userExp;
  copy->headCharID = headCharID;
  // CopyOf gives the snapshot records of its own, so that changing them does not change the
  // player.
  copy->slotMaxBuyCnt = CopyOf(slotMaxBuyCnt);
  copy->sig = CopyOf(sig);
  copy->limitedItemPurchaseHistory = CopyOf(limitedItemPurchaseHistory);
  copy->monthlySubscribeRewardedDay = CopyOf(monthlySubscribeRewardedDay);
  copy->todayFreeGachaHistory = CopyOf(todayFreeGachaHistory);
  copy->foodRechargeCount = CopyOf(foodRechargeCount);
  copy->battlePassData = CopyOf(battlePassData);
  return copy;
}

// The character goes into this object's charData, while its gear is appended to the caller's two
// lists. Ids that pOrigUser cannot resolve are passed over.
void ServerData_UserFull::AddCopyActorFulldata(const ServerData_UserFull& pOrigUser, const ServerData_Actor& pOrigActor,
                                               std::vector<Ptr<ServerData_Item_Equip>>& vEquips,
                                               std::vector<Ptr<ServerData_Item_Rune>>& vRunes) {
  AddActorData(pOrigActor.Copy());
  for (const int64_t id : pOrigActor.rune) {
    if (id == kNoID) continue;
    if (const auto rune = pOrigUser.FindRuneItemState(id)) vRunes.push_back(rune);
  }
  // Equipment goes through the helper because each piece carries runes of its own: two pieces with
  // one rune each add 2 entries to vEquips and 2 to vRunes.
  for (const int64_t id : pOrigActor.equipment) {
    if (id == kNoID) continue;
    if (const auto equip = pOrigUser.FindEquipmentItemState(id))
      AddCopyEquipFullData(pOrigUser, *equip, vEquips, vRunes);
  }
}

void ServerData_UserFull::AddCopyEquipFullData(const ServerData_UserFull& pOrigUser,
                                               const ServerData_Item_Equip& pOrigEquip,
                                               std::vector<Ptr<ServerData_Item_Equip>>& vEquips,
                                               std::vector<Ptr<ServerData_Item_Rune>>& vRunes) {
  vEquips.push_back(pOrigEquip.Copy());
  for (const int64_t id : pOrigEquip.rune) {
    if (id == kNoID) continue;
    if (const auto rune = pOrigUser.FindRuneItemState(id)) vRunes.push_back(rune->Copy());
  }
}

Ptr<ServerData_User> ServerData_UserFull::ToUserData() const {
  const auto user = New<ServerData_User>();
  user->nickName = nickName;
  user->uniqueID = uniqueID;
  user->userExp = userExp;
  // The receiver gets the head character's record in place of its id, as it has no charData to
  // look the id up in.
  user->headCharData = CopyOf(FindActorState(headCharID));
  return user;
}

int ServerData_UserFull::GetFoodCount() const { return foodData ? foodData->GetCount(GetFoodMaxCount()) : 0; }

void ServerData_UserFull::AddFoodCount(int nAdd) {
  if (foodData) foodData->AddFood(GetFoodMaxCount(), nAdd);
}

void ServerData_UserFull::AddSweepCount(int nAdd) {
  if (skipStagePlayCount) skipStagePlayCount->AddSweep(nAdd);
}

int64_t ServerData_UserFull::GetProcessCostValue(eCostType::e eType) const {
  if (!moneyData) return 0;
  // Cash and food are picked out before the conversion to a money kind: cash is kept in its own
  // buckets, and food is a counter that refills with time.
  if (eType == eCostType::CASH) return GetCash();
  if (eType == eCostType::FOOD) return GetFoodCount();
  return GetMoneyState(eCostType::ToMoneyType(eType));
}

int ServerData_UserFull::GetUsingInventoryCount(bool bCharInven) const {
  // Counts records, not units, so a stack of 50 equal items takes one place.
  return static_cast<int>(bCharInven ? charData.size() : itemData.size() + itemDataEquip.size() + itemDataRune.size());
}

bool ServerData_UserFull::CheckInventoryAffort(bool bCharInven, int nReqCount) const {
  // Widened to 64 bits so that a very large nReqCount cannot overflow the sum.
  return int64_t{nReqCount} + GetUsingInventoryCount(bCharInven) < GetMaxInventoryCount(bCharInven);
}

Ptr<ServerData_RaidState> ServerData_UserFull::GetRaidState(const Records<ServerData_RaidState>& states,
                                                            const std::string& raidTid) {
  // Takes the list as a parameter, so the same search also serves raid states that are not this
  // player's own.
  return FindRecord(states, &ServerData_RaidState::raidTid, raidTid);
}

int ServerData_SlotState::GetCurSlotCount() const {
  // With a minimum of 5, a step of 1 and squadLv at 2, this gives 7 squads.
  return Env::GetVarInt(eGameEnvVar::TEAMSLOT_COUNT_MIN) + Env::GetVarInt(eGameEnvVar::TEAMSLOT_COUNT_ADD) * squadLv;
}

int ServerData_UserFull::GetUserLevel() const { return Env::GetUserLvByUserExp(userExp); }

int ServerData_UserFull::GetFoodMaxCount() const {
  // The allowance grows with the level until the fixed limit stops it: a start value of 50 plus
  // 180 from levels makes 230, which a limit of 200 cuts to 200.
  return std::min(
      Env::GetVarInt(eGameEnvVar::MAX_FOOD_VALUE),
      Env::GetVarInt(eGameEnvVar::GAME_START_MONEY_FOOD_VALUE) + Env::GetTotalProvideFoodCountByLv(GetUserLevel()));
}

int ServerData_UserFull::GetMaxInventoryCount(bool bCharInven) const {
  // A missing record counts as no expansions bought, which leaves the base size and the share that
  // comes with the level.
  const ServerData_SlotState bought = slotMaxBuyCnt ? *slotMaxBuyCnt : ServerData_SlotState();
  if (bCharInven) {
    // With 10 places from the level, a minimum of 50, a step of 5 and charLv at 3, the result is
    // 75.
    return Env::GetTotalProvideCharInvenCountByLv(GetUserLevel()) + Env::GetVarInt(eGameEnvVar::CHARACTER_COUNT_MIN) +
           Env::GetVarInt(eGameEnvVar::CHARACTER_COUNT_ADD) * bought.charLv;
  }
  return Env::GetTotalProvideInvenCountByLv(GetUserLevel()) + Env::GetVarInt(eGameEnvVar::INVEN_COUNT_MIN) +
         Env::GetVarInt(eGameEnvVar::INVEN_COUNT_ADD) * bought.inventoryLv;
}

void ServerData_UserFull::FitStageRowsToTables() {
  const auto& chapters = GameTable_Stage::Instance()->TableData();
  size_t stageCount = 0;
  for (const auto& chapter : chapters) stageCount += chapter->subStages.size();

  // One row for each difficulty. Two chapters of 10 and 8 stages give 18 bytes in each stageState
  // row, but 2 in each stageSRankRewards row, which has one byte for a chapter. A row longer than
  // that is cut, and its extra bytes are lost.
  stageState.resize(eDifficulty::Max);
  for (Bytes& row : stageState) row.resize(stageCount);
  stageSRankRewards.resize(eDifficulty::Max);
  for (Bytes& row : stageSRankRewards) row.resize(chapters.size());
}

int ServerData_UserFull::GetScenarioStageClearCount(uint8_t nMainStage, eDifficulty::e eDiff,
                                                    eGameClearRank::e eCheckRank) const {
  const auto chapter = GameTable_Stage::Instance()->FindMainStageTableData(nMainStage);
  if (!chapter) {
    Qv::QvDebug::PrintLog(Qv::eMessageType::Error, Format("[Userdata] Main stage {0} found failed!", nMainStage));
    return 0;
  }
  // std::ssize is signed, so a negative eDiff is not turned into a huge index by the comparison. A
  // difficulty without a row counts as nothing cleared.
  if (eDiff < 0 || eDiff >= std::ssize(stageState)) return 0;

  const Bytes& row = stageState[eDiff];
  const size_t first = chapter->startGlobalStageIndex;
  int count = 0;
  // A row may be shorter than the tables, so the end is the nearer of the two limits: a chapter of
  // 8 stages starting at 10 reads indices 10 to 13 of a 14-byte row.
  for (size_t i = first; i < std::min(row.size(), first + chapter->subStages.size()); ++i) {
    const eGameClearRank::e rank = eGameClearRank::ParseByte(row[i]);
    // IsCleared is tested separately, so a low eCheckRank cannot make a stage count that was not
    // cleared.
    if (eGameClearRank::IsCleared(rank) && rank >= eCheckRank) ++count;
  }
  return count;
}

int ServerData_UserFull::GetRewardVideoCount() const {
  if (!eventUseRecord) return 0;
  // Advert views are kept as a play count under the id that the environment table names, so
  // changing that id starts another count.
  return eventUseRecord->GetCount(Env::GetVarString(eGameEnvVar::GAME_AD_REWARD_TID), eRecordDataType::PLAYCOUNT);
}

IUserDataConstruct::StatBonuses ServerData_UserFull::GetFieldGuideBuffStat_Total() const {
  // Without mission data there are no bonuses; the check also keeps a null total from reaching the
  // table.
  if (!missionAndQuest || missionAndQuest->total.IsNull()) return {};
  return GameTable_Mission::Instance()->GetFieldGuideBuffStat_Total(missionAndQuest->total);
}
