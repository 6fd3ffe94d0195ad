#pragma once

#include "framework/core/util/LocalObjectPool.h"
#include "ui/widgets/rewards/UIList_EntitySlot.h"
#include "ui/widgets/slots/UIList_Slot_Actor.h"
#include "ui/widgets/slots/UIList_Slot_Item.h"
#include "ui/widgets/slots/UIList_Slot_ItemEquip.h"
#include "ui/widgets/slots/UIList_Slot_ItemRune.h"

/// What one repetition of a sweep gave, as tall as its rows of slots.
class UIElement_SweepRewards : public Component {
  COMPONENT(UIElement_SweepRewards, Component)

  static constexpr int GRID_CONSTRAINT_COUNT = 5;

  /// Repetitions count from 1.
  void Set(int nRound, const ServerData_CoreData& pRewards);

  void Describe(Fields& f) override;
  void OnWake() override;

 private:
  void ShowAmounts(const ServerData_CoreData& rewards);

  Ref<Text> _round;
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
