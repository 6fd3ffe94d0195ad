#pragma once

#include "framework/presentation/popup/UIPopup.h"
#include "net/eServerResult.h"

class UIElement_DescEquipLimit;
class UIElement_RuneSlotEquip;
class UIList_Slot_ItemEquip;
struct ServerData_Item_Equip;
struct ServerResponse_RandomBox;

/// One piece of equipment with its grade and glyph sockets. For the player's own piece it is also where the piece is
/// reinforced, changed or taken off, sold and limit-broken; shown only, it has no such buttons.
class UIPopup_ItemInfoEquip : public Qv::UIPopup {
  COMPONENT(UIPopup_ItemInfoEquip, Qv::UIPopup)

  void Set(Ptr<ServerData_Item_Equip> pEquip, Callback<> pOnRefresh, bool bShowOnly, bool bLimitShow);
  void Refresh();
  /// The opener's redraw, then this one.
  void OnRefresh();
  void XButton();

  void Describe(Fields& f) override;

 protected:
  void OnAwake() override;
  void OnOpen() override;
  void OnClose() override;

 private:
  void Redraw();
  void OnClickChange();
  void OnClickReinforce();
  void OnClickUnEquip();
  void OnClickSell();
  void OnClickLimitBreak();
  void OnChanged(Ptr<ServerData_Item_Equip> pChanged);
  void OnUnequipped(eServerResult::e eResult);
  void OnSold(Ptr<ServerResponse_RandomBox> pReply);
  int WornSlot() const;

  Ref<UIList_Slot_ItemEquip> _itemSlot;
  std::vector<Ref<UIElement_RuneSlotEquip>> _runeSlot;
  Ref<SceneObject> _root_RuneSlots;
  Ref<UIElement_DescEquipLimit> _equipLimitDesc;
  Ref<SceneObject> _root_ManageButtons, _root_DefaultButtons;
  Ref<Button> _btn_Reinforce, _btn_Change, _btn_Unequip, _btn_Sell, _btn_LimitBreak;

  Ptr<ServerData_Item_Equip> _curItem;
  Callback<> _onRefresh;
  bool _showOnly = false;
  bool _limitShow = false;
  bool _isWaitResponse = false;
};
