#pragma once

#include <functional>
#include <map>
#include <memory>

#include "base/JsonMapping.h"
#include "game/definitions/enums/eMissionType.h"
#include "net/IServerResponse.h"
#include "net/Price.h"

class RandomBoxProcessResult;

namespace Server {

class Call;
class Database;

/// What the core keeps of every account beside its state.
struct Activity {
  UtcMillis lastLogin = 0;
  /// When the account will be erased; 0 unless that was asked for.
  UtcMillis deletionTime = 0;
  /// The last time that anything rolled over.
  UtcMillis lastRollOver = 0;
  Records<ServerData_Attendance> attendances;
  /// The roll-overs that no merged reply has told the client of.
  Ptr<ServerData_ContentUpdateByDate> untoldUpdate;
  /// The state has changed behind the client's back, so the next game reply carries every counter.
  bool clientIsBehind = false;
  void Describe(Fields& f);
};

/// One player, for the length of one call. Change `state` freely or through the helpers, which also refuse what cannot
/// be and count the missions that follow from it. Saving, and the reply's player data, take care of themselves.
class Player {
 public:
  Player(Call& call, int64_t account);
  Player(const Player&) = delete;

  const int64_t id;
  /// Every record in it is present, and the stage rows have the sizes of the tables.
  ServerData_UserFull state;
  Activity activity;

  /// A record of the family's own that the client never sees, such as the battle in progress. It is saved with the
  /// player under `T::kKey`, and starts as a default `T`.
  template <class T>
  T& Private() {
    PrivateRecord& record = _privateRecords[T::kKey];
    if (!record.value) {
      const auto value = std::make_shared<T>();
      if (const Json* stored = _storedPrivate.Find(T::kKey)) JsonMapping::FromJson(*stored, *value);
      record = {value, &kValueType<T>};
    }
    return *static_cast<T*>(record.value.get());
  }

  // What the player owns. These refuse with `GameErr_DataConflicted` when they do not.
  Ptr<ServerData_Actor> Character(int64_t uniqueID) const;
  Ptr<ServerData_Item_Equip> Equipment(int64_t uniqueID) const;
  Ptr<ServerData_Item_Rune> Rune(int64_t uniqueID) const;
  /// Whether any of the player's squads holds the character.
  bool IsInSquad(int64_t characterID) const;

  /// Refuses with `GameErr_NotEnoughMoney`. Cash is taken from the free bucket first.
  void Pay(const Price& price);
  /// Refuses with `GameErr_NotEnoughMaterial`. A stack that is used up stays, with count 0.
  void SpendItem(const std::string& itemTid, int64_t count);
  /// Refuses with `GameErr_NotEnoughToken`.
  void SpendEventGoods(const std::string& key, int64_t count);

  // These take what was mounted on the thing off it, and the thing out of its squads or off its wearer.
  void RemoveCharacter(int64_t uniqueID, eServerActorRemoveReason reason, int64_t target = kNoID);
  void RemoveEquipment(int64_t uniqueID, eServerActorRemoveReason reason, int64_t target = kNoID);
  void RemoveRune(int64_t uniqueID, eServerActorRemoveReason reason, int64_t target = kNoID);

  /// Gives the player what was rolled, and answers the same as a record of rewards, with the new unique ids.
  Ptr<ServerData_CoreData> Grant(const RandomBoxProcessResult& gains);
  /// Rolls each box once and grants the sum.
  Ptr<ServerData_CoreData> GrantBoxes(const std::vector<std::string>& boxTids);
  /// Turns granted rewards into the form that a client adds to its own state (mail, app-store purchases, the finish of
  /// a ranked battle), where stamina is the new total.
  Ptr<ServerData_CoreData> ForClientToAdd(Ptr<ServerData_CoreData> rewards) const;
  void GrantMoney(eMoneyType::e type, int64_t amount);
  // Each gives the record its unique id and makes it the player's.
  Ptr<ServerData_Actor> AddCharacter(Ptr<ServerData_Actor> character);
  Ptr<ServerData_Item_Equip> AddEquipment(Ptr<ServerData_Item_Equip> equipment);
  Ptr<ServerData_Item_Rune> AddRune(Ptr<ServerData_Item_Rune> rune);
  /// Stops at the top level.
  void AddAccountExp(int64_t exp);
  /// Stops at the character's top level.
  void AddCharacterExp(ServerData_Actor& character, int64_t exp);

  /// Adds to that mission wherever it runs: in the totals, the current quest, today, this week and the battle passes.
  void CountMission(eMissionType::e type, int64_t amount = 1);
  /// The same for a mission that measures a best value, such as a level: its progress only ever rises to `value`.
  void RaiseMission(eMissionType::e type, int64_t value);
  /// The mission "MISSION_" + the character's name + `suffix`; `Max`, which counts nothing, when there is none.
  static eMissionType::e MissionOf(const ServerData_Actor& character, std::string_view suffix);

  /// What this call has consumed and which missions it has moved, for the reply.
  ServerResponse_Game removals;
  Ptr<ServerData_MissionAchieved> missionsMoved;
  /// A member of the state that the call has changed, as it was stored and as it is.
  struct Change {
    std::string member;
    Json before;
    Json after;
  };
  /// Worked out on first use, so the state must not change after that.
  const std::vector<Change>& Changes();
  /// A member of the state as it is, as JSON.
  Json Member(std::string_view name);

  void Save();
  /// The highest revision of a state that the file holds, 0 when none.
  static int64_t LastRevision(Database& db);

 private:
  struct PrivateRecord {
    std::shared_ptr<void> value;
    const ValueType* type = nullptr;
  };

  void ReadState();
  void WriteState();
  void FillMissingRecords();
  void PayCash(int64_t amount);
  void FreeRunes(const IRuneEquipable& holder, NullableList<int64_t>& freed);
  void MoveMission(eMissionType::e type, const std::function<int64_t(int64_t)>& next);

  Call& _call;
  /// The state as the file holds it, which nothing changes.
  std::shared_ptr<const ServerData_UserFull> _storedState;
  std::optional<std::vector<Change>> _changes;
  /// Of the stored state. 0 for one that was never written with one.
  int64_t _revision = 0;
  /// The whole state is written once more, in parts, when it was read from the single text of older files.
  bool _isInOneText = false;
  Json _storedPrivate;
  std::map<std::string, PrivateRecord> _privateRecords;
};

}  // namespace Server
