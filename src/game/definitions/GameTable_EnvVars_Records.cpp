// The cost formulas that read a player's records.

#include "base/Math.h"
#include "game/content/items/GameTable_Item.h"
#include "game/definitions/GameTable_EnvVars.h"
#include "game/definitions/actors/GameTable_Actor.h"
#include "game/definitions/actors/GameTable_PCActorList.h"
#include "player/records/ActorRecords.h"
#include "player/records/ItemRecords.h"

using enum eGameEnvVar::e;

namespace {

Ptr<PCActorListData> ListRowOf(const ServerData_Actor& actor) {
  return GameTable_PCActorList::Instance()->FindDataByActorTid(actor.charTid);
}

}  // namespace

// The grade picks one of seven numbered variables, so grade 3 reads USER_CHAR_UPGRADE_COST3. Both
// outputs are written even when the grade has no variable, so test the result before using them.
bool GameTable_EnvVars::GetGradeUpCost(const ServerData_Actor& pActor, eCostType::e& eType, int64_t& nCost) {
  const auto cost = eGameEnvVar::Numbered(USER_CHAR_UPGRADE_COST1, USER_CHAR_UPGRADE_COST7, pActor.grade);
  eType = GetVarCostType(USER_CHAR_UPGRADE_COST_TYPE, eCostType::Max);
  nCost = GetVarInt(cost);
  return cost != Max;
}

bool GameTable_EnvVars::GetTranscedenceCost(const ServerData_Actor& pActor, eCostType::e& eType, int64_t& nCost) {
  // The price is for the next step, hence the + 1: an actor at trans 0 pays COST1 and one at trans
  // 5 pays COST6. At trans 6 nothing is left to buy and the result is false.
  const auto cost = eGameEnvVar::Numbered(USER_CHAR_TRANS_COST1, USER_CHAR_TRANS_COST6, pActor.trans + 1);
  eType = GetVarCostType(USER_CHAR_TRANS_COST_TYPE, eCostType::Max);
  nCost = GetVarInt(cost);
  return cost != Max;
}

int GameTable_EnvVars::GetTransEnableLimit(const ServerData_Actor& pActor) {
  // Unlike the cost above, this takes trans as it stands, so trans 1 reads LIMIT1.
  return GetVarInt(eGameEnvVar::Numbered(CHAR_TRANS_ENABLE_LIMIT1, CHAR_TRANS_ENABLE_LIMIT5, pActor.trans));
}

int64_t GameTable_EnvVars::GetUsingItemMaterialCost(const GameItemData& pItem) {
  // An item whose definition is not a material costs 0.
  const auto material = GameTable_Item::Instance()->FindItemData(pItem.TId(), true).As<GameItemData_Material>();
  return material ? Math::ToInt64(static_cast<float>(material->value)) : 0;
}

int64_t GameTable_EnvVars::GetUsingActorMaterialCost(const ServerData_Actor& pActor) {
  const int rarity = GameTable_Actor::Instance()->GetCharacterRarity(pActor.charTid);
  // Rarity counts from 0 but the variables from 1. An unknown character has rarity 0 and so shares
  // the factor of N.
  const float factor =
      GetVarFloat(eGameEnvVar::Numbered(USER_CHAR_LVUP_COST_RARITY1, USER_CHAR_LVUP_COST_RARITY4, rarity + 1));
  const auto fixedExp = static_cast<float>(ListRowOf(pActor)->fixedProvideExp);
  // The rarity factor scales only the fixed experience; the level part is added whole. With factor
  // 1.5, fixed experience 200 and a level part of 1000, the cost is 1300.
  return Math::ToInt64(factor * fixedExp + static_cast<float>(ActorMatCostAt(pActor.GetCurLevel())));
}

void GameTable_EnvVars::GetRuneCombineCost(const ServerData_Item_Rune& pTarget, eCostType::e& eType, int64_t& nCost) {
  constexpr int kRunesCombined = 3;
  const auto rune = GameTable_Item::Instance()->FindItemData(eItemType::RUNE, pTarget.tId).As<GameItemData_Rune>();
  eType = GetVarCostType(GAME_SYMBOL_MIX_COST, eCostType::DEFAULT);
  // Widening the first factor keeps the whole product in 64 bits. A value of 500 at grade 4 gives
  // 500 * 4 * 3 = 6000.
  nCost = int64_t{GetVarInt(GAME_SYMBOL_MIX_VALUE)} * rune->grade * kRunesCombined;
}

int GameTable_EnvVars::GetCharSellGainPrice(const ServerData_Actor& actor, uint8_t nActorLevel) {
  const auto byGrade = eGameEnvVar::Numbered(GAME_CHAR_SELL_GRADE_01_VALUE, GAME_CHAR_SELL_GRADE_07_VALUE, actor.grade);
  if (ListRowOf(actor)->exclusiveOnlyExpProvide || byGrade == Max) return 0;
  // At level 30, with 10 per level and 500 for the grade, the price is 800. The level is the
  // caller's, not one read from the actor.
  return nActorLevel * GetVarInt(GAME_CHAR_SELL_LEVEL_VALUE) + GetVarInt(byGrade);
}

int GameTable_EnvVars::GetCharDecompSpandPrice(const ServerData_Actor& pActorData) {
  return GetCharDecompSpandPrice(pActorData.grade, pActorData.trans);
}
