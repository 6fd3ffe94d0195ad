/*
 * Changes what characters wear and builds up single pieces by using up others. Both wearing calls
 * run through one function, which keeps two records in step: the character's slot names the piece,
 * and the piece names its owner. Reinforcing and limit breaking share the rule that a piece still
 * worn by someone cannot serve as material.
 */
#include "game/content/items/GameTable_Item.h"
#include "game/definitions/GameTable_EnvVars.h"
#include "net/calls/EquipmentCalls.h"
#include "server/core/Handler.h"
#include "server/player/Gates.h"

namespace Server {
namespace {

using enum eServerResult::e;

bool IsFullyEquipped(const ServerData_Actor& character) { return std::ranges::count(character.equipment, kNoID) == 0; }

/// A piece that another character wears is taken from that one.
void Wear(Player& player, ServerData_Actor& character, EquipData change) {
  // The slot number comes from the request, so it is checked before it indexes the list.
  Require(change.slot < character.equipment.size(), GameErr_DataConflicted);
  int64_t& worn = character.equipment[change.slot];
  if (worn == change.equipUniqueID) return;
  player.Pay(ServerOperation_ActorEquipmentSet::CalculateUnEquipCost(character, change.slot));
  // Noted before the old piece comes off, so that swapping one piece in a full set does not count
  // as completing the set.
  const bool wasFullyEquipped = IsFullyEquipped(character);
  if (worn != kNoID) player.Equipment(std::exchange(worn, kNoID))->ownerUniqueID = kNoID;
  if (change.equipUniqueID == kNoID) return;
  Gates::RequireEquipmentSlot(player, change.slot);

  const auto piece = player.Equipment(change.equipUniqueID);
  const auto row = GameTable_Item::Instance()->TableData_Equipment().Retrieve(piece->tId);
  Require(row->equipSlot == change.slot && !row->exclusiveOnlyExpProvide, GameErr_CantUseThatEquip);
  Require(row->CheckElementTypeCondition(character), GameErr_NotCorrectExclusive);
  // The nested call asks for kNoID, so it returns once the other character's slot is empty and
  // goes no deeper. It charges that character's unequip cost as well. The same slot number serves
  // for both, since the piece has just been found to fit it.
  if (piece->ownerUniqueID != kNoID) Wear(player, *player.Character(piece->ownerUniqueID), {change.slot, kNoID});
  piece->ownerUniqueID = character.uniqueID;
  worn = piece->uniqueID;

  player.CountMission(eMissionType::MISSION_EQUIPMENT_MOUNTING);
  if (!wasFullyEquipped && IsFullyEquipped(character))
    player.CountMission(eMissionType::MISSION_EQUIPMENT_MOUNTING_ALL);
}

void Consume(Player& player, int64_t material, int64_t target) {
  Require(player.Equipment(material)->ownerUniqueID == kNoID, GameErr_CantUseThatEquip);
  player.RemoveEquipment(material, eServerActorRemoveReason::lv, target);
}

}  // namespace

HANDLE_CALL(ServerRequest_ActorEquipmentSet) {
  Wear(player, *player.Character(request.actorUniqueID), {request.slot, request.equipUniqueID});
}

HANDLE_CALL(ServerRequest_ActorEquipmentsSet) {
  for (const auto& state : request.actorEquipStates) {
    for (const EquipData change : state.equipDatas) Wear(player, *player.Character(state.actorUniqueID), change);
  }
}

HANDLE_CALL(ServerRequest_EquipReinforce) {
  const auto piece = player.Equipment(request.equipUniqueID);
  // Priced while the materials still exist, as the loop below removes them.
  player.Pay(ServerOperation_EquipReinforce::CalculateUpgradeCost(player.state, request.materials));
  int64_t experience = piece->exp;
  for (const int64_t id : request.materials) {
    experience += player.Equipment(id)->GetProvideExp(piece->tId);
    Consume(player, id, piece->uniqueID);
  }
  // With 900 experience, materials worth 200 and 300 and a cap of 1200, the piece ends at 1200 and
  // the other 200 are lost.
  piece->exp = std::min<int64_t>(experience, GameTable_EnvVars::GetEquipReqExpByLevel(piece->GetMaxLevel()));

  player.CountMission(eMissionType::MISSION_EQUIPMENT_ENCHANT_COUNT);
  player.RaiseMission(eMissionType::MISSION_EQUIPMENT_LEVEL_CUMULATIVE, piece->GetCurLevel());
  if (piece->GetCurLevel() == piece->GetMaxLevel()) player.CountMission(eMissionType::MISSION_EQUIPMENT_LEVELMAX_COUNT);
}

HANDLE_CALL(ServerRequest_EquipLimitBreak) {
  const auto piece = player.Equipment(request.limitBreakTargetEquip);
  // Refining spends an item in place of a second piece, so the list must then be empty; otherwise
  // it holds exactly one piece, which must share the target's tId.
  Require(request.materialEquips.size() == (request.equipRefining ? 0 : 1), GameErr_NotEnoughMaterial);
  if (request.equipRefining) {
    player.SpendItem(GameTable_Item::Instance()->FindEquipmentRefiningDataWithItemTid(piece->tId)->TId(), 1);
  } else {
    Require(player.Equipment(request.materialEquips[0])->tId == piece->tId, GameErr_CantUseThatEquip);
    Consume(player, request.materialEquips[0], piece->uniqueID);
  }
  ++piece->limit;
}

}  // namespace Server
