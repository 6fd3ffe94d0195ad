/*
 * Draws two kinds of event slot: a reward with its progress state, and a store product with its
 * price and remaining purchases. The store slot keeps no count itself: SetCompleteCount works it
 * out from the player's event record on each call, so call it again after a purchase.
 */
#include "ui/widgets/rewards/EventSlots.h"

#include "game/content/boxes/GameTable_RandomBox.h"
#include "game/content/events/EventTableData.h"
#include "player/FullUserData.h"
#include "player/UserDataManager.h"
#include "ui/widgets/Drawing.h"
#include "ui/widgets/money/UIElement_MoneyViewer.h"

using namespace Drawing;

DEFINE_COMPONENT(UIList_EventRewardSlot)

void UIList_EventRewardSlot::Describe(Fields& f) {
  Base::Describe(f);
  OPTIONAL_FIELDS(f, _text_CompleteCount, _img_Rewarded, _img_RewardAvailable, _rewardEff);
}

void UIList_EventRewardSlot::SetCompleteCount(int count, eSlotState state) {
  SafeSetText(_text_CompleteCount, Localised("Event_Text_Complete_Count", count));
  SafeActive(_img_Rewarded, state == eSlotState::Rewarded);
  SafeActive(_img_RewardAvailable, state == eSlotState::Achieved);
  // The effect also runs before the goal is reached; only a collected reward turns it off.
  SafeActive(_rewardEff, state != eSlotState::Rewarded);
}

DEFINE_COMPONENT(UIList_EventStoreSlot_Item)

void UIList_EventStoreSlot_Item::Describe(Fields& f) {
  Base::Describe(f);
  OPTIONAL_FIELDS(f, _moneyViewer_Origin, _buttonRoot, _complete, _description_CountLimit, _getCount, _buttonBuy,
                  _buttonImage, _itemIcon, szLimitLocale);
}

void UIList_EventStoreSlot_Item::OnWake() {
  for (const Ref<Button> button : {_buttonBuy, _buttonImage}) {
    Qv::UIUtils::SafeAddClickEvent(button, {this, &UIList_EventStoreSlot_Item::OnClickButton});
  }
}

int UIList_EventStoreSlot_Item::GetPurchasedCount(const std::string& szTid, const Ptr<::EventStoreListData>& product) {
  const auto record = UserDataManager::MyUserData()->GetEventUseRecord(szTid);
  // Purchases are recorded under the product's itemValue. No event record or no entry in it means
  // nothing bought yet.
  const auto purchases = record ? record->FindRecordData(product->itemValue) : nullptr;
  return purchases ? purchases->Count() : 0;
}

void UIList_EventStoreSlot_Item::SetCompleteCount(const std::string& szTid, const Ptr<::EventStoreListData>& product) {
  const int limit = product->conditionValue;
  // With a limit of 5, two purchases leave 3 and seven leave 0, not -2.
  const int left = std::max(limit - GetPurchasedCount(szTid, product), 0);
  ShowText(_description_CountLimit, Format("{0} {1} / {2}", Localised(szLimitLocale), left, limit), limit > 0);
  // Without a limit, left is 0 as well, so the limit is tested first to keep such a product from
  // looking sold out.
  SafeActive(_complete, limit > 0 && left == 0);
  SetButton(product->purchaseType, product->purchaseValue, BUTTONTYPE::BUY);

  const auto box = GameTable_RandomBox::Instance()->FindRandomBoxData(product->itemValue);
  if (!box || box->elements.empty()) return;
  SafeSetImage(_itemIcon, SpriteOf(box->iconData));
  // The amount is the product's count times the first element's maxCount: 2 times 50 shows X 100.
  // Further elements are not counted.
  SafeSetText(_getCount, Format(" X {0}", product->getCount * box->elements.front()->maxCount));
}

void UIList_EventStoreSlot_Item::SetButton(eCostType::e eCost, int64_t nOrigin, BUTTONTYPE eButton) {
  // The enum's number selects the button, so renumbering BUTTONTYPE changes which one shows.
  ShowOnly(_buttonRoot, static_cast<int>(eButton));
  if (_moneyViewer_Origin) _moneyViewer_Origin->SetMoney(eCost, nOrigin, true);
}
