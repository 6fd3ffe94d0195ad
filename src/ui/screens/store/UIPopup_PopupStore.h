#pragma once

#include "framework/presentation/popup/UIPopup.h"

class StoreTableData_Product;
class UIElement_MoneyViewer;
struct ServerResponse_Purchase;

/// The offer of a pop-up package, which opens by itself when the player reaches a goal. Closing it asks first.
class UIPopup_PopupStore : public Qv::UIPopup {
  COMPONENT(UIPopup_PopupStore, Qv::UIPopup)

  void OnOpen(Ptr<StoreTableData_Product> pProduct);
  using Qv::UIPopup::OnOpen;
  /// The back key and the close button ask first; a close by the popup stack, as at a change of scene, does not.
  void ClosePopupByHardwareButton() override { AskToClose(); }

  void Describe(Fields& f) override;

 protected:
  void OnAwake() override;

 private:
  void OnClickPurchase();
  void StartPurchase();
  void OnPurchased(const Ptr<ServerResponse_Purchase>& reply);
  void AskToClose();

  Ref<Image> background, icon;
  Ref<Text> subject, description;
  Ref<UIElement_MoneyViewer> moneyViewer;
  Ref<Button> button;
  Ptr<StoreTableData_Product> product;
};
