/*
 * Lays out received or possible rewards as slots under one parent, with a separate pool for each
 * kind of slot. Init ties the pools to their templates and has to run before anything is shown.
 * Each Show method sets the whole count of its pool and so replaces what that pool showed before,
 * while Add appends one general slot at a time. Clear empties all five pools, which a caller needs
 * before it builds a new list with Add.
 */
#include "ui/widgets/rewards/RewardSlotGrid.h"

#include "battle/world/GameManager.h"
#include "engine/ui/UI.h"
#include "game/content/items/GameItemData.h"
#include "game/content/stages/SubStageTableData.h"
#include "game/definitions/actors/ActorTableData.h"
#include "player/FullUserData.h"
#include "player/UserDataManager.h"
#include "player/records/ServerData_Actor_Client.h"

namespace {

template <class Slot, class Record>
void Fill(Qv::LocalObjectPool<Slot>& pool, const Records<Record>& records,
          const typename Slot::ClickCallback& onClick) {
  // Setting the count first makes the pool match the records: after five records, a call with two
  // leaves two active slots, and an empty list leaves none. Every active slot is then initialised
  // again, so data and callback from an earlier use are replaced.
  pool.ChangeObjectCount(static_cast<int>(records.size()));
  for (int i = 0; i < pool.ActivatedCount(); ++i) pool.Item(i)->Init(records[i], onClick);
}

/// The callback for a slot kind under `tap`; `Info` answers the record a tapped slot shows.
template <class Slot, class Info>
typename Slot::ClickCallback OnTap(RewardSlotGrid::Tap tap, Info info) {
  // The record is looked up through `info` when the tap happens, not when the callback is made, so
  // the tap opens what the slot holds by then.
  switch (tap) {
    case RewardSlotGrid::Tap::Nothing: return {};
    case RewardSlotGrid::Tap::SimpleInfo: return [info](Ref<Slot> slot) { GameManager::OnShowSimpleInfo(info(slot)); };
    case RewardSlotGrid::Tap::CommonInfo: return [info](Ref<Slot> slot) { GameManager::OnShowCommonInfo(info(slot)); };
  }
  return {};
}

// Makes a record that carries only the item's id and is otherwise as New leaves it. It stands for
// a kind of item that may drop, not for a piece the player owns.
template <class Record>
Ptr<Record> SampleOf(const GameItemData& item) {
  const auto record = New<Record>();
  record->tId = item.TId();
  return record;
}

}  // namespace

void RewardSlotGrid::Describe(Fields& f) {
  FIELDS(f, _contentRoot, _contentInstance, _contentInstance_Actor, _contentInstance_Mat, _contentInstance_Equip,
         _contentInstance_Rune);
}

void RewardSlotGrid::Init() {
  _objectPool.Init(_contentInstance, _contentRoot);
  _objectPool_Actor.Init(_contentInstance_Actor, _contentRoot);
  _objectPool_Mat.Init(_contentInstance_Mat, _contentRoot);
  _objectPool_Equip.Init(_contentInstance_Equip, _contentRoot);
  _objectPool_Rune.Init(_contentInstance_Rune, _contentRoot);
}

void RewardSlotGrid::Clear() {
  _objectPool.ChangeObjectCount(0);
  _objectPool_Actor.ChangeObjectCount(0);
  _objectPool_Mat.ChangeObjectCount(0);
  _objectPool_Equip.ChangeObjectCount(0);
  _objectPool_Rune.ChangeObjectCount(0);
}

int RewardSlotGrid::Count() const {
  return _objectPool.ActivatedCount() + _objectPool_Actor.ActivatedCount() + _objectPool_Mat.ActivatedCount() +
         _objectPool_Equip.ActivatedCount() + _objectPool_Rune.ActivatedCount();
}

Ref<UIList_EntitySlot> RewardSlotGrid::Add(bool tappable) {
  // The count before growing is the index of the new slot: with two active slots the count becomes
  // three and Item(2) is returned. The caller still has to give it data.
  const int index = _objectPool.ActivatedCount();
  _objectPool.ChangeObjectCount(index + 1);
  const Ref<UIList_EntitySlot> slot = _objectPool.Item(index);
  // A slot from the pool may still carry the callback of an earlier use, and SetData does not
  // remove it, so it is cleared even when the slot is not tappable.
  slot->onClicked = nullptr;
  if (tappable) slot->onClicked = [](Ref<UIList_EntitySlot> tapped) { GameManager::OnShowCommonInfo(tapped); };
  return slot;
}

