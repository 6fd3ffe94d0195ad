/*
 * Runs the battle pass screen with its reward tab, mission tab, purchases and claims. Init stores
 * the first level's data, which the other methods read, and lands on the reward tab.
 * RefreshCompensation builds the free and paid rows, SlotRefresh updates their states, and
 * CommonRefresh updates prices and progress; each calls the next, so callers enter at the depth
 * they need. Claim replies from the rows arrive at OnReward, which treats a single claim and a
 * claim-all run differently.
 */
#include "ui/screens/store/UIPopup_BattlePass.h"

#include "base/Text.h"
#include "engine/ui/UI.h"
#include "framework/core/debug/QvDebug.h"
#include "framework/core/time/TimeUtils.h"
#include "framework/presentation/popup/QvGlobalUI.h"
#include "framework/presentation/popup/QvUIManager.h"
#include "game/content/missions/BattlePassData.h"
#include "game/content/store/CashProducts.h"
#include "game/content/store/StoreTableData.h"
#include "net/NetworkManager.h"
#include "net/calls/RewardReplies.h"
#include "player/FullUserData.h"
#include "player/UserDataManager.h"
#include "startup/platform/InAppManager.h"
#include "ui/lobby/badges/RedDotWidgets.h"
#include "ui/lobby/system/SystemPopups.h"
#include "ui/screens/store/UIPopup_Purchase_goods.h"
#include "ui/screens/store/UIPopup_RandomBoxResult.h"
#include "ui/widgets/Drawing.h"
#include "ui/widgets/money/UIElement_MoneyViewer.h"
#include "ui/widgets/pass/UIElement_BattlePassMission.h"
#include "ui/widgets/pass/UiElement_BattlePassItem.h"

DEFINE_COMPONENT(UIPopup_BattlePass)

using namespace Drawing;

namespace {

constexpr std::string_view kSecondSeason = "BattlePass_Season2";
constexpr const char* kRewardTitle = "GameText_Reward_Get_Complete";
constexpr float kSecondsBetweenClaims = 0.1f;

bool HasEmptyEntry(const std::vector<std::string>& ids) {
  return std::ranges::any_of(ids, [](const std::string& id) { return id.empty(); });
}

}  // namespace

void UIPopup_BattlePass::Describe(Fields& f) {
  Base::Describe(f);
  FIELDS(f, battlePassName, compensation, mission, freeRewardSlot, cashRewardSlot, freeRewardContent,
         cashRewardContent);
  OPTIONAL_FIELDS(f, particle, scrollBar_Compensation, passTitleImg, saleImageList, progressRoot, progressTxt,
                  nextProgressCnt, nextProgressRow, progressBar, passPurchaseBtn, passPurchaseBack, passPurchaseGuide,
                  passLevelUpBtn, m_button_ReceiveAll, compensationBtn, missionBtn, tabs, remainTime, remainTimeRow,
                  purchaseCashViewer, levelUpViewer, dailyRedDot, weeklyRedDot, seasonRedDot, missionRedDot,
                  compensationRedDot, battlePassHelp);
  METHODS(f, OnClickCompensation, OnClickMission, PurchasePass, PurchaseLevelUP, OnClickReceiveAll);
}

void UIPopup_BattlePass::OnAwake() {
  freeRewardList.Init(freeRewardSlot, freeRewardContent);
  cashRewardList.Init(cashRewardSlot, cashRewardContent);
  Qv::UIUtils::SafeAddClickEvent(compensationBtn, {this, &UIPopup_BattlePass::OnClickCompensation});
  Qv::UIUtils::SafeAddClickEvent(missionBtn, {this, &UIPopup_BattlePass::OnClickMission});
  Qv::UIUtils::SafeAddClickEvent(passPurchaseBtn, {this, &UIPopup_BattlePass::PurchasePass});
  Qv::UIUtils::SafeAddClickEvent(passLevelUpBtn, {this, &UIPopup_BattlePass::PurchaseLevelUP});
  Qv::UIUtils::SafeAddClickEvent(m_button_ReceiveAll, {this, &UIPopup_BattlePass::OnClickReceiveAll});
  // RefreshCompensation hands this callback to every row, so it has to be set before the first
  // rows are built.
  OnResponeReward = {this, &UIPopup_BattlePass::OnReward};
}

void UIPopup_BattlePass::OnOpen() {
  Base::OnOpen();
  MissionRecieveAction.Add(this, &UIPopup_BattlePass::OnMissionReceived);
}

