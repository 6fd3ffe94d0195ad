/*
 * Runs the part of a store screen that does not depend on how products are drawn. Refresh is the
 * centre: it settles the category and menu, rebuilds the tabs and sets the texts, and tab clicks,
 * language changes, ended countdowns and server replies all lead back to it. Being virtual, it
 * lets a derived screen draw its products after the base has chosen _menuData, which is null when
 * no menu is open. Two in-flight flags hold back repeated requests, and their reply handlers clear
 * them.
 */
#include "ui/screens/store/UIPopup_Store.h"

#include <algorithm>
#include <cmath>

#include "base/Format.h"
#include "battle/modes/LobbyBGMManager.h"
#include "framework/core/debug/QvDebug.h"
#include "framework/core/time/TimeUtils.h"
#include "framework/presentation/popup/QvUIManager.h"
#include "game/Shortcuts.h"
#include "game/content/store/GameTable_Store.h"
#include "net/NetworkManager.h"
#include "net/calls/RewardReplies.h"
#include "player/FullUserData.h"
#include "player/UserDataManager.h"
#include "startup/OptionManager.h"
#include "startup/platform/InAppManager.h"
#include "ui/lobby/behaviours/Feedback.h"
#include "ui/lobby/dialogs/UIPopup_Notice.h"
#include "ui/widgets/Drawing.h"
#include "ui/widgets/store/StoreTexts.h"
#include "ui/widgets/store/UIList_StoreTab.h"

DEFINE_COMPONENT(UIPopup_Store)

using namespace Drawing;

namespace {

// A menu without a term is open at any time; otherwise both the first and the last moment count as
// open.
bool IsOpenNow(const StoreTableData_Menu& menu, DateTime now) {
  return !menu.term || (menu.startDay <= now && now <= menu.endDay);
}

}  // namespace

std::string UIPopup_Store::AdsFreeTimeText() {
  const TimeSpan left = UserDataManager::Instance()->GetAdsFreeTime();
  return left == TimeSpan() ? Localised("UI_AdsFreeDeactivated") : Qv::TimeUtils::FormatTimeToText(left, true, true);
}

void UIPopup_Store::Describe(Fields& f) {
  Base::Describe(f);
  FIELDS(f, _background, _subject, _text_BlankMenuDesc, _root_TimeDest_Event, _text_TimeDest_Event,
         _root_TimeDest_Refresh, _text_TimeDest_Refresh, _contentRoot_Tab, _contentInstance_Tab, m_emptyMessageObj,
         m_emptyMessageText);
  OPTIONAL_FIELDS(f, _text_Store_MenuDesc, _Cost_DefaultText, _toggleGroupSFX);
}

void UIPopup_Store::OnWake() {
  Base::OnWake();
  // Must come before the first Refresh, since BuildTabs takes its tabs from this pool.
  _objectPool_Tab.Init(_contentInstance_Tab, _contentRoot_Tab);
}

void UIPopup_Store::OnOpen() {
  Base::OnOpen();
  // Draws only while the category is unset or already Store. A screen that has chosen another
  // category before this call, such as Summons, keeps it.
  if (_categoryType == eStoreCategory::Store || _categoryType == eStoreCategory::Max)
    Refresh(eStoreCategory::Store, eStoreMenu::Max);
}

void UIPopup_Store::OnOpen(eStoreCategory::e eCategory, eStoreMenu::e eMenu) { Refresh(eCategory, eMenu); }

// While _first is set, one call is swallowed and only clears the flag, so a toggle that fires as
// the screen comes up does not redraw it.
void UIPopup_Store::TogleRefreshByTab(eStoreCategory::e eCategory, eStoreMenu::e eMenu) {
  if (!_first) Refresh(eCategory, eMenu);
  _first = false;
}

void UIPopup_Store::OnOpenComplete() {
  Base::OnOpenComplete();
  LobbyBGMManager::Instance()->PlayBGM(eLobbyBGMType::Store);
  _first = false;
}

void UIPopup_Store::OnTextSetting() {
  Base::OnTextSetting();
  // Without a menu there are no texts to redraw, and a popup that is not open is left alone.
  if (PopupState() == ePopupState::eOpen && _menuData) Refresh(_categoryType, _menuType);
}

void UIPopup_Store::OnCloseComplete() {
  Base::OnCloseComplete();
  LobbyBGMManager::Instance()->StopBGM();
}

// Drawing a menu

