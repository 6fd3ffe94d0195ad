/*
 * Keeps on-screen counts of cash, money, items and food in step with the player's data.
 * UserCounter holds the shared path: it sets the icon on waking, subscribes to an event while
 * enabled and redraws from Count, with subclasses supplying the icon, the count, the event and the
 * buy action. The food counter stands apart: it reads its values at each fixed step and redraws
 * when they differ from the last ones.
 */
#include "ui/widgets/money/UserCounters.h"

#include "framework/core/time/TimeUtils.h"
#include "framework/presentation/popup/QvUIManager.h"
#include "game/Shortcuts.h"
#include "game/content/items/GameTable_Item.h"
#include "game/definitions/GameDefine.h"
#include "player/FullUserData.h"
#include "player/UserDataManager.h"
#include "ui/lobby/dialogs/UIPopup_Notice.h"
#include "ui/screens/store/rubyDiaLogic.h"
#include "ui/widgets/Drawing.h"

using namespace Drawing;

namespace {

// The most that fits on each counter.
constexpr int64_t kMostCashShown = 100'000'000;
// Too large for a 32-bit integer, hence the 64-bit counts.
constexpr int64_t kMostMoneyShown = 9'999'999'999;
constexpr int kMostFoodShown = 9'999;

void OpenChargePage() { Qv::Utils::StoreOpen_Tab(eStoreCategory::Charge, eStoreMenu::Charge_Charge); }

// The count is coloured from the cap upwards: 120 of 100 is red, 100 of 100 takes the second
// colour and 99 of 100 stays plain.
std::string_view FoodFormat(int count, int max) {
  if (count > max) return "<color=#FF0000>{0:N0}</color> / {1:N0}";
  return count == max ? "<color=#FAB800>{0:N0}</color> / {1:N0}" : "{0:N0} / {1:N0}";
}

}  // namespace

DEFINE_COMPONENT(UserCounter)

void UserCounter::Describe(Fields& f) { OPTIONAL_FIELDS(f, _targetIcon, _targetText, _btn_Buy); }

void UserCounter::OnWake() {
  // Set once on waking, so whatever changes the icon later has to set it again, as SetMoneyType
  // does.
  SafeSetImage(_targetIcon, Icon());
  Qv::UIUtils::SafeAddClickEvent(_btn_Buy, {this, &UserCounter::OnClickBuy});
}

void UserCounter::OnEnable() {
  Changes().Add(this, &UserCounter::Refresh);
  // Catches up with changes that were raised while the counter was disabled.
  Refresh();
}

// Changes must return the same event here as in OnEnable, or the handler stays registered.
void UserCounter::OnDisable() { Changes().RemoveAll(this); }

Event<>& UserCounter::Changes() const { return FullUserData::onMoneyStateUpdated; }

void UserCounter::Refresh() {
  const Ptr<FullUserData> me = UserDataManager::MyUserData();
  // Without user data the counter shows zero.
  SafeSetText(_targetText, Amount(me ? Count(*me) : 0));
}

DEFINE_COMPONENT(UIElement_UserCashText)

void UIElement_UserCashText::Describe(Fields& f) {
  Base::Describe(f);
  FIELDS(f, _cashType);
}

Ptr<Sprite> UIElement_UserCashText::Icon() const { return GameDefine::GetMoneyIcon(eCostType::CASH); }

int64_t UIElement_UserCashText::Count(FullUserData& me) const {
  // A negative balance shows as 0, a larger one stops at the cap.
  return std::clamp<int64_t>(me.GetCash(_cashType), 0, kMostCashShown);
}

void UIElement_UserCashText::OnClickBuy() { OpenChargePage(); }

DEFINE_COMPONENT(UIElement_UserMoneyText)

void UIElement_UserMoneyText::Describe(Fields& f) {
  Base::Describe(f);
  FIELDS(f, _moneyType);
}

void UIElement_UserMoneyText::SetMoneyType(eMoneyType::e eType) {
  _moneyType = eType;
  SafeSetImage(_targetIcon, Icon());
  Refresh();
}

