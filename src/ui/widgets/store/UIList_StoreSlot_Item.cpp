/*
 * Draws a store slot for goods, packages and currencies, adding its own price, advert and term
 * rules to the base slot's helpers. SetData starts with TakeProduct, which fills the _product that
 * the later steps read. The private SetButton then picks the real-money, sale, plain or advert
 * button and may switch the whole object off, which SetData checks before it goes on to the
 * period, the advert text and the sold-out cover.
 */
#include <algorithm>

#include "base/Format.h"
#include "game/content/store/GameTable_Store.h"
#include "player/UserDataManager.h"
#include "ui/lobby/badges/RedDotWidgets.h"
#include "ui/widgets/Drawing.h"
#include "ui/widgets/store/StoreTexts.h"
#include "ui/widgets/store/UIList_StoreSlot.h"

DEFINE_COMPONENT(UIList_StoreSlot_Item)

using namespace Drawing;

void UIList_StoreSlot_Item::Describe(Fields& f) {
  Base::Describe(f);
  OPTIONAL_FIELDS(f, _getCount, _adText, _ad_Button, _ad_redDot);
}

void UIList_StoreSlot_Item::SetData(Ptr<StoreTableData_Product> pProduct, Ptr<StoreTableData_Menu> pMenu) {
  if (!TakeProduct(std::move(pProduct), std::move(pMenu))) return;
  const StoreTableData_Product& product = *_product;
  SafeSetText(_getCount, Format(" X {0}", product.getCount));

  const auto& term = product.term;
  const bool termTime = term && term->termType == eStoreTermType::TermTime && product.getCount < 10;
  const bool sale = IsOnSale(product);
  const bool info = product.showProductInfo;
  SafeActive(_showProbability, info && product.itemType == eStoreItemType::RANDOMBOX);
  SafeActive(_description_Sale, termTime || (info && sale));
  SafeActive(_description_CountLimit, IsLimited());
  SafeActive(_root_FreeTime, false);
  SafeActive(_root_Bonus, product.bonusCount > 0);
  if (product.bonusCount > 0) SafeSetText(_description_Bonus, Format("{0}", product.bonusCount));

  // A sale overrides the product's own mark, so Event becomes Sale, and Free is passed on as Max.
  const eStoreMarkType::e mark = sale ? eStoreMarkType::Sale : product.mark;
  SetMark(mark == eStoreMarkType::Free ? eStoreMarkType::Max : mark);
  SetButton(sale);
  // SetButton switches the object off when CashPrice fails, and the remaining drawing is then
  // skipped.
  if (!Object()->IsActiveSelf()) return;
  SetTermTime();
  if (product.mark == eStoreMarkType::Ad) {
    const bool adFree = UserDataManager::Instance()->CheckAdsFreeTime_Done();
    SafeSetText(_adText, Localised(adFree ? "UI_ClaimAdsReward" : "UI_Advertisement"));
  }

  std::string guide;
  bool soldOut = DrawLimit(guide, true);
  // DrawMonthlyDays stands first so that || cannot skip it when the limit already counts as sold
  // out.
  soldOut = DrawMonthlyDays(guide) || soldOut;
  DrawSoldOut(soldOut, guide);
}

void UIList_StoreSlot_Item::SetButton(bool bOnSale) {
  const StoreTableData_Product& product = *_product;
  SafeActive(_ad_Button, false);
  if (product.purchaseType == eCostType::ENCASH) {
    float price = 0;
    std::string symbol;
    // A product that the app store does not sell cannot be bought, so it is not offered at a price of nothing.
    if (!CashPrice(price, symbol)) return Object()->SetActive(false);
    return SetButtonCash(BUTTONTYPE::BUY, true, eCostType::ENCASH, price, -1, symbol);
  }
  if (bOnSale) {
    // The reduced price goes in as nOrigin and the full price as nDiscount; term is read
    // unchecked, so bOnSale requires a product with a term.
    Base::SetButton(BUTTONTYPE::SALE, false, product.purchaseType,
                    DiscountedPrice(product.purchaseValue, product.term->discountRate), product.purchaseValue);
  } else {
    Base::SetButton(BUTTONTYPE::BUY, false, product.purchaseType, product.purchaseValue, -1);
  }
  if (std::ranges::count(GameTable_Store::ad_items, product.TId()) == 0) return;
  // This follows Base::SetButton so that no look it turned on stays beside the advert button.
  for (const auto& look : _buttonRoot) SafeActive(look, false);
  SafeActive(_ad_Button, true);
  if (_ad_redDot) _ad_redDot->Init(_product);
}

void UIList_StoreSlot_Item::SetTermTime() {
  if (_product->showProductInfo && _product->term) SafeSetText(_description_Sale, StoreTexts::Period(*_product->term));
}