void UIPopup_Store::Refresh(eStoreCategory::e eCategory, eStoreMenu::e eMenu) {
  // Hidden before anything is drawn, because IsEmptyShown reads this object's state to tell
  // whether the current fill has failed.
  SafeActive(m_emptyMessageObj, false);
  // Arms the renewal check again, which TickCountdowns switches off once it has asked for a new
  // list.
  _setTimer = true;

  _categoryType = eCategory;
  _categoryData = GameTable_Store::Instance()->FindCategory(Enums::Name(eCategory));
  // Menus outside their dates are left out of this screen's own list; the table keeps them for later.
  const DateTime now = NetworkManager::GetCurrentTime();
  _menus.clear();
  if (_categoryData) {
    for (const auto& menu : _categoryData->menu)
      if (menu && IsOpenNow(*menu, now)) _menus.push_back(menu);
  }

  // A menu that the category does not hold now, such as one that has just ended, gives way to the first.
  const auto wanted = std::ranges::find_if(_menus, [&](const auto& menu) { return menu->TId() == Enums::Name(eMenu); });
  // Max matches no menu here and so also ends up at the first one. If that menu's id is not a name
  // in eStoreMenu, the type stays Max while _menuData still points to the menu.
  if (wanted == _menus.end()) {
    eMenu =
        _menus.empty() ? eStoreMenu::Max : Enums::Parse<eStoreMenu::e>(_menus.front()->TId()).value_or(eStoreMenu::Max);
  }
  // Type and data are set together, and before BuildTabs and RefreshTab, which compare each tab
  // with _menuType.
  _menuType = eMenu;
  _menuData = wanted != _menus.end() ? *wanted : (_menus.empty() ? nullptr : _menus.front());

  BuildTabs();
  RefreshTab();
  // Reached with the tabs already rebuilt to none; a derived Refresh has to test _menuData itself
  // before it goes on.
  if (!_menuData) return ShowEmpty();

  const auto banner = GameTable_Icon::Instance()->FindIconData(_menuData->storeImage);
  SafeSetImage(_background, SpriteOf(banner));
  SafeSetText(_subject, Localised(_menuData->localName));
  // A menu that shows mileage hides both countdowns. BlankCheck reads the state of these two
  // objects, so it belongs after this.
  SafeActive(_root_TimeDest_Event, _menuData->term && !_menuData->showMileage);
  SafeActive(_root_TimeDest_Refresh, _menuData->dynamicList && !_menuData->showMileage);

  const bool isStore = eCategory == eStoreCategory::Store;
  // Neither the category line nor the store's description says anything new where it repeats the menu's own words.
  ShowText(_text_Store_MenuDesc, Localised(_menuData->categoryName),
           isStore && _menuData->categoryName != _menuData->localName);
  ShowText(_Cost_DefaultText, Localised(_menuData->StoreDesc), isStore && _menuData->StoreDesc != _menuData->localDesc);
  // Needs a valid _menuData, hence its place after the early return.
  MarkNotified();
}

void UIPopup_Store::BuildTabs() {
  // Tabs are reused, so the old listeners go first; otherwise one click would also run the
  // handlers of the menus that the tab stood for earlier.
  for (const auto& tab : _objectPool_Tab.ObjectPoolList()) tab->Toggle_Tab()->onValueChanged.RemoveAll(this);
  _objectPool_Tab.ChangeObjectCount(static_cast<int>(_menus.size()));
  for (int i = 0; i < std::ssize(_menus); ++i) {
    const Ref<UIList_StoreTab> tab = _objectPool_Tab.Item(i);
    const eStoreMenu::e menu = Enums::Parse<eStoreMenu::e>(_menus[i]->TId()).value_or(eStoreMenu::Max);
    tab->SetData(menu, _menus[i]->localName);
    // Set silently, because a normal change would call OnTabChanged in the middle of the rebuild.
    tab->Toggle_Tab()->SetOnSilently(menu == _menuType);
    // Switching tabs reports both the one going off and the one coming on; only the latter picks a
    // menu. The menu is captured by value, as the loop variable is gone by then.
    tab->Toggle_Tab()->onValueChanged.Add(this, [this, menu](bool on) {
      if (on) OnTabChanged(menu);
    });
  }
}

void UIPopup_Store::OnTabChanged(eStoreMenu::e eMenu) {
  if (_toggleGroupSFX) _toggleGroupSFX->Play();
  // Choosing the tab that is already shown plays the sound but does not redraw.
  if (!_first && eMenu != _menuType) Refresh(_categoryType, eMenu);
  _first = false;
}

void UIPopup_Store::RefreshTab() {
  for (int i = 0; i < _objectPool_Tab.ActivatedCount(); ++i) {
    const Ref<UIList_StoreTab> tab = _objectPool_Tab.Item(i);
    SafeActive(tab->OnImage(), tab->MenuType() == _menuType);
  }
}

