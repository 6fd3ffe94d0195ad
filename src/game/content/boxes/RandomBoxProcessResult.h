#pragma once

#include <array>
#include <vector>

#include "framework/core/tables/QvTableKeyFastHash.h"
#include "game/content/boxes/RandomBoxTableData.h"

struct ServerData_CoreData;
struct ServerData_Item_Equip;
struct ServerData_Item_Rune;
struct ServerData_UserFull;

/// What one or more boxes gave. Merging does not empty it. New characters, equipment and runes have no unique id yet.
class RandomBoxProcessResult {
 public:
  /// Adds `count` of an item as its kind demands: to a stack, or as that many new pieces of equipment or runes.
  void AddItem(const GameItemData& item, int count);

  /// Adds the gains to a record of rewards.
  void ToInsertData(ServerData_CoreData& pData) const;
  /// Adds the gains to a player, whose stamina and sweep counters follow their own rules.
  void ToInsertData(ServerData_UserFull& pData) const;

  Qv::QvTableKeyFastHash<Qv::QvTableKeyHashLong> itemDic;
  std::vector<Ptr<ServerData_Item_Equip>> equipList;
  std::vector<Ptr<ServerData_Item_Rune>> runeList;
  /// One entry for each character won.
  std::vector<Ptr<RandomBoxElement_Actor>> actortList;
  std::array<int64_t, eMoneyType::Max> money{};
  std::array<int64_t, eCashType::Max> cash{};
  int food = 0;
  int sweep = 0;
  int aiArenaTicket = 0;
  Qv::QvTableKeyFastHash<Qv::QvTableKeyHashLong> goodsDic;
  /// The element that the outermost box drew last: a roulette's winning sector.
  int dropIndex = 0;

 private:
  void InsertHoldings(ServerData_CoreData& data) const;
};
