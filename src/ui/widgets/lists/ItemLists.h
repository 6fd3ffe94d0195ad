#pragma once

#include <string>

#include "ui/widgets/lists/ShowFilters.h"
#include "ui/widgets/lists/UIElement_List.h"

using EquipListBase = UIElement_List<UIList_SlotGroup_ItemEquip, UIList_Slot_ItemEquip, ServerData_Item_Equip>;
using ItemListBase = UIElement_List<UIList_SlotGroup_Item, UIList_Slot_Item, ServerData_Item>;
using RuneListBase = UIElement_List<UIList_SlotGroup_ItemRune, UIList_Slot_ItemRune, ServerData_Item_Rune>;

/// The player's equipment.
class UIElement_EquipList : public EquipListBase {
  COMPONENT(UIElement_EquipList, EquipListBase)

  struct EquipableListShowState {
    void ResetShowCategory(bool bShow) { showCategory.fill(bShow); }
    void ResetShowElement(bool bShow) { showElement.fill(bShow); }
    void ResetAndAddIgnoreData(const Ptr<ServerData_Item_Equip>& pItem) { ShowFilters::ResetTo(ignoreData, pItem); }
    void SyncShowState();
    bool Shows(const Ptr<ServerData_Item_Equip>& item) const;

    /// `defaultEquips` is all that is more than experience material.
    eListShow::e inEquiped{}, defaultEquips{}, excludeOnlyExp{}, exclusiveEquip{};
    RecordList ignoreData;
    std::array<bool, 6> showCategory{}, showElement{};
  };

  EquipableListShowState& ShowState() { return _showState; }
  /// Whose equipment is being changed. Showing or hiding the list forgets it.
  const Ptr<ServerData_Actor>& CurActor() const { return m_curActor; }
  void SetCurActor(Ptr<ServerData_Actor> pActor) { m_curActor = std::move(pActor); }

  void Describe(Fields& f) override;
  void OnEnable() override;
  void OnDisable() override;

 protected:
  void OnRefresh() override;
  void OnSlotBound(Ref<UIList_Slot_ItemEquip> slot) override { slot->SetExclusiveGlow(false); }

 private:
  EquipableListShowState _showState;
  Ptr<ServerData_Actor> m_curActor;
  /// Follows the saved order without the saved filters.
  bool _syncFilter = false;
};

/// The player's stacks of items, in a fixed order.
class UIElement_ItemList : public ItemListBase {
  COMPONENT(UIElement_ItemList, ItemListBase)

  void OnEnable() override;
  void OnDisable() override;

 protected:
  void OnRefresh() override;
  /// Leaves out the empty stacks.
  void Append(const RecordList& stacks);
};

/// The pieces of characters that cannot grow any further, which are only good for selling.
class UIElement_ItemList_CharacterPiece : public UIElement_ItemList {
  COMPONENT(UIElement_ItemList_CharacterPiece, UIElement_ItemList)

 protected:
  void OnRefresh() override;
};

/// The player's runes.
class UIElement_RuneList : public RuneListBase {
  COMPONENT(UIElement_RuneList, RuneListBase)

  struct RuneListShowState {
    void ResetAndAddIgnoreData(const Ptr<ServerData_Item_Rune>& pRune) { ShowFilters::ResetTo(ignoreData, pRune); }
    void ResetAndShowExclusiveSlot(bool bDefault, int nSlot, bool bShow) {
      ShowFilters::ResetAndShow(exclusiveSlot, bDefault, nSlot, bShow);
    }
    void ResetAndShowSet(bool bDefault, int nSet, bool bShow) {
      ShowFilters::ResetAndShow(showBySet, bDefault, nSet, bShow);
    }
    void ResetAndShowGrade(bool bDefault, int nGrade, bool bShow) {
      ShowFilters::ResetAndShow(showGrade, bDefault, nGrade, bShow);
    }
    void SyncShowState();
    bool Shows(const Ptr<ServerData_Item_Rune>& item) const;

    eListShow::e inEquiped{}, showActorRune{}, showArmorRune{}, showWeaponRune{};
    RecordList ignoreData;
    /// When set, runes made for another character are left out.
    std::string exclusiveTid;
    /// By the size of the set, from 1; runes without a set count as 1.
    std::array<bool, 5> showBySet{};
    /// From grade 1.
    std::array<bool, 10> showGrade{};
    std::array<bool, 5> exclusiveSlot{};
  };

  RuneListShowState& ShowState() { return _showState; }

  void OnEnable() override;
  void OnDisable() override;

 protected:
  void OnRefresh() override;

 private:
  RuneListShowState _showState;
};
