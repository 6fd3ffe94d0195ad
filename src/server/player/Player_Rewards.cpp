/*
 * Adds rewards, currency and experience to the player's state, and moves the missions that follow
 * from them. Boxes are rolled into one sum, which Grant turns into a record for the reply and adds
 * to the state piece by piece. New characters, equipment and runes go through the Add methods,
 * which number them before the state takes them.
 */
#include <algorithm>

#include "game/content/boxes/GameTable_RandomBox.h"
#include "game/content/events/GameTable_Event.h"
#include "game/content/items/GameTable_Item.h"
#include "game/definitions/GameTable_EnvVars.h"
#include "server/core/Call.h"
#include "server/core/Refusal.h"

namespace Server {

using Env = GameTable_EnvVars;

Ptr<ServerData_CoreData> Player::Grant(const RandomBoxProcessResult& gains) {
  const auto rewards = New<ServerData_CoreData>();
  gains.ToInsertData(*rewards);

  // Copied from the rewards rather than made a second time, since a new character's genes are random.
  for (const auto& character : rewards->charData) character->uniqueID = AddCharacter(character->Copy())->uniqueID;
  for (const auto& equipment : rewards->itemDataEquip) equipment->uniqueID = AddEquipment(equipment->Copy())->uniqueID;
  for (const auto& rune : rewards->itemDataRune) rune->uniqueID = AddRune(rune->Copy())->uniqueID;
  for (const auto& stack : rewards->itemData) state.GetItemState(stack->itemTid, true)->stackCount += stack->stackCount;
  if (rewards->eventGoods) {
    for (const auto& goods : rewards->eventGoods->goods)
      GameTable_Event::ToInsertData_Goods(state.eventGoods, goods->key, goods->value);
  }

  state.moneyData->Add(*rewards->moneyData);
  // The money is added without GrantMoney, so its mission has to be counted here.
  CountMission(eMissionType::MISSION_ITEM_SILVER_GAIN_CUMULATIVE, rewards->moneyData->moneyDefault);
  if (gains.food != 0) state.AddFoodCount(gains.food);
  state.AddSweepCount(gains.sweep);
  if (gains.aiArenaTicket != 0) {
    state.arenaAIPlayCount->AddFood(Env::GetVarInt(eGameEnvVar::AIPVP_TICKET_VALUE), gains.aiArenaTicket,
                                    Env::GetVarInt(eGameEnvVar::AIPVP_TICKET_RECHARGE_TIME) * 1000);
  }
  return rewards;
}

// An unknown box id is refused before Grant runs, so nothing from the other boxes has been granted
// by then.
Ptr<ServerData_CoreData> Player::GrantBoxes(const std::vector<std::string>& boxTids) {
  const Ref<GameTable_RandomBox> boxes = GameTable_RandomBox::Instance();
  RandomBoxProcessResult gains;
  for (const std::string& tid : boxTids)
    boxes->CreateRandomBoxProcessResult(*Required(boxes->FindRandomBoxData(tid)), gains);
  return Grant(gains);
}

Ptr<ServerData_CoreData> Player::ForClientToAdd(Ptr<ServerData_CoreData> rewards) const {
  const bool gaveFood = rewards->foodData && rewards->foodData->stack != 0;
  // Read from the state, so this has to follow Grant. If 5 were granted and the player now has 40,
  // the record that was passed in leaves with the 40.
  rewards->foodData = gaveFood ? state.foodData->Copy() : nullptr;
  return rewards;
}

void Player::GrantMoney(eMoneyType::e type, int64_t amount) {
  // A negative amount would take money without the checks that Pay makes.
  Require(amount >= 0, eServerResult::Bad_Err_Request_ParameterError);
  state.moneyData->AddState(type, amount);
  if (type == eMoneyType::DEFAULT) CountMission(eMissionType::MISSION_ITEM_SILVER_GAIN_CUMULATIVE, amount);
}

Ptr<ServerData_Actor> Player::AddCharacter(Ptr<ServerData_Actor> character) {
  character->uniqueID = _call.NewUniqueID();
  state.AddActorData(character);
  CountMission(eMissionType::MISSION_ACCOUNT_CHAR_GET_CUMULATIVE);
  CountMission(MissionOf(*character, "_GET"));
  // The level it arrives with counts too, not just levels gained later.
  RaiseMission(MissionOf(*character, "_LEVEL_CUMULATIVE"), character->GetCurLevel());
  return character;
}

Ptr<ServerData_Item_Equip> Player::AddEquipment(Ptr<ServerData_Item_Equip> equipment) {
  // Looked up first, so that an id without an equipment row is refused before the state changes.
  const auto row = Required(GameTable_Item::Instance()->FindItemData(equipment->tId).As<GameItemData_Equipment>());
  equipment->uniqueID = _call.NewUniqueID();
  state.AddNewItemEquip(equipment);
  if (!row->exclusive.empty()) CountMission(eMissionType::MISSION_PRIVATE_EQUIPMENT_COUNT);
  return equipment;
}

Ptr<ServerData_Item_Rune> Player::AddRune(Ptr<ServerData_Item_Rune> rune) {
  rune->uniqueID = _call.NewUniqueID();
  state.AddNewItemRune(rune);
  return rune;
}

void Player::AddAccountExp(int64_t exp) {
  if (exp > 0) state.userExp = std::min<int64_t>(state.userExp + exp, Env::Instance()->MaxUserExp());
  // Runs even when no experience was added; a raise to the level already recorded moves nothing.
  RaiseMission(eMissionType::MISSION_ACCOUNT_LEVEL, state.GetUserLevel());
}

void Player::AddCharacterExp(ServerData_Actor& character, int64_t exp) {
  const int levelBefore = character.GetCurLevel();
  // Experience already past the top level's threshold is kept: with a threshold of 1000, 900 + 300
  // ends at 1000, while 1200 stays at 1200.
  const int64_t most = std::max(character.exp, Env::GetReqExpByLevel(character.GetMaxLevel()));
  character.exp = static_cast<uint32_t>(std::min(character.exp + exp, most));
  const int level = character.GetCurLevel();
  if (level == levelBefore) return;
  // One gain can cross several levels: going from 3 to 6 counts 3.
  CountMission(eMissionType::MISSION_CHAR_LEVELUP_TOTAL, level - levelBefore);
  CountMission(eMissionType::MISSION_CHAR_LEVELUP_TODAY, level - levelBefore);
  RaiseMission(eMissionType::MISSION_CHAR_LEVEL_CUMULATIVE, level);
  RaiseMission(MissionOf(character, "_LEVEL_CUMULATIVE"), level);
}

}  // namespace Server