void RewardSlotGrid::ShowActors(const Records<ServerData_Actor>& actors, Tap tap) {
  Records<ServerData_Actor> withStats;
  for (const Ptr<ServerData_Actor>& actor : actors) {
    // The slots get client records computed from the player's data and the received record. This
    // is also why the tap callback below can convert CurActor back to ServerData_Actor_Client.
    const auto character = New<ServerData_Actor_Client>();
    character->RefreshAllData(UserDataManager::MyUserData().Get(), actor);
    withStats.push_back(character);
  }
  Fill(_objectPool_Actor, withStats, OnTap<UIList_Slot_Actor>(tap, [](Ref<UIList_Slot_Actor> slot) {
         return slot->CurActor().As<ServerData_Actor_Client>();
       }));
}

void RewardSlotGrid::ShowEquipment(const Records<ServerData_Item_Equip>& equipment, Tap tap) {
  Fill(_objectPool_Equip, equipment,
       OnTap<UIList_Slot_ItemEquip>(tap, [](Ref<UIList_Slot_ItemEquip> slot) { return slot->CurItem(); }));
}

void RewardSlotGrid::ShowRunes(const Records<ServerData_Item_Rune>& runes, Tap tap) {
  Fill(_objectPool_Rune, runes,
       OnTap<UIList_Slot_ItemRune>(tap, [](Ref<UIList_Slot_ItemRune> slot) { return slot->CurItem(); }));
}

void RewardSlotGrid::ShowItems(const Records<ServerData_Item>& items, UIList_Slot_Item::ClickCallback onClick) {
  Fill(_objectPool_Mat, items, onClick);
}

void RewardSlotGrid::ShowDropCharacters(const std::vector<Ptr<DropActorInfo>>& drops) {
  _objectPool_Actor.ChangeObjectCount(static_cast<int>(drops.size()));
  for (int i = 0; i < _objectPool_Actor.ActivatedCount(); ++i) {
    const auto sample = New<ServerData_Actor_Client>();
    // There is no received record to pass to RefreshAllData here, so the id and starting grade are
    // set by hand first. Each drop must therefore have an actor.
    sample->charTid = drops[i]->actor->TId();
    sample->grade = drops[i]->actor->startGrade;
    sample->RefreshAllData(UserDataManager::MyUserData().Get(), nullptr);
    _objectPool_Actor.Item(i)->Init(sample,
                                    [sample](Ref<UIList_Slot_Actor>) { GameManager::OnShowCommonInfo(sample); });
  }
}

void RewardSlotGrid::ShowDropItems(const std::vector<Ptr<DropItemInfo>>& drops, Tap runeTap) {
  Records<ServerData_Item> materials;
  Records<ServerData_Item_Equip> equipment;
  Records<ServerData_Item_Rune> runes;
  for (const Ptr<DropItemInfo>& drop : drops) {
    // Empty entries, boxes and entries without an item get no slot; the switch below also passes
    // over other item types.
    if (!drop || drop->randomBox || !drop->item) continue;
    switch (drop->item->GetItemType()) {
      case eItemType::MATERIAL: materials.push_back(New<ServerData_Item>(drop->item->TId(), drop->itemCountMax)); break;
      case eItemType::EQUIPMENT: equipment.push_back(SampleOf<ServerData_Item_Equip>(*drop->item)); break;
      case eItemType::RUNE: runes.push_back(SampleOf<ServerData_Item_Rune>(*drop->item)); break;
      default: break;
    }
  }
  // All three lists are shown even when empty, so that slots left from a previous stage disappear.
  ShowItems(materials, [](Ref<UIList_Slot_Item> slot) { GameManager::OnShowCommonInfo(slot->CurItem()); });
  ShowEquipment(equipment, Tap::SimpleInfo);
  ShowRunes(runes, runeTap);
}
