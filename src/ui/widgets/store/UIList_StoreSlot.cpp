/*
 * Draws one store product as a card and reports clicks on it. SetData stores the product, then
 * draws badges, marks and the price button, and after that the purchase limits, the sold-out cover
 * and the pick-up progress. The order matters, because a free draw that is due replaces the price
 * button drawn before it. A waiting free draw leaves a timer running, which OnFixedStep uses to
 * refresh the countdown. The summon form reuses this flow with a picture that can grow, worded ad
 * badges and a time left in place of dates.
 */
#include "ui/widgets/store/UIList_StoreSlot.h"

#include <algorithm>
#include <cmath>

#include "base/Format.h"
#include "framework/core/debug/QvDebug.h"
#include "framework/core/time/TimeUtils.h"
#include "game/Shortcuts.h"
#include "game/content/store/GameTable_Store.h"
#include "game/definitions/GameTable_EnvVars.h"
#include "net/NetworkManager.h"
#include "player/FullUserData.h"
#include "player/UserDataManager.h"
#include "startup/platform/InAppManager.h"
#include "ui/screens/store/UIPopup_RandomboxProbabilityView.h"
#include "ui/widgets/Drawing.h"
#include "ui/widgets/money/UIElement_MoneyViewer.h"
#include "ui/widgets/store/StoreTexts.h"

DEFINE_COMPONENT(UIList_StoreSlot)
DEFINE_COMPONENT(UIList_StoreSlot_Actor)

using namespace Drawing;

namespace {

constexpr std::string_view kEquipmentSummon = "Static_Summon_Equip";
constexpr std::string_view kCharacterSummon = "Static_PremiumSummon";
constexpr Color kPickUpColour{1, 0.92156863f, 0.015686275f, 1};

int Var(eGameEnvVar::e variable) { return GameTable_EnvVars::GetVarInt(variable); }

/// Today's free draws of the product, and the time of the latest.
int FreeDrawsToday(const FullUserData& me, const std::string& tid, int64_t& latest) {
  // Cleared first, so that without a history or a matching draw the caller sees 0, which means no
  // draw today.
  latest = 0;
  const auto& history = me.TodayFreeGachaHistory();
  if (!history) return 0;
  int count = 0;
  for (const auto& draw : history->list) {
    if (draw->id != tid) continue;
    ++count;
    // Taking the maximum makes the result independent of the history's order.
    latest = std::max<int64_t>(latest, draw->lastTimeStamp);
  }
  return count;
}

/// Seconds until the next free draw; 0 or less once it may be drawn.
int64_t SecondsToFreeDraw(int64_t lastDraw) {
  // The setting is a number of hours after the last draw: with 4, a draw at 10:00 allows the next
  // at 14:00.
  const DateTime next =
      NetworkManager::TimeStampToClient(lastDraw) + TimeSpan(Var(eGameEnvVar::GAME_RESET_TIME_FREEITEMS_TURN), 0, 0);
  // Rounding down turns the last fraction of a second into 0, which callers treat as ready.
  return static_cast<int64_t>(std::floor((next - NetworkManager::GetCurrentTime()).TotalSeconds()));
}

}  // namespace

void UIList_StoreSlot::Describe(Fields& f) {
  Base::Describe(f);
  FIELDS(f, _button, _buttonRoot, _moneyViewer_Origin, _subject);
  OPTIONAL_FIELDS(f, _root, _background, _icon, _description, _showProbability, _buttonDesc, _moneyViewer_Discount,
                  _adObj, ticketObj, ticketImg, buttonElements, _buttonRecttransform, _gatchaGetCountDest,
                  _gatchaGetCountOnSize, _gatchaGetCountOffSize, _markRoot, _mark, _root_Mark_Refresh, _root_Mark_Fixed,
                  _description_Sale, _description_CountLimit, _description_Count, _root_Bonus, _description_Bonus,
                  _root_FreeTime, _description_FreeTime, _complete, _completeDesc, m_gachaLimitText,
                  m_gachaLimitTimesText, m_gachaLimitBG);
  METHODS(f, OnClickButton, OnClickShowProbability);
}