void UIPopup_BattlePass::OnClose() {
  Base::OnClose();
  // The rows register themselves again in the next RefreshCompensation.
  freeItemRefresh.Clear();
  cashItemRefresh.Clear();
  MissionRecieveAction.RemoveAll(this);
}

void UIPopup_BattlePass::OnDisable() {
  Base::OnDisable();
  SafeActive(particle, false);
}

// The scroll position is set only here, so refreshes after a claim leave the list where the player
// moved it.
void UIPopup_BattlePass::OnOpenComplete() { SetScrollPosition(); }

void UIPopup_BattlePass::OnTextSetting() {
  if (firstBattlePassData) SafeSetText(battlePassName, Localised(firstBattlePassData->eventNameTid));
}

// Reads firstBattlePassData unchecked, so callers make sure that it is set first.
Ptr<BattlePassData> UIPopup_BattlePass::ProgressLevel() const { return firstBattlePassData->ProgressLevelPass(); }

bool UIPopup_BattlePass::HasMissions() const {
  const BattlePassData& first = *firstBattlePassData;
  return !first.dailyMission.empty() || !first.weeklyMission.empty() || !first.seasonMission.empty();
}

// One empty entry is enough to make the whole list count as absent.
bool UIPopup_BattlePass::HasMissionIdList() const {
  return !firstBattlePassData->missionIds.empty() && !HasEmptyEntry(firstBattlePassData->missionIds);
}

void UIPopup_BattlePass::Init(Ptr<BattlePassData> pPass) {
  if (!pPass) return;
  // This has to come before the calls below, since the helpers read the field and not the
  // parameter.
  firstBattlePassData = pPass;
  m_isClickReceiveAll = false;
  SafeSetText(battlePassName, Localised(pPass->eventNameTid));
  // The mission tab appears only for a pass without a usable mission id list whose current level
  // is rewarded by points.
  SafeActive(missionBtn, !HasMissionIdList() && ProgressLevel()->RewardType() == eBattlePassRewardConditionType::Point);

  for (const auto& sale : saleImageList) SafeEnable(sale, false);
  if (!saleImageList.empty()) SafeEnable(saleImageList[0], true);
  // Image 0 is shown for every pass, together with image 2 for the second season or image 1 for
  // the others. A list too short for the extra image simply goes without it.
  const int extra = pPass->TId() == kSecondSeason ? 2 : 1;
  if (extra < std::ssize(saleImageList)) SafeEnable(saleImageList[extra], true);

  // SetUI reads whether missionBtn is active, so that button must be settled before this call.
  SetUI();
  const std::string tid(pPass->TId());
  for (const auto& dot : {dailyRedDot, weeklyRedDot, seasonRedDot, missionRedDot, compensationRedDot}) {
    if (!dot) continue;
    dot->SetBattlePassId(tid);
    dot->Refresh();
  }
  if (battlePassHelp) battlePassHelp->SetPopupDesc("Help_" + tid);
  OnClickCompensation();
}

// There are three cases: a pass with daily, weekly or season missions gets the reward button and
// the remaining time, one with only a mission id list gets the time and a title image, and any
// other gets neither. The tab bar is hidden when both tab buttons are off.
void UIPopup_BattlePass::SetUI() {
  SafeActive(passTitleImg, false);
  if (HasMissions()) {
    SafeActive(compensationBtn, true);
    SafeActive(remainTimeRow, true);
  } else if (HasMissionIdList()) {
    SafeActive(compensationBtn, false);
    SafeActive(remainTimeRow, true);
    ShowSprite(passTitleImg, SpriteOf(firstBattlePassData->titleImage));
  } else {
    SafeActive(compensationBtn, false);
    SafeActive(remainTimeRow, false);
  }
  const bool anyTab = (compensationBtn && compensationBtn->Object()->IsActiveSelf()) ||
                      (missionBtn && missionBtn->Object()->IsActiveSelf());
  SafeActive(tabs, anyTab);
}

// The button of the open tab is made non-interactable and the other one is freed. A bought level
// also ends up here, because the rows may then belong to another level.
void UIPopup_BattlePass::OnClickCompensation() {
  SafeActive(compensation, true);
  SafeSetInteractable(compensationBtn, false);
  SafeActive(mission, false);
  SafeSetInteractable(missionBtn, true);
  SafeActive(m_button_ReceiveAll, true);
  RefreshCompensation();
}

