#include "server/player/Player.h"

#include <algorithm>

#include "game/content/items/GameItemData_Rune.h"
#include "game/content/items/GameTable_Item.h"
#include "game/content/missions/GameTable_BattlePass.h"
#include "server/core/Call.h"
#include "server/core/Refusal.h"

namespace Server {
namespace {

constexpr const char* kActivityKey = "activity";
constexpr const char* kEmptyText = "{}";

// The state is kept a member to a row, so that a call writes only the members that it changed. Older files hold it
// whole in `account.state`, which is read first and then overlaid. The revision tells a cached state from a stale one.
const Database::Schema schema(R"(
  CREATE TABLE IF NOT EXISTS account_part (
    account INTEGER NOT NULL REFERENCES account ON DELETE CASCADE,
    name TEXT NOT NULL,
    value TEXT NOT NULL,
    PRIMARY KEY (account, name)) WITHOUT ROWID;
  CREATE TABLE IF NOT EXISTS account_revision (
    account INTEGER PRIMARY KEY REFERENCES account ON DELETE CASCADE,
    value INTEGER NOT NULL);
)");

template <class... T>
void EnsureAll(Ptr<T>&... records) {
  (Ensure(records), ...);
}

/// An absent list would tell the client "unchanged" where "empty" is meant.
template <class... T>
void MakePresent(NullableList<T>&... lists) {
  ((lists.IsNull() ? void(lists = NullableList<T>::Empty()) : void()), ...);
}

/// The state's members, which are all fields of its own, in the order of its list.
std::vector<Field> MembersOf(const ServerData_UserFull& state) {
  std::vector<Field> members;
  ForEachField(const_cast<ServerData_UserFull&>(state), [&](const Field& field) { members.push_back(field); });
  return members;
}

/// As the state's JSON has it.
Json JsonOf(const Field& member) {
  const bool isEmptyText =
      member.type->kind == ValueType::Kind::String && static_cast<std::string*>(member.value)->empty();
  return member.optional && isEmptyText ? Json()
                                        : JsonMapping::Write(member.value, *member.type, JsonMapping::kPackets);
}

/// A symbol with a socket of its own went into any socket while it had none, so an older account may have one in
/// another socket, where the server would no longer let it in. It moves to its own socket when that is empty, and
/// otherwise goes back to the bag, free to be mounted again.
void FitSymbolsToTheirSockets(ServerData_UserFull& s) {
  for (const Ptr<ServerData_Actor>& character : s.charData) {
    if (!character) continue;
    NullableList<int64_t>& sockets = character->rune;
    for (int socket = 0; socket < std::ssize(sockets); ++socket) {
      const Ptr<ServerData_Item_Rune> rune = s.FindRuneItemState(sockets[socket]);
      const Ptr<GameItemData_Rune> row =
          rune ? GameTable_Item::Instance()->TableData_Rune().Retrieve(rune->tId) : nullptr;
      if (!row || row->exclusiveSlot < 0 || row->exclusiveSlot == socket) continue;
      sockets[socket] = kNoID;
      if (row->exclusiveSlot < std::ssize(sockets) && sockets[row->exclusiveSlot] == kNoID) {
        sockets[row->exclusiveSlot] = rune->uniqueID;
      } else {
        rune->ownerUniqueID = kNoID;
      }
    }
  }
}

}  // namespace

void Activity::Describe(Fields& f) {
  FIELDS(f, lastLogin, deletionTime, lastRollOver, attendances, untoldUpdate, clientIsBehind);
}

Player::Player(Call& call, int64_t account) : id(account), _call(call) {
  const auto row =
      call.db.QueryOne(R"(SELECT private, state != ?, (SELECT value FROM account_revision WHERE account = id)
                                       FROM account WHERE id = ?)",
                       kEmptyText, account);
  Require(row.has_value(), eServerResult::NetErr_NoMatchUser);
  _storedPrivate = Json::Parse(row->Text(0));
  _isInOneText = row->Long(1) != 0;
  _revision = row->Long(2);
  _storedState = call.states.Find(id, _revision);
  if (!_storedState) ReadState();
  state = DeepCopy(*_storedState);
  if (const Json* stored = _storedPrivate.Find(kActivityKey)) JsonMapping::FromJson(*stored, activity);
  FillMissingRecords();
}

int64_t Player::LastRevision(Database& db) {
  return db.QueryOne("SELECT max(value) FROM account_revision").value().Long(0);
}

