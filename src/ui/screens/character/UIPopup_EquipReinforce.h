#pragma once

#include "base/Routine.h"
#include "framework/presentation/popup/UIPopup.h"
#include "net/eServerResult.h"

class ParticleSystem;
class UIElement_CharStatChanges;
class UIElement_EquipList;
class UIElement_MoneyViewer;
class UIList_Slot_ItemEquip;
struct ServerData_Item_Equip;

/// Raises a piece's level by feeding it other pieces: the material slots, filled by taps or all at once, the predicted
/// level on an animated bar, the stats now and then, and the cost.
class UIPopup_EquipReinforce : public Qv::UIPopup {
  COMPONENT(UIPopup_EquipReinforce, Qv::UIPopup)

  void Init(Ptr<ServerData_Item_Equip> pEquip, Callback<> pOnRefresh);
  void Refresh();

  void PushToMaterialList(const Ptr<ServerData_Item_Equip>& pEquip, bool bRefresh);
  void PopFromMaterialList(const Ptr<ServerData_Item_Equip>& pEquip);
  bool IsInMaterialList(const Ptr<ServerData_Item_Equip>& pEquip) const;
  int GetRegistedMaterialCount() const;
  /// The unique ids of the filled slots, in slot order.
  std::vector<int64_t> GetMaterialList() const;
  uint32_t CalculateMaterialTotalExp() const;
  /// The level of that much experience plus the way to the next one.
  static float GetSliderValue(uint32_t nExp);
  /// The bar's value at this moment of its animation.
  float GetSliderLerpRatio() const;
  bool CheckRareEquip() const;
  bool CheckMaterialEmblem() const;
  /// Negative when `x` comes first: experience-only pieces, then by grade, element, limit step and slot.
  static int SortOverride(const Ptr<ServerData_Item_Equip>& x, const Ptr<ServerData_Item_Equip>& y);

  void Describe(Fields& f) override;

 protected:
  void OnAwake() override;
  void OnOpen() override;
  void OnClose() override;
  void OnFrame() override;

 private:
  void EmptyMaterialSlots();
  void CloseGaps();
  void OnClickCard(Ptr<ServerData_Item_Equip> pEquip);
  void OnClickMaterialSlot(Ref<UIList_Slot_ItemEquip> pSlot);
  void OnClickRequestLevelUp();
  void SendLevelUp();
  void OnResponseLevelUp(eServerResult::e eResult);
  void OnClickSelect();
  Routine SelectAfterScroll();
  void ToggleSelect();
  int MaxLevel() const;
  float Lerp() const;

  Ref<UIList_Slot_ItemEquip> _equipCard;
  Ref<Text> _levelDesc_Curr, _levelDesc_Next;
  Ref<Image> _expImage_Curr, _expImage_Next;
  float _expSlider_LerpTime = 1;
  Ref<Text> _expDest;
  std::vector<Ref<UIElement_CharStatChanges>> _statChanges;
  Ref<Button> _levelUpButton;
  Ref<UIElement_MoneyViewer> _levelUpCostViewer;
  Ref<SceneObject> _effectRoot;
  Ref<ParticleSystem> _effectInstance;
  std::vector<Ref<UIList_Slot_ItemEquip>> _materialCards;
  std::vector<Ref<Text>> _materialExtraRatio;
  Ref<UIElement_EquipList> _equipList;
  Ref<Button> _select_btn;
  Ref<ScrollBar> m_scrollBar;

  Ptr<ServerData_Item_Equip> _equipItem;
  Callback<> _onRefresh;
  float _sliderValue_Current = 0, _sliderValue_Target = 0, _sliderValue_LerpTime = 0;
  bool _isSelect = false;
  bool _isWaitResponse = false;
};