void UIPopup_BattlePass::OnClickMission() {
  mission->Init(firstBattlePassData);
  SafeActive(compensation, false);
  SafeSetInteractable(compensationBtn, true);
  SafeActive(mission, true);
  SafeSetInteractable(missionBtn, false);
  // Claim-all concerns the reward rows, so it is hidden along with them.
  SafeActive(m_button_ReceiveAll, false);
}

void UIPopup_BattlePass::RefreshCompensation() {
  if (!firstBattlePassData) return;
  const auto& rewards = ProgressLevel()->rewardList;
  const int count = static_cast<int>(rewards.size());
  freeRewardList.ChangeObjectCount(count);
  cashRewardList.ChangeObjectCount(count);
  for (int i = 0; i < count; ++i) {
    const Ref<UiElement_BattlePassItem> free = freeRewardList.Item(i);
    const Ref<UiElement_BattlePassItem> paid = cashRewardList.Item(i);
    free->Init(rewards[i], i, false, OnResponeReward);
    paid->Init(rewards[i], i, true, OnResponeReward);
    // The list reuses its items, so a row may still be registered from an earlier refresh. Without
    // the removal it would be refreshed once more for each rebuild.
    freeItemRefresh.Remove(free.Get(), &UiElement_BattlePassItem::Refresh);
    freeItemRefresh.Add(free.Get(), &UiElement_BattlePassItem::Refresh);
    cashItemRefresh.Remove(paid.Get(), &UiElement_BattlePassItem::Refresh);
    cashItemRefresh.Add(paid.Get(), &UiElement_BattlePassItem::Refresh);
  }
  SlotRefresh();
}

void UIPopup_BattlePass::SlotRefresh() {
  if (!firstBattlePassData) return;
  const BattlePassData& first = *firstBattlePassData;
  const int point = first.myPassPoint();
  // The rows have to be refreshed before the loop below, which reads the states that this sets.
  freeItemRefresh(point, first.freeClearNum(), first.isPurchaseCash());
  cashItemRefresh(point, first.cashClearNum(), first.isPurchaseCash());

  bool anyOpen = false;
  for (const auto* list : {&freeRewardList, &cashRewardList}) {
    for (int i = 0; i < list->ActivatedCount(); ++i) {
      anyOpen = anyOpen || list->Item(i)->GetState() == UiElement_BattlePassItem::State::open;
    }
  }
  SafeSetInteractable(m_button_ReceiveAll, anyOpen);
  CommonRefresh();
}

void UIPopup_BattlePass::CommonRefresh() {
  const BattlePassData& first = *firstBattlePassData;
  const Ptr<BattlePassData> level = ProgressLevel();
  SafeActive(passLevelUpBtn, level->nextPassData != nullptr);
  const bool offerPaidTrack = !first.isPurchaseCash();
  SafeActive(passPurchaseBtn, offerPaidTrack);
  SafeActive(passPurchaseBack, offerPaidTrack);
  SafeActive(passPurchaseGuide, offerPaidTrack);

  // A level is charged at the first level's price, so that is the price shown.
  const std::string firstTid = Strings::ToLower(first.TId());
  if (levelUpViewer) {
    // A cash price is looked up under a product id made of the lower-case Tid and a suffix, the
    // same id that Buy builds. Other currencies show the amount from the table.
    if (first.passLevelUpCostType == eCostType::ENCASH) {
      levelUpViewer->SetMoney(firstTid + CashProducts::kLevelUp);
    } else {
      levelUpViewer->SetMoney(first.passLevelUpCostType, int64_t{first.passLevelUpCost}, true);
    }
  }
  if (purchaseCashViewer) {
    if (first.cashPurchaseCostType == eCostType::ENCASH) {
      purchaseCashViewer->SetMoney(firstTid + CashProducts::kPaidTrack);
    } else {
      purchaseCashViewer->SetMoney(first.cashPurchaseCostType, int64_t{first.cashPurchaseCost});
    }
  }

  const int point = first.myPassPoint();
  const Ptr<BattlePassRewardData> next = level->NextReward();
  const Ptr<BattlePassRewardData> prev = level->PrevReward();
  const int nextValue = next ? next->rewardConditionVal : -1;
  const int prevValue = prev ? prev->rewardConditionVal : 0;
  SafeActive(nextProgressRow, next != nullptr);
  if (progressTxt && nextProgressCnt && progressBar) {
    if (next) {
      nextProgressCnt->SetText(Format("{0}", nextValue));
      progressTxt->SetText(Format("{0} / {1}", point, nextValue));
      // The bar covers only the stretch between two rewards: with the last one at 100, the next at
      // 150 and 120 points, it is 20 / 50 = 0.4 full while the text reads "120 / 150". A stretch
      // of 0 or less counts as full, which also avoids dividing by zero.
      const int span = nextValue - prevValue;
      progressBar->SetFillAmount(span > 0 ? static_cast<float>(point - prevValue) / span : 1);
    } else {
      nextProgressCnt->SetText("");
      progressTxt->SetText(Format("{0}", point));
      progressBar->SetFillAmount(1);
    }
  }
  // This fires on every refresh, so a listener must not lead back into CommonRefresh or the two
  // would call each other without end.
  FullUserData::onMissionUpdated();
}

