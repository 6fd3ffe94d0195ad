/*
 * Looks up what a player holds, by unique id for characters, equipment and runes and by item id
 * for stackable items. The finders hand out the stored records themselves, so a change made
 * through one shows in the lists. Among the lookups, only the creating form of GetItemState adds a
 * record.
 */
#include "player/records/ServerData_CoreData.h"

#include "base/Format.h"
#include "framework/core/debug/QvDebug.h"
#include "game/content/boxes/GameTable_RandomBox.h"
#include "game/content/items/GameItemData.h"

void ServerData_CoreData::Describe(Fields& f) {
  FIELDS(f, moneyData, foodData, charData, itemData, itemDataEquip, itemDataRune, arenaDungeonPlayCount,
         clanBattlePlayCount, arenaAIPlayCount, eventGoods, skipStagePlayCount);
}

Ptr<ServerData_Actor> ServerData_CoreData::FindActorState(int64_t nUniqueID) const {
  return FindRecord(charData, &ServerData_Actor::uniqueID, nUniqueID);
}

Ptr<ServerData_Item_Equip> ServerData_CoreData::FindEquipmentItemState(int64_t nUniqueID) const {
  return FindRecord(itemDataEquip, &ServerData_Item_Equip::uniqueID, nUniqueID);
}

Ptr<ServerData_Item_Rune> ServerData_CoreData::FindRuneItemState(int64_t nUniqueID) const {
  return FindRecord(itemDataRune, &ServerData_Item_Rune::uniqueID, nUniqueID);
}

IUserDataConstruct::StatBonuses ServerData_CoreData::GetFieldGuideBuffStat_Total() const {
  // The bonuses come from mission totals, which this type does not hold; ServerData_UserFull
  // overrides the method to work them out.
  Qv::QvDebug::PrintLog(Qv::eMessageType::Error, "GetFieldGuideBuff from userdatacore not supposed to be used.");
  return {};
}

Ptr<ServerData_Item> ServerData_CoreData::GetItemState(const std::string& szTid) const {
  return FindRecord(itemData, &ServerData_Item::itemTid, szTid);
}

Ptr<ServerData_Item> ServerData_CoreData::GetItemState(const std::string& szTid, bool bCreateWhenNull) {
  const Ptr<ServerData_Item> stack = GetItemState(szTid);
  if (stack || !bCreateWhenNull) return stack;
  if (szTid.empty()) {
    Qv::QvDebug::PrintLog(Qv::eMessageType::Error, Format("[UserData] item data craete failed by id {0}", szTid));
    return nullptr;
  }
  // The new stack is stored with a count of 0 before it is returned, so a later lookup of the same
  // id finds it and adds no second one.
  return itemData.emplace_back(New<ServerData_Item>(szTid, 0));
}

int64_t ServerData_CoreData::GetItemCount(const std::string& szTid) const {
  const Ptr<ServerData_Item> stack = GetItemState(szTid);
  return stack ? stack->stackCount : 0;
}

Records<ServerData_Item> ServerData_CoreData::GetRandomBoxItemToServerDataItem(const std::string& szBoxTid) const {
  Records<ServerData_Item> stacks;
  for (const auto& element : GameTable_RandomBox::Instance()->RandomBoxDataItemList(szBoxTid)) {
    // An item that is not held still takes a null entry, so index 2 here stays index 2 of the
    // box's list.
    stacks.push_back(element->itemData ? GetItemState(element->itemData->TId()) : nullptr);
  }
  return stacks;
}