Ptr<Sprite> UIElement_UserMoneyText::Icon() const { return GameDefine::GetMoneyIcon(_moneyType); }

int64_t UIElement_UserMoneyText::Count(FullUserData& me) const {
  return std::clamp<int64_t>(me.GetMoney(_moneyType), 0, kMostMoneyShown);
}

void UIElement_UserMoneyText::OnClickBuy() {
  // For DEFAULT the open popups are closed before the charge page opens; SPECIAL leaves them open,
  // and other currencies have no buy action.
  if (_moneyType == eMoneyType::DEFAULT) Qv::QvUIManager::CloseAllPopup();
  if (_moneyType == eMoneyType::DEFAULT || _moneyType == eMoneyType::SPECIAL) OpenChargePage();
}

DEFINE_COMPONENT(UIElement_UserItemText)

void UIElement_UserItemText::Describe(Fields& f) {
  Base::Describe(f);
  FIELDS(f, _targetItemTid);
}

Ptr<Sprite> UIElement_UserItemText::Icon() const {
  const Ptr<GameItemData> item = GameTable_Item::Instance()->FindItemData(_targetItemTid);
  // An unknown item gives a null sprite.
  return item ? SpriteOf(item->iconData) : nullptr;
}

int64_t UIElement_UserItemText::Count(FullUserData& me) const {
  const Ptr<ServerData_Item> stack = me.GetItemStateWithoutEquipments(_targetItemTid);
  // The player may hold no stack of the item, which counts as zero.
  return stack ? stack->stackCount : 0;
}

// Items follow the inventory event instead of the money event that the base returns.
Event<>& UIElement_UserItemText::Changes() const { return FullUserData::onInvenStateUpdated; }

DEFINE_COMPONENT(UIElement_UserFoodText)

void UIElement_UserFoodText::Describe(Fields& f) { OPTIONAL_FIELDS(f, _icon, _curFoodCount, _nextFoodTime, _btn_Buy); }

void UIElement_UserFoodText::OnWake() {
  SafeSetImage(_icon, GameDefine::GetMoneyIcon(eCostType::FOOD));
  Qv::UIUtils::SafeAddClickEvent(
      _btn_Buy, Callback<>([] { rubyDiaLogic::RechageFood(Localised("GameContents_Text_Food_Recharge"), {}, {}); }));
}

// There are no fixed steps while the game is paused.
void UIElement_UserFoodText::OnEnable() { OnFixedStep(); }

void UIElement_UserFoodText::OnFixedStep() {
  const Ptr<FullUserData> me = UserDataManager::MyUserData();
  // Leaves the labels as they are until there is something to read.
  if (!me || !me->FoodData()) return;
  const Ptr<ServerData_UserFull> snapshot = me->LastUserData();
  Reading now{snapshot->GetFoodCount(), snapshot->GetFoodMaxCount()};
  // The extra second keeps the countdown from showing zero while a point is still due: 1500 ms
  // gives 1 + 1 = 2. At the cap the field stays 0, so a full counter does not redraw as time
  // passes.
  if (now.count < now.max) now.secondsToNext = static_cast<int>(me->FoodData()->GetNextFoodTime() / 1000) + 1;
  // Stores the new reading and compares it with the previous one. The initial count of -1 makes a
  // first ordinary reading differ, so it is drawn.
  if (std::exchange(_shown, now) == now) return;

  // The colour follows the real count and the clamp affects just the digits: 12000 of 100 reads
  // 9,999 in red.
  SafeSetText(_curFoodCount, Format(FoodFormat(now.count, now.max), std::clamp(now.count, 0, kMostFoodShown), now.max));
  ShowText(_nextFoodTime, Qv::TimeUtils::FormatTimeToText(now.secondsToNext, false), now.count < now.max);
}

void UIElement_UserFoodText::RefreshEnterCost() {
  Qv::QvUIManager::OpenPopup<UIPopup_Notice>()->Set(Localised("UI_Text_Food_Full_Charge_Done"));
}