void UIList_StoreSlot::OnWake() {
  Base::OnWake();
  _button->onClick.Add(this, &UIList_StoreSlot::OnClickButton);
  if (_buttonDesc) _buttonDesc->onClick.Add(this, &UIList_StoreSlot::OnClickButton);
  if (_showProbability) _showProbability->onClick.Add(this, &UIList_StoreSlot::OnClickShowProbability);
  // DrawPickUp moves this text, so its template height is kept here to be put back later.
  if (m_gachaLimitText) m_lastLimitTextPosY = m_gachaLimitText->Transform()->AnchoredPosition().y;
}

void UIList_StoreSlot::OnClickButton() { onClicked(Ref(this)); }

void UIList_StoreSlot::OnClickShowProbability() {
  // Odds exist only for random boxes; a click on anything else, or before a product is set, does
  // nothing.
  if (!_product || _product->itemType != eStoreItemType::RANDOMBOX) return;
  if (const auto odds =
          Qv::Utils::OpenScreen("UIPopup_RandomboxProbabilityView").As<UIPopup_RandomboxProbabilityView>())
    odds->Init(_product);
}

// Drawing

bool UIList_StoreSlot::TakeProduct(Ptr<StoreTableData_Product> pProduct, Ptr<StoreTableData_Menu> pMenu) {
  _product = std::move(pProduct);
  _menu = std::move(pMenu);
  // The slot may have shown another product before, whose countdown must not go on running.
  _lastGachaTime = 0;
  _useTimer = false;
  // A null product is still stored, but nothing is redrawn, and SetData stops as well.
  if (!_product) return false;
  const StoreTableData_Product& product = *_product;
  SafeSetImage(_background, SpriteOf(GameTable_Icon::Instance()->FindIconData(product.background)));
  SafeSetImage(_icon, SpriteOf(GameTable_Icon::Instance()->FindIconData(product.icon)));
  SafeSetText(_subject, Localised(product.localName));
  SafeSetText(_description, product.category == eStoreMenu::Store_Event ? "" : Localised(product.localDesc));
  SafeActive(_subject, product.showProductInfo);
  SafeActive(_description, product.showProductInfo);
  SafeActive(_markRoot, product.showProductInfo);
  return true;
}

// True guarantees that the product has a term, which lets callers read the discount rate without
// another check.
bool UIList_StoreSlot::IsOnSale(const StoreTableData_Product& product) {
  return product.term &&
         (product.term->termType == eStoreTermType::Sale || product.term->termType == eStoreTermType::TermTime_Sale);
}

// The discount loses its fraction, not the price: 99 at a rate of 0.1 takes off 9 and leaves 90.
int64_t UIList_StoreSlot::DiscountedPrice(int64_t price, float rate) {
  return price - static_cast<int64_t>(rate * static_cast<float>(price));
}

