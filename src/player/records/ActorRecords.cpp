/*
 * Maps character records to their wire fields, fills the fixed slots of a new character and finds
 * the slot that holds an item.
 */
#include "player/records/ActorRecords.h"

#include <algorithm>

void ServerData_DNA::Describe(Fields& f) {
  FIELDS(f, level);
  OPTIONAL_FIELDS(f, tId);
}

void ServerData_ActorSkill::Describe(Fields& f) { FIELDS(f, grade); }

void ServerData_ActorTraining::Describe(Fields& f) { FIELDS(f, level, trainEndStp); }

void ServerData_Actor::Describe(Fields& f) {
  FIELDS(f, uniqueID, exp, grade, trans, reinforce, limit, trainLv, dnaState, skillState, equipment, rune);
  OPTIONAL_FIELDS(f, charTid);
  // The owner is a key on the wire, where it is always null.
  std::optional<int> noOwner;
  f.Add("owner", noOwner);
}

ServerData_Actor::ServerData_Actor() {
  for (int slot = 0; slot < kTrainingSlots; ++slot) trainLv.push_back(New<ServerData_ActorTraining>());
  // GiveRandomGenes writes through these entries without a null check, so all three must exist
  // from the start.
  for (int slot = 0; slot < kDnaSlots; ++slot) dnaState.push_back(New<ServerData_DNA>());
}

void ServerData_Actor::CopyFrom(const ServerData_Actor& original) {
  // The owner belongs to the target, so it is put aside before the base copy and restored
  // afterwards.
  const Ref<IUserDataConstruct> keptOwner = owner;
  IServerData::CopyFrom(original);
  owner = keptOwner;
}

eActorEquipSlot::e ServerData_Actor::GetEquipmentSlotIndex(const Ptr<ServerData_Item_Equip>& pEquip) const {
  if (!pEquip) return eActorEquipSlot::Max;
  // The position in the list is the slot: an id at index 2 gives the slot of value 2.
  const auto slot = std::ranges::find(equipment, pEquip->uniqueID);
  return slot == equipment.end() ? eActorEquipSlot::Max : static_cast<eActorEquipSlot::e>(slot - equipment.begin());
}
