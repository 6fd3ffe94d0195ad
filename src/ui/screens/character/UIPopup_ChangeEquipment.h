#pragma once

#include "framework/presentation/popup/UIPopup.h"
#include "game/definitions/enums/EconomyEnums.h"
#include "net/eServerResult.h"

class ActorTableData_PC;
class UIElement_CharStatChanges;
class UIElement_EquipList;
class UIElement_MoneyViewer;
class UIFeature_ActorInfo;
class UIList_Slot_ItemEquip;
struct ServerData_Actor_Client;
struct ServerData_Item_Equip;

/// Puts equipment on one character, swaps it or takes it off, one slot at a time: the piece in the slot beside the one
/// picked from the list, so that their stats can be compared.
class UIPopup_ChangeEquipment : public Qv::UIPopup {
  COMPONENT(UIPopup_ChangeEquipment, Qv::UIPopup)

  using RefreshCallback = Callback<Ptr<ServerData_Item_Equip>>;

  /// `pOnRefresh` hears, after each change, what the slot now holds: null when it became empty.
  void Init(Ptr<ServerData_Actor_Client> pActor, eActorEquipSlot::e eSlot, RefreshCallback pOnRefresh);
  void Refresh();
  void SetActorTableData(const Ptr<ActorTableData_PC>& pRow);

  void Describe(Fields& f) override;

 protected:
  void OnAwake() override;
  void OnOpen() override;
  void OnClose() override;

 private:
  void ShowCurrentStats(const Ptr<ServerData_Item_Equip>& current);
  void ShowNextStats(const Ptr<ServerData_Item_Equip>& current);
  void ShowButtons(bool isWorn);

  void OnListRefresh();
  void OnClickEquipSlot(Ref<UIList_Slot_ItemEquip> pSlot);
  void OnClickEquipItem(Ptr<ServerData_Item_Equip> pItem);
  void OnClickEquipItem();
  void OnClickUnequipItem();
  void OnClickEquipped();
  void OnClickDisabledSubWpn();
  void OnClickDisabledGlove();
  void OnClickDisabledAccessory();
  void ShowUnEquipMessage(const std::string& szKey, Callback<> pAction);
  void ShowDisableContentMessage(const std::string& szMessage, int nLevel);
  void SendUnequip();
  void OnServerResult(eServerResult::e eResult);

  Ref<UIFeature_ActorInfo> _curActorInfo;
  std::vector<Ref<UIList_Slot_ItemEquip>> _equipSlotList;
  Ref<Button> _equipDisabled_SubWpn, _equipDisabled_Glove, _equipDisabled_Acc;
  Ref<UIList_Slot_ItemEquip> _curEquip, _changeEquip;
  std::vector<Ref<UIElement_CharStatChanges>> _currStatChanges, _nextStatChanges;
  Ref<UIElement_CharStatChanges> _currStatChanges_Prob_Act, _currStatChanges_Prob_Dis;
  Ref<UIElement_CharStatChanges> _nextStatChanges_Prob_Act, _nextStatChanges_Prob_Dis;
  Ref<Button> _btn_Equip, _btn_Change, _btn_Unequip;
  Ref<UIElement_MoneyViewer> _changeCost;
  Ref<SceneObject> _topBlock;
  Ref<UIElement_EquipList> _equipList;

  Ptr<ServerData_Actor_Client> _currentActorData;
  Ptr<ServerData_Item_Equip> _changeEquipData;
  eActorEquipSlot::e _curSlot = eActorEquipSlot::Max;
  RefreshCallback _onRefresh;
  /// A change is on its way to the server: a second tap sends nothing.
  bool _isWaitResponse = false;
};