void UIList_StoreSlot::SetData(Ptr<StoreTableData_Product> pProduct, Ptr<StoreTableData_Menu> pMenu) {
  if (!TakeProduct(std::move(pProduct), std::move(pMenu))) return;
  const StoreTableData_Product& product = *_product;

  const Ptr<FullUserData> me = UserDataManager::MyUserData();
  const auto& history = me ? me->TodayFreeGachaHistory() : nullptr;
  // Without a history no ad has been counted, so the ad still counts as available.
  const bool equipAdSpent =
      history && history->adViewCountEquip >= Var(eGameEnvVar::GAME_AD_EQUIP_REWARD_GET_MAX_COUNT);
  const bool charAdSpent =
      history && history->adViewCountCharacter >= Var(eGameEnvVar::GAME_AD_CHARACET_REWARD_GET_MAX_COUNT);
  // Hidden first and shown again only for a match, so a reused slot does not keep an old badge.
  ShowAdBadges(false);
  // Each summon is measured against its own daily ad count. Products other than these two get no
  // badge.
  if (product.TId() == kEquipmentSummon ? !equipAdSpent : product.TId() == kCharacterSummon && !charAdSpent)
    ShowAdBadges(true);

  if (_root_Bonus) {
    SafeActive(_root_Bonus, product.bonusCount > 0);
    if (product.bonusCount > 0) SafeSetText(_description_Bonus, Format("{0}", product.bonusCount));
  }
  // Must come before DrawLimit, which shows this part again when a free draw is still waiting.
  SafeActive(_root_FreeTime, false);

  const bool sale = IsOnSale(product);
  const bool info = product.showProductInfo;
  if (info) {
    SafeActive(_root_Mark_Refresh, false);
    // Marks a product from the static table that appears in a menu of rotating ones.
    SafeActive(_root_Mark_Fixed,
               _menu && _menu->dynamicList && GameTable_Store::Instance()->FindStaticProduct(product.TId()) != nullptr);
  }
  // A free mark is turned into Max, which SetMark draws as no mark. The sale mark below replaces
  // whatever the product itself asks for.
  SetMark(product.mark == eStoreMarkType::Free ? eStoreMarkType::Max : product.mark);
  if (sale) SetMark(eStoreMarkType::Sale);

  const bool isSummon =
      product.category == eStoreMenu::Summons_Premium || product.category == eStoreMenu::Summons_Event;
  ShowText(_gatchaGetCountDest, Localised("UI_Btn_Text_Summon", product.getCount), isSummon && _gatchaGetCountDest);
  if (_buttonRecttransform) _buttonRecttransform->SetWidth(isSummon ? _gatchaGetCountOnSize : _gatchaGetCountOffSize);

  SafeActive(_showProbability, info && product.itemType == eStoreItemType::RANDOMBOX);
  SafeActive(_description_Sale, info && sale);
  if (product.term) {
    // A TermTime product is not on sale by IsOnSale's rule, so the line above may have hidden this
    // text; it is shown again for products that give 9 or fewer.
    if (product.term->termType == eStoreTermType::TermTime && product.getCount <= 9)
      SafeActive(_description_Sale, true);
    if (info) SafeSetText(_description_Sale, PeriodText(*product.term));
  }

  // Price button.
  if (product.purchaseType == eCostType::ENCASH) {
    float price = 0;
    std::string symbol;
    if (!CashPrice(price, symbol)) {
      // A product at its normal price is of no use without one, so the slot hides itself and the
      // limits are not drawn.
      if (!sale) {
        Qv::QvDebug::PrintLog(Qv::eMessageType::Warning, Format("{0} is not registed product on store", product.TId()));
        Object()->SetActive(false);
        return;
      }
    } else if (sale) {
      Qv::QvDebug::PrintLog(Qv::eMessageType::None, Format("{0} / {1} / {2}", product.TId(), price, symbol));
      // As in DiscountedPrice, the discount is cut to a whole number: 990 at a rate of 0.25 takes
      // off 247 and leaves 743.
      const float discounted = price - std::trunc(price * product.term->discountRate);
      SetButtonCash(BUTTONTYPE::SALE, true, eCostType::ENCASH, discounted, price, symbol);
    } else {
      SetButtonCash(BUTTONTYPE::BUY, true, eCostType::ENCASH, price, -1, symbol);
    }
  } else if (sale) {
    SetButton(BUTTONTYPE::SALE, false, product.purchaseType,
              DiscountedPrice(product.purchaseValue, product.term->discountRate), product.purchaseValue);
  } else if (product.purchaseValue < 1) {
    // Bought as a free draw, without a confirmation, so the button says free rather than showing a price of 0.
    SetButton(BUTTONTYPE::FREE, false, product.purchaseType, -1, -1);
  } else {
    SetButton(BUTTONTYPE::BUY, false, product.purchaseType, product.purchaseValue, -1);
  }

  std::string guide;
  bool soldOut = DrawLimit(guide);
  // The call stands on the left so that it runs even when the limit has already been reached; its
  // guide then replaces the earlier one.
  soldOut = DrawMonthlyDays(guide) || soldOut;
  DrawSoldOut(soldOut, guide);
  DrawPickUp();
}

