#pragma once

#include "framework/core/util/LocalObjectPool.h"
#include "player/records/ServerData_CoreData.h"
#include "ui/widgets/rewards/UIList_EntitySlot.h"
#include "ui/widgets/slots/UIList_Slot_Actor.h"
#include "ui/widgets/slots/UIList_Slot_Item.h"
#include "ui/widgets/slots/UIList_Slot_ItemEquip.h"
#include "ui/widgets/slots/UIList_Slot_ItemRune.h"

struct DropActorInfo;
struct DropItemInfo;

/// A screen's grid of received things: one pool for each kind of slot, all under one parent. The kinds appear in the
/// order in which they are shown. The template "Widgets/RewardGrid" binds its fields.
struct RewardSlotGrid {
  void Describe(Fields& f);
  /// Call it when the screen wakes.
  void Init();
  void Clear();

  /// One more general slot, after those added since `Clear`. A tap shows what it holds only if it is `tappable`.
  Ref<UIList_EntitySlot> Add(bool tappable);
  /// What a tap on a character, equipment or rune slot opens: nothing, a short look at the thing, or its full
  /// information with what can be done with it.
  enum class Tap { Nothing, SimpleInfo, CommonInfo };
  void ShowActors(const Records<ServerData_Actor>& actors, Tap tap = Tap::SimpleInfo);
  void ShowEquipment(const Records<ServerData_Item_Equip>& equipment, Tap tap = Tap::SimpleInfo);
  void ShowRunes(const Records<ServerData_Item_Rune>& runes, Tap tap = Tap::SimpleInfo);
  void ShowItems(const Records<ServerData_Item>& items, UIList_Slot_Item::ClickCallback onClick);
  /// The characters that a stage may give, each as it starts for the player; a tap shows its full information.
  void ShowDropCharacters(const std::vector<Ptr<DropActorInfo>>& drops);
  /// The materials, equipment and runes that a stage may give, in their order; a box is not among them. A material
  /// shows its largest count and a tap its full information, a piece of equipment a short look.
  void ShowDropItems(const std::vector<Ptr<DropItemInfo>>& drops, Tap runeTap);
  int Count() const;

  Ref<RectTransform> _contentRoot;
  Ref<UIList_EntitySlot> _contentInstance;
  Ref<UIList_Slot_Actor> _contentInstance_Actor;
  Ref<UIList_Slot_Item> _contentInstance_Mat;
  Ref<UIList_Slot_ItemEquip> _contentInstance_Equip;
  Ref<UIList_Slot_ItemRune> _contentInstance_Rune;

  Qv::LocalObjectPool<UIList_EntitySlot> _objectPool;
  Qv::LocalObjectPool<UIList_Slot_Actor> _objectPool_Actor;
  Qv::LocalObjectPool<UIList_Slot_Item> _objectPool_Mat;
  Qv::LocalObjectPool<UIList_Slot_ItemEquip> _objectPool_Equip;
  Qv::LocalObjectPool<UIList_Slot_ItemRune> _objectPool_Rune;
};
