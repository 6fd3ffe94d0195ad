/*
 * Draws the daily, weekly and achievement tabs from the mission tables and the player's records,
 * and sends the claims. RefreshByTab is the common redraw: tab buttons, replies and language
 * changes all end there, and it hands over to ShowPeriod or RefreshAchievements. A tap on a row
 * runs OnClickListItem, which claims a finished mission or opens the place of an unfinished one.
 * Claim-all presses the same row buttons from a routine, and the replies are counted against the
 * claims sent until EndReceiveAll shows the rewards together. m_isClickReceiveAll decides whether
 * a daily or weekly reply belongs to such a pass or stands alone.
 */
#include "ui/screens/stage/UIPopup_Quest_OutGame.h"

#include <algorithm>
#include <deque>

#include "battle/world/GameManager.h"
#include "engine/ui/UI.h"
#include "framework/presentation/popup/QvGlobalUI.h"
#include "game/Shortcuts.h"
#include "game/content/boxes/GameTable_RandomBox.h"
#include "game/content/boxes/RandomBoxTableData.h"
#include "game/content/missions/GameTable_Mission.h"
#include "net/calls/RewardReplies.h"
#include "player/FullUserData.h"
#include "player/UserDataManager.h"
#include "player/records/MissionRecords.h"
#include "ui/screens/store/UIPopup_RandomBoxResult.h"
#include "ui/widgets/Drawing.h"
#include "ui/widgets/rewards/UIList_EntitySlot.h"

DEFINE_COMPONENT(UIPopup_Quest_OutGame)

using namespace Drawing;

namespace {

// Seconds after each row of a claim-all pass. Rows without a claim wait too, so 5 active rows take
// 5 x 0.2 = 1 second.
constexpr float kReceiveAllStep = 0.2f;

using StepEntry = Ptr<ServerData_MissionData_RewardTypeINT>;
using PeriodEntry = Ptr<ServerData_MissionData_RewardTypeBOOL>;

template <class Entry>
Ptr<Entry> FindEntry(const Records<Entry>& entries, std::string_view mission) {
  return FindRecord(entries, &Entry::aid, mission);
}

/// What an activity step gives, as its slot shows it.
void SetRewardData(UIList_EntitySlot& slot, const std::string& boxTid) {
  const auto boxes = GameTable_RandomBox::Instance();
  const auto box = boxes->FindRandomBoxData(boxTid);
  if (!box) return slot.SetData();
  // A box that is not flagged to show its contents appears as itself, with its first element's
  // maxCount, or 1 when it has no elements.
  if (!box->showIconInnerBox) return slot.SetData(box, box->elements.empty() ? 1 : box->elements.front()->maxCount);
  // The first kind found wins, in the order actor, item, cash, money: a box with one item and 100
  // cash shows the item alone.
  if (const auto actors = boxes->RandomBoxDataActorList(boxTid); !actors.empty()) {
    return actors.front()->ShowToEntitySlot(slot, true);
  }
  if (const auto items = boxes->RandomBoxDataItemList(boxTid); !items.empty()) {
    return items.front()->ShowToEntitySlot(slot, true);
  }
  if (const int64_t cash = boxes->RandomBoxDataCash(boxTid); cash > 0) return slot.SetData(eCashType::FREE, cash);
  if (const int64_t money = boxes->RandomBoxDataMoney(boxTid); money > 0) {
    const eMoneyType::e type = boxes->GetMoneyTypeOnReward(boxTid);
    // Max stands for no particular money type here and is shown as DEFAULT.
    return slot.SetData(type == eMoneyType::Max ? eMoneyType::DEFAULT : type, money);
  }
  // Nothing was found inside, so the box itself is shown after all.
  slot.SetData(box, 1);
}

// Compares by content because a row holds its own copy of the record (see SetData), so the
// pointers differ even when nothing has changed. Two missing records are equal; a missing one and
// a present one are not.
bool SameRecord(const StepEntry& a, const StepEntry& b) {
  if (!a || !b) return !a && !b;
  return a->aid == b->aid && a->progress == b->progress && a->rewarded == b->rewarded;
}

// The number of steps in the achievement. One that is not in the ladders gives 0, which makes
// OnClickListItem take an existing record as fully claimed.
int LadderLength(const IMissionTableData& achievement) {
  const auto ladders = GameTable_Mission::Instance()->GetAchievementLadders(false);
  const auto found = ladders.find(std::string(achievement.GetMissionTid()));
  return found == ladders.end() ? 0 : static_cast<int>(found->second.size());
}

// A target of 0 or less is compared directly, which avoids dividing by zero. Otherwise the ratio
// decides: 3 of 4 gives 0.75 and is not reached, 4 of 4 gives 1 and is.
bool Reached(int64_t progress, int target) {
  return target > 0 ? static_cast<float>(progress) / static_cast<float>(target) >= 1 : progress >= target;
}

// A mission without table data opens the EMPTY location.
void OpenLocation(const IMissionTableData& mission) {
  const auto kind = GameTable_Mission::Instance()->FindMissionData(mission.GetMissionTid());
  Qv::Utils::MissionLocationUIOpen(kind ? kind->locationType : eMissionLocationType::EMPTY);
}

}  // namespace

