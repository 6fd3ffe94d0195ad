#pragma once

#include "framework/presentation/popup/UIPopup.h"

class UIElement_EquipList;
struct ServerData_Item_Equip;

/// Picks the copy of a piece that breaks its limit: one at most, from the unworn copies of the same equipment.
class UIPopup_EquipLimitSelect : public Qv::UIPopup {
  COMPONENT(UIPopup_EquipLimitSelect, Qv::UIPopup)

  using PickCallback = Callback<std::vector<int64_t>>;

  /// `pPreselected` may be null.
  void Init(Ptr<ServerData_Item_Equip> pEquip, const std::vector<int64_t>* pPreselected, PickCallback pOnCallback);
  void Refresh();

  void Describe(Fields& f) override;

 protected:
  void OnAwake() override;
  void OnOpen() override;
  void OnClose() override;

 private:
  void OnClickEquip(Ptr<ServerData_Item_Equip> pEquip);
  void OnClickAccept();

  Ref<UIElement_EquipList> _equipList;
  Ref<Button> _accept;
  /// Says that there is no copy to pick.
  Ref<SceneObject> _emptyNotice;

  Ptr<ServerData_Item_Equip> _curEquip;
  std::vector<Ptr<ServerData_Item_Equip>> _selectedEquip;
  PickCallback _onCallback;
};
