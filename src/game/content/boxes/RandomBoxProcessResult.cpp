/*
 * Collects the gains of opened boxes and merges them into records. AddItem keeps stackable items
 * as counts and equipment and runes as separate pieces. Both ToInsertData methods leave what they
 * treat alike to InsertHoldings and then add food and sweeps in their own way. A merge changes
 * nothing in the result, so merging twice into the same record adds the gains twice.
 */
#include "game/content/boxes/RandomBoxProcessResult.h"

#include "framework/core/util/RandomUtils.h"
#include "game/content/ContentCells.h"
#include "game/content/events/GameTable_Event.h"
#include "game/content/items/GameItemData.h"
#include "game/definitions/GameConstants.h"
#include "game/definitions/GameTable_EnvVars.h"
#include "game/definitions/actors/ActorTableData.h"
#include "player/records/ServerData_UserFull.h"

namespace {

constexpr int kRuneRatios = 3;

Ptr<ServerData_Item_Equip> NewEquipment(const std::string& tid) {
  auto equipment = New<ServerData_Item_Equip>();
  equipment->tId = tid;
  return equipment;
}

Ptr<ServerData_Item_Rune> NewRune(const std::string& tid) {
  auto rune = New<ServerData_Item_Rune>();
  rune->tId = tid;
  for (int i = 0; i < kRuneRatios; ++i) {
    // Rolled separately for each rune, so several runes from one gain get their own ratios.
    rune->valueRatio.push_back(Qv::RandomUtils::Range(0, GameConstants::GAME_RUNE_STATRATIO_RANDOM_MAX));
  }
  return rune;
}

}  // namespace

void RandomBoxProcessResult::AddItem(const GameItemData& item, int count) {
  if (item.GetItemType() == eItemType::EQUIPMENT) {
    for (int i = 0; i < count; ++i) equipList.push_back(NewEquipment(item.TId()));
  } else if (item.GetItemType() == eItemType::RUNE) {
    for (int i = 0; i < count; ++i) runeList.push_back(NewRune(item.TId()));
  } else {
    FindOrAdd(itemDic, item.TId(), 0).val += count;
  }
}

void RandomBoxProcessResult::ToInsertData(ServerData_CoreData& pData) const {
  InsertHoldings(pData);
  Ensure(pData.foodData).stack += food;
  // The sweep record is touched only when there is something to add, the food record even for a
  // gain of 0.
  if (sweep > 0) Ensure(pData.skipStagePlayCount).AddSweep(sweep);
}

void RandomBoxProcessResult::ToInsertData(ServerData_UserFull& pData) const {
  InsertHoldings(pData);
  pData.AddFoodCount(food);
  pData.AddSweepCount(sweep);
}

void RandomBoxProcessResult::InsertHoldings(ServerData_CoreData& data) const {
  for (const auto& [tid, count] : itemDic) data.GetItemState(tid, true)->stackCount += count->val;
  // Copies go into the record, so one result can be merged into several records without their
  // sharing a piece.
  for (const auto& equipment : equipList) data.AddNewItemEquip(equipment->Copy());
  for (const auto& rune : runeList) data.AddNewItemRune(rune->Copy());
  for (const auto& won : actortList) data.AddActorData(ServerData_Actor::Create(won->actorData->TId(), won->level, -1));
  for (const auto& [key, count] : goodsDic) GameTable_Event::ToInsertData_Goods(data.eventGoods, key, count->val);

  ServerData_Money& purse = Ensure(data.moneyData);
  // Both arrays have exactly `Max` entries, so the loop bounds are the array bounds. Amounts of 0
  // are passed on too.
  for (int type = 0; type < eMoneyType::Max; ++type) purse.AddState(static_cast<eMoneyType::e>(type), money[type]);
  for (int type = 0; type < eCashType::Max; ++type) purse.AddState(static_cast<eCashType::e>(type), cash[type]);

  // This return makes the tickets the last step: anything added below it would be skipped for
  // results without tickets.
  if (aiArenaTicket == 0) return;
  // Seconds become milliseconds in an int: 600 gives 600000, and a value above 2147483 would
  // overflow.
  const int rechargeMillis = GameTable_EnvVars::GetVarInt(eGameEnvVar::AIPVP_TICKET_RECHARGE_TIME) * 1000;
  Ensure(data.arenaAIPlayCount)
      .AddFood(GameTable_EnvVars::GetVarInt(eGameEnvVar::AIPVP_TICKET_VALUE), aiArenaTicket, rechargeMillis);
}
