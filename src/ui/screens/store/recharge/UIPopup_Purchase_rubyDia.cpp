/*
 * Fills and runs a purchase dialog that has a two-button layout and a three-button layout that
 * also offers an advertisement. Either init call first resets the shared texts and all buttons,
 * then shows and wires the buttons of its own layout, so one instance can be set up again in
 * either form. The price icon is set separately through ShowCurrency. A fixed step keeps the
 * remaining advertisement-free time up to date.
 */
#include "ui/screens/store/recharge/UIPopup_Purchase_rubyDia.h"

#include "framework/core/time/TimeUtils.h"
#include "framework/presentation/popup/QvUIManager.h"
#include "game/definitions/GameDefine.h"
#include "player/FullUserData.h"
#include "player/UserDataManager.h"
#include "ui/widgets/Drawing.h"

using namespace Drawing;

DEFINE_COMPONENT(UIPopup_Purchase_rubyDia)

void UIPopup_Purchase_rubyDia::Describe(Fields& f) {
  Base::Describe(f);
  FIELDS(f, desc, ok_btn, two_btn, ad_ok_btn, ad_view_btn, ad_three_btn, ownRubyTxt, ownDiaTxt, priceTxt, priceIcon,
         ad_count_text, remainTime);
}

void UIPopup_Purchase_rubyDia::AD_init_RubyDia(const std::string& szDesc, int price, Callback<> ad_Action,
                                               Callback<> ok_Action, Callback<> threeBtnAction,
                                               const std::string& btn_text) {
  ResetPopup(szDesc, price);
  Offer(ad_ok_btn, std::move(ok_Action));
  Offer(ad_view_btn, std::move(ad_Action));
  OfferExtra(ad_three_btn, std::move(threeBtnAction));
  // An empty text keeps the label as it is, since ResetPopup does not clear it.
  if (!btn_text.empty()) ad_count_text->SetText(btn_text);
}

void UIPopup_Purchase_rubyDia::NonAD_init_RubyDia(const std::string& szDesc, int price, Callback<> ok_Action,
                                                  Callback<> twoBtnAction) {
  ResetPopup(szDesc, price);
  Offer(ok_btn, std::move(ok_Action));
  OfferExtra(two_btn, std::move(twoBtnAction));
}

void UIPopup_Purchase_rubyDia::ShowCurrency(eCostType::e eCost) {
  ShowSprite(priceIcon, GameDefine::GetMoneyIcon(eCost));
}

void UIPopup_Purchase_rubyDia::ResetPopup(const std::string& szDesc, int price) {
  // Handlers from an earlier setup are dropped and all five buttons hidden, so a layout starts
  // from nothing and shows just what it then offers.
  for (const Ref<Button> button : {ok_btn, two_btn, ad_ok_btn, ad_view_btn, ad_three_btn}) {
    button->onClick.Clear();
    SafeActive(button, false);
  }
  const Ptr<FullUserData> me = UserDataManager::MyUserData();
  ownRubyTxt->SetText(Amount(me->GetMoney(eCostType::SPECIAL)));
  ownDiaTxt->SetText(Amount(me->GetMoney(eCostType::CASH)));
  desc->SetText(szDesc);
  priceTxt->SetText(std::to_string(price));
}

void UIPopup_Purchase_rubyDia::Offer(Ref<Button> button, Callback<> action) {
  SafeActive(button, true);
  const auto actAndClose = [this, action] {
    // While it opens or closes the dialog cannot be closed, so a second tap would pay twice.
    if (PopupState() != ePopupState::eOpen) return;
    // Unlike in OfferExtra, the action is not tested for being empty, so callers must pass one.
    action();
    ClosePopup();
  };
  Qv::UIUtils::SafeAddClickEvent(button, {this, actAndClose});
}

void UIPopup_Purchase_rubyDia::OfferExtra(Ref<Button> button, Callback<> action) {
  if (!action) return;
  SafeActive(button, true);
  Qv::UIUtils::SafeAddClickEvent(button, [action] {
    // The popups close first, so that one opened by the action is not closed along with them.
    Qv::QvUIManager::CloseAllPopup();
    action();
  });
}

void UIPopup_Purchase_rubyDia::OnFixedStep() {
  const TimeSpan left = UserDataManager::Instance()->GetAdsFreeTime();
  // Zero or less counts as run out.
  remainTime->SetText(left > TimeSpan() ? Qv::TimeUtils::FormatTimeToText(left, true, true)
                                        : Localised("UI_AdsFreeDeactivated"));
}