void UIPopup_Quest_OutGame::Describe(Fields& f) {
  Base::Describe(f);
  FIELDS(f, _text_Title, _button_Tag, _root_DAW, _text_DAWTitle, _contentRoot_DAW, _contentInstance_DAW, _slider_DAW,
         _text_DAW, _contentRoot_Reward, _contentInstance_Reward, _root_Reward, m_button_ReceiveAll, m_receiveAll_Glow,
         _button_Receive, _button_Receive_Glow, _root_Achieve, _contentRoot_Achieve, _contentInstance_Achieve);
  METHODS(f, OnClickDaily, OnClickWeekly, OnClickAchievement, OnClickReceive, OnClickReceiveAll);
}

void UIPopup_Quest_OutGame::OnAwake() {
  // The pools must be ready before the first RefreshByTab, which asks them for rows and slots.
  _objectPool_DAW.Init(_contentInstance_DAW, _contentRoot_DAW);
  _objectPool_reward.Init(_contentInstance_Reward, _contentRoot_Reward);
  _objectPool_Achieve.Init(_contentInstance_Achieve, _contentRoot_Achieve);
  const Callback<> tabs[] = {{this, &UIPopup_Quest_OutGame::OnClickDaily},
                             {this, &UIPopup_Quest_OutGame::OnClickWeekly},
                             {this, &UIPopup_Quest_OutGame::OnClickAchievement}};
  // The order of the callbacks matches eMissionTag, since RefreshByTab compares a button's index
  // with the tag. The loop stops at the shorter of the two lists.
  for (size_t i = 0; i < std::size(tabs) && i < _button_Tag.size(); ++i) _button_Tag[i]->onClick.Add(tabs[i]);
  _button_Receive->onClick.Add(this, &UIPopup_Quest_OutGame::OnClickReceive);
  m_button_ReceiveAll->onClick.Add(this, &UIPopup_Quest_OutGame::OnClickReceiveAll);
}

void UIPopup_Quest_OutGame::OnEnable() {
  Base::OnEnable();
  if (!UserDataManager::MyUserData()) return;
  RedrawTab();
  // The rows' names are texts made here, which a change of language does not reach by itself.
  Qv::QvLocaleTable::onLanguageChanged.AddUnique(this, &UIPopup_Quest_OutGame::RedrawInLanguage);
}

void UIPopup_Quest_OutGame::RedrawInLanguage() {
  // SetData skips a row whose achievement and record are unchanged, and a new language changes
  // neither. The flag is lowered after the redraw so that later ones skip again.
  _refillAchievements = true;
  RedrawTab();
  _refillAchievements = false;
}

