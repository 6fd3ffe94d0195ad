#pragma once

#include "ui/screens/character/items/UIPopup_ItemInfo.h"

class GameItemData_SelcetBox;
class ScrollView;
class UIList_Slot_Actor;
struct ServerResponse_RandomBox;
namespace Qv {
class UIEventer_ClickHandler;
}

/// A select box: one reward of the player's choice for each box spent, an item or a character. To look at, a tap on a
/// reward shows it; to use, a tap picks it and the count is set with plus, minus, the least and the most, faster the
/// longer held.
class UIPopup_ItemInfo_Select : public UIPopup_ItemInfo {
  COMPONENT(UIPopup_ItemInfo_Select, UIPopup_ItemInfo)

  ENUM(CalculationType, PLUS, MINUS, NONE);

  void Set(Ptr<ServerData_Item> pItem, bool bUse);
  void Set(Ptr<GameItemData> pBox, bool bUse);
  void Refresh() override;
  int Count() const { return _cnt; }

  void Describe(Fields& f) override;

 protected:
  void OnAwake() override;

 private:
  void FirstSelect();
  void ClickItem(Ref<UIList_Slot_Item> pSlot);
  void ClickActor(Ref<UIList_Slot_Actor> pSlot);
  /// The reward picked, and the id that the server is asked for.
  Ref<SceneObject> Picked() const;
  std::string PickedTid() const;
  void ViewSetting();
  void SetEffecRect();
  void PossibleClickCheck();
  void MaxButton();
  void MinButton();
  void PlusPushStart() { PushStart(CalculationType::PLUS); }
  void MinusPushStart() { PushStart(CalculationType::MINUS); }
  void PushStart(CalculationType eType);
  void PushButton(float);
  void PushEnd(float);
  void OKButton();
  void AfterRespone(Ptr<ServerResponse_RandomBox> pReply);
  void OnScrolled(Vector2) { SetEffecRect(); }

  CalculationType calculationType = CalculationType::NONE;
  Ref<RectTransform> _elementItemsRoot;
  Ref<UIList_Slot_Item> _elementItemsRootInstance;
  Qv::LocalObjectPool<UIList_Slot_Item> _elementItems;
  Ref<UIList_Slot_Actor> _elementActorsRootInstance;
  Qv::LocalObjectPool<UIList_Slot_Actor> _elementActors;
  Ref<SceneObject> _usePanel;
  Ref<Text> _myCountText, _countText, _minText;
  Ref<Qv::UIEventer_ClickHandler> _plusClickHandler, _minusClickHandler;
  Ref<Button> _plusButton, _minusButton, _maxButton, _minButton;
  Ref<RectTransform> _selectEffect;
  Ref<ScrollView> _scrollRect;
  Ref<Button> OK;
  Ref<SceneObject> _oneButton, _twoButton;
  Ref<UIList_Slot_Item> _selectSlot;
  Ref<UIList_Slot_Actor> _selectActor;
  Ptr<GameItemData_SelcetBox> _selectBoxData;
  bool _use = false;
  int _cnt = 1;
  int _maxCnt = 0;
  /// Tenths of a second held, summed over the frames of one press.
  int64_t _interval = 0;
  int64_t _prevTick = -1;
  /// Real seconds: the press and the last frame held.
  double _beforeTick = 0, _afterTick = 0;
  bool m_isRequestProc = false;
};
