#pragma once

#include "framework/presentation/popup/UIPopup.h"
#include "net/eServerResult.h"

class UIElement_DescEquipLimit;
class UIList_Slot_ItemEquip;
struct ServerData_Item_Equip;

/// Breaks one limit step of a piece, paid with another copy of the same piece or with a refining stone of its grade.
class UIPopup_EquipLimit : public Qv::UIPopup {
  COMPONENT(UIPopup_EquipLimit, Qv::UIPopup)

  /// Materials below this much experience or this limit step are used without a warning.
  static constexpr uint32_t CHECK_EQUIPEXP = 1000;
  static constexpr int CHECK_EQUIPLIMIT = 1;

  /// `checkRefining` keeps the picked materials.
  void Init(Ptr<ServerData_Item_Equip> pTargetEquip, bool checkRefining);
  void Refresh(bool checkRefining);
  void ActiveEquipLimitBtn();
  /// What the picker hands back.
  void SetSelectEquip(std::vector<int64_t> vIds);
  bool CheckMaterialEquipState() const;

  void Describe(Fields& f) override;

 protected:
  void OnAwake() override;

 private:
  bool IsAtTop() const;
  void HideMaterials();
  void ShowRefiningOption();
  void OnClick_CheckBox();
  void OnClick_SeletEquip();
  void OnClick_EquipLimitBreak();
  void Send(bool bRefining);
  void OnRespsonse(eServerResult::e eResult);

  Ref<UIList_Slot_ItemEquip> _itemSlot;
  Ref<Button> _SelectEquipBtn;
  Ref<UIElement_DescEquipLimit> _currentEquipLimitDesc, _nextEquipLimitDesc;
  std::vector<Ref<UIList_Slot_ItemEquip>> _selectedMatEquipSlot;
  Ref<SceneObject> _equipmentRefining_Object;
  Ref<Image> _equipmentRefining_Image;
  Ref<Text> _equipmentRefining_Desc;
  Ref<Button> _equipmentRefining_CheckButton;
  Ref<Image> _equipmentRefining_CheckImage;
  Ref<Image> _itemBlock;
  Ref<Button> _limitBreakBtn;

  Ptr<ServerData_Item_Equip> _limitTargetEquip;
  std::vector<Ptr<ServerData_Item_Equip>> _materialTargetEquip;
  bool _isCheckRefining = false;
  bool _isWaitResponse = false;
};