void UIPopup_Quest_OutGame::OnDisable() {
  Qv::QvLocaleTable::onLanguageChanged.RemoveAll(this);
  // A claim-all pass that the screen's closing cuts short (the button still takes a tap while the screen fades out)
  // would leave its busy indicator over the lobby for good; the replies still on their way come as single claims.
  if (m_isClickReceiveAll) {
    // The routine is stopped so that it presses no further rows; with the flag lowered, those
    // claims would count as single ones.
    m_receiveAll.Stop();
    m_isClickReceiveAll = false;
    if (const Ref<Qv::QvGlobalUI> overlay = Qv::QvGlobalUI::Instance()) overlay->HideIndicator(false);
  }
  Base::OnDisable();
}

void UIPopup_Quest_OutGame::RefreshByTab(eMissionTag eTag) {
  for (size_t i = 0; i < _button_Tag.size(); ++i) {
    // The open tab's own button is disabled, the others can be tapped.
    _button_Tag[i]->SetInteractable(static_cast<int>(i) != static_cast<int>(eTag));
  }
  // Stored before anything is drawn, because RedrawTab and OnClickReceive read the open tab from
  // here.
  _missionTabState = eTag;

  SafeActive(_root_DAW, eTag != eMissionTag::Achievement);
  if (_root_Achieve->IsActiveInHierarchy()) RefreshAchievements();
  SafeActive(_root_Achieve, eTag == eMissionTag::Achievement);
  SafeActive(m_button_ReceiveAll, true);

  switch (eTag) {
    case eMissionTag::Achievement:
      _text_Title->SetKey("Mission_Pop_Achi_Tab_Title");
      RefreshAchievements();
      break;
    case eMissionTag::Daily: ShowPeriod(false); break;
    case eMissionTag::Weekly: ShowPeriod(true); break;
    default: break;
  }

  // A running pass keeps the count that it ends on.
  if (m_isClickReceiveAll) return;
  // Counted after the switch, so that the rows which ShowPeriod has just rebuilt are the ones
  // read.
  int ready = 0;
  for (int i = 0; i < _objectPool_DAW.ActivatedCount(); ++i) {
    if (_objectPool_DAW.Item(i)->IsRewardOn()) ++ready;
  }
  // OnResponseRewardDailyAndWeek ends a pass on this number. If a redraw during a pass of 3 claims
  // lowered it to 2, the pass would end one reply early.
  m_clickedRewardBtnNum = ready;
  m_button_ReceiveAll->SetInteractable(ready >= 1);
  SafeActive(m_receiveAll_Glow, m_button_ReceiveAll->IsInteractable());
}

// Joins each table row with the player's record, which may be missing, and draws the rows, the
// steps and the gauge from the result.
void UIPopup_Quest_OutGame::ShowPeriod(bool bWeekly) {
  const std::string title = Localised(bWeekly ? "Mission_Pop_Week_Tab_Title" : "Mission_Pop_Day_Tab_Title");
  _text_Title->SetText(title);
  _text_DAWTitle->SetText(Qv::UIUtils::Format("{0} {1}", title, Localised("Mission_Text_Achieve_Rate")));

  const Ptr<FullUserData> me = UserDataManager::MyUserData();
  const auto table = GameTable_Mission::Instance();
  const auto daily = me->GetMissionAndQuest_Daily();
  const auto weekly = me->GetMissionAndQuest_Weekly();
  const size_t count = bWeekly ? table->GetWeeklyData().size() : table->GetDailyData().size();
  // Sized by the table. The open and done lists below share out the same count of missions, so a
  // pooled row exists for each of them.
  _objectPool_DAW.ChangeObjectCount(static_cast<int>(count));

  int earned = 0;
  int total = 0;
  // Rows already claimed go to the end, in table order.
  std::vector<std::pair<Ptr<IMissionTableData>, PeriodEntry>> open, done;
  for (size_t i = 0; i < count; ++i) {
    Ptr<IMissionTableData> mission;
    PeriodEntry entry;
    int points = 0;
    if (bWeekly) {
      const auto& row = table->GetWeeklyData()[i];
      mission = row;
      points = row->weeklyActivityPoint;
      if (weekly) entry = FindEntry(weekly->missions, row->GetMissionTid());
    } else {
      const auto& row = table->GetDailyData()[i];
      mission = row;
      points = row->dailyActivityPoint;
      if (daily) entry = FindEntry(daily->missions, row->GetMissionTid());
    }
    // Points count once the mission is claimed, not when it is merely finished. Of three missions
    // worth 20 each, with one claimed and one finished but unclaimed, earned is 20 and total is
    // 60, which fills a third of the gauge.
    if (entry && entry->progress >= mission->GetTarget() && entry->rewarded) earned += points;
    total += points;
    (entry && entry->rewarded ? done : open).emplace_back(mission, entry);
  }
  open.insert(open.end(), done.begin(), done.end());

  for (size_t i = 0; i < open.size(); ++i) {
    const Ref<UIList_Quest> row = _objectPool_DAW.Item(static_cast<int>(i));
    const auto& [mission, entry] = open[i];
    if (bWeekly) {
      row->SetData(mission.As<MissionTableData_Weekly>(), entry);
    } else {
      row->SetData(mission.As<MissionTableData_Daily>(), entry);
    }
    // A pooled row may have shown another mission before, so its button is bound again after the
    // new data is set.
    BindRow(row);
  }

  // The steps depend on the points just summed, so they are drawn after the rows have been gone
  // through.
  ShowSteps(bWeekly, earned);
  _slider_DAW->SetFillAmount(total > 0 ? static_cast<float>(earned) / static_cast<float>(total) : 0);
  _text_DAW->SetText(Format("{0} / {1} (pt)", ToText(earned, "D"), total));
}