void UIList_StoreSlot::ShowAdBadges(bool bShown) {
  for (const auto& badge : _adObj) SafeActive(badge, bShown);
}

std::string UIList_StoreSlot::PeriodText(const StoreTableData_Term& term) const { return StoreTexts::Period(term); }

bool UIList_StoreSlot::CashPrice(float& price, std::string& symbol) const {
  // The price starts below 0 and counts as known only if the lookup raises it, so a price of 0 is
  // still accepted.
  price = -1;
  InAppManager::Instance()->ProductPrice(_product->TId(), symbol, price);
  return price >= 0;
}

void UIList_StoreSlot::SetMark(eStoreMarkType::e eMark) {
  MARKTYPE index = MARKTYPE::NONE;
  switch (eMark) {
    case eStoreMarkType::Free: index = MARKTYPE::FREE; break;
    case eStoreMarkType::Event: index = MARKTYPE::EVENT; break;
    case eStoreMarkType::New: index = MARKTYPE::NEW; break;
    case eStoreMarkType::Sale: index = MARKTYPE::SALE; break;
    default: break;
  }
  ShowOnly(_mark, static_cast<int>(index));
}

// For a sale the first amount is the reduced price, shown in the money viewer, and the second is
// the full price, written beside it. Other buttons ignore the second amount and pass -1.
void UIList_StoreSlot::SetButton(BUTTONTYPE eButton, bool bHaveCheck, eCostType::e eCost, int64_t nOrigin,
                                 int64_t nDiscount) {
  ShowOnly(_buttonRoot, static_cast<int>(eButton));
  if (eButton != BUTTONTYPE::FREE) {
    // The free button has no money viewer, so the viewers are numbered one below the button types.
    const int viewer = static_cast<int>(eButton) - 1;
    if (viewer < std::ssize(_moneyViewer_Origin) && _moneyViewer_Origin[viewer])
      _moneyViewer_Origin[viewer]->SetMoney(eCost, nOrigin, bHaveCheck);
    if (eButton == BUTTONTYPE::SALE) SafeSetText(_moneyViewer_Discount, Format("{0}", nDiscount));
  }
  btnType = eButton;
}

// Works like SetButton but with fractional amounts and the currency symbol that the platform store
// supplied.
void UIList_StoreSlot::SetButtonCash(BUTTONTYPE eButton, bool bHaveCheck, eCostType::e eCost, float nOrigin,
                                     float nDiscount, const std::string& symbol) {
  ShowOnly(_buttonRoot, static_cast<int>(eButton));
  if (eButton != BUTTONTYPE::FREE) {
    const int viewer = static_cast<int>(eButton) - 1;
    if (viewer < std::ssize(_moneyViewer_Origin) && _moneyViewer_Origin[viewer])
      _moneyViewer_Origin[viewer]->SetMoney(eCost, nOrigin, bHaveCheck, 0, symbol);
    if (eButton == BUTTONTYPE::SALE) SafeSetText(_moneyViewer_Discount, Format("{0}", nDiscount));
  }
  btnType = eButton;
}

// Limits and the sold-out cover

bool UIList_StoreSlot::IsLimited() const {
  // Popup packages use the same condition fields for their own purpose, so their value is not a
  // purchase limit.
  return _product->conditionValue >= 1 && !eMissionType::CheckPopupPackage(_product->condition);
}

bool UIList_StoreSlot::DrawLimit(std::string& guide) { return DrawLimit(guide, false); }