void UIPopup_BattlePass::SetScrollPosition() {
  if (!scrollBar_Compensation || !firstBattlePassData) return;
  const BattlePassData& first = *firstBattlePassData;
  const int shown = freeRewardList.ActivatedCount();
  // With the paid track bought, the track that lags behind decides: 10 free and 4 paid claims
  // count as 4.
  const int claimed =
      first.isPurchaseCash() ? std::min(first.freeClearNum(), first.cashClearNum()) : first.freeClearNum();
  if (claimed <= 1 || shown <= 0) return scrollBar_Compensation->SetValue(0);
  const float n = static_cast<float>(shown);
  const float a = static_cast<float>(claimed);
  // The position leans one row outwards from the share claimed. Of 20 rows, 5 claimed give 0.25 -
  // 0.05 = 0.2, 15 give 0.75 + 0.05 = 0.8, and 20 would give 1.05, which is capped at 1.
  scrollBar_Compensation->SetValue(std::min(1.f, claimed < shown / 2 ? a / n - 1 / n : a / n + 1 / n));
}

void UIPopup_BattlePass::OnFixedStep() {
  if (!firstBattlePassData || !remainTime) return;
  const bool limited = ProgressLevel()->conditionType == eBattlePassConditionType::TimeLimit;
  SafeActive(remainTime, limited);
  if (!limited) return;
  const DateTime end = NetworkManager::DateTimeFromCurrentTimeRegardingKoreaTime(firstBattlePassData->enddate);
  const TimeSpan left = end - NetworkManager::GetCurrentTime();
  // Once the end has passed, the countdown stays at zero instead of going negative.
  remainTime->SetText(Qv::TimeUtils::FormatTimeToText(left > TimeSpan() ? left : TimeSpan(), true, true));
}

void UIPopup_BattlePass::PurchasePass() {
  if (!firstBattlePassData || firstBattlePassData->isPurchaseCash()) return;
  const std::string tid(firstBattlePassData->TId());
  // The Tid is captured by value, so the payment goes to the pass that was on screen at the click
  // even if Init has since set another one. The rows stay the same afterwards, so SlotRefresh is
  // enough.
  const Callback<> pay(this, [this, tid] {
    UserDataManager::MyUserData()->BattlePassCashPurchase(tid, {this, &UIPopup_BattlePass::SlotRefresh});
  });
  Buy(firstBattlePassData->cashPurchaseCostType, firstBattlePassData->cashPurchaseCost, "UI_PassPurchase",
      CashProducts::kPaidTrack, pay);
}

void UIPopup_BattlePass::PurchaseLevelUP() {
  // There is no level to buy when the current one is the last.
  if (!firstBattlePassData || !ProgressLevel()->nextPassData) return;
  const std::string tid(firstBattlePassData->TId());
  const Callback<> pay(this, [this, tid] {
    UserDataManager::MyUserData()->BattlePassLevelUp(tid, {this, &UIPopup_BattlePass::OnClickCompensation});
  });
  Buy(firstBattlePassData->passLevelUpCostType, firstBattlePassData->passLevelUpCost, "UI_PassLevelUp",
      CashProducts::kLevelUp, pay);
}