// Records the marked products that the player has now had in view, fixed or rotating, on the
// current menu. Products marked Free are left out of the record.
void UIPopup_Store::MarkNotified() const {
  const Ptr<FullUserData> me = UserDataManager::MyUserData();
  const auto dynamic = me ? me->FindStoreDynamicItem(_menuData->TId()) : nullptr;
  const auto isOnMenu = [&](const std::string& tid) {
    const bool isStatic =
        std::ranges::any_of(_menuData->staticStore, [&](const auto& product) { return product->TId() == tid; });
    return isStatic ||
           (dynamic && std::ranges::any_of(dynamic->items, [&](const auto& item) { return item->tid == tid; }));
  };
  for (const auto& product : GameTable_Store::Instance()->FindNotifyData()) {
    if (product->mark != eStoreMarkType::Free && isOnMenu(product->TId()))
      OptionManager::State()->storeNotifyData.AddStoreNotifyList(product->TId());
  }
}

// Products

ProductList UIPopup_Store::CheckViewItems() const {
  ProductList visible;
  if (!_menuData) return visible;
  const Ptr<FullUserData> me = UserDataManager::MyUserData();
  const DateTime now = NetworkManager::GetCurrentTime();
  for (const auto& product : _menuData->staticStore) {
    if (!product) continue;
    const auto& term = product->term;
    // Only these two kinds of term hide a product by date; one with another kind of term passes
    // this test.
    if (term && (term->termType == eStoreTermType::TermTime || term->termType == eStoreTermType::TermTime_Sale)) {
      // The table's dates are converted before the comparison, so they can be held against the
      // current time. Both ends are inclusive.
      const DateTime start = NetworkManager::DateTimeFromCurrentTimeRegardingKoreaTime(term->startDay);
      const DateTime end = NetworkManager::DateTimeFromCurrentTimeRegardingKoreaTime(term->endDay);
      if (now < start || now > end) continue;
    }
    // With a limit of 3, the product is still listed after two purchases and gone after the third.
    // Without user data the limit is not applied.
    if (product->condition == eMissionType::LifetimeLimit && me &&
        me->GetLimitedStoreItemPurchasedCount(*product) >= product->conditionValue)
      continue;
    visible.push_back(product);
  }
  return visible;
}

std::optional<ProductList> UIPopup_Store::GetDynamicList(const std::string& szTid) const {
  const Ptr<FullUserData> me = UserDataManager::MyUserData();
  const auto list = me ? me->FindStoreDynamicItem(szTid) : nullptr;
  // None means that there is no list yet, which a caller may answer with a request. An empty
  // result means that a list exists but none of its ids is in the table.
  if (!list || list->items.empty()) return std::nullopt;
  ProductList products;
  for (const auto& item : list->items) {
    if (const auto product = GameTable_Store::Instance()->FindProduct(item->tid)) products.push_back(product);
  }
  return products;
}

// For a price of 300 SPECIAL, 100 SPECIAL and 200 CASH are enough. For any other currency only its
// own balance counts.
bool UIPopup_Store::CheckEnoughMoney(const ServerData_UserFull& pTarget, const StoreTableData_Product& pProduct) {
  int64_t owned = pTarget.GetProcessCostValue(pProduct.purchaseType);
  if (pProduct.purchaseType == eCostType::SPECIAL) owned += pTarget.GetProcessCostValue(eCostType::CASH);
  return owned >= pProduct.purchaseValue;
}

// Countdowns

void UIPopup_Store::OnFixedStep() { TickCountdowns(); }

// Updates both countdowns and acts when one runs out: an ended menu is redrawn, an outdated
// rotating list is requested anew. It does nothing while the popup is closed or has no menu.
void UIPopup_Store::TickCountdowns() {
  if (!_menuData || PopupState() == ePopupState::eClosed) return;
  const DateTime now = NetworkManager::GetCurrentTime();
  if (_menuData->term) {
    const double left = (_menuData->endDay - now).TotalSeconds();
    if (left > 0) {
      SafeSetText(_text_TimeDest_Event, Qv::TimeUtils::FormatRemainTime(static_cast<int64_t>(left), false, true, true));
    } else {
      // This may replace _menuData with another menu or with null, hence the check after it. The
      // code below then works on the new menu.
      Refresh(_categoryType, _menuType);
      if (!_menuData) return;
    }
  }

  const Ptr<FullUserData> me = UserDataManager::MyUserData();
  const auto list = me && _menuData->dynamicList ? me->FindStoreDynamicItem(_menuData->TId()) : nullptr;
  if (_setTimer && list) {
    const double since = (now - NetworkManager::TimeStampToClient(list->updateTime)).TotalSeconds();
    // With a lifetime of 3600 seconds and 3590.7 gone, floor gives 3590 and leaves 10. Once the
    // lifetime has passed, the result stays at 0.
    const int64_t left = std::max<int64_t>(0, _menuData->dynamicListTime - static_cast<int64_t>(std::floor(since)));
    if (left < 1) {
      // Switched off before asking, so that later ticks do not ask again; the Refresh after a
      // successful reply switches it back on.
      _setTimer = false;
      RequestStoreHistory(false);
    } else {
      SafeSetText(_text_TimeDest_Refresh, StoreTexts::Countdown(left));
    }
  }
  if (_toggleGroupSFX) _toggleGroupSFX->ToggleReset();
}