// Writes the count against the limit and returns true only for a reached monthly, weekly or daily
// limit, with the guide filled in. Free draws on a timer take their own path and return false
// throughout, because they can still be bought once the free ones are gone.
bool UIList_StoreSlot::DrawLimit(std::string& guide, bool purchasesLeft) {
  const StoreTableData_Product& product = *_product;
  const bool limited = IsLimited();
  SafeActive(_description_CountLimit, limited);
  const Ptr<FullUserData> me = UserDataManager::MyUserData();
  if (!limited || !me) return false;
  const int limit = product.conditionValue;

  if (product.condition == eMissionType::TimedFree) {
    const int count = FreeDrawsToday(*me, product.TId(), _lastGachaTime);
    // With today's free draws used up, the counter goes and the price button drawn by SetData
    // stays.
    if (count >= limit) {
      SafeActive(_description_CountLimit, false);
      return false;
    }
    // No draw today, or a wait that is over, makes the next one free. Otherwise the price button
    // stays and the countdown appears beside it.
    if (_lastGachaTime < 1 || SecondsToFreeDraw(_lastGachaTime) <= 0) {
      SetButton(BUTTONTYPE::FREE, false, product.purchaseType, -1, -1);
    } else {
      SafeActive(_root_FreeTime, true);
      _useTimer = true;
      // Fills in the countdown at once instead of leaving the old text until the next step. The
      // timer flag has to be set before this, or the call would return without writing.
      OnFixedStep();
    }
    // With a limit of 3 and one draw made this reads "1 / 3", or "2 / 3" when counting what is
    // left. The minimum keeps the remainder from going below 0, and a limit of 1 shows no counter.
    const int shown = purchasesLeft ? limit - std::min(limit, count) : count;
    ShowText(_description_CountLimit, Format("{0} / {1}", shown, limit), limit > 1);
    return false;
  }

  const int count = me->GetLimitedStoreItemPurchasedCount(product);
  std::string label, guideKey;
  switch (product.condition) {
    case eMissionType::LifetimeLimit: label = "Store_Buy_Limit_Lifetime"; break;
    case eMissionType::MonthlyLimit: label = "Store_Buy_Limit_Monthly", guideKey = "Store_Monthly_Guide"; break;
    case eMissionType::WeeklyLimit: label = "Store_Buy_Limit_Weekly", guideKey = "Store_Weekly_Guide"; break;
    case eMissionType::DailyLimit: label = "Store_Buy_Limit_Daily", guideKey = "Store_Daily_Guide"; break;
    default: break;
  }
  const int shown = purchasesLeft ? limit - std::min(limit, count) : count;
  const std::string text = Format("{0} {1} / {2}", label.empty() ? "" : Localised(label), shown, limit);
  SafeSetText(_description_CountLimit, product.category == eStoreMenu::Charge_Bonus ? "" : text);
  if (count < limit || guideKey.empty()) return false;
  // This form tells how long it takes until the product can be bought again, held at 0 if that
  // time has passed.
  if (purchasesLeft) {
    const DateTime rebuy = me->GetLimitedStoreItemConvertedRebuyTime(product);
    const auto wait = static_cast<int64_t>((rebuy - NetworkManager::GetCurrentTime()).TotalSeconds());
    guide = Qv::TimeUtils::FormatRemainTime(std::max<int64_t>(0, wait), true, true, false);
  } else {
    guide = Localised(guideKey, 0);
  }
  return true;
}

