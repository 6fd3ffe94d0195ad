#pragma once

#include "ui/screens/store/UIPopup_RandomBoxResult.h"

class UIElement_MoneyViewer;

/// What a summon gave, with the same summon once more at its price, or with the next coupon of the kind used.
class UIPopup_PurchasedResult : public UIPopup_RandomBoxResult {
  COMPONENT(UIPopup_PurchasedResult, UIPopup_RandomBoxResult)

  static constexpr float ONE_COSTVIEWER_HEIGHT = 45;
  static constexpr float TWO_COSTVIEWER_HEIGHT = 70;

  /// The once-more action is given an action that closes this popup.
  void OnOpen(const std::string& szProductID, Ptr<ServerData_CoreData> rewards, bool bShowOnceMore,
              const std::vector<Ptr<ServerData_Actor_Client>>& prevChars, Callback<Callback<>> pOnClickOnceMore,
              Ptr<ServerData_Item> pCouponUsed);
  void PlayPurchaseEffect();

  void Describe(Fields& f) override;
  void OnWake() override;
  void OnDisable() override;

 protected:
  using UIPopup_RandomBoxResult::OnOpen;
  void OnClose() override;

 private:
  void OnClickOnceMore();
  Routine PurchaseEffect();

  Ref<Button> btn_OnceMore;
  Ref<UIElement_MoneyViewer> onceMoreCost, diaCost;
  Ref<SceneObject> purchaseEffect;
  Ref<RectTransform> costDestRect;
  Ref<Image> CostImage;
  std::string productID;
  bool showOnceMore = false;
  Callback<Callback<>> onClickOnceMore;
  bool isBuyableOnceMore = true;
  /// Why once more cannot be bought: a limit that is reached, or else the currency that is short.
  bool _limitReached = false;
  eCostType::e _shortOf = eCostType::Max;
};
