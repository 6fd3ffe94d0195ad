#pragma once

#include <optional>
#include <vector>

#include "framework/presentation/popup/UIPopup.h"
#include "net/eServerResult.h"
#include "ui/widgets/slots/UIList_Slot_Item_CharLevelup.h"

class UIElement_CharStatChanges;
class UIElement_MoneyViewer;
class UIList_Slot_Actor;
struct ServerData_Actor_Client;
struct ServerData_Item;

/// Feeds a character experience materials: the player picks units, or lets the screen pick the cheapest first, and
/// sees the level, bar, stats and silver that they come to before sending them.
class UIPopup_CharacterLevelupRenewal : public Qv::UIPopup {
  COMPONENT(UIPopup_CharacterLevelupRenewal, Qv::UIPopup)

  /// `pOnRefresh` runs after each level-up that the server accepted.
  void Init(Ptr<ServerData_Actor_Client> pActor, Callback<> pOnRefresh);
  void Refresh();
  void OnClick_AutoSelect();
  void OnClickRequestLevelUp();

  /// The picked units of each card, in card order.
  std::vector<Ptr<ServerData_Item>> GetSeletedMaterialList() const;
  /// The silver that the picked units cost.
  int64_t SelectedCost() const;
  /// The experience that the picked units give.
  uint32_t SelectedExp() const;
  /// Whether the pick is still the one that the automatic selection made.
  bool CheckAutoSelect() const;

  void Describe(Fields& f) override;
  void OnFrame() override;

 protected:
  void OnAwake() override;

 private:
  void RefreshMaterial();
  void OnMaterialChanged(Ref<UIList_Slot_Item_CharLevelup>) { Refresh(); }
  void OnResponseLevelUp(eServerResult::e eResult);
  void ShowStatPreview(uint32_t nExp, uint32_t nGained);
  float GlideValue() const;
  /// What of that experience the character keeps below its cap.
  uint32_t KeptExp(uint32_t nGained) const;

  Ref<UIList_Slot_Actor> m_charCard;
  Ref<Text> m_levelDesc_Curr, m_levelDesc_Next;
  Ref<Slider> m_expSlider_Curr, m_expSlider_Next;
  Ref<Image> m_expImage_Curr, m_expImage_Next;
  float m_expSlider_LerpTime = 1;
  Ref<Text> m_expDest;
  /// The experience that the picked units add.
  Ref<Text> m_expGain;
  Ref<SceneObject> m_expDest_Max;
  std::vector<Ref<UIElement_CharStatChanges>> m_statChanges;
  Ref<Button> m_autoSelectBtn, m_levelUpButton;
  Ref<UIElement_MoneyViewer> m_levelUpCostViewer;
  std::vector<Ref<UIList_Slot_Item_CharLevelup>> m_materialCards;
  std::optional<std::vector<CharLevelupItemInfo>> m_autoSelectedInfoList;

  Ptr<ServerData_Actor_Client> _currentActorData;
  Callback<> _onCallback;
  float _sliderValue_Current = 0, _sliderValue_Target = 0, _sliderValue_LerpTime = 0;
  float _sliderValue_Shown = 0;
  bool m_waitResponse = false;
  uint32_t _expSent = 0;
};
