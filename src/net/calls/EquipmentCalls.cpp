/*
 * Selects the state that goes along with each equipment call and tests requests against what the
 * player has. GenerateParseUserData builds a partial snapshot out of the full user data, and
 * CheckBeforeUpdate returns the first reason to refuse, or OK_Success. The single and the multiple
 * wearing call share AddChange, so both take the same pieces along for a change. The price
 * functions take their data as arguments, which lets other code ask for a price without making a
 * request. The lines at the end tie each request to its operation.
 */
#include "net/calls/EquipmentCalls.h"

#include "framework/core/debug/QvDebug.h"
#include "game/content/items/GameTable_Item.h"
#include "game/definitions/GameTable_EnvVars.h"
#include "net/SnapshotBuilder.h"
#include "net/calls/GrowthCalls.h"

using enum eServerResult::e;
using Snapshot = Ptr<ServerData_UserFull>;

namespace {

// The list can be shorter than the slot that is asked for, and such a slot counts as empty: with
// two entries, slot 5 gives kNoID instead of a read past the end.
int64_t WornIn(const ServerData_Actor& character, size_t slot) {
  return slot < character.equipment.size() ? character.equipment[slot] : kNoID;
}

/// The character, the new piece with whoever wears it, and the piece that it replaces.
void AddChange(SnapshotBuilder& snapshot, const ServerData_UserFull& source, int64_t characterID, EquipData change) {
  // An example: character 1 is to wear piece 70 in slot 2, where it has piece 31, and character 4
  // wears 70. The snapshot then gets characters 1 and 4 and pieces 70 and 31. The wearer and the
  // old piece are looked up in source, because the request names neither.
  snapshot.Character(characterID).Equipment(change.equipUniqueID);
  if (const auto piece = source.FindEquipmentItemState(change.equipUniqueID)) snapshot.Character(piece->ownerUniqueID);
  if (const auto character = source.FindActorState(characterID)) snapshot.Equipment(WornIn(*character, change.slot));
}

}  // namespace

// Looks only at what the slot holds now, so replacing a worn piece costs the same as taking it
// off. Currency and amount both come from the game's variables and do not depend on the piece.
Price ServerOperation_ActorEquipmentSet::CalculateUnEquipCost(const ServerData_Actor& character, uint8_t slot) {
  if (WornIn(character, slot) == kNoID) return {};
  return Price::InMoneyOf(eGameEnvVar::GAME_EQUIPMENT_LIFT_TYPE,
                          GameTable_EnvVars::GetVarInt(eGameEnvVar::GAME_EQUIPMENT_LIFT_VALUE));
}

Snapshot ServerOperation_ActorEquipmentSet::GenerateParseUserData(const Snapshot& source) const {
  SnapshotBuilder snapshot(source);
  // The wallet is needed because lifting a worn piece costs money. The braces fill EquipData in
  // member order, slot first.
  AddChange(snapshot.Wallet(), *source, Request().actorUniqueID, {Request().slot, Request().equipUniqueID});
  return snapshot.Build();
}

eServerResult::e ServerOperation_ActorEquipmentSet::CheckBeforeUpdate(const ServerData_UserFull& target) const {
  const int64_t wanted = Request().equipUniqueID;
  const Ptr<ServerData_Actor> character = target.FindActorState(Request().actorUniqueID);
  // A slot that was never set is still 255 and is turned away here as out of range.
  if (!character || Request().slot >= eActorEquipSlot::Max) return GameErr_DataConflicted;
  // Asking for the piece that is already there is a conflict. Emptying a slot that is already
  // empty is not, which is why kNoID is left out of this test.
  if (wanted != kNoID && WornIn(*character, Request().slot) == wanted) return GameErr_DataConflicted;
  if (CalculateUnEquipCost(*character, Request().slot).Check(target) != OK_Success) return GameErr_NotEnoughMoney;
  // Taking off ends here, since the tests below concern the new piece.
  if (wanted == kNoID) return OK_Success;

  const Ptr<ServerData_Item_Equip> piece = target.FindEquipmentItemState(wanted);
  if (!piece) return GameErr_DataConflicted;
  // Any wearer blocks the piece, even the same character with it in another slot; it has to be
  // taken off first.
  if (piece->ownerUniqueID != kNoID) return GameErr_CantUseThatEquip;
  const auto row =
      GameTable_Item::Instance()->FindItemData(eItemType::EQUIPMENT, piece->tId).As<GameItemData_Equipment>();
  return row->CheckElementTypeCondition(*character) ? OK_Success : GameErr_NotCorrectExclusive;
}

// Overrides only the snapshot. The slot, price and wearer tests of the single call are not
// repeated here.
struct ServerOperation_ActorEquipmentsSet : ServerOperation<ServerRequest_ActorEquipmentsSet> {
  Snapshot GenerateParseUserData(const Snapshot& source) const override {
    SnapshotBuilder snapshot(source);
    snapshot.Wallet();
    // This pass also brings in characters whose equipDatas is empty, for which the loop below adds
    // nothing.
    for (const auto& state : Request().actorEquipStates) snapshot.Character(state.actorUniqueID);
    for (const auto& state : Request().actorEquipStates) {
      for (const EquipData change : state.equipDatas) AddChange(snapshot, *source, state.actorUniqueID, change);
    }
    return snapshot.Build();
  }
};

