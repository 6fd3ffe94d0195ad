/*
 * Runs the bingo event popup: it reads the board, finished lines and finished boards from the
 * player's event record and sends plays and claims to the server. Init loads the event data, and
 * ResetState redraws everything from the record, so it also follows each reply. A play's reply
 * first runs the PlayBingo banner, which shows the rewards and then resets the board.
 * _playingEffect is shared between that routine, the skip button and the guards that keep a new
 * play or a text change from cutting in.
 */
#include "ui/screens/events/UIPopup_Bingo.h"

#include "base/Text.h"
#include "battle/world/GameManager.h"
#include "framework/core/debug/QvDebug.h"
#include "framework/core/time/TimeUtils.h"
#include "game/Shortcuts.h"
#include "game/content/boxes/RandomBoxTableData.h"
#include "game/content/events/GameTable_Event.h"
#include "net/calls/EventCalls.h"
#include "player/FullUserData.h"
#include "player/UserDataManager.h"
#include "player/records/EventRecords.h"
#include "ui/lobby/dialogs/UIPopup_Notice.h"
#include "ui/widgets/Drawing.h"
#include "ui/widgets/rewards/EventSlots.h"

using namespace Drawing;

DEFINE_COMPONENT(UIPopup_Bingo)

namespace {

constexpr float kBannerSeconds = 1.5f;
constexpr int kNumbersPerLine = 4;

/// The drawn cells' numbers under the banner's title, four to a line.
std::string BannerText(const std::vector<int>& drawn) {
  std::string text = "<color=#ff0000>BINGO !</color><size=13>\n\n</size>";
  for (int i = 0; i < std::ssize(drawn); ++i) {
    // Drawn cells 0, 4, 9, 11 and 2 read "1, 5, 10, 12," on the first line and "3" on the second,
    // since the list counts cells from 0 and the player sees them from 1.
    if (i > 0) text += i % kNumbersPerLine == 0 ? ",\n" : ", ";
    text += std::to_string(drawn[i] + 1);
  }
  return text;
}

}  // namespace

void UIPopup_Bingo::Describe(Fields& f) {
  Base::Describe(f);
  FIELDS(f, _btn_Bingo, _btn_Bingo_10times, _btn_Bingo_Reward, _btn_Bingo_RewardReceiveAll, _btn_effect_finish, _items,
         _text_Ticket, _rewards, _panel_Slot, _text_Slot, _listRoot, _listInstance, _slider_Reward, _text_Reward);
  OPTIONAL_FIELDS(f, _btn_Bingo_Reward_Glow, _ticket, _drawnMarks, _cellNumbers);
  METHODS(f, OnClickButtonBingo, OnClickButtonBingo10Times, OnClickButtonRewardAll, OnClickButtonAllComplete,
          OnClickButtonEffectFinish);
}

void UIPopup_Bingo::OnAwake() {
  _track.Init(_listInstance, _listRoot);
  _btn_Bingo->onClick.Add(this, &UIPopup_Bingo::OnClickButtonBingo);
  _btn_Bingo_10times->onClick.Add(this, &UIPopup_Bingo::OnClickButtonBingo10Times);
  _btn_Bingo_Reward->onClick.Add(this, &UIPopup_Bingo::OnClickButtonAllComplete);
  _btn_Bingo_RewardReceiveAll->onClick.Add(this, &UIPopup_Bingo::OnClickButtonRewardAll);
  _btn_effect_finish->onClick.Add(this, &UIPopup_Bingo::OnClickButtonEffectFinish);
  _btn_effect_finish->Object()->SetActive(false);
}

void UIPopup_Bingo::Init(const std::string& szTid) {
  _bingoData = GameTable_Event::Instance()->BingoData().Retrieve(szTid);
  // OpenEvent is told whether the data was found, and a false result ends the setup here, before
  // anything below dereferences _bingoData.
  if (!OpenEvent(szTid, _bingoData != nullptr, "Event_Text_Bingo")) return;
  ResetState();
  if (_ticket) {
    _ticket->SetData(GameTable_Event::Instance()->GetTicketListData(TicketKey()), 0);
    _ticket->onClicked = {this, &UIPopup_Bingo::OnClickInfo};
  }
  // Init runs again on a text change, so the list is emptied first or its entries would double. A
  // cell without a reward adds an empty string, which keeps entry i belonging to cell i.
  bingoEventRewardTids.clear();
  for (const Ptr<BingoListData>& cell : _bingoData->bingoData) {
    bingoEventRewardTids.push_back(cell->eventReward ? cell->eventReward->TId() : std::string());
  }
}