// Finds a running monthly subscription and puts its remaining days in the guide. True makes the
// product count as sold out while days remain.
bool UIList_StoreSlot::DrawMonthlyDays(std::string& guide) const {
  const Ptr<FullUserData> me = UserDataManager::MyUserData();
  const auto& history = me ? me->LimitedItemPurchaseHistory() : nullptr;
  if (_product->condition != eMissionType::Monthly || !history) return false;
  const int resetHour = Var(eGameEnvVar::GAME_RESET_TIME_MONTHLY_SUBSCRIBE);
  const auto dayOf = [resetHour](DateTime time) {
    // A day begins at the reset hour: with a reset at 5, 03:00 on the 10th still belongs to the
    // 9th. Both times go through this, so the difference below is in whole service days.
    return (time.Hour() < resetHour ? time - TimeSpan(1, 0, 0, 0) : time).Date();
  };
  for (const auto& entry : history->list) {
    if (entry->id != _product->TId() || entry->lastTimeStamp.empty()) continue;
    // The last time stamp in the entry is the one counted from; entries without one were skipped
    // above.
    const DateTime bought = NetworkManager::DateTimeFromCurrentTimeMillisRegardingTimezone(
        entry->lastTimeStamp.back(), NetworkManager::ServerUTCOffset());
    const int days = static_cast<int>((dayOf(NetworkManager::GetCurrentTime()) - dayOf(bought)).TotalDays());
    const int remaining = Var(eGameEnvVar::GAME_STORE_MONTHLY_COUNTDAYS) - days;
    // With 30 days to count and a purchase 10 service days ago, 20 remain. At 0 the subscription
    // has ended and the search goes on.
    if (remaining > 0) {
      guide = Localised("Store_Monthly_GuideText2", remaining);
      return true;
    }
  }
  return false;
}

// Products in the static table are covered by the result of the limit checks. Rotating ones ignore
// it and follow the purchased flag in the player's own lists.
void UIList_StoreSlot::DrawSoldOut(bool bSoldOut, const std::string& guide) {
  SafeSetText(_completeDesc, guide);
  const StoreTableData_Product& product = *_product;
  if (GameTable_Store::Instance()->FindStaticProduct(product.TId())) {
    // A timed free draw is never covered, and a TimeLimit product gets the cover without the guide
    // text.
    SafeActive(_complete, bSoldOut && product.condition != eMissionType::TimedFree);
    SafeActive(_completeDesc, bSoldOut && product.condition != eMissionType::TimedFree &&
                                  product.condition != eMissionType::TimeLimit);
    return;
  }
  // A rotating product that no list holds starts uncovered, rather than keeping what a recycled slot showed before.
  SafeActive(_complete, false);
  SafeActive(_completeDesc, false);
  const Ptr<FullUserData> me = UserDataManager::MyUserData();
  if (!me) return;
  for (const auto& list : me->StoreDynamicItem()) {
    const auto item = std::ranges::find(list->items, product.TId(), &ServerData_StoreDynamicItemData::tid);
    if (item == list->items.end()) continue;
    SafeActive(_complete, (*item)->purchased);
    SafeActive(_completeDesc, false);
  }
}

