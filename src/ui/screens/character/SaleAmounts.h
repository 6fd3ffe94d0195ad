#pragma once

#include "game/content/items/GameItemData.h"
#include "game/content/items/GameItemData_Rune.h"
#include "game/content/items/GameTable_Item.h"
#include "game/definitions/GameTable_EnvVars.h"
#include "player/records/ItemRecords.h"

/// What a piece of equipment or a rune fetches, as the selection and the confirmation of a sale both count it.
namespace SaleAmounts {

inline Ptr<GameItemData_Equipment> EquipRow(const ServerData_Item_Equip& equip) {
  return GameTable_Item::Instance()->FindItemData(eItemType::EQUIPMENT, equip.tId, false).As<GameItemData_Equipment>();
}

inline Ptr<GameItemData_Rune> RuneRow(const ServerData_Item_Rune& rune) {
  return GameTable_Item::Instance()->FindItemData(eItemType::RUNE, rune.tId, false).As<GameItemData_Rune>();
}

/// The price and what was spent on raising it to its level.
inline int EquipSellPrice(const GameItemData_Equipment& row, const ServerData_Item_Equip& equip) {
  const auto& perLevel = GameTable_EnvVars::Instance()->UsingEquipMatCost();
  const size_t level = equip.GetCurLevel();
  return row.sellPrice + static_cast<int>(level < perLevel.size() ? perLevel[level] : 0);
}

inline int RuneSellPrice(const GameItemData_Rune& row) {
  return row.sellPrice + GameTable_EnvVars::GetVarInt(eGameEnvVar::GAME_SYMBOL_GRADE_SELL_VALUE) * row.grade;
}

}  // namespace SaleAmounts
