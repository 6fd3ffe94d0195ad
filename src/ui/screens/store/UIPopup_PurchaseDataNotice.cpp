/*
 * Runs one of three stored callbacks for the button tapped; all go through Choose, which acts only
 * while the notice is open.
 */
#include "ui/screens/store/UIPopup_PurchaseDataNotice.h"

DEFINE_COMPONENT(UIPopup_PurchaseDataNotice)

void UIPopup_PurchaseDataNotice::Describe(Fields& f) {
  Base::Describe(f);
  METHODS(f, OnClickConnect, OnClickPurchase, OnClickCancel);
}

void UIPopup_PurchaseDataNotice::Set(Callback<> onConnect, Callback<> onPurchase, Callback<> onCancel) {
  _onConnect = std::move(onConnect);
  _onPurchase = std::move(onPurchase);
  _onCancel = std::move(onCancel);
}

void UIPopup_PurchaseDataNotice::Choose(const Callback<>& action) {
  // A second tap while it closes must not buy twice.
  if (PopupState() != ePopupState::eOpen) return;
  // Closing comes before the action, so the notice is already leaving when the action starts.
  ClosePopup();
  action();
}
