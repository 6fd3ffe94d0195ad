/*
 * Shows a price beside the player's balance in the same currency and binds the buttons of one of
 * two forms. Each static entry point opens the popup and hands over to an init method. That method
 * calls Reset, which hides and unbinds the buttons, and then Arm for each button its form uses.
 * Reset has to come first, since it would undo what Arm does.
 */
#include "ui/screens/store/UIPopup_Purchase_goods.h"

#include "framework/presentation/popup/QvUIManager.h"
#include "player/FullUserData.h"
#include "player/UserDataManager.h"
#include "ui/widgets/Drawing.h"
#include "ui/widgets/money/UIElement_MoneyViewer.h"

DEFINE_COMPONENT(UIPopup_Purchase_goods)

using namespace Drawing;

void UIPopup_Purchase_goods::Describe(Fields& f) {
  Base::Describe(f);
  FIELDS(f, desc, ok_btn, ad_ok_btn, ad_view_btn, userMoneyViewer, goodsMoneyViewer);
}

void UIPopup_Purchase_goods::Popup_NonAd_Purchase(const std::string& szText, eCostType::e eCost, int nPrice,
                                                  Callback<> payAction) {
  if (const auto dialog = Qv::QvUIManager::OpenPopup<UIPopup_Purchase_goods>())
    dialog->NonAD_init(szText, eCost, nPrice, std::move(payAction));
}

void UIPopup_Purchase_goods::Popup_Ad_Purchase(const std::string& szText, eCostType::e eCost, int nPrice,
                                               Callback<> adAction, Callback<> payAction) {
  if (const auto dialog = Qv::QvUIManager::OpenPopup<UIPopup_Purchase_goods>())
    dialog->AD_init(szText, eCost, nPrice, std::move(adAction), std::move(payAction));
}

void UIPopup_Purchase_goods::NonAD_init(const std::string& szText, eCostType::e eCost, int nPrice,
                                        Callback<> payAction) {
  Reset(szText, eCost, nPrice);
  Arm(ok_btn, std::move(payAction));
}

void UIPopup_Purchase_goods::AD_init(const std::string& szText, eCostType::e eCost, int nPrice, Callback<> adAction,
                                     Callback<> payAction) {
  Reset(szText, eCost, nPrice);
  Arm(ad_ok_btn, std::move(payAction));
  Arm(ad_view_btn, std::move(adAction));
}

void UIPopup_Purchase_goods::Reset(const std::string& szText, eCostType::e eCost, int nPrice) {
  const Ptr<FullUserData> me = UserDataManager::MyUserData();
  // Without user data the balance shows as 0.
  userMoneyViewer->SetMoney(eCost, me ? me->GetMoney(eCost) : 0, true);
  goodsMoneyViewer->SetMoney(eCost, int64_t{nPrice}, true);
  for (const Ref<Button>& button : {ok_btn, ad_ok_btn, ad_view_btn}) {
    // If the same instance is opened again, a handler left from before would run its old action
    // beside the new one.
    button->onClick.RemoveAll(this);
    SafeActive(button, false);
  }
  SafeSetText(desc, szText);
}

void UIPopup_Purchase_goods::Arm(const Ref<Button>& button, Callback<> action) {
  SafeActive(button, true);
  // The handler holds its own copy of the action and runs it before the close, so the dialog is
  // still open while the action works.
  button->onClick.Add(this, [this, action] {
    action();
    ClosePopup();
  });
}
