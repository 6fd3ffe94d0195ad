#include "ui/widgets/rewards/RewardSlotGrid.h"

#include "battle/world/GameManager.h"
#include "engine/ui/UI.h"
#include "player/FullUserData.h"
#include "player/UserDataManager.h"
#include "player/records/ServerData_Actor_Client.h"

namespace {

template <class Slot, class Record>
void Fill(Qv::LocalObjectPool<Slot>& pool, const Records<Record>& records,
          const typename Slot::ClickCallback& onClick) {
  pool.ChangeObjectCount(static_cast<int>(records.size()));
  for (int i = 0; i < pool.ActivatedCount(); ++i) pool.Item(i)->Init(records[i], onClick);
}

template <class Thing>
void ShowInfo(const Ptr<Thing>& thing, bool simple) {
  if (simple) return GameManager::OnShowSimpleInfo(thing);
  GameManager::OnShowCommonInfo(thing);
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
  const int index = _objectPool.ActivatedCount();
  _objectPool.ChangeObjectCount(index + 1);
  const Ref<UIList_EntitySlot> slot = _objectPool.Item(index);
  slot->onClicked = nullptr;
  if (tappable) slot->onClicked = [](Ref<UIList_EntitySlot> tapped) { GameManager::OnShowCommonInfo(tapped); };
  return slot;
}

void RewardSlotGrid::ShowActors(const Records<ServerData_Actor>& actors, bool simple) {
  Records<ServerData_Actor> withStats;
  for (const Ptr<ServerData_Actor>& actor : actors) {
    const auto character = New<ServerData_Actor_Client>();
    character->RefreshAllData(UserDataManager::MyUserData().Get(), actor);
    withStats.push_back(character);
  }
  Fill(_objectPool_Actor, withStats,
       [simple](Ref<UIList_Slot_Actor> slot) { ShowInfo(slot->CurActor().As<ServerData_Actor_Client>(), simple); });
}

void RewardSlotGrid::ShowEquipment(const Records<ServerData_Item_Equip>& equipment, bool simple) {
  Fill(_objectPool_Equip, equipment, [simple](Ref<UIList_Slot_ItemEquip> slot) { ShowInfo(slot->CurItem(), simple); });
}

void RewardSlotGrid::ShowRunes(const Records<ServerData_Item_Rune>& runes, bool simple) {
  Fill(_objectPool_Rune, runes, [simple](Ref<UIList_Slot_ItemRune> slot) { ShowInfo(slot->CurItem(), simple); });
}

void RewardSlotGrid::ShowItems(const Records<ServerData_Item>& items, UIList_Slot_Item::ClickCallback onClick) {
  Fill(_objectPool_Mat, items, onClick);
}