// Draws each step as claimed, claimable or out of reach. The record's value is used as a number of
// steps, not as points: with steps at 20, 40 and 60, claimed 1 and 45 points earned, slot 0 is
// claimed, slot 1 can be claimed and slot 2 is out of reach.
void UIPopup_Quest_OutGame::ShowSteps(bool bWeekly, int nEarned) {
  const Ptr<FullUserData> me = UserDataManager::MyUserData();
  const auto table = GameTable_Mission::Instance();
  const auto& steps = bWeekly ? table->GetWeeklyActivityData() : table->GetDailyActivityData();
  int claimed = 0;
  if (bWeekly) {
    if (const auto weekly = me->GetMissionAndQuest_Weekly()) claimed = weekly->weeklyActivityRewardedPoiont;
  } else if (const auto daily = me->GetMissionAndQuest_Daily()) {
    claimed = daily->dailyActivityRewardedPoint;
  }

  const int count = static_cast<int>(steps.size());
  _objectPool_reward.ChangeObjectCount(count);
  // Cleared first, so that a step which was claimable at the last redraw cannot be sent again by
  // OnClickReceive.
  _stepValues.assign(steps.size(), 0);
  bool claimable = false;
  for (int i = 0; i < count; ++i) {
    const auto& step = steps[i];
    const Ref<UIList_EntitySlot> slot = _objectPool_reward.Item(i);
    slot->onClicked = nullptr;
    // The count is the points that the step needs, whatever the slot draws again.
    const std::string points = ToText(step->activityValue, "D");
    slot->onRefresh = Callback<>(slot.Get(), [shown = slot.Get(), points] { shown->SetCountText(points); });
    SetRewardData(*slot, step->randomboxID);
    // Written after SetRewardData, whose calls may put the reward's own amount in the slot.
    slot->SetCountText(points);
    if (i < claimed) {
      SafeActive(slot->Focus_Root(), true);
      slot->SetFocus(true);
      slot->SetActivateOnFocus(false);
    } else {
      SafeActive(slot->Focus_Root(), false);
      const bool reached = nEarned >= step->activityValue;
      slot->SetActivateOnFocus(reached);
      // OnClickReceive looks for a slot by its focus state and its step value together, so both
      // follow the same test.
      slot->SetOnFocus(reached);
      if (reached) {
        _stepValues[i] = step->activityValue;
        claimable = true;
      }
    }
    // Spread over the gauge's width from end to end, which the anchors follow when the width changes; a single step
    // stands in the middle.
    const float along = count > 1 ? static_cast<float>(i) / static_cast<float>(count - 1) : 0.5f;
    if (const auto rect = slot->Object()->GetComponent<RectTransform>()) {
      rect->SetAnchor({along, 0.5f});
      rect->SetAnchoredPosition({0, 0});
    }
    // A tap on a slot shows what the reward is; claiming goes through the receive button.
    slot->onClicked = [](Ref<UIList_EntitySlot> pSlot) { GameManager::OnShowCommonInfo(pSlot); };
  }
  _button_Receive->SetInteractable(claimable);
  SafeActive(_button_Receive_Glow, claimable);
}

