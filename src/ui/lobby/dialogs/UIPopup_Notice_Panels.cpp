// The forms of the message dialog that show money or items below the text.

#include "battle/modes/GameRule_InGame.h"
#include "battle/modes/RuleManager.h"
#include "engine/scene/Time.h"
#include "player/FullUserData.h"
#include "player/UserDataManager.h"
#include "ui/lobby/dialogs/UIPopup_Notice.h"
#include "ui/widgets/Drawing.h"
#include "ui/widgets/money/UIElement_MoneyViewer.h"
#include "ui/widgets/slots/UIList_Slot_Actor.h"
#include "ui/widgets/slots/UIList_Slot_Item.h"
#include "ui/widgets/slots/UIList_Slot_ItemEquip.h"
#include "ui/widgets/slots/UIList_Slot_ItemRune.h"

using namespace Drawing;

namespace {

// The pool is sized to the list before any slot is filled, so a shorter list than last time leaves
// no old slots showing and an empty one leaves none. Slot i then takes record i. The result counts
// the records, not the slots that had to be added.
template <class Slot, class Record>
int Fill(Qv::LocalObjectPool<Slot>& pool, const std::vector<Ptr<Record>>& records) {
  const int count = static_cast<int>(records.size());
  pool.ChangeObjectCount(count);
  for (int i = 0; i < count; ++i) pool.Item(i)->Init(records[i]);
  return count;
}

}  // namespace

void UIPopup_Notice::Set(const std::string& szLocale, const std::string& szLBtn, const std::string& szRBtn,
                         eCostType::e eCost, int64_t nCost, Callback<> pOnClickL, Callback<> pOnClickR) {
  Set(szLocale, szLBtn, szRBtn, std::move(pOnClickL), std::move(pOnClickR));
  SetMoney(eCost, nCost);
}

void UIPopup_Notice::Set(const std::string& szLocale, const std::string& szLBtn, const std::string& szRBtn,
                         eCostType::e eCost, int64_t nCost, const std::string& szTimeDesc,
                         const std::string& remainContinue, float fTime, Callback<> pOnClickL, Callback<> pOnClickR) {
  Set(szLocale, szLBtn, szRBtn, std::move(pOnClickL), std::move(pOnClickR));
  SetMoneyContinue(eCost, nCost);
  // With an empty `remainContinue` the cost still shows, but no countdown starts. A time panel
  // that is already active also ends the call here, so a second countdown cannot start beside the
  // one held in `m_setLeftTimeCor`.
  if (remainContinue.empty() || m_panelTime->IsActiveSelf()) return;
  m_remainContinue->SetText(remainContinue);
  m_timeDesc->SetText(szTimeDesc);
  // Written here because the routine leaves this text alone until the popup has finished opening.
  m_timeLeft->SetText(std::to_string(Math::ToInt(fTime)));
  m_panelTime->SetActive(true);
  m_setLeftTimeCor = StartRoutine(SetLeftTimeShow(fTime));
}

void UIPopup_Notice::SetRewardMoney(const std::string& szLocale, const std::string& szLBtn, const std::string& szRBtn,
                                    eCostType::e eRewardType, int64_t nRewardValue, Callback<> pOnClickL,
                                    Callback<> pOnClickR) {
  Set(szLocale, szLBtn, szRBtn, std::move(pOnClickL), std::move(pOnClickR));
  SetReward(eRewardType, nRewardValue);
}

void UIPopup_Notice::SetRewardMoney(const std::string& szLocale, eCostType::e eRewardType, int64_t nRewardValue,
                                    Callback<> pOnClose) {
  Set(szLocale, std::move(pOnClose));
  SetReward(eRewardType, nRewardValue);
}

// `Max` stands for no currency: the panel is hidden and its viewer left as it was. Costs and
// prices use this panel, rewards the one in `SetReward`.
void UIPopup_Notice::SetMoney(eCostType::e eType, int64_t nValue) {
  _moneySellRoot->SetActive(eType != eCostType::Max);
  if (eType != eCostType::Max) _moneySellViewer->SetMoney(eType, nValue, true);
}

void UIPopup_Notice::SetReward(eCostType::e eType, int64_t nValue) {
  _moneyRoot->SetActive(eType != eCostType::Max);
  if (eType != eCostType::Max) _moneyViewer->SetMoney(eType, nValue, true);
}

