/*
 * Declares a popup that offers a product at a price, with a second choice if an advertisement
 * callback is given. The public OnOpen overloads take the offer and its callbacks, and the shorter
 * one forwards to the longer.
 */
#pragma once

#include <vector>

#include "base/Event.h"
#include "framework/presentation/popup/UIPopup.h"
#include "game/definitions/enums/EconomyEnums.h"

class UIElement_MoneyViewer;

/// Offers a product for a price or, where an action for it is given, for watching an advertisement.
class UIPopup_ChargeNotice : public Qv::UIPopup {
  COMPONENT(UIPopup_ChargeNotice, Qv::UIPopup)

  ENUM(eItemType, Food, PvpTicket, Cash, Max);

  // Ties an item type to its picture; Refresh shows the entries whose type matches the offer and
  // hides the others.
  struct IconImageData {
    eItemType type = eItemType::Max;
    Ref<Image> image_icon;

    void Describe(Fields& f);
  };

  void OnOpen(const std::string& desc, eCostType::e costType, int cost, eItemType type, int count, Callback<> onCharge,
              Callback<> onClickedAd);
  void OnOpen(const std::string& desc, eCostType::e costType, int cost, Callback<> onCharge, Callback<> onClickedAd) {
    // Max with a count of 0 means an offer without a product count, and no icon unless an entry is
    // itself of type Max.
    OnOpen(desc, costType, cost, eItemType::Max, 0, std::move(onCharge), std::move(onClickedAd));
  }

  void Describe(Fields& f) override;

 protected:
  using Base::OnOpen;
  void OnAwake() override;

 private:
  void Refresh(const std::string& desc, eCostType::e costType, int cost, eItemType type, int count);
  // Shared by all buttons, each of which passes its own callback.
  void Answer(Callback<> action);

  Ref<Text> text_desc;
  Ref<UIElement_MoneyViewer> element_moneyViewer, element_moneyViewer_center;
  std::vector<IconImageData> icons;
  Ref<Text> text_productCount;
  Ref<Button> button_yes, button_no, button_center;
  Callback<> onClickedCharge, onClickedAdCharge;
};
