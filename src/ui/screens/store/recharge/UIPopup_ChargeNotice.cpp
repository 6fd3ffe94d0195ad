/*
 * Shows an offer and runs the action that belongs to the button pressed. OnOpen stores the two
 * callbacks and picks the layout, Refresh draws the offer, and the buttons set up in OnAwake pass
 * a callback to Answer, which closes the popup.
 */
#include "ui/screens/store/recharge/UIPopup_ChargeNotice.h"

#include "ui/widgets/Drawing.h"
#include "ui/widgets/money/UIElement_MoneyViewer.h"

using namespace Drawing;

DEFINE_COMPONENT(UIPopup_ChargeNotice)

void UIPopup_ChargeNotice::IconImageData::Describe(Fields& f) { FIELDS(f, type, image_icon); }

void UIPopup_ChargeNotice::Describe(Fields& f) {
  Base::Describe(f);
  FIELDS(f, text_desc, element_moneyViewer, icons, button_yes, button_no);
  OPTIONAL_FIELDS(f, element_moneyViewer_center, text_productCount, button_center);
}

void UIPopup_ChargeNotice::OnAwake() {
  for (const Ref<Button> button : {button_yes, button_center}) {
    // The lambda reads the member when clicked, so hooking up once in OnAwake serves callbacks
    // that OnOpen sets later.
    Qv::UIUtils::SafeAddClickEvent(button, {this, [this] { Answer(onClickedCharge); }});
  }
  Qv::UIUtils::SafeAddClickEvent(button_no, {this, [this] { Answer(onClickedAdCharge); }});
}

void UIPopup_ChargeNotice::OnOpen(const std::string& desc, eCostType::e costType, int cost, eItemType type, int count,
                                  Callback<> onCharge, Callback<> onClickedAd) {
  // Taken before the move below, which may leave onClickedAd empty.
  const bool offersAd = static_cast<bool>(onClickedAd);
  onClickedCharge = std::move(onCharge);
  onClickedAdCharge = std::move(onClickedAd);
  // With an advertisement the yes and no buttons show, the latter starting it; without one only
  // the centre button does.
  SafeActive(std::array{button_yes, button_no}, offersAd);
  SafeActive(button_center, !offersAd);
  Refresh(desc, costType, cost, type, count);
}

void UIPopup_ChargeNotice::Refresh(const std::string& desc, eCostType::e costType, int cost, eItemType type,
                                   int count) {
  text_desc->SetText(desc);
  for (const auto viewer : {element_moneyViewer, element_moneyViewer_center}) {
    if (viewer) viewer->SetMoney(costType, int64_t{cost}, costType == eCostType::ENCASH);
  }
  for (const IconImageData& icon : icons) SafeActive(icon.image_icon, icon.type == type);
  // A count of 0, as the shorter OnOpen passes, leaves the text blank.
  SafeSetText(text_productCount, count > 0 ? std::to_string(count) : "");
}

void UIPopup_ChargeNotice::Answer(Callback<> action) {
  // Taps while the popup is opening or closing are ignored.
  if (PopupState() != ePopupState::eOpen) return;
  action();
  ClosePopup();
}