// Chooses one step for each achievement and sorts them: claimable ones first, then those under
// way, then the ones without a record and the finished ones together in ladder order.
void UIPopup_Quest_OutGame::RefreshAchievements() {
  const auto ladders = GameTable_Mission::Instance()->GetAchievementLadders(false);
  const FullUserData::StepMissions totals = UserDataManager::MyUserData()->GetMissionAndQuest_Total();
  using Shown = std::pair<Ptr<MissionTableData_Achievement>, StepEntry>;
  std::deque<Shown> sorted;
  std::vector<Shown> claimable;
  for (const auto& [mission, steps] : ladders) {
    if (steps.empty()) continue;
    const StepEntry entry = FindEntry(totals, mission);
    if (!entry) {
      sorted.emplace_back(steps.front(), nullptr);
      continue;
    }
    const int length = static_cast<int>(steps.size());
    // The record's rewarded value counts claimed steps, so it is also the index of the next one.
    // With 3 steps, rewarded 1 shows the second; rewarded 3 is clamped to 2, which keeps the last
    // step in view.
    const auto& step = steps[std::clamp(entry->rewarded, 0, length - 1)];
    if (entry->progress < step->targetValue) {
      // Adding at the front reverses the order: A and then B, both under way, are listed as B, A.
      sorted.emplace_front(step, entry);
    } else if (entry->rewarded < length) {
      claimable.emplace_back(step, entry);
    } else {
      sorted.emplace_back(step, entry);
    }
  }
  // Done after the loop, since an achievement under way that came later would otherwise be put in
  // front of a claimable one.
  for (const auto& ready : claimable) sorted.push_front(ready);

  // The two lists run in parallel: index i is the same achievement in both. They must be filled
  // before the rows are updated, as SetData reads them by index.
  _vSort_Achievement.clear();
  _vSort_Reward.clear();
  for (const auto& [step, entry] : sorted) {
    _vSort_Achievement.push_back(step);
    _vSort_Reward.push_back(entry);
  }
  _objectPool_Achieve.ChangeObjectCount(static_cast<int>(sorted.size()));
  for (int i = 0; i < static_cast<int>(sorted.size()); ++i) _objectPool_Achieve.Item(i)->onUpdateItem(i, this);
}

void UIPopup_Quest_OutGame::SetData(Ref<UIList_Quest> pRow, int nIndex) {
  // An index outside the sorted list leaves the row as it is.
  if (!pRow || nIndex < 0 || nIndex >= std::ssize(_vSort_Achievement)) return;
  const auto& step = _vSort_Achievement[nIndex];
  const auto& record = _vSort_Reward[nIndex];
  const auto& shown = pRow->AchievementData();
  // Rewrites the row when its name, record or step object differs from what it shows, or when a
  // refill is forced.
  const bool changed = _refillAchievements || !shown || shown->achievementName != step->achievementName ||
                       !SameRecord(pRow->RewardTypeINTData(), record) || shown != step;
  if (!changed) return;
  // The row gets a copy so that it keeps the values it was drawn with. Sharing the record would
  // hide a change made in place, because SameRecord would compare it with itself.
  pRow->SetData(step, CopyOf(record));
  BindRow(pRow);
}

void UIPopup_Quest_OutGame::BindRow(const Ref<UIList_Quest>& pRow) {
  const Ref<Button> button = pRow->GetButton();
  if (!button) return;
  // Rows are bound again on redraws. Without the clearing, the handlers would pile up and one tap
  // would send several claims.
  button->onClick.Clear();
  button->onClick.Add(this, [this, row = pRow] { OnClickListItem(row); });
}

