#pragma once

#include "framework/presentation/popup/UIPopup.h"
#include "net/eServerResult.h"

class UIElement_RuneList;
class UIElement_RuneSlot;
class UIElement_RuneSlotEquip;
class UIList_Slot_ItemEquip;
struct ServerData_Item_Equip;
struct ServerData_Item_Rune;

/// The sockets of one piece of equipment: picks a free glyph for the focused socket and mounts it, or replaces or
/// releases the glyph in it.
class UIPopup_EquipRuneSet : public Qv::UIPopup {
  COMPONENT(UIPopup_EquipRuneSet, Qv::UIPopup)

  void Set(Ptr<ServerData_Item_Equip> pEquip, int nSlot, Callback<> pOnRefresh);
  void Refresh();

  void Describe(Fields& f) override;

 protected:
  void OnAwake() override;
  void OnOpen() override;
  void OnClose() override;

 private:
  void OnClickRuneSlot(Ref<UIElement_RuneSlot> pSocket);
  void OnClickRune(Ptr<ServerData_Item_Rune> pRune);
  void OnClickAccept();
  /// The notice is shown once the server has agreed.
  void Send(const Ptr<ServerData_Item_Rune>& rune, std::string szDoneNotice);
  void OnServerResult(eServerResult::e eResult);
  int SocketCount() const;

  Ref<UIList_Slot_ItemEquip> _itemSlot;
  std::vector<Ref<UIElement_RuneSlotEquip>> _runeSlot;
  Ref<UIElement_RuneSlotEquip> _selectedRuneInfo;
  Ref<SceneObject> _panel_NotSelectedRune;
  Ref<UIElement_RuneList> _runeList;
  Ref<Button> _btn_Change, _btn_Unequip;
  Ref<Text> _btn_Change_Desc;

  Ptr<ServerData_Item_Equip> _curItem;
  int _slotIndex = 0;
  Ptr<ServerData_Item_Rune> _selectedRune;
  Callback<> _onRefresh;
  bool m_isMount = true;
  bool _isWaitResponse = false;
  std::string _doneNotice;
};
