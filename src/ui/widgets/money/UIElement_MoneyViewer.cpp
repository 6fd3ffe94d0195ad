/*
 * Shows a price with its currency icon, an optional discount and a mark for whether the player can
 * pay. The overloads that take a currency store it first and then pass the amount to one of the
 * overloads for amounts alone. Those work out the discounted price, let ShowAmounts fill the
 * labels and ask Owned whether there is a balance to compare with.
 */
#include "ui/widgets/money/UIElement_MoneyViewer.h"

#include "game/definitions/GameDefine.h"
#include "player/FullUserData.h"
#include "player/UserDataManager.h"
#include "startup/platform/InAppManager.h"
#include "ui/widgets/Drawing.h"

using namespace Drawing;

namespace {

/// A discount takes off whole units only.
float Reduction(float price, float discount) { return std::trunc(price * discount); }

// Whole amounts lose their decimals: 5 is written as "5", 4.99 keeps both digits.
std::string RealMoneyText(const std::string& symbol, float amount) {
  // Half a cent, because in single precision 1.01 has less than a whole one.
  constexpr float kSmallestFraction = 0.005f;
  return Format(amount - std::trunc(amount) >= kSmallestFraction ? "{0} {1:N2}" : "{0} {1:N0}", symbol, amount);
}

}  // namespace

DEFINE_COMPONENT(UIElement_MoneyViewer)

void UIElement_MoneyViewer::Describe(Fields& f) {
  OPTIONAL_FIELDS(f, _moneyType, _moneyIcon, _moneyDesc, _moneyDesc_Discount, _strikethrough, _checkEnoughMoney,
                  _color_Enough, _color_NotEnough, _ObjectImg_Enough, _ObjectImg_NotEnough);
}

void UIElement_MoneyViewer::SetMoney(eMoneyType::e eType) {
  // Kept as a cost type, since that is what Owned looks up.
  _moneyType = eCostType::ToCostType(eType);
  SafeSetImage(_moneyIcon, GameDefine::GetMoneyIcon(eType));
}

void UIElement_MoneyViewer::SetMoney(eCostType::e eType) {
  _moneyType = eType;
  // ENCASH has no icon here, so it gets a null sprite.
  ShowSprite(_moneyIcon, eType == eCostType::ENCASH ? nullptr : GameDefine::GetMoneyIcon(eType));
}

void UIElement_MoneyViewer::SetMoney(eMoneyType::e eType, int64_t nValue, bool bNoCheck) {
  SetMoney(eType);
  SetMoney(nValue, bNoCheck, 0);
}

void UIElement_MoneyViewer::SetMoney(eCostType::e eType, int64_t nValue, bool bNoCheck, float fDisCount) {
  // The currency must be set before the amount, because the comparison reads `_moneyType`.
  SetMoney(eType);
  SetMoney(nValue, bNoCheck, fDisCount);
}

void UIElement_MoneyViewer::SetMoney(eCostType::e eType, float nValue, bool bNoCheck, float fDisCount,
                                     const std::string& symbol) {
  SetMoney(eType);
  SetMoney(nValue, bNoCheck, fDisCount, symbol);
}

void UIElement_MoneyViewer::SetMoney(const std::string& productTid) {
  std::string symbol;
  float price = 0;
  InAppManager::Instance()->ProductPrice(productTid, symbol, price);
  SafeActive(_moneyIcon, false);
  // Unchecked, so the price counts as affordable and `_ObjectImg_Enough` is the one shown.
  SetMoney(price, true, 0, symbol);
}

void UIElement_MoneyViewer::SetMoneyString(eCostType::e eType, const std::string& nValue, bool bNoCheck) {
  SetMoney(eType);
  SetMoneyString(nValue, bNoCheck);
}

// Ready-made text is neither compared nor discounted; the two discount labels are switched off.
void UIElement_MoneyViewer::SetMoneyString(const std::string& nValue, bool, float) { ShowAmounts(nValue, {}, false); }

void UIElement_MoneyViewer::SetMoney(int64_t nValue, bool bNoCheck, float fDisCount) {
  const bool isDiscounted = fDisCount > 0;
  // 999 at 0.15 takes off 149.85, cut to 149, which leaves 850. Without a discount the amount
  // never passes through float.
  const int64_t price = isDiscounted ? nValue - static_cast<int64_t>(Reduction(nValue, fDisCount)) : nValue;
  ShowAmounts(Amount(nValue), Amount(price), isDiscounted);
  if (const auto owned = Owned(bNoCheck); owned && isDiscounted) {
    SafeSetColor(_moneyDesc_Discount, price <= *owned ? _color_Enough : _color_NotEnough);
  }
}

void UIElement_MoneyViewer::SetMoney(float nValue, bool bNoCheck, float fDisCount, const std::string& symbol) {
  const bool isDiscounted = fDisCount > 0;
  // 9.99 at 0.5 takes off 4.995, cut to 4, which leaves 5.99. Without a discount label the full
  // amount is the one compared.
  const float price = isDiscounted && _moneyDesc_Discount ? nValue - Reduction(nValue, fDisCount) : nValue;
  ShowAmounts(RealMoneyText(symbol, nValue), RealMoneyText(symbol, price), isDiscounted);

  const std::optional<int64_t> owned = Owned(bNoCheck);
  // An amount that is not to be compared counts as enough; so does one that exactly matches the
  // balance.
  const bool enough = !owned || price <= static_cast<float>(*owned);
  if (owned && isDiscounted) SafeSetColor(_moneyDesc_Discount, enough ? _color_Enough : _color_NotEnough);
  SafeActive(_ObjectImg_Enough, enough);
  SafeActive(_ObjectImg_NotEnough, !enough);
}

std::optional<int64_t> UIElement_MoneyViewer::Owned(bool noCheck) const {
  const Ptr<FullUserData> me = UserDataManager::MyUserData();
  // Four things switch the comparison off: the caller's flag, the template's setting, a currency
  // that was never chosen, and absent user data.
  if (noCheck || !_checkEnoughMoney || _moneyType == eCostType::Max || !me) return std::nullopt;
  return me->GetMoney(_moneyType);
}

// With both discount labels present, 1000 at 0.1 shows 1000 struck through beside 900, and the
// main label is hidden. If either label is missing, the main one keeps showing 1000.
void UIElement_MoneyViewer::ShowAmounts(const std::string& full, const std::string& discounted, bool isDiscounted) {
  // The struck copy stands in for the full amount.
  ShowText(_moneyDesc, full, !(isDiscounted && _strikethrough && _moneyDesc_Discount));
  ShowText(_strikethrough, full, isDiscounted);
  ShowText(_moneyDesc_Discount, discounted, isDiscounted);
}