Price ServerOperation_EquipReinforce::CalculateUpgradeCost(const ServerData_UserFull& player,
                                                           const std::vector<int64_t>& materials) {
  // The currency is fixed once and the amount starts at 0. Materials that cost 100, 100 and 250
  // make a price of 450.
  Price price = Price::InMoneyOf(eGameEnvVar::GAME_EQUIPMENT_UPGRADE_TYPE, 0);
  for (const int64_t id : materials) price.amount += player.FindEquipmentItemState(id)->GetUseToMaterialCost();
  return price;
}

Snapshot ServerOperation_EquipReinforce::GenerateParseUserData(const Snapshot& source) const {
  // The wallet pays and the target changes, so both go along. The materials come with their runes,
  // the target without.
  return SnapshotBuilder(source)
      .Wallet()
      .Equipment(Request().equipUniqueID)
      .EquipmentWithRunes(Request().materials)
      .Build();
}

eServerResult::e ServerOperation_EquipReinforce::CheckBeforeUpdate(const ServerData_UserFull& target) const {
  const Ptr<ServerData_Item_Equip> piece = target.FindEquipmentItemState(Request().equipUniqueID);
  if (!piece) return GameErr_DataConflicted;
  if (piece->CanUpgrade() != OK_Success) return piece->CanUpgrade();
  // An empty list would come to an amount of 0, so it is refused by itself and not left to the
  // price.
  return Request().materials.empty() ? GameErr_NotEnoughMaterial
                                     : CalculateUpgradeCost(target, Request().materials).Check(target);
}

struct ServerOperation_EquipLimitBreak : ServerOperation<ServerRequest_EquipLimitBreak> {
  // The last material decides which refining item applies, or the target when no material is
  // given: materials {11, 12} look at 12, an empty list at limitBreakTargetEquip. Gives null when
  // the request does not pay with a refining item or the piece is not found.
  Ptr<GameItemData_EquipmentRefining> RefiningItem(const ServerData_UserFull& player) const {
    const auto& materials = Request().materialEquips;
    const auto piece =
        player.FindEquipmentItemState(materials.empty() ? Request().limitBreakTargetEquip : materials.back());
    return piece && Request().equipRefining
               ? GameTable_Item::Instance()->FindEquipmentRefiningDataWithItemTid(piece->tId)
               : nullptr;
  }

  // Returns the code it was given, so a test can log and refuse in one statement. The cause goes
  // to the log only.
  static eServerResult::e Refuse(eServerResult::e code, const std::string& cause) {
    Qv::QvDebug::PrintLog(Qv::eMessageType::Error, "#로그 [ServerOperation_EquipLimitBreak] " + cause);
    return code;
  }

  Snapshot GenerateParseUserData(const Snapshot& source) const override {
    SnapshotBuilder snapshot(source);
    // The braces make a view of one element over the request's own field, so the target can pass
    // through the same function as the list of materials.
    snapshot.EquipmentWithRunes({&Request().limitBreakTargetEquip, 1}).EquipmentWithRunes(Request().materialEquips);
    if (const auto item = RefiningItem(*source)) snapshot.Item(item->TId());
    return snapshot.Build();
  }

  eServerResult::e CheckBeforeUpdate(const ServerData_UserFull& target) const override {
    const Ptr<ServerData_Item_Equip> piece = target.FindEquipmentItemState(Request().limitBreakTargetEquip);
    if (!piece) return Refuse(GameErr_NotSelectItem, "Target equip is null!");
    if (piece->limit >= GrowthCosts::kTopLimit)
      return Refuse(Bad_Err_Request_ParameterError, "Equip is already limit max!");
    for (const int64_t id : Request().materialEquips) {
      if (!target.FindEquipmentItemState(id)) return Refuse(GameErr_NotSelectItem, "Material equip is not enough!");
    }
    // The flag has to be tested first: without it RefiningItem gives null, which must not be
    // followed.
    return Request().equipRefining && target.GetItemCount(RefiningItem(target)->TId()) == 0 ? GameErr_NotEnoughMaterial
                                                                                            : OK_Success;
  }
};

DEFINE_SERVER_CALL(ServerRequest_ActorEquipmentSet, ServerOperation_ActorEquipmentSet);
DEFINE_SERVER_CALL(ServerRequest_ActorEquipmentsSet, ServerOperation_ActorEquipmentsSet);
DEFINE_SERVER_CALL(ServerRequest_EquipReinforce, ServerOperation_EquipReinforce);
DEFINE_SERVER_CALL(ServerRequest_EquipLimitBreak, ServerOperation_EquipLimitBreak);
