#include "server/player/Player.h"

#include "game/content/missions/GameTable_BattlePass.h"
#include "server/core/Call.h"
#include "server/core/Refusal.h"

namespace Server {
namespace {

constexpr const char* kActivityKey = "activity";

template <class... T>
void EnsureAll(Ptr<T>&... records) {
  (Ensure(records), ...);
}

/// An absent list would tell the client "unchanged" where "empty" is meant.
template <class... T>
void MakePresent(NullableList<T>&... lists) {
  ((lists.IsNull() ? void(lists = NullableList<T>::Empty()) : void()), ...);
}

}  // namespace

void Activity::Describe(Fields& f) {
  FIELDS(f, lastLogin, deletionTime, lastRollOver, attendances, untoldUpdate, clientIsBehind);
}

Player::Player(Call& call, int64_t account) : id(account), _call(call) {
  const auto row = call.db.QueryOne("SELECT state, private FROM account WHERE id = ?", account);
  Require(row.has_value(), eServerResult::NetErr_NoMatchUser);
  _storedState = Json::Parse(row->Text(0));
  _storedPrivate = Json::Parse(row->Text(1));
  JsonMapping::FromJson(_storedState, state);
  if (const Json* stored = _storedPrivate.Find(kActivityKey)) JsonMapping::FromJson(*stored, activity);
  FillMissingRecords();
}

// Done on every load, so that an account keeps up with content that was added after it was made.
void Player::FillMissingRecords() {
  ServerData_UserFull& s = state;
  s.uniqueID = std::to_string(id);
  EnsureAll(s.moneyData, s.foodData, s.arenaDungeonPlayCount, s.clanBattlePlayCount, s.arenaAIPlayCount, s.eventGoods,
            s.skipStagePlayCount, s.slotMaxBuyCnt, s.sig, s.friendship, s.challengeHunt, s.arenaAI, s.weeklyDungeon,
            s.timeAttackInfo, s.clanAttackInfo, s.idleModeState, s.clanBattleState, s.missionAndQuest,
            s.limitedItemPurchaseHistory, s.monthlySubscribeRewardedDay, s.todayFreeGachaHistory, s.eventUseRecord,
            s.eventDungeon, s.gachaMileage, s.property, s.foodRechargeCount);
  ServerData_MissionAndQuest& missions = *s.missionAndQuest;
  EnsureAll(missions.mainQuest, missions.daily, missions.weekly);
  MakePresent(s.eventGoods->goods, s.eventUseRecord->events, s.limitedItemPurchaseHistory->list,
              s.monthlySubscribeRewardedDay->list, s.todayFreeGachaHistory->list, s.raidState, s.gatchaLimit,
              s.battlePassData, missions.total);
  missions.mainQuest->questNum = std::max(missions.mainQuest->questNum, 1);

  s.FitStageRowsToTables();
  s.weeklyDungeon->FitToTables();
  for (const auto& pass : GameTable_BattlePass::Instance()->FirstBattlePassData()) {
    if (pass->ProgressDate()) FindOrAddRecord(s.battlePassData, &ServerData_BattlePassData::tid, pass->TId());
  }
  while (std::ssize(s.squadData) < s.slotMaxBuyCnt->GetCurSlotCount()) {
    s.squadData.emplace_back(New<ServerData_Squard>())->characters.assign(ServerData_Squard::kSlots, kNoID);
  }
}

void Player::Save() {
  const Json newState = JsonMapping::ToJson(state);
  if (newState != _storedState) {
    if (_call.Caller() != this) activity.clientIsBehind = true;
    const SqlValue nickname = state.nickName.empty() ? SqlValue(nullptr) : SqlValue(state.nickName);
    _call.db.Execute("UPDATE account SET state = ?, nickname = ? WHERE id = ?", newState.Dump(), nickname, id);
  }

  Json newPrivate = _storedPrivate;
  newPrivate.Set(kActivityKey, JsonMapping::ToJson(activity));
  for (const auto& [key, record] : _privateRecords) {
    newPrivate.Set(key, JsonMapping::Write(record.value.get(), *record.type, JsonMapping::kPackets));
  }
  if (newPrivate != _storedPrivate)
    _call.db.Execute("UPDATE account SET private = ? WHERE id = ?", newPrivate.Dump(), id);
}

Ptr<ServerData_Actor> Player::Character(int64_t uniqueID) const {
  return Required(state.FindActorState(uniqueID), eServerResult::GameErr_DataConflicted);
}

Ptr<ServerData_Item_Equip> Player::Equipment(int64_t uniqueID) const {
  return Required(state.FindEquipmentItemState(uniqueID), eServerResult::GameErr_DataConflicted);
}

Ptr<ServerData_Item_Rune> Player::Rune(int64_t uniqueID) const {
  return Required(state.FindRuneItemState(uniqueID), eServerResult::GameErr_DataConflicted);
}

}  // namespace Server
