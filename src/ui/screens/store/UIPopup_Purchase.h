#pragma once

#include "framework/core/util/LocalObjectPool.h"
#include "framework/presentation/popup/UIPopup.h"
#include "game/content/store/StoreTableData.h"

class GameItemData_Coupon;
class UIElement_MoneyViewer;
class UIList_CouponSlot;

/// Confirms a summon: what it is, its price less the discount of a chosen coupon, and perhaps a free draw for watching
/// an advert. It sends nothing: the opener gets it back through `onClicked` and reads `product` and `coupon`.
class UIPopup_Purchase : public Qv::UIPopup {
  COMPONENT(UIPopup_Purchase, Qv::UIPopup)

  Callback<Ref<UIPopup_Purchase>> onClicked;

  void OnOpen(Ptr<StoreTableData_Product> pProduct, std::vector<Ptr<GameItemData_Coupon>> vCoupons,
              Callback<Ptr<StoreTableData_Product>> pAdAction, Ptr<StoreTableData_Product> pAdProduct);

  const Ptr<StoreTableData_Product>& product() const { return _product; }
  const Ptr<GameItemData_Coupon>& coupon() const { return _coupon; }
  /// The price after the chosen coupon's discount.
  int64_t Price() const;

  void Describe(Fields& f) override;

 protected:
  using Qv::UIPopup::OnOpen;
  void OnAwake() override;

 private:
  void SetButtons();
  void Refresh();
  void OnClickBuy();
  void OnClickAd();
  void OnClickCoupon(Ptr<GameItemData_Coupon> pCoupon);

  Ref<Text> packageName, purchaseMessage;
  Ref<RectTransform> panelInfo;
  Ref<Image> item_Icon;
  Ref<Text> item_Name, item_Desc, item_Count;
  Ref<SceneObject> item_Root_Bonus;
  Ref<Text> item_Bonus, adText;
  Ref<UIElement_MoneyViewer> moneyViewer_Owned, moneyViewer_Price;
  Ref<Button> button_Buy, button_Buy_OK, button_Ad;
  Ref<SceneObject> rubyDiaPanel, nonRubyDiaPanel;
  Ref<Text> rubydia_rubyVal, rubydia_diaVal, rubydoa_price;
  Ref<SceneObject> content_CouponRoot;
  Ref<RectTransform> contentRoot_CouponList;
  Ref<UIList_CouponSlot> contentInstance_CouponList;

  Ptr<StoreTableData_Product> _product;
  std::vector<Ptr<GameItemData_Coupon>> couponList;
  Ptr<GameItemData_Coupon> _coupon;
  Ptr<StoreTableData_Product> adProduct;
  Callback<Ptr<StoreTableData_Product>> adAction;
  Qv::LocalObjectPool<UIList_CouponSlot> _couponPool;
};