void Player::ReadState() {
  Json stored = _isInOneText ? Json::Parse(_call.db.QueryOne("SELECT state FROM account WHERE id = ?", id)->Text(0))
                             : Json::Object();
  for (const Row& part : _call.db.Query("SELECT name, value FROM account_part WHERE account = ?", id)) {
    stored.Set(part.Text(0), Json::Parse(part.Text(1)));
  }
  const auto decoded = std::make_shared<ServerData_UserFull>();
  JsonMapping::FromJson(stored, *decoded);
  _storedState = decoded;
  _call.states.Keep(id, _revision, _storedState);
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
  FitSymbolsToTheirSockets(s);
  for (const auto& pass : GameTable_BattlePass::Instance()->FirstBattlePassData()) {
    if (pass->ProgressDate()) FindOrAddRecord(s.battlePassData, &ServerData_BattlePassData::tid, pass->TId());
  }
  while (std::ssize(s.squadData) < s.slotMaxBuyCnt->GetCurSlotCount()) {
    s.squadData.emplace_back(New<ServerData_Squard>())->characters.assign(ServerData_Squard::kSlots, kNoID);
  }
}

const std::vector<Player::Change>& Player::Changes() {
  if (_changes) return *_changes;
  _changes.emplace();
  const std::vector<Field> now = MembersOf(state);
  const std::vector<Field> before = MembersOf(*_storedState);
  for (size_t i = 0; i < now.size(); ++i) {
    if (!SameValue(now[i].value, before.at(i).value, *now[i].type))
      _changes->push_back({std::string(now[i].name), JsonOf(before[i]), JsonOf(now[i])});
  }
  return *_changes;
}

Json Player::Member(std::string_view name) { return JsonOf(FindField(state, name)); }

void Player::Save() {
  if (!Changes().empty()) {
    if (_call.Caller() != this) activity.clientIsBehind = true;
    WriteState();
  }

  Json newPrivate = _storedPrivate;
  newPrivate.Set(kActivityKey, JsonMapping::ToJson(activity));
  for (const auto& [key, record] : _privateRecords) {
    newPrivate.Set(key, JsonMapping::Write(record.value.get(), *record.type, JsonMapping::kPackets));
  }
  if (newPrivate != _storedPrivate)
    _call.db.Execute("UPDATE account SET private = ? WHERE id = ?", newPrivate.Dump(), id);
}

void Player::WriteState() {
  const auto write = [&](std::string_view name, const Json& value) {
    _call.db.Execute("INSERT OR REPLACE INTO account_part VALUES (?, ?, ?)", id, std::string(name), value.Dump());
  };
  const auto next = std::make_shared<ServerData_UserFull>(*_storedState);
  if (_isInOneText) {
    for (const Field& member : MembersOf(state)) write(member.name, JsonOf(member));
    _call.db.Execute("UPDATE account SET state = ? WHERE id = ?", kEmptyText, id);
    *next = DeepCopy(state);
  } else {
    // The members that the call left alone are shared with the earlier cached state, which nothing changes either.
    for (const Change& change : Changes()) {
      write(change.member, change.after);
      const Field from = FindField(state, change.member);
      const Field to = FindField(*next, change.member);
      to.type->assign(to.value, from.value);
      Unshare(to.value, *to.type);
    }
  }
  if (state.nickName != _storedState->nickName) {
    const SqlValue nickname = state.nickName.empty() ? SqlValue(nullptr) : SqlValue(state.nickName);
    _call.db.Execute("UPDATE account SET nickname = ? WHERE id = ?", nickname, id);
  }

  const int64_t revision = _call.states.NextRevision();
  _call.db.Execute("INSERT OR REPLACE INTO account_revision VALUES (?, ?)", id, revision);
  _call.states.Keep(id, revision, next);
  _storedState = next;
  _revision = revision;
  _isInOneText = false;
  _changes.reset();
}

Ptr<ServerData_Actor> Player::Character(int64_t uniqueID) const {
  return Required(state.FindActorState(uniqueID), eServerResult::GameErr_DataConflicted);
}

bool Player::IsInSquad(int64_t characterID) const {
  return std::ranges::any_of(state.squadData,
                             [characterID](const auto& squad) { return squad->IsInSquad(characterID); });
}

Ptr<ServerData_Item_Equip> Player::Equipment(int64_t uniqueID) const {
  return Required(state.FindEquipmentItemState(uniqueID), eServerResult::GameErr_DataConflicted);
}

Ptr<ServerData_Item_Rune> Player::Rune(int64_t uniqueID) const {
  return Required(state.FindRuneItemState(uniqueID), eServerResult::GameErr_DataConflicted);
}

}  // namespace Server
