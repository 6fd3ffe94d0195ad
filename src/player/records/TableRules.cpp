/*
 * Gives bodies to the weekly dungeon constructor and to methods of the equipment, actor, user,
 * squad and purchase records. Each body begins with NOT_YET_BUILT(), and those with a return type
 * follow it with `return {}`, which is 0 for the integer types and an empty string for
 * std::string. They read neither members nor arguments, so the result does not depend on the
 * record.
 */
#include "base/NotYetBuilt.h"
#include "player/records/ServerData_Actor_Client.h"
#include "player/records/ServerData_UserFull.h"

ServerData_WeeklyDungeon::ServerData_WeeklyDungeon() { NOT_YET_BUILT(); }

int ServerData_Item_Equip::GetRuneSlotCount() const {
  NOT_YET_BUILT();
  return {};
}

uint8_t ServerData_Item_Equip::GetCurLevel() const {
  NOT_YET_BUILT();
  return {};
}

uint8_t ServerData_Item_Equip::GetMaxLevel() const {
  NOT_YET_BUILT();
  return {};
}

uint8_t ServerData_Actor::GetCurLevel() const {
  NOT_YET_BUILT();
  return {};
}

uint8_t ServerData_Actor::GetMaxLevel() const {
  NOT_YET_BUILT();
  return {};
}

uint8_t ServerData_Actor::GetMaxGrade() const {
  NOT_YET_BUILT();
  return {};
}

int ServerData_Actor::GetCharacterRarity() const {
  NOT_YET_BUILT();
  return {};
}

std::string ServerData_Actor::GetElementType(int64_t) const {
  NOT_YET_BUILT();
  return {};
}

// The parameters have no names because none is read. `{}` makes a default Ptr, not a new actor.
Ptr<ServerData_Actor> ServerData_Actor::Create(const std::string&, int, int) {
  NOT_YET_BUILT();
  return {};
}

int ServerData_UserFull::GetUserLevel() const {
  NOT_YET_BUILT();
  return {};
}

int ServerData_UserFull::GetFoodMaxCount() const {
  NOT_YET_BUILT();
  return {};
}

int ServerData_UserFull::GetMaxInventoryCount(bool) const {
  NOT_YET_BUILT();
  return {};
}

int ServerData_UserFull::GetScenarioStageClearCount(uint8_t, eDifficulty::e, eGameClearRank::e) const {
  NOT_YET_BUILT();
  return {};
}

int ServerData_Purchase::GetPurchasedCount(const StoreTableData_Product&, UtcMillis, int) const {
  NOT_YET_BUILT();
  return {};
}

IUserDataConstruct::StatBonuses ServerData_UserFull::GetFieldGuideBuffStat_Total() const {
  NOT_YET_BUILT();
  return {};
}

IUserDataConstruct::StatBonuses ServerData_PvPSquad::GetFieldGuideBuffStat_Total() const {
  NOT_YET_BUILT();
  return {};
}
