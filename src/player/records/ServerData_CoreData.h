/*
 * Declares the holdings that ServerData_UserFull extends and that other code can read through
 * IUserDataConstruct. The money and food records exist from construction, while the play counters
 * and event goods begin as null, so code must test those before use. Characters, equipment and
 * runes are found by unique id, stackable items by item id.
 */
#pragma once

#include "player/records/ContentRecords.h"
#include "player/records/EventRecords.h"
#include "player/records/MoneyRecords.h"

/// What a player owns; also the container of the rewards in a reply.
struct ServerData_CoreData : IServerData<ServerData_CoreData>, IUserDataConstruct {
  Ptr<ServerData_Money> moneyData = New<ServerData_Money>();
  Ptr<ServerData_Food> foodData = New<ServerData_Food>();
  Records<ServerData_Actor> charData;
  Records<ServerData_Item> itemData;
  Records<ServerData_Item_Equip> itemDataEquip;
  Records<ServerData_Item_Rune> itemDataRune;
  Ptr<ServerData_ContentArena> arenaDungeonPlayCount;
  Ptr<ServerData_ClanBattleCount> clanBattlePlayCount;
  /// League tickets.
  Ptr<ServerData_Food> arenaAIPlayCount;
  Ptr<ServerData_EventGoods> eventGoods;
  Ptr<ServerData_StageSweep> skipStagePlayCount;
  void Describe(Fields& f);

  // The three Add methods append without looking for a record of the same id, so adding one twice
  // leaves two entries.
  void AddActorData(Ptr<ServerData_Actor> pActor) { charData.push_back(std::move(pActor)); }
  void AddNewItemEquip(Ptr<ServerData_Item_Equip> pEquip) { itemDataEquip.push_back(std::move(pEquip)); }
  void AddNewItemRune(Ptr<ServerData_Item_Rune> pRune) { itemDataRune.push_back(std::move(pRune)); }

  Ptr<ServerData_Item> GetItemState(const std::string& szTid) const;
  // With false this acts like the form above; with true an id that is not held gets a stored stack
  // of 0.
  Ptr<ServerData_Item> GetItemState(const std::string& szTid, bool bCreateWhenNull);
  int64_t GetItemCount(const std::string& szTid) const;
  /// For each item that the box can give, the stack that is held of it, or an empty slot.
  Records<ServerData_Item> GetRandomBoxItemToServerDataItem(const std::string& szBoxTid) const;

  std::vector<Ptr<ServerData_Actor>> GetSquad() const override { return {}; }
  Ptr<ServerData_Actor> FindActorState(int64_t nUniqueID) const override;
  Ptr<ServerData_Item_Equip> FindEquipmentItemState(int64_t nUniqueID) const override;
  Ptr<ServerData_Item_Rune> FindRuneItemState(int64_t nUniqueID) const override;
  StatBonuses GetFieldGuideBuffStat_Total() const override;
};