// Serves both a player's tap and the presses of a claim-all pass. A finished mission is claimed,
// an unfinished one opens its location, and one that is already claimed does nothing.
void UIPopup_Quest_OutGame::OnClickListItem(Ref<UIList_Quest> pRow) {
  if (!pRow) return;
  const Ptr<FullUserData> me = UserDataManager::MyUserData();
  if (const auto& achievement = pRow->AchievementData()) {
    const StepEntry& record = pRow->RewardTypeINTData();
    // As many claimed steps as the ladder is long means that nothing is left to claim.
    if (record && record->rewarded >= LadderLength(*achievement)) return;
    if (!record || !Reached(record->progress, achievement->targetValue)) return OpenLocation(*achievement);
    const std::string mission(achievement->GetMissionTid());
    return me->RequestRewardAchievement(mission, me->GetMissionAndQuest_Total(mission),
                                        {this, &UIPopup_Quest_OutGame::OnResponseRewardAchievement});
  }

  // Without achievement data the row is weekly if it has weekly data, and is otherwise taken as
  // daily.
  const bool weekly = static_cast<bool>(pRow->WeeklyData());
  const Ptr<IMissionTableData> mission =
      weekly ? Ptr<IMissionTableData>(pRow->WeeklyData()) : Ptr<IMissionTableData>(pRow->DailyData());
  if (!mission) return;
  const PeriodEntry& record = pRow->RewardTypeBOOLData();
  if (record && record->rewarded) return;
  if (!record || !Reached(record->progress, mission->GetTarget())) return OpenLocation(*mission);
  const std::string aid(mission->GetMissionTid());
  // Counted past the early returns above, so that m_sentInPass holds the requests really made, and
  // before the request, so that a prompt reply already finds it included.
  if (m_isClickReceiveAll) ++m_sentInPass;
  me->RequestRewardDailyAndWeek(weekly ? eMissionRewardType::Weekly : eMissionRewardType::Daily, aid,
                                weekly ? me->GetMissionAndQuest_Weekly(aid) : me->GetMissionAndQuest_Daily(aid),
                                {this, &UIPopup_Quest_OutGame::OnResponseRewardDailyAndWeek});
}

void UIPopup_Quest_OutGame::OnClickReceive() {
  const bool weekly = _missionTabState == eMissionTag::Weekly;
  // The achievement tab has no activity steps to claim.
  if (!weekly && _missionTabState != eMissionTag::Daily) return;
  const auto table = GameTable_Mission::Instance();
  for (int i = 0; i < _objectPool_reward.ActivatedCount() && i < std::ssize(_stepValues); ++i) {
    if (!_objectPool_reward.Item(i)->IsOnFocused() || _stepValues[i] <= 0) continue;
    const int value = _stepValues[i];
    const auto& steps = weekly ? table->GetWeeklyActivityData() : table->GetDailyActivityData();
    // The slot keeps the step's points, not its row, so the row is looked up again by that value
    // to get its id.
    const auto step = std::ranges::find_if(steps, [value](const auto& row) { return row->activityValue == value; });
    if (step == steps.end()) return;
    // The request takes a mission record, so one is made for the step, with its id and the points
    // that it needs as progress.
    const auto record = New<ServerData_MissionData_RewardTypeBOOL>();
    record->aid = (*step)->TId();
    record->rewarded = false;
    record->progress = value;
    UserDataManager::MyUserData()->RequestRewardDailyAndWeekActivity(
        (*step)->TId(), record, {this, &UIPopup_Quest_OutGame::OnResponseRewardDailyAndWeekActivity});
    // One step goes out for each tap, the first in slot order: with the steps at 20 and 40 both
    // ready, this tap sends 20.
    return;
  }
}

void UIPopup_Quest_OutGame::OnClickReceiveAll() {
  // A pass that is still collecting is given up: its replies count for the new one.
  m_receiveAll.Stop();
  m_responseList.clear();
  m_sentInPass = 0;
  m_passPressedAll = false;
  // Stays disabled for the whole pass, as RefreshByTab returns before it reaches this button while
  // the pass runs.
  m_button_ReceiveAll->SetInteractable(false);
  SafeActive(m_receiveAll_Glow, false);
  // Raised before the routine starts, because the presses and their replies read it to know that
  // they belong to a pass.
  m_isClickReceiveAll = true;
  m_receiveAll = StartRoutine(ReceiveAll());
}