void UIPopup_Store::RequestStoreHistory(bool bUseMoney) {
  // The menu is tested first, so the flag is not raised when nothing will be sent. The exchange
  // raises it and tells whether it was up already.
  if (!_menuData || std::exchange(_historyInFlight, true)) return;
  UserDataManager::MyUserData()->RequestGetStoreHistory(_menuData->TId(), bUseMoney,
                                                        {this, &UIPopup_Store::OnResponseGetStoreHistory});
}

void UIPopup_Store::OnResponseGetStoreHistory(Ptr<ServerResponse_Game> pResponse) {
  // Lowered before Refresh, since a derived Refresh may itself need to ask for a list.
  _historyInFlight = false;
  if (!pResponse) return;
  if (pResponse->IsSuccess()) return Refresh(_categoryType, _menuType);
  const auto notice = Qv::QvUIManager::OpenPopup<UIPopup_Notice>();
  if (!notice) return;
  // After a refused request the player is sent back: answering the notice closes the store and
  // loads the title.
  notice->Set("Cmn_Pop_Text_Error", Callback<>(this, [this] {
                DoCloseInstant();
                Qv::Utils::LoadGameTitle();
              }));
}

// Purchases

void UIPopup_Store::OnResponsePurchase(Ptr<ServerResponse_Purchase> pResponse, bool bIsFreeGatcha,
                                       Ptr<ServerData_Item> pCouponUsed) {
  // An override has to call this version, or the flag stays up and RequestPurchase sends nothing
  // more.
  _purchaseInFlight = false;
  // Cleared on every answer, and also without one, so that a lost reply cannot lock real-money purchases for good.
  InAppManager::Instance()->IsPurchasingNow = false;
  if (!pResponse || !pResponse->IsSuccess()) return;
  // Relies on _purchaseTID, which the sender must have set before the request.
  if (pResponse->packageOrMonthly == eStorePurchaseStateOnServerResponse::monthly)
    UserDataManager::MyUserData()->AddMonthlySubscribeRewardedDay(_purchaseTID, 1);
  if (pResponse->receivedByPost) {
    if (const auto notice = Qv::QvUIManager::OpenPopup<UIPopup_Notice>()) notice->Set("Store_Guide_Mail");
  }
  // Redrawn so that a product that has just reached its limit leaves the list.
  Refresh(_categoryType, _menuType);
}

void UIPopup_Store::RequestPurchase(const std::string& szTid, bool bIsFreeGatcha, Ptr<ServerData_Item> pCoupon,
                                    bool bIsSummon, int cnt) {
  // A second tap before the reply would be a second purchase, and a free draw's second would be charged in full.
  if (std::exchange(_purchaseInFlight, true)) return;
  UserDataManager::MyUserData()->RequestPurchaseProduct(szTid, bIsFreeGatcha, pCoupon, bIsSummon,
                                                        {this, &UIPopup_Store::OnResponsePurchase}, cnt);
}

void UIPopup_Store::ShowEmpty() {
  SafeActive(m_emptyMessageObj, true);
  SafeSetText(m_emptyMessageText, Localised("Unauth_Store_Fail_GooglePlayStore"));
}

// A product found in the static table keeps its id as the name; one that is not, at place 3, is
// called "Rotating3".
std::string UIPopup_Store::SlotName(const StoreTableData_Product& product, int place) {
  return GameTable_Store::Instance()->FindStaticProduct(product.TId()) ? product.TId() : Format("Rotating{0}", place);
}

bool UIPopup_Store::IsEmptyShown() const { return m_emptyMessageObj && m_emptyMessageObj->IsActiveSelf(); }

void UIPopup_Store::ShowEmptyForMissing(int place) {
  Qv::QvDebug::PrintLog(Qv::eMessageType::Error, Format("#로그 [UIPopup_Store] vProduct{0} == null", place));
  ShowEmpty();
}

// The menu's description appears only while neither countdown is active, so the countdown roots
// have to be set first.
void UIPopup_Store::BlankCheck() {
  const bool countdown = (_root_TimeDest_Event && _root_TimeDest_Event->IsActiveSelf()) ||
                         (_root_TimeDest_Refresh && _root_TimeDest_Refresh->IsActiveSelf());
  ShowText(_text_BlankMenuDesc, _menuData ? Localised(_menuData->localDesc) : "", !countdown);
}
