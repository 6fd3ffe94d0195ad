/*
 * Declares the store popup that lists goods in two layouts, large and small, each with its own
 * root, parent, slot and pool. Refresh chooses the pool by category and RefreshTab the root that
 * shows. The protected overrides extend the flow of UIPopup_Store, and the private purchase
 * methods branch off from OnClickPurchase.
 */
#pragma once

#include "ui/screens/store/UIPopup_Store.h"

class UIElement_MoneyViewer;
class UIElement_UserMoneyText;
class UIList_StoreSlot;
class UIList_StoreSlot_Item;

/// The store of everything but summons: the shops of game money and of the contents' currencies, and the hall of gems,
/// packages and bonus packs bought with real money.
class UIPopup_Store_Item : public UIPopup_Store {
  COMPONENT(UIPopup_Store_Item, UIPopup_Store)

  void OnClickStore() { Refresh(eStoreCategory::Store, eStoreMenu::Max); }
  void OnClickRefresh();
  void OnClickMoneyViewer();
  void OnClickRefundGuide();

  void Describe(Fields& f) override;
  void OnWake() override;
  void OnFixedStep() override;

 protected:
  void OnClose() override;
  void OnClickPurchase(Ptr<StoreTableData_Product> pData, Callback<> pOnResult) override;
  void RefreshTab() override;
  void Refresh(eStoreCategory::e eCategory, eStoreMenu::e eMenu) override;
  void OnResponsePurchase(Ptr<ServerResponse_Purchase> pResponse, bool bIsFreeGatcha,
                          Ptr<ServerData_Item> pCouponUsed) override;
  void ShowEmpty() override;
  void BlankCheck() override;

 private:
  void OnClickSlot(Ref<UIList_StoreSlot> pSlot);
  // Called by Refresh for each menu, since it also hides the bonus panel outside Charge_Bonus.
  void CheckBonusProduct(eStoreCategory::e eCategory, eStoreMenu::e eMenu);
  // Fills the pool from nStartInd and returns the index for a following list, or 0 when it shows
  // the empty state instead.
  int SetStoreListData(Qv::LocalObjectPool<UIList_StoreSlot_Item>& vPool, const ProductList& vProduct, int nStartInd);
  void PurchaseWithCash(Ptr<StoreTableData_Product> pData, Callback<> pOnResult);
  void AdPurchase(Ptr<StoreTableData_Product> pData);

  Ref<Button> _button_Store;
  Ref<SceneObject> _storeEffect;
  Ref<Button> _button_Charge;
  Ref<SceneObject> _chargeEffect;
  Ref<Button> _button_Refresh;
  // Shows the price of renewing the rotating list, taken from the menu.
  Ref<UIElement_MoneyViewer> _button_Refresh_Cost;
  Ref<UIElement_UserMoneyText> _userMoneyViewer;
  Ref<Button> _button_MoneyInfo;
  Ref<Text> _remainTime;
  Ref<SceneObject> _root_Large;
  Ref<RectTransform> _contentRoot_Large;
  // The slot that _objectPool_Large is initialised with; ShowEmpty hides it.
  Ref<UIList_StoreSlot_Item> _contentInstance_Large;
  Ref<SceneObject> _root_Small;
  Ref<RectTransform> _contentRoot_Small;
  Ref<UIList_StoreSlot_Item> _contentInstance_Small;
  Ref<SceneObject> m_bonusProduct_Obj;
  Ref<SceneObject> m_soldOutNotice;
  Ref<Text> m_rebuyDesc, m_remainBonus_buyCount;
  // Its active state also decides whether BlankCheck hides the blank-menu text.
  Ref<SceneObject> _root_Refund_Guide;
  Ref<Button> _button_RefundGuide;
  Qv::LocalObjectPool<UIList_StoreSlot_Item> _objectPool_Large, _objectPool_Small;
  // True while the current menu shows its own currency; RefreshTab sets it and OnClose clears it.
  bool _pushHeadlineOverrideMoneyType = false;
};
