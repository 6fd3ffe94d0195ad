#pragma once

#include "framework/presentation/popup/UIPopup.h"
#include "game/definitions/enums/EconomyEnums.h"

class UIElement_MoneyViewer;

/// Confirms a price in one currency, beside what the player owns of it, and runs the opener's action on the way out.
/// The advert form offers a watched video in place of the price.
class UIPopup_Purchase_goods : public Qv::UIPopup {
  COMPONENT(UIPopup_Purchase_goods, Qv::UIPopup)

  static void Popup_NonAd_Purchase(const std::string& szText, eCostType::e eCost, int nPrice, Callback<> payAction);
  static void Popup_Ad_Purchase(const std::string& szText, eCostType::e eCost, int nPrice, Callback<> adAction,
                                Callback<> payAction);

  void NonAD_init(const std::string& szText, eCostType::e eCost, int nPrice, Callback<> payAction);
  void AD_init(const std::string& szText, eCostType::e eCost, int nPrice, Callback<> adAction, Callback<> payAction);

  void Describe(Fields& f) override;

 private:
  void Reset(const std::string& szText, eCostType::e eCost, int nPrice);
  /// The button runs the action and then closes the dialog.
  void Arm(const Ref<Button>& button, Callback<> action);

  Ref<Text> desc;
  Ref<Button> ok_btn, ad_ok_btn, ad_view_btn;
  Ref<UIElement_MoneyViewer> userMoneyViewer, goodsMoneyViewer;
};
