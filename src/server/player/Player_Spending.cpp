/*
 * Takes things away from the player: payments, item stacks, event goods, and whole characters,
 * equipment and runes. The public spending methods check first and deduct after. A removal notes
 * the loss in `removals` for the reply, clears the ids that tie the thing to others, and erases
 * its record last.
 */
#include <algorithm>

#include "server/core/Refusal.h"
#include "server/player/Player.h"

namespace Server {
namespace {

template <class Removal>
Removal& AddRemoval(Records<Removal>& removals, int64_t uniqueID, eServerActorRemoveReason reason, int64_t target) {
  // The reference is to the record itself, not to the list's slot, so it stays valid when the list
  // grows.
  Removal& removal = *removals.emplace_back(New<Removal>());
  removal.removed = uniqueID;
  removal.target = target;
  removal.reason = Enums::Name(reason);
  return removal;
}

}  // namespace

void Player::Pay(const Price& price) {
  if (price.type == eCostType::Max || price.amount == 0) return;
  // Real money never passes through here: a call that accepted such a price would give its goods away.
  Require(price.amount > 0 && price.type != eCostType::ENCASH, eServerResult::GameErr_NotEnoughMoney);
  // Has to pass before the first deduction, because PayCash does not report a shortfall.
  Require(price.Check(state));

  if (price.type == eCostType::FOOD) {
    state.AddFoodCount(-static_cast<int>(price.amount));
    return CountMission(eMissionType::MISSION_ITEM_FOOD_SPEND_CUMULATIVE, price.amount);
  }
  const eMoneyType::e currency = eCostType::ToMoneyType(price.type);
  // What the currency cannot cover falls to cash: a price of 300 with 200 in hand takes 200 here
  // and leaves 100 for PayCash.
  const int64_t fromCurrency = std::min(price.amount, state.GetMoneyState(currency));
  state.moneyData->AddState(currency, -fromCurrency);
  PayCash(price.amount - fromCurrency);

  // The full price counts, even where cash paid part of it.
  if (price.type == eCostType::DEFAULT) CountMission(eMissionType::MISSION_ITEM_SILVER_SPEND_CUMULATIVE, price.amount);
  if (price.type == eCostType::CASH || price.type == eCostType::SPECIAL) {
    CountMission(eMissionType::MISSION_ITEM_CRYSTAL_SPEND_CUMULATIVE, price.amount);
  }
}

void Player::PayCash(int64_t amount) {
  // What was bought with real money goes last.
  for (const auto bucket :
       {eCashType::FREE, eCashType::EVENT, eCashType::MEMBERSHIP, eCashType::PACKAGE, eCashType::PAID}) {
    // A bucket gives what it can: 100 out of 30, 50 and 40 takes 30, 50 and 20, and later buckets
    // then give 0.
    const int64_t taken = std::min(amount, state.moneyData->GetCashState(bucket));
    state.moneyData->AddState(bucket, -taken);
    amount -= taken;
  }
}

void Player::SpendItem(const std::string& itemTid, int64_t count) {
  Require(count >= 0 && state.GetItemCount(itemTid) >= count, eServerResult::GameErr_NotEnoughMaterial);
  // A count of 0 passes even for an item that the player lacks, so the stack is not looked up
  // then.
  if (count > 0) state.GetItemState(itemTid)->stackCount -= count;
}

void Player::SpendEventGoods(const std::string& key, int64_t count) {
  const auto goods = state.eventGoods->FindGoods(key);
  // Goods without an entry count as 0, so asking for 0 of them passes and asking for more is
  // refused.
  Require(count >= 0 && (goods ? goods->value : 0) >= count, eServerResult::GameErr_NotEnoughToken);
  if (goods) goods->value -= count;
}

void Player::FreeRunes(const IRuneEquipable& holder, NullableList<int64_t>& freed) {
  for (const int64_t runeID : holder.GetRuneSlot()) {
    if (runeID == kNoID) continue;
    // The rune stays the player's own and is merely unmounted.
    Rune(runeID)->ownerUniqueID = kNoID;
    freed.push_back(runeID);
  }
}

void Player::RemoveCharacter(int64_t uniqueID, eServerActorRemoveReason reason, int64_t target) {
  const Ptr<ServerData_Actor> character = Character(uniqueID);
  // The head character cannot go, and a character cannot be its own target.
  Require(uniqueID != state.headCharID && uniqueID != target, eServerResult::GameErr_CantUseThatChar);

  ServerData_RemovedActor& removal = AddRemoval(removals.removedActors, uniqueID, reason, target);
  FreeRunes(*character, removal.rn);
  for (const int64_t equipID : character->equipment) {
    if (equipID == kNoID) continue;
    Equipment(equipID)->ownerUniqueID = kNoID;
    removal.eq.push_back(equipID);
  }
  // Slots are emptied in place, so a squad keeps its length and its other members their positions.
  for (const auto& squad : state.squadData) std::ranges::replace(squad->characters, uniqueID, kNoID);
  RemoveRecord(state.charData, &ServerData_Actor::uniqueID, uniqueID);
}

void Player::RemoveEquipment(int64_t uniqueID, eServerActorRemoveReason reason, int64_t target) {
  const Ptr<ServerData_Item_Equip> equipment = Equipment(uniqueID);
  Require(uniqueID != target, eServerResult::GameErr_CantUseThatEquip);

  FreeRunes(*equipment, AddRemoval(removals.removedEquips, uniqueID, reason, target).rn);
  if (const auto wearer = state.FindActorState(equipment->ownerUniqueID))
    std::ranges::replace(wearer->equipment, uniqueID, kNoID);
  RemoveRecord(state.itemDataEquip, &ServerData_Item_Equip::uniqueID, uniqueID);
}

void Player::RemoveRune(int64_t uniqueID, eServerActorRemoveReason reason, int64_t target) {
  const int64_t holderID = Rune(uniqueID)->ownerUniqueID;
  Require(uniqueID != target, eServerResult::GameErr_CantUseThatRune);

  AddRemoval(removals.removedRunes, uniqueID, reason, target);
  // The holder may be a character or a piece of equipment, and the id alone does not tell which,
  // so both are tried.
  if (const auto character = state.FindActorState(holderID)) std::ranges::replace(character->rune, uniqueID, kNoID);
  if (const auto equipment = state.FindEquipmentItemState(holderID))
    std::ranges::replace(equipment->rune, uniqueID, kNoID);
  RemoveRecord(state.itemDataRune, &ServerData_Item_Rune::uniqueID, uniqueID);
}

}  // namespace Server
