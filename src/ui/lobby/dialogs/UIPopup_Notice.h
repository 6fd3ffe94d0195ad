#pragma once

#include <string>
#include <vector>

#include "framework/core/util/LocalObjectPool.h"
#include "framework/presentation/popup/UIPopup.h"
#include "game/definitions/enums/EconomyEnums.h"
#include "player/records/ServerData_CoreData.h"

class UIElement_MoneyViewer;
class UIList_Slot_Actor;
class UIList_Slot_Item;
class UIList_Slot_ItemEquip;
class UIList_Slot_ItemRune;

/// The one message and confirmation dialog. Its opener calls one `Set` form at once, then `SetItems` or `ChangeTitle`
/// if wanted. Messages and labels are text keys or ready-made texts. Any way of closing but the left button runs
/// `pOnClose` or `pOnClickR`.
class UIPopup_Notice : public Qv::UIPopup {
  COMPONENT(UIPopup_Notice, Qv::UIPopup)

  void Set(const std::string& szLocale, Callback<> pOnClose = {});
  void Set(const std::string& szLocale, const std::string& szLBtn, const std::string& szRBtn, Callback<> pOnClickL,
           Callback<> pOnClickR);
  /// A question about a cost or a price.
  void Set(const std::string& szLocale, const std::string& szLBtn, const std::string& szRBtn, eCostType::e eCost,
           int64_t nCost, Callback<> pOnClickL, Callback<> pOnClickR);
  /// The offer to continue a lost battle. It runs out after `fTime` game seconds, unless `remainContinue` is empty.
  void Set(const std::string& szLocale, const std::string& szLBtn, const std::string& szRBtn, eCostType::e eCost,
           int64_t nCost, const std::string& szTimeDesc, const std::string& remainContinue, float fTime,
           Callback<> pOnClickL, Callback<> pOnClickR);
  void SetRewardMoney(const std::string& szLocale, const std::string& szLBtn, const std::string& szRBtn,
                      eCostType::e eRewardType, int64_t nRewardValue, Callback<> pOnClickL, Callback<> pOnClickR);
  void SetRewardMoney(const std::string& szLocale, eCostType::e eRewardType, int64_t nRewardValue, Callback<> pOnClose);
  /// No buttons; gone after `closeTime` game seconds.
  void AutoCloseSet(const std::string& szLocale, float closeTime);
  void SetNoneButton();

  /// Gives the number of slots shown.
  int SetItems(const std::vector<Ptr<ServerData_Actor>>& vActors, const std::vector<Ptr<ServerData_Item>>& vMats,
               const std::vector<Ptr<ServerData_Item_Equip>>& vEquips,
               const std::vector<Ptr<ServerData_Item_Rune>>& vRunes);
  /// The record's belongings, then its money.
  void SetItems(Ptr<ServerData_CoreData> pCoreData);
  /// Takes a ready-made text.
  void ChangeTitle(const std::string& szTitle);

  void Describe(Fields& f) override;

 protected:
  void OnAwake() override;
  void OnOpen() override;
  void OnClose() override;

 private:
  void SetText(const std::string& szLocale, const std::string& szLBtn = {}, const std::string& szRBtn = {});
  void SetButton(Callback<> pOneAction);
  void SetButton(Callback<> pLAction, Callback<> pRAction);
  void ShowButtons(bool pair, bool single);
  void SetMoney(eCostType::e eType, int64_t nValue);
  void SetMoneyContinue(eCostType::e eType, int64_t nValue);
  void SetReward(eCostType::e eType, int64_t nValue);
  Routine SetLeftTimeShow(float fTime);
  Routine CloseAfter(float seconds);
  void OnClickL();
  void OnClickR() { ClosePopup(); }
  void OnClickM() { ClosePopup(); }

  Ref<Text> _title, _description;
  Ref<SceneObject> _moneyRoot;
  Ref<UIElement_MoneyViewer> _moneyViewer;
  Ref<SceneObject> _moneySellRoot;
  Ref<UIElement_MoneyViewer> _moneySellViewer;
  /// `_slotScroll` lets a long list of slots in `_slotRoot` scroll.
  Ref<RectTransform> _slotRoot, _slotScroll;
  Ref<UIList_Slot_Actor> _slotActor;
  Ref<UIList_Slot_Item> _slotItem;
  Ref<UIList_Slot_ItemEquip> _slotEquip;
  Ref<UIList_Slot_ItemRune> _slotRune;
  Ref<SceneObject> _buttonRoot;
  Ref<Button> _buttonL, _buttonR, _buttonM;
  Ref<Text> _buttonLText, _buttonRText;
  Ref<SceneObject> m_panelTime;
  Ref<Text> m_timeDesc, m_timeLeft, m_remainContinue;
  /// What the player owns, below the cost of a continue.
  Ref<SceneObject> _ownedRoot, m_dia;
  Ref<UIElement_MoneyViewer> m_MyMoneyViewer, m_diamoneyViewer;

  Callback<> _onAccept, _onClose;
  Qv::LocalObjectPool<UIList_Slot_Actor> _objectPool_Actor;
  Qv::LocalObjectPool<UIList_Slot_Item> _objectPool_Item;
  Qv::LocalObjectPool<UIList_Slot_ItemEquip> _objectPool_Equip;
  Qv::LocalObjectPool<UIList_Slot_ItemRune> _objectPool_Rune;
  RoutineHandle m_setLeftTimeCor;
};
