/*
 * Copies chosen parts of the player's data into a smaller snapshot. Each call looks records up in
 * the source, adds them to the snapshot and returns the builder, so calls can be chained until
 * Build hands the result over. The group methods go through the single-record ones, which end in
 * AddOnce, where missing and repeated records are dropped. The builder keeps only a reference to
 * the source, which must outlive it.
 */
#include "net/SnapshotBuilder.h"

#include "game/content/boxes/GameTable_RandomBox.h"

#include "game/content/items/GameItemData.h"

template <class Record>
static void AddOnce(Records<Record>& records, const Ptr<Record>& record) {
  // A lookup that found nothing gives null and is passed over here, so callers need no check of
  // their own. The search is linear in the records already held.
  if (record && std::ranges::none_of(records, [&](const Ptr<Record>& held) { return record->Equals(held); }))
    records.push_back(record->Copy());
}

SnapshotBuilder& SnapshotBuilder::Wallet() {
  _snapshot->moneyData = CopyOf(_source.moneyData);
  _snapshot->foodData = CopyOf(_source.foodData);
  return *this;
}

SnapshotBuilder& SnapshotBuilder::Squads() {
  _snapshot->squadData = CopyOf(_source.squadData);
  return *this;
}

SnapshotBuilder& SnapshotBuilder::Character(int64_t id) {
  AddOnce(_snapshot->charData, _source.FindActorState(id));
  return *this;
}

SnapshotBuilder& SnapshotBuilder::Characters(Ids ids) {
  for (const int64_t id : ids) Character(id);
  return *this;
}

SnapshotBuilder& SnapshotBuilder::CharactersWithGear(Ids ids) {
  for (const int64_t id : ids) {
    // The record is needed here for its gear ids, not just for the copy. An id the player does not
    // own therefore adds no gear either.
    if (const Ptr<ServerData_Actor> character = _source.FindActorState(id))
      Character(id).EquipmentWithRunes(character->equipment).Runes(character->rune);
  }
  return *this;
}

SnapshotBuilder& SnapshotBuilder::Equipment(int64_t id) {
  AddOnce(_snapshot->itemDataEquip, _source.FindEquipmentItemState(id));
  return *this;
}

SnapshotBuilder& SnapshotBuilder::EquipmentWithRunes(Ids ids) {
  for (const int64_t id : ids) {
    if (const Ptr<ServerData_Item_Equip> piece = _source.FindEquipmentItemState(id)) Equipment(id).Runes(piece->rune);
  }
  return *this;
}

SnapshotBuilder& SnapshotBuilder::Rune(int64_t id) {
  AddOnce(_snapshot->itemDataRune, _source.FindRuneItemState(id));
  return *this;
}

SnapshotBuilder& SnapshotBuilder::Runes(Ids ids) {
  for (const int64_t id : ids) Rune(id);
  return *this;
}

SnapshotBuilder& SnapshotBuilder::UnmountedRunes(Ids ids) {
  for (const int64_t id : ids) {
    const Ptr<ServerData_Item_Rune> rune = _source.FindRuneItemState(id);
    // A rune that has an owner is left out, even though its id was asked for.
    if (rune && rune->ownerUniqueID == kNoID) Rune(id);
  }
  return *this;
}

SnapshotBuilder& SnapshotBuilder::Item(const std::string& tid) {
  AddOnce(_snapshot->itemData, _source.GetItemState(tid));
  return *this;
}

SnapshotBuilder& SnapshotBuilder::Materials(const IGameTableData_UpgradeMaterial::List& materials,
                                            const ServerData_Actor& character) {
  // The item depends on the character as well as on the material, so the same list can lead to
  // different stacks for different characters.
  for (const auto& material : materials) Item(material->GetItem(character.charTid)->TId());
  return *this;
}

SnapshotBuilder& SnapshotBuilder::ForRewards(std::span<const std::string> boxTids) {
  // This replaces whatever characters were added before, and takes the list without CopyOf. A
  // later Character call finds its record already present and adds nothing.
  _snapshot->charData = _source.charData;
  for (const std::string& box : boxTids) {
    // Boxes may share contents; an item met a second time is dropped by AddOnce.
    for (const auto& element : GameTable_RandomBox::Instance()->RandomBoxDataItemList(box))
      Item(element->itemData->TId());
  }
  return Wallet();
}
