#pragma once

#include "base/Event.h"
#include "framework/presentation/popup/UIPopup.h"
#include "game/definitions/enums/EconomyEnums.h"

/// Confirms a small purchase, which an advertisement may pay for instead. The extra action, where one is given, leads
/// elsewhere and so closes every popup first.
class UIPopup_Purchase_rubyDia : public Qv::UIPopup {
  COMPONENT(UIPopup_Purchase_rubyDia, Qv::UIPopup)

  void AD_init_RubyDia(const std::string& szDesc, int price, Callback<> ad_Action, Callback<> ok_Action,
                       Callback<> threeBtnAction, const std::string& btn_text);
  void NonAD_init_RubyDia(const std::string& szDesc, int price, Callback<> ok_Action, Callback<> twoBtnAction);
  void ShowCurrency(eCostType::e eCost);

  void Describe(Fields& f) override;
  void OnFixedStep() override;

 private:
  void ResetPopup(const std::string& szDesc, int price);
  void Offer(Ref<Button> button, Callback<> action);
  void OfferExtra(Ref<Button> button, Callback<> action);

  Ref<Text> desc;
  Ref<Button> ok_btn, two_btn;
  Ref<Button> ad_ok_btn, ad_view_btn, ad_three_btn;
  Ref<Text> ownRubyTxt, ownDiaTxt, priceTxt;
  Ref<Image> priceIcon;
  Ref<Text> ad_count_text, remainTime;
};
