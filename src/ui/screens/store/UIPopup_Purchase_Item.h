#pragma once

#include "base/DateTime.h"
#include "framework/presentation/popup/UIPopup.h"
#include "game/content/store/StoreTableData.h"

class EventStoreListData;
class UIElement_MoneyViewer;
class UIList_EntitySlot;
namespace Qv {
class UIEventer_ClickHandler;
}

/// Confirms a purchase of store goods: the quantity, from one to as many as the wallet and the limit allow, and the
/// total price; or the advert that pays for an advert product. It sends nothing: its opener gets it back through
/// `onClicked` and reads `cnt`.
class UIPopup_Purchase_Item : public Qv::UIPopup {
  COMPONENT(UIPopup_Purchase_Item, Qv::UIPopup)

  ENUM(CalculationType, PLUS, MINUS, NONE);

  Callback<Ref<UIPopup_Purchase_Item>> onClicked;

  void OnOpen(Ptr<StoreTableData_Product> pProduct);
  /// A product of an event's store, paid with that event's token. `szEventStoreTid` is the store's id.
  void OnOpen(const std::string& szEventStoreTid, Ref<UIList_EntitySlot> pSlot);

  int cnt = 0;
  int maxCnt = 0;
  const Ptr<StoreTableData_Product>& product() const { return _product; }
  Ref<UIList_EntitySlot> slotProduct() const { return _slotProduct; }

  void Describe(Fields& f) override;

 protected:
  using Qv::UIPopup::OnOpen;
  void OnAwake() override;

 private:
  void OnClickOk();
  void OnClickMax();
  void OnClickMin();
  void OnPressPlus() { OnPress(CalculationType::PLUS); }
  void OnPressMinus() { OnPress(CalculationType::MINUS); }
  void OnPress(CalculationType type);
  void OnHold(float seconds);
  void OnRelease(float seconds);
  /// Keeps the quantity within what may be bought, and shows it with its price.
  void CheckCount();
  void Begin();
  /// The price panels, with the unit price of the type.
  void ShowUnitPrice(eCostType::e eType, int64_t nUnit);
  static Ptr<Sprite> InnerIcon(class RandomBoxTableData& box);

  Ref<Image> icon;
  Ref<Text> productName, localDesc, getCount;
  Ref<SceneObject> object_nonAd, object_ad;
  Ref<SceneObject> rubyDiaPanel, nonRubyDiaPanel;
  Ref<Qv::UIEventer_ClickHandler> plusClickHandler, minusClickHandler;
  Ref<Button> plusButton, minusButton, maxButton, minButton;
  Ref<Text> countText, adText;
  Ref<UIElement_MoneyViewer> moneyViewer_OnePrice, moneyViewer_OnePrice_ruby, moneyViewer_Price;
  Ref<UIElement_MoneyViewer> moneyViewer_Price_ruby, moneyViewer_Price_rubyDia;
  Ref<Button> okButton, cancelButton, adButton, adCancelButton;

  Ptr<StoreTableData_Product> _product;
  Ref<UIList_EntitySlot> _slotProduct;
  /// The price of one unit, of the store's product or of the event's.
  eCostType::e _unitType = eCostType::Max;
  int64_t _unitPrice = 0;
  CalculationType calculationType = CalculationType::NONE;
  int64_t interval = 0;
  int64_t prevTick = -1;
  float _lastHold = 0;
};