// Shows how far the player is from a guaranteed pick-up, for products that give more than one
// draw. The texts and their background are cleared first, so each early return leaves a clean card
// or just the background.
void UIList_StoreSlot::DrawPickUp() {
  SafeSetText(m_gachaLimitText, "");
  SafeSetText(m_gachaLimitTimesText, "");
  SafeEnable(m_gachaLimitBG, false);
  const StoreTableData_Product& product = *_product;
  if (product.gachaLimitID.empty() || product.gachaLimitID == "0") return;
  if (product.getCount <= 1) return SafeSetText(m_gachaLimitText, "");
  SafeEnable(m_gachaLimitBG, true);
  const auto limit = GameTable_Store::Instance()->FindGachaLimitData().Retrieve(product.gachaLimitID);
  const Ptr<FullUserData> me = UserDataManager::MyUserData();
  if (!limit || !me) return;
  int progress = 0;
  const int64_t now = NetworkManager::GetSyncronizedTimeMillis();
  for (const auto& entry : me->GatchaLimitData()) {
    // Entries whose time stamp has passed no longer count. Draws already rewarded are taken off,
    // so the progress starts again after each reward.
    if (entry->tid == product.gachaLimitID && entry->timestamp >= now) progress = entry->dropped - entry->rewarded;
  }
  if (progress < 0 || !m_gachaLimitTimesText) return;
  // With a maximum of 10, a progress of 8 still shows 2 times left, while 9 means that the next
  // draw is the pick-up and switches to its text.
  if (progress < limit->maxCount - 1) {
    SafeSetText(m_gachaLimitText, Localised(limit->nameLocale));
    SafeSetColor(m_gachaLimitText, Color::White());
    SafeSetText(m_gachaLimitTimesText,
                Localised("UI_Times_Left", Format("<color=#FFE62D>{0}</color>", limit->maxCount - progress)));
    // Undoes the move made by the other branch when the slot is reused.
    if (m_gachaLimitText) m_gachaLimitText->Transform()->SetAnchoredPosition({0, m_lastLimitTextPosY});
  } else {
    SafeSetText(m_gachaLimitText, Localised("Store_Gacha_PickUp"));
    SafeSetColor(m_gachaLimitText, kPickUpColour);
    // The line with the remaining times is empty here, so the remaining text moves to height 0.
    if (m_gachaLimitText) m_gachaLimitText->Transform()->SetAnchoredPosition({0, 0});
    SafeSetText(m_gachaLimitTimesText, "");
  }
}

// The free draw's countdown

void UIList_StoreSlot::OnFixedStep() {
  if (!_useTimer) return;
  const int64_t left = SecondsToFreeDraw(_lastGachaTime);
  // The timer stops itself once the draw is due; DrawLimit starts it again for a product that
  // still has to wait.
  if (left <= 0) {
    _useTimer = false;
    return;
  }
  SafeSetText(_description_FreeTime, StoreTexts::Countdown(left));
}

// The summon store's form

void UIList_StoreSlot_Actor::Describe(Fields& f) {
  Base::Describe(f);
  OPTIONAL_FIELDS(f, _picture);
}

// Sizes are worked out from the first measured ones, not the current ones, so repeated calls do
// not add up. A picture 300 high becomes 340 with an extra of 40 and returns to 300 with 0. The
// icon gains half of the extra, so 200 becomes 220 if the width allows it.
void UIList_StoreSlot_Actor::GrowPicture(float extra) {
  if (!_picture) return;
  if (_pictureHeight < 0) _pictureHeight = _picture->Height();
  _picture->SetHeight(_pictureHeight + extra);
  if (!_icon) return;
  if (_iconSide < 0) _iconSide = _icon->Transform()->Height();
  // The drawing grows with the picture, up to the card's width.
  const float side = std::min(_iconSide + extra * 0.5f, _picture->Width() * 0.8f);
  _icon->Transform()->SetSize({side, side});
}

void UIList_StoreSlot_Actor::ShowAdBadges(bool bShown) {
  Base::ShowAdBadges(bShown);
  // Hidden badges need no wording, so the ad-free check is made only when they are shown.
  if (!bShown) return;
  // The wording depends on whether the player is currently free of ads, and is chosen once for all
  // badges.
  const bool adFree = UserDataManager::Instance()->CheckAdsFreeTime_Done();
  for (const auto& badge : _adObj) {
    const Ref<Text> label = badge ? badge->GetComponentInChildren<Text>() : nullptr;
    SafeSetText(label, Localised(adFree ? "UI_AdsFreePossibleGacha" : "UI_AdvertisementPossibleGacha"));
  }
}

// Gives the time left until the term ends instead of its dates. A term already over is held at 0,
// so no negative time is formatted.
std::string UIList_StoreSlot_Actor::PeriodText(const StoreTableData_Term& term) const {
  const double left = (StoreTexts::KoreaTime(term.endDay) - NetworkManager::GetCurrentTime()).TotalSeconds();
  return Qv::TimeUtils::FormatRemainTime(std::max<int64_t>(0, static_cast<int64_t>(left)), true, true, false);
}