void UIPopup_Bingo::OnTextSetting() {
  // While the banner plays, a new Init would call ResetState, which hides the banner's panel and
  // drops the rewards still to be shown. PlayBingo resets the board itself when it ends.
  if (_bingoData && !_playingEffect && PopupState() == ePopupState::eOpen) Init(_bingoData->TId());
}

std::string UIPopup_Bingo::TicketKey() const {
  return _bingoData && !_bingoData->bingoData.empty() ? _bingoData->bingoData.front()->eventTokenName : std::string();
}

// A missing record or key gives an empty set, and parts that do not parse as numbers are skipped.
// "3,7,7" gives 3 and 7 once each. _bingoData must be set, as its id selects the record.
std::set<int64_t> UIPopup_Bingo::Numbers(const char* szKey) const {
  const auto record = UserDataManager::MyUserData()->GetEventUseRecord(_bingoData->TId());
  const auto entry = record ? record->FindRecordData(szKey) : nullptr;
  std::set<int64_t> numbers;
  if (!entry) return numbers;
  for (const std::string& part : Strings::Split(entry->value, ',', Strings::Empties::Drop)) {
    if (const auto number = Strings::ParseLong(Strings::Trim(part))) numbers.insert(*number);
  }
  return numbers;
}

// A missing record or key counts as 0. Like Numbers, it needs _bingoData to be set.
int UIPopup_Bingo::Counter(const char* szKey) const {
  const auto record = UserDataManager::MyUserData()->GetEventUseRecord(_bingoData->TId());
  const auto entry = record ? record->FindRecordData(szKey) : nullptr;
  return entry ? entry->Count() : 0;
}

// Reads _drawn, so that set has to be loaded before the call. nCell must be a valid index into
// both the event's cells and _items.
void UIPopup_Bingo::MarkCell(int nCell) {
  const BingoListData& cell = *_bingoData->bingoData.at(nCell);
  const Ref<UIList_EntitySlot> slot = _items.at(nCell);
  // Steps count from 1 and the recorded numbers from 0, so the cell with step 5 is drawn when the
  // set holds 4.
  const bool drawn = _drawn.contains(cell.step - 1);
  slot->SetFocus(drawn);
  // The marks and numbers are optional fields and may hold fewer entries than there are cells,
  // hence the bounds checks.
  if (nCell < std::ssize(_drawnMarks)) SafeActive(_drawnMarks[nCell], drawn);
  if (nCell < std::ssize(_cellNumbers)) SafeSetText(_cellNumbers[nCell], std::to_string(cell.step));
}

void UIPopup_Bingo::OnClickInfo(Ref<UIList_EntitySlot> pSlot) { GameManager::OnShowCommonInfo(pSlot); }

