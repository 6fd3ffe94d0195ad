/*
 * Draws one reward cell of a pass track, works out whether it can be claimed and sends the claim.
 * Init must come first: it binds the reward, its number and its track, and fills the slot. Refresh
 * then compares the player's points and claimed count with these to choose the state, from which
 * StateSet sets the marks and tap handler and ProgressSet the bar. The claim methods rely on that
 * state, so they do nothing before a Refresh has opened the cell.
 */
#include "ui/widgets/pass/UiElement_BattlePassItem.h"

#include "battle/world/GameManager.h"
#include "game/content/boxes/GameTable_RandomBox.h"
#include "game/content/missions/BattlePassData.h"
#include "net/calls/RewardReplies.h"
#include "player/FullUserData.h"
#include "player/UserDataManager.h"
#include "ui/widgets/Drawing.h"
#include "ui/widgets/rewards/BoxContent.h"
#include "ui/widgets/rewards/UIList_EntitySlot.h"

DEFINE_COMPONENT(UiElement_BattlePassItem)

using namespace Drawing;

namespace {

Ptr<BattlePassData> FirstLevelOf(const BattlePassRewardData& step) {
  const Ptr<BattlePassData> level = step.battlePassData.Lock();
  return level ? level->FirstBattlePass() : nullptr;
}

void ShowInfo(Ref<UIList_EntitySlot> slot) { GameManager::OnShowCommonInfo(slot); }

}  // namespace

void UiElement_BattlePassItem::Describe(Fields& f) {
  FIELDS(f, _slot);
  OPTIONAL_FIELDS(f, _clear, _lock, _open, _glow, _frameNormal, _frameOpen, _btn, _glitterEff, _progressBottom,
                  _progressTop, _progressTxt);
  METHODS(f, RecieveItem);
}

void UiElement_BattlePassItem::OnWake() {
  Qv::UIUtils::SafeAddClickEvent(_btn, {this, &UiElement_BattlePassItem::RecieveItem});
}

void UiElement_BattlePassItem::Init(Ptr<BattlePassRewardData> rewardData, int num, bool cash,
                                    Callback<Ptr<ServerResponse_RandomBox>> onResponeReward) {
  if (!_onResponeReward) _onResponeReward = onResponeReward;
  _rewardData = rewardData;
  _isCashItme = cash;
  _itemClearPoint = rewardData->rewardConditionVal;
  _itemNum = num;
  const auto boxes = GameTable_RandomBox::Instance();
  _randomBoxData = boxes->FindRandomBoxData(cash ? rewardData->cashReward : rewardData->freeReward);
  if (!cash) SafeSetText(_progressTxt, Format("{0}", _itemClearPoint));
  SetSlot();
}

void UiElement_BattlePassItem::SetSlot() {
  // A reward id without a box empties the slot. Otherwise the slot shows either the box's content
  // or the box itself with the first element's maximum count, or 1 when it has no elements.
  if (!_randomBoxData) return _slot->SetData();
  _slot->SetData(_randomBoxData, 1);
  if (_randomBoxData->showIconInnerBox) return ShowBoxContent(*_slot, _randomBoxData);
  const auto& elements = _randomBoxData->elements;
  _slot->SetData(_randomBoxData, elements.empty() ? 1 : elements.front()->maxCount);
}

bool UiElement_BattlePassItem::isPresent() const {
  const Ptr<BattlePassData> first = _rewardData ? FirstLevelOf(*_rewardData) : nullptr;
  if (!first) return false;
  // Item numbers count from zero: with three rewards claimed, 0 to 2 are done and number 3 is
  // next.
  return _itemNum == (_isCashItme ? first->cashClearNum() : first->freeClearNum());
}

void UiElement_BattlePassItem::Refresh(int myClearPoint, int myClearNum, bool isPurchaseCash) {
  // With 50 points and 2 claimed, item 1 needing 20 is clear, item 2 needing 40 is open and item 3
  // needing 60 is closed. Points are tested first, and a paid reward without the purchase ends up
  // closed whatever the rest says.
  if (myClearPoint < _itemClearPoint) {
    state = State::close;
  } else if (_itemNum < myClearNum) {
    state = State::clear;
  } else {
    state = State::open;
  }
  if (_isCashItme && !isPurchaseCash) state = State::close;
  StateSet(myClearNum == _itemNum);
  ProgressSet(myClearPoint);
}

void UiElement_BattlePassItem::StateSet(bool receivable) {
  // All marks go off first, so a case needs to switch on only its own and nothing lingers from the
  // previous state.
  for (const auto& mark : {_lock, _clear, _open, _glow, _frameOpen, _frameNormal}) SafeActive(mark, false);
  SafeActive(_glitterEff, true);
  switch (state) {
    case State::clear:
      SafeActive(_clear, true);
      SafeActive(_frameNormal, true);
      SafeActive(_glitterEff, false);
      _slot->onClicked = &ShowInfo;
      break;
    case State::open:
      SafeActive(_open, true);
      SafeActive(_frameOpen, true);
      // An open cell glows only when it is next in order; later open ones wait without the glow.
      SafeActive(_glow, receivable);
      // The next reward to claim is claimed by its own tap, which the cell's button hears.
      _slot->onClicked = isPresent() ? Callback<Ref<UIList_EntitySlot>>() : Callback<Ref<UIList_EntitySlot>>(&ShowInfo);
      break;
    case State::close:
      SafeActive(_lock, true);
      SafeActive(_frameNormal, true);
      _slot->onClicked = &ShowInfo;
      break;
    case State::none: break;
  }
}

void UiElement_BattlePassItem::ProgressSet(int myClearPoint) {
  // The bar belongs to the free cell; the paid one leaves it alone.
  if (_isCashItme || !_rewardData) return;
  const float point = static_cast<float>(myClearPoint);
  const float here = static_cast<float>(_itemClearPoint);
  SafeSetImageFill(_progressTop, 0);
  const Ptr<BattlePassRewardData> prev = _rewardData->prevReward.Lock();
  // A cell's stretch runs between the midpoints to its neighbours, so adjoining cells meet. With
  // steps at 10, 20 and 40, the middle cell covers 15 to 30: 18 points fill the bottom to 3/5, and
  // 25 fill the top to 5/10. The first cell starts at 0, and the last keeps its top empty.
  const float from = prev ? (here + static_cast<float>(prev->rewardConditionVal)) / 2 : 0;
  SafeSetImageFill(_progressBottom, here - from > 0 ? (point - from) / (here - from) : 0);
  if (const Ptr<BattlePassRewardData> next = _rewardData->nextReward.Lock()) {
    const float reach = (here + static_cast<float>(next->rewardConditionVal)) / 2 - here;
    SafeSetImageFill(_progressTop, reach > 0 ? (point - here) / reach : 0);
  }
}

void UiElement_BattlePassItem::RecieveItem() {
  SetSlot();
  if (state != State::open || !isPresent()) return;
  SendClaim();
}

void UiElement_BattlePassItem::RecieveItemAll() {
  if (state != State::open) return;
  SendClaim();
  // Set without waiting for the reply, so a second call stops at the state test above.
  state = State::clear;
  StateSet(false);
}

void UiElement_BattlePassItem::SendClaim() {
  const Ptr<BattlePassData> first = FirstLevelOf(*_rewardData);
  if (!first) return;
  // The request names the first level and the track but not the item, which is why a single tap
  // must pass the isPresent test.
  UserDataManager::MyUserData()->BattlePassRecieveItem(std::string(first->TId()), _isCashItme, _onResponeReward);
}
