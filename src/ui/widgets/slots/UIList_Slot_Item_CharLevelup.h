#pragma once

#include "ui/widgets/slots/UIList_Slot_Item.h"

/// How many units of one material are picked, of how many.
struct CharLevelupItemInfo {
  int nowSelectedCount = 0;
  int ownedCount = 0;
  bool isEnable = false;
};

/// One experience material of the level-up screen: a tap picks a unit, and its small button puts one back.
class UIList_Slot_Item_CharLevelup : public UIList_Slot_Item {
  COMPONENT(UIList_Slot_Item_CharLevelup, UIList_Slot_Item)

  using ChangeCallback = Callback<Ref<UIList_Slot_Item_CharLevelup>>;

  /// Forgets the material and what was picked.
  void Refresh();
  /// `pCallback` hears of each change of the picked count.
  void Init_Material(Ptr<GameItemData> pItem, ChangeCallback pCallback);
  void MatSelect();
  void CancelMatSelect();

  const Ptr<GameItemData>& CurItemData() const { return m_curItemData; }
  const CharLevelupItemInfo& ItemInfo() const { return m_itemInfo; }
  /// While the character can take no more experience, a tap only says so.
  bool IsMaxExp() const { return m_isMaxExp; }
  void SetIsMaxExp(bool bMaxExp) { m_isMaxExp = bMaxExp; }

  void Describe(Fields& f) override;
  void OnWake() override;

 protected:
  void OnClickButton() override;

 private:
  void ShowSelection();
  void AnnounceLevelCap();

  Ref<Button> m_removeBtn;
  Ref<Text> m_selectMatCount;
  Ref<SceneObject> m_disable;
  ChangeCallback m_callback;
  Ptr<GameItemData> m_curItemData;
  CharLevelupItemInfo m_itemInfo;
  bool m_isMaxExp = false;
  bool m_isNoticeEnd = true;
};