// Rebuilds the whole popup from the player's record and can be called at any time after OnAwake;
// without event data it only hides the banner and drops the pending rewards.
void UIPopup_Bingo::ResetState() {
  _panel_Slot->SetActive(false);
  _rewardData = nullptr;
  if (!_bingoData) return;
  _text_Ticket->SetText(TicketText(TicketKey(), false));
  _btn_Bingo->SetInteractable(true);

  // Loaded before the loop, because MarkCell looks each cell up in it.
  _drawn = Numbers("PLAYCOUNT");
  // The event may define more or fewer cells than the layout has slots, so only the pairs that
  // exist on both sides are drawn.
  const int cells = std::min<int>(std::ssize(_bingoData->bingoData), std::ssize(_items));
  for (int i = 0; i < cells; ++i) {
    const BingoListData& cell = *_bingoData->bingoData[i];
    const Ref<UIList_EntitySlot> slot = _items[i];
    // A box with exactly one element shows that element itself; one with several, or no box at
    // all, goes through the slot's general SetData.
    if (cell.eventReward && cell.eventReward->elements.size() == 1) {
      cell.eventReward->elements.front()->ShowToEntitySlot(*slot, true);
    } else {
      slot->SetData(cell.eventReward, 1, false, 0, eSlotDetailType::NONE);
    }
    slot->onClicked = {this, &UIPopup_Bingo::OnClickInfo};
    MarkCell(i);
  }

  const auto complete = Numbers("COMPLETECOUNT");
  const auto claimed = Numbers("REWARDEDINDEX");
  // These two lists run in parallel: entry i of one is the box and entry i of the other the line
  // index for the same claim. They must be cleared and extended together.
  allReceveableRewardsTid.clear();
  allReceiveableRewardsSlotIndex.clear();
  const auto& lines = _bingoData->activityData;
  for (int i = 0; i < std::ssize(_rewards); ++i) {
    const Ref<UIList_EntitySlot> slot = _rewards[i];
    slot->Object()->SetActive(i < std::ssize(lines));
    if (i >= std::ssize(lines)) continue;
    const EventActivityData& line = *lines[i];
    // Line values count from 1, while the record's completed and claimed numbers count from 0. The
    // line with value 3 has index 2, and that index is also what a claim sends back.
    const int64_t index = line.activityValue - 1;
    slot->SetData(line.rewardData, 1, false, 0, eSlotDetailType::NONE);
    slot->SetSlotIndex(static_cast<int>(index));
    const bool claimable = complete.contains(index) && !claimed.contains(index);
    // Taps on a claimable line claim it, and taps on the others open the reward's information. The
    // callback is set on each reset, so a line stops claiming once it has been paid.
    slot->onClicked = claimable ? Callback<Ref<UIList_EntitySlot>>{this, &UIPopup_Bingo::OnClickButtonReward}
                                : Callback<Ref<UIList_EntitySlot>>{this, &UIPopup_Bingo::OnClickInfo};
    if (claimable && line.rewardData) {
      allReceveableRewardsTid.push_back(line.rewardData->TId());
      allReceiveableRewardsSlotIndex.push_back(index);
    }
    slot->SetOnFocus(claimable);
    slot->SetFocus(claimed.contains(index));
  }
  _btn_Bingo_RewardReceiveAll->SetInteractable(!allReceveableRewardsTid.empty());

  const int boardsClaimed = Counter("ALLREWARDEDINDEX");
  // Boards use thresholds instead of indices: with 2 claimed, 4 completed and rows at 1 to 5, rows
  // 3 and 4 are claimable and ClaimableBox is the one of row 3.
  const int largest = _track.Reset(_bingoData->allCompleteData, boardsClaimed, Counter("ALLCOMPLETECOUNT"), false,
                                   {this, &UIPopup_Bingo::OnClickInfo});
  const bool claimable = !_track.ClaimableBox().empty();
  _btn_Bingo_Reward->SetInteractable(claimable);
  SafeActive(_btn_Bingo_Reward_Glow, claimable);
  // The bar follows the claimed boards, not the completed ones: 2 claimed of a largest threshold
  // of 5 fills 0.4 of it. The check on largest avoids a division by zero when there are no rows.
  _slider_Reward->SetFillAmount(largest > 0 ? static_cast<float>(boardsClaimed) / static_cast<float>(largest) : 0);
  _text_Reward->SetText(Format("{0}  /  {1}", boardsClaimed, largest));
}

// Refuses a play while a banner runs, and shows a notice instead of sending a request when there
// are fewer tickets than plays.
void UIPopup_Bingo::OnClickButtonBingoInternal(int nPlayCount) {
  if (!_bingoData || _playingEffect) return;
  if (Tickets(TicketKey()) < nPlayCount) {
    if (const auto notice = Qv::Utils::OpenScreen<UIPopup_Notice>()) notice->Set(Localised("GameErr_NotEnoughMoney"));
    return;
  }
  UserDataManager::MyUserData()->RequestBingo(_bingoData->TId(), TicketKey(), nPlayCount, bingoEventRewardTids,
                                              {this, &UIPopup_Bingo::OnResponseBingo});
}

void UIPopup_Bingo::OnResponseBingo(Ptr<ServerResponse_Bingo> pReply) {
  if (!pReply || !pReply->rewards) return;
  // Kept in a member until the banner has ended; PlayBingo hands it to ShowRewards.
  _rewardData = pReply->rewards;
  std::vector<int> drawn;
  if (!pReply->rewardsInd.IsNull()) drawn.assign(pReply->rewardsInd.begin(), pReply->rewardsInd.end());
  StartRoutine(PlayBingo(std::move(drawn)));
}