// Shows the cost in the panel that rewards otherwise use, and what the player owns below it. It
// needs a loaded user and a real currency, since `Max` is not treated as none here.
void UIPopup_Notice::SetMoneyContinue(eCostType::e eType, int64_t nValue) {
  const Ptr<FullUserData> me = UserDataManager::MyUserData();
  SafeActive(std::array{_moneyRoot, _ownedRoot}, true);
  _moneyViewer->SetMoney(eType, nValue, true);
  m_MyMoneyViewer->SetMoney(eType, me->GetMoney(eType), true);
  // Cash can make up for what is missing of this one currency.
  m_dia->SetActive(eType == eCostType::SPECIAL);
  m_diamoneyViewer->SetMoney(eCostType::CASH, me->GetCash(), true);
}

// Without a running `GameRule_InGame` the routine ends at once, and the popup stays open with the
// number it was given.
Routine UIPopup_Notice::SetLeftTimeShow(float fTime) {
  const Ref<GameRule_InGame> rule = RuleManager::RunningRule().As<GameRule_InGame>();
  if (!rule) co_return;
  // The time runs from the first frame that shows the offer whole: the frames that open it after a fall may be long
  // ones on a busy machine, and time spent on them was time that the player never saw.
  while (PopupState() == ePopupState::eOpening) co_await NextFrame();
  // With `fTime` at 10 and frames of half a second, the text is made from 10, 9.5, 9 and so on,
  // and the loop ends after twenty frames. At zero or below it is skipped, and the offer ends as
  // soon as it is open.
  for (float elapsed = 0; elapsed < fTime; elapsed += Time::Delta()) {
    m_timeLeft->SetText(std::to_string(Math::ToInt(fTime - elapsed)));
    co_await NextFrame();
  }
  // Set before closing, so that whatever the closing runs already finds the time marked as over.
  rule->SetIsTimeOver(true);
  ClosePopup();
}

int UIPopup_Notice::SetItems(const std::vector<Ptr<ServerData_Actor>>& vActors,
                             const std::vector<Ptr<ServerData_Item>>& vMats,
                             const std::vector<Ptr<ServerData_Item_Equip>>& vEquips,
                             const std::vector<Ptr<ServerData_Item_Rune>>& vRunes) {
  int count = Fill(_objectPool_Actor, vActors);
  count += Fill(_objectPool_Item, vMats);
  count += Fill(_objectPool_Equip, vEquips);
  count += Fill(_objectPool_Rune, vRunes);
  SafeActive(_slotScroll, count > 0);
  return count;
}

// Money has no pool of its own: each positive amount takes one more item slot behind the
// materials.
void UIPopup_Notice::SetItems(Ptr<ServerData_CoreData> pCoreData) {
  SetItems(pCoreData->charData, pCoreData->itemData, pCoreData->itemDataEquip, pCoreData->itemDataRune);
  const Ptr<ServerData_Money>& money = pCoreData->moneyData;
  if (!money) return;

  const auto add = [this](eCostType::e currency, int64_t amount) {
    if (amount <= 0) return;
    // The number of slots in use is also the index of the next one. With three materials, the
    // first currency grows the pool to four and fills slot 3, the second fills slot 4.
    const int index = _objectPool_Item.ActivatedCount();
    _objectPool_Item.ChangeObjectCount(index + 1);
    _objectPool_Item.Item(index)->Init(currency, amount);
    // A record with nothing but money left the scroll hidden in `SetItems`, so it is shown again
    // here.
    SafeActive(_slotScroll, true);
  };
  for (int kind = 0; kind < eMoneyType::Max; ++kind) {
    add(eCostType::ToCostType(eMoneyType::e(kind)), money->GetState(eMoneyType::e(kind)));
  }
  // Cash is kept apart from the amounts that the loop reads by kind, so it is added by itself,
  // after them.
  add(eCostType::CASH, money->GetCashState());
  // A pool that grows moves its slots to the end.
  _objectPool_Equip.ChangeObjectCount(_objectPool_Equip.ActivatedCount());
  // The counts stay the same, so no slot is added or dropped. Runes follow equipment here as they
  // do in `SetItems`.
  _objectPool_Rune.ChangeObjectCount(_objectPool_Rune.ActivatedCount());
}