// Presses the claimable rows one by one with a pause after each, while the replies arrive on their
// own.
Routine UIPopup_Quest_OutGame::ReceiveAll() {
  Qv::QvGlobalUI::Instance()->ShowIndicator(false);
  m_repliesInPass = 0;
  for (int i = 0; i < _objectPool_DAW.ActivatedCount(); ++i) {
    const Ref<UIList_Quest> row = _objectPool_DAW.Item(i);
    // Pressing the button takes the same way as a tap, through the handler from BindRow to
    // OnClickListItem.
    if (row->IsRewardOn() && row->GetButton()) row->GetButton()->Press();
    co_await Seconds(kReceiveAllStep);
  }
  // Until this is set, equal counts prove nothing: after the first of 4 rows, 1 claim sent and 1
  // reply received match although 3 are still to come. The flag tested next keeps a pass that a
  // reply has already ended from ending twice.
  m_passPressedAll = true;
  // The pass ends on its last reply; when every reply came while it pressed, it ends here.
  if (m_isClickReceiveAll && m_repliesInPass >= m_sentInPass) EndReceiveAll();
}

void UIPopup_Quest_OutGame::EndReceiveAll() {
  // Lowered before RedrawTab, which would otherwise return before it counts the ready rows and
  // leave the claim-all button disabled.
  m_isClickReceiveAll = false;
  m_isReceiveAll = true;
  Qv::QvGlobalUI::Instance()->HideIndicator(false);
  RedrawTab();
  // When no reply brought rewards, the pass ends without a result popup.
  if (m_responseList.empty()) return;
  if (const auto popup = Qv::Utils::OpenScreen<UIPopup_RandomBoxResult>()) {
    popup->OnOpen(m_responseList, "GameText_Reward_Get_Complete", true);
  }
  m_responseList.clear();
}

void UIPopup_Quest_OutGame::OnResponseRewardDailyAndWeek(Ptr<ServerResponse_RandomBox> pResponse) {
  // Outside a pass the reply is a single claim, which redraws and shows its own rewards at once; a
  // failed one changes nothing.
  if (!m_isClickReceiveAll) {
    if (pResponse && pResponse->IsSuccess()) {
      RedrawTab();
      ShowRewards(pResponse);
    }
    return;
  }
  // A reply that never came still counts, or the pass would wait for it for ever.
  ++m_repliesInPass;
  if (pResponse && pResponse->rewards) m_responseList.push_back(pResponse->rewards);
  // The pass ends on as many replies as there were ready rows, or, once the last row is pressed,
  // on as many as were sent. The second test covers a row that sent nothing: with 3 counted and 2
  // sent, it ends on the second reply.
  const bool last = m_repliesInPass >= m_clickedRewardBtnNum || (m_passPressedAll && m_repliesInPass >= m_sentInPass);
  if (last) EndReceiveAll();
}

void UIPopup_Quest_OutGame::OnResponseRewardAchievement(Ptr<ServerResponse_RandomBox> pResponse) {
  if (!pResponse || !pResponse->IsSuccess()) return;
  // Redrawn before the reward popup opens, so that the list behind it is already up to date.
  RedrawTab();
  ShowRewards(pResponse);
}

void UIPopup_Quest_OutGame::OnResponseRewardDailyAndWeekActivity(Ptr<ServerResponse_RandomBox> pResponse) {
  if (!pResponse || !pResponse->IsSuccess()) return;
  RedrawTab();
  ShowRewards(pResponse);
}

// Callers must have checked that pResponse is not null. A success without rewards opens nothing.
void UIPopup_Quest_OutGame::ShowRewards(Ptr<ServerResponse_RandomBox> pResponse) {
  if (!pResponse->rewards) return;
  if (const auto popup = Qv::Utils::OpenScreen<UIPopup_RandomBoxResult>()) {
    popup->OnOpen(pResponse->rewards, "GameText_Reward_Get_Complete", true);
  }
}
