/*
 * Works out what a piece of equipment adds to a stat and whether a character's element allows it.
 */
#include "game/content/items/GameItemData.h"

#include "game/definitions/actors/GameTable_PCActorList.h"
#include "player/records/ActorRecords.h"

float GameItemData_Equipment::GetStatByLevel(eActorStatParam::e eStat, uint8_t nLevel) const {
  float total = 0;
  for (const EquipmentStat& stat : stats) {
    if (stat.statType == eStat) total += stat.statValue;
  }
  for (const EquipmentStat& stat : upgradeStat) {
    // A gain of 10 adds 10 at level 0 and 30 at level 2; repeated entries for one stat add up.
    if (stat.statType == eStat) total += stat.statValue * static_cast<float>(nLevel + 1);
  }
  return total;
}

bool GameItemData_Equipment::CheckElementTypeCondition(const ServerData_Actor& actor) const {
  if (typeRestraint == eActorElementType::Max) return true;
  const auto character = GameTable_PCActorList::Instance()->FindDataByActorTid(actor.charTid);
  // An unknown character fails a restricted piece.
  return character && character->GetElementType(actor.uniqueID) == typeRestraint;
}
