/*
 * Declares a slot that shows one piece of equipment and can pass its own reference to a click
 * callback. Init takes the record together with an optional callback, and the slot has a member
 * for each. SelectSlot gives hosts a public way into the protected click handler. The glow
 * overloads that take a user all end in the bool one, and the token is a plain string that only
 * its two accessors touch here.
 */
#pragma once

#include <string>

#include "ui/widgets/slots/UIList_Slot.h"

class GameItemData_Equipment;
class IUserDataConstruct;
class UIElement_CharStatus;
class UIElement_CharacterRarity;
class UIElement_Frame;
struct ServerData_Item_Equip;

/// One piece of equipment: as a cell, or as a card with its texts and stats.
class UIList_Slot_ItemEquip : public UIList_Slot {
  COMPONENT(UIList_Slot_ItemEquip, UIList_Slot)

  using ClickCallback = Callback<Ref<UIList_Slot_ItemEquip>>;
  static constexpr float NON_SPECIALDESC_HEIGHT = 350;
  static constexpr float SPECIALDESC_HEIGHT = 450;

  void Init(Ptr<ServerData_Item_Equip> pItem, ClickCallback pOnClick = {});
  void SetName(std::string_view szKey) override;
  void SetRuneSlot(int nCount, const std::vector<int64_t>& vRunes);
  // The other two overloads end here. A string literal would pick this one too, because pointer to
  // bool is a standard conversion and outranks the one to std::string.
  void SetExclusiveGlow(bool bShow);
  // Nobody's own weapon glows, whoever wears it.
  void SetExclusiveGlow(const std::string&) { SetExclusiveGlow(false); }
  void SetExclusiveGlow(Ref<IUserDataConstruct>) { SetExclusiveGlow(false); }
  void SetBasicSlot();
  void SetEquipGrade(const Ptr<ServerData_Item_Equip>& pItem);
  // OnClickButton is virtual, so a host's selection runs the most derived handler.
  void SelectSlot() { OnClickButton(); }

  // Returns a reference to the slot's own pointer, so copy it to hold on to the record after the
  // slot changes.
  const Ptr<ServerData_Item_Equip>& CurItem() const { return _curItem; }
  /// A tag of the host's own.
  const std::string& TokenID() const { return m_tokenID; }
  void SetTokenID(std::string szID) { m_tokenID = std::move(szID); }

  void Describe(Fields& f) override;

 protected:
  void OnClickButton() override;

 private:
  void Clear();
  void ShowDefinition(const GameItemData_Equipment& equipment);
  void ShowElementRestriction(const GameItemData_Equipment& equipment);
  void ShowGrade(const GameItemData_Equipment& equipment);
  void ShowSpecialOption(const std::string& text);

  Ref<RectTransform> _itemInfoRect;
  Ref<Image> _itemType;
  Ref<SceneObject> _root_ExpExclusive;
  Ref<Image> _isExclusive, _isExclusiveActivated, _equipType;
  Ref<SceneObject> _isEquiped;
  std::vector<Ref<SceneObject>> _runeSlot_Empty, _runeSlot_Equiped;
  Ref<SceneObject> m_descObj;
  Ref<Text> _exclusiveNameDest, _exclusive, _gradeText, _gradeTextSimple, _equipTypeText;
  std::vector<Ref<UIElement_CharStatus>> _statusList;
  Ref<Text> _specialOptionDestination;
  Ref<SceneObject> _equipLimitObj;
  Ref<Text> _equipLimitText;
  Ref<UIElement_Frame> m_frameRoot;
  Ref<UIElement_CharacterRarity> m_equipRarity;

  Ptr<ServerData_Item_Equip> _curItem;
  ClickCallback _onClick;
  std::string m_tokenID;
};