// Everything but cash goes through a confirmation popup that receives the pay step. Cash goes to
// the platform store first, and pay runs only after a successful reply.
void UIPopup_BattlePass::Buy(eCostType::e costType, int cost, const std::string& textKey,
                             const std::string& productSuffix, Callback<> pay) {
  if (costType != eCostType::ENCASH) {
    const std::string question = Localised("Store_Text_Purchase_Reconfirm", Localised(textKey));
    return UIPopup_Purchase_goods::Popup_NonAd_Purchase(question, costType, cost, pay);
  }
  const Ref<InAppManager> store = InAppManager::Instance();
  if (store->IsPurchasingNow)
    return Qv::QvDebug::PrintLog(Qv::eMessageType::Warning, "#로그 [UIPopup_Store] Purchase Processing Now");
  const auto product = New<StoreTableData_Product>(Strings::ToLower(firstBattlePassData->TId()) + productSuffix);
  product->purchaseType = eCostType::ENCASH;
  product->purchaseValue = cost;
  // The store's purchase sheet names what is bought, which is this pass.
  product->localName = firstBattlePassData->eventNameTid;
  // The flag blocks a second cash purchase while one is running. The reply handler lowers it
  // before looking at the outcome, since a flag left up after a failure would turn away every
  // later purchase.
  store->IsPurchasingNow = true;
  store->PurchaseAfterCheckGuest(product, [pay](const Ptr<ServerResponse_Purchase>& reply) {
    InAppManager::Instance()->IsPurchasingNow = false;
    if (reply && reply->IsSuccess()) pay();
  });
}

void UIPopup_BattlePass::OnClickReceiveAll() {
  // The disabled button is not enough by itself, because a refresh during the run can enable it
  // again while claims are still open.
  if (m_isClickReceiveAll) return;
  m_responseList.clear();
  SafeSetInteractable(m_button_ReceiveAll, false);
  // The counters and flags are reset before the routine starts, as it shares them with OnReward.
  m_isClickReceiveAll = true;
  m_isReceiveAll = false;
  _claimsInFlight = 0;
  m_receiveAll = StartRoutine(ReceiveAll());
}

// Claims each open row in turn, free track first, with a pause after every claim. The indicator
// shown here stays up until FinishReceiveAll takes it down.
Routine UIPopup_BattlePass::ReceiveAll() {
  Qv::QvGlobalUI::Instance()->ShowIndicator(false);
  for (auto* list : {&freeRewardList, &cashRewardList}) {
    for (int i = 0; i < list->ActivatedCount(); ++i) {
      const Ref<UiElement_BattlePassItem> item = list->Item(i);
      if (item->GetState() != UiElement_BattlePassItem::State::open) continue;
      // Counted before the claim is sent, so that even an immediate reply finds its own claim in
      // the count.
      ++_claimsInFlight;
      item->RecieveItemAll();
      co_await Seconds(kSecondsBetweenClaims);
    }
  }
  // Tells OnReward that no more claims will follow. Until then a count of 0 proves nothing: the
  // first reply can arrive before the second claim is sent.
  m_isReceiveAll = true;
  RefreshCompensation();
  // Covers a run with no open rows as well as one whose replies are all in already. In the other
  // cases the last reply finishes the run in OnReward.
  if (_claimsInFlight == 0) FinishReceiveAll();
}

void UIPopup_BattlePass::OnReward(Ptr<ServerResponse_RandomBox> reply) {
  // Outside a claim-all run a reply belongs to a single row, so its rewards are shown at once.
  // During a run they are gathered for one common result popup.
  if (!m_isClickReceiveAll) {
    if (reply && reply->IsSuccess() && reply->rewards) {
      Qv::QvUIManager::OpenPopup<UIPopup_RandomBoxResult>()->OnOpen(reply->rewards, kRewardTitle, true);
    }
    return RefreshCompensation();
  }
  if (reply && reply->IsSuccess() && reply->rewards) m_responseList.push_back(reply->rewards);
  // Failed replies are counted down too; otherwise one failure would leave the run unfinished and
  // the indicator on screen.
  --_claimsInFlight;
  if (m_isReceiveAll && _claimsInFlight == 0) FinishReceiveAll();
}

void UIPopup_BattlePass::FinishReceiveAll() {
  Qv::QvGlobalUI::Instance()->HideIndicator(false);
  m_isClickReceiveAll = false;
  RefreshCompensation();
  // When every claim failed there is nothing to show, and the refreshed rows are the only result.
  if (!m_responseList.empty()) {
    Qv::QvUIManager::OpenPopup<UIPopup_RandomBoxResult>()->OnOpen(m_responseList, kRewardTitle, true);
  }
}

void UIPopup_BattlePass::OnMissionReceived() {
  if (!firstBattlePassData) return;
  // Points may have changed, but the reward rows are left alone; OnClickCompensation rebuilds them
  // when the player returns to that tab.
  CommonRefresh();
  // Switching the effect off and on again restarts it if it is still showing from the previous
  // mission.
  SafeActive(particle, false);
  SafeActive(particle, true);
}