// Takes the drawn cells by value, because the routine outlives the reply handler that starts it.
Routine UIPopup_Bingo::PlayBingo(std::vector<int> vDrawn) {
  _playingEffect = true;
  _btn_effect_finish->Object()->SetActive(true);
  _panel_Slot->SetActive(true);
  _text_Slot->SetText(BannerText(vDrawn));
  // Ends when the time is up or when the skip button clears _playingEffect. Either way the code
  // after the loop runs, so a skip never loses the rewards.
  for (float elapsed = 0; _playingEffect && elapsed < kBannerSeconds; elapsed += Qv::TimeUtils::RealTime()) {
    // A pulse that fades over the first half second, then holds.
    const float t = std::min(3 * elapsed / kBannerSeconds, 1.0f);
    // At 0.125 seconds t is 0.25 and the sine is 1, so the scale is 1 + 0.75 * 0.5 = 1.375. From
    // 0.5 seconds on t is 1 and the scale stays at 1.
    const float scale = 1 + (1 - t) * 0.5f * std::sin(2 * Math::kPi * t);
    _text_Slot->Object()->SetLocalScale({scale, scale, scale});
    co_await NextFrame();
  }
  _text_Slot->Object()->SetLocalScale({1, 1, 1});
  _playingEffect = false;
  _btn_effect_finish->Object()->SetActive(false);
  // Has to come before ResetState, which sets _rewardData to null.
  ShowRewards(_rewardData);
  ResetState();
}

// Only clears the flag; PlayBingo notices it when it next resumes and does the tidying up itself.
void UIPopup_Bingo::OnClickButtonEffectFinish() {
  _playingEffect = false;
  Qv::QvDebug::PrintLog(Qv::eMessageType::None, "FINISH Effect!!!!");
}

// Claims one line through the same request as claiming all, with lists of one entry. The slot's
// index was set by ResetState and is already counted from 0.
void UIPopup_Bingo::OnClickButtonReward(Ref<UIList_EntitySlot> pLine) {
  if (!_bingoData || !pLine || !pLine->RandomBoxTableData()) return;
  UserDataManager::MyUserData()->RequestBingoReward(_bingoData->TId(), {pLine->RandomBoxTableData()->TId()},
                                                    {static_cast<int64_t>(pLine->SlotIndex())},
                                                    {this, &UIPopup_Bingo::OnResponseBingoReward});
}

void UIPopup_Bingo::OnClickButtonRewardAll() {
  if (!_bingoData || allReceveableRewardsTid.empty()) {
    return Qv::QvDebug::PrintLog(Qv::eMessageType::None, "Activity reward not available.");
  }
  UserDataManager::MyUserData()->RequestBingoReward(_bingoData->TId(), allReceveableRewardsTid,
                                                    allReceiveableRewardsSlotIndex,
                                                    {this, &UIPopup_Bingo::OnResponseBingoReward});
}

// Claims one board reward at a time, the first claimable row's; the reset after the reply moves on
// to the next.
void UIPopup_Bingo::OnClickButtonAllComplete() {
  if (!_bingoData || _track.ClaimableBox().empty()) {
    return Qv::QvDebug::PrintLog(Qv::eMessageType::None, "Activity reward not available.");
  }
  UserDataManager::MyUserData()->RequestBingoAllCompleteReward(_bingoData->TId(), _track.ClaimableBox(),
                                                               {this, &UIPopup_Bingo::OnResponseBingoReward});
}

// Handles the replies to single, collective and board claims alike. A reply without rewards leaves
// the popup as it was.
void UIPopup_Bingo::OnResponseBingoReward(Ptr<ServerResponse_RandomBox> pReply) {
  if (!pReply || !pReply->rewards) return;
  ShowRewards(pReply->rewards);
  ResetState();
}

// Unlike the other games, the board names what its countdown counts.
std::string UIPopup_Bingo::RemainText(int64_t seconds) const {
  return Qv::UIUtils::Format("{0}: {1}", Localised("Cmn_Remain_Time_Title"), Base::RemainText(seconds));
}

void UIPopup_Bingo::OnFixedStep() {
  if (_bingoData) CountDown();
}
