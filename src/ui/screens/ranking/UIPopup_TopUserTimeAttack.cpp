/*
 * Fills the shared ranking screen with the time attack's data and adds a track of score rewards,
 * claimed one step at a time from the front. The score and the claimed count come from the player
 * state; StepStates turns them into a state per step, and OnRefreshReward draws those onto pooled
 * slots. The receive button reads the drawn slots back, checks the first claimable one against the
 * claimed count and sends its box. The answer redraws the track and then opens the result screen.
 */
#include "ui/screens/ranking/UIPopup_TopUserTimeAttack.h"

#include <algorithm>

#include "battle/world/GameManager.h"
#include "engine/ui/UI.h"
#include "game/Shortcuts.h"
#include "game/content/boxes/RandomBoxTableData.h"
#include "net/calls/StageResultCalls.h"
#include "player/FullUserData.h"
#include "player/UserDataManager.h"
#include "player/records/ClientRecords.h"
#include "player/records/ContentRecords.h"
#include "player/records/RankingRecords.h"
#include "ui/lobby/badges/RedDotWidgets.h"
#include "ui/screens/store/UIPopup_RandomBoxResult.h"
#include "ui/widgets/Drawing.h"
#include "ui/widgets/ranking/UIList_RankReward.h"
#include "ui/widgets/ranking/UIList_TopRankUserInfo.h"
#include "ui/widgets/rewards/BoxContent.h"
#include "ui/widgets/rewards/UIList_EntitySlot.h"

using namespace Drawing;

DEFINE_COMPONENT(UIPopup_TopUserTimeAttack)

namespace {

const Ptr<ServerData_ContentAIArena_Client>& TimeAttack() {
  return UserDataManager::MyUserData()->Challenge_TimeAttack();
}

}  // namespace

void UIPopup_TopUserTimeAttack::Describe(Fields& f) {
  Base::Describe(f);
  FIELDS(f, _myInfo, _contentRoot_ScoreReward, _contentInstance_ScoreReward, _text_MyScore);
  OPTIONAL_FIELDS(f, _Slider_MyScore, _buttonReceive_Reward, m_redDot);
}

void UIPopup_TopUserTimeAttack::OnAwake() {
  Base::OnAwake();
  if (_buttonReceive_Reward) _buttonReceive_Reward->onClick.Add(this, &UIPopup_TopUserTimeAttack::OnClickReceive);
  _objectPool_Scorereward.Init(_contentInstance_ScoreReward, _contentRoot_ScoreReward);
}

void UIPopup_TopUserTimeAttack::Set(bool isRank) {
  _showRank = isRank;
  _showReward = !isRank;
  Refresh();
}

// The leader board

bool UIPopup_TopUserTimeAttack::CheckRequireRefreshRank() { return GetRankListLength() == 0; }

int UIPopup_TopUserTimeAttack::GetRankListLength() {
  return TimeAttack() ? static_cast<int>(TimeAttack()->leaderBoard.size()) : 0;
}

void UIPopup_TopUserTimeAttack::RefreshRankList(Callback<> pOnEnd) {
  _myInfo->SetMyInfo();
  const Ptr<ServerData_AIRankInfo> record = TimeAttack() ? TimeAttack()->myRecord : nullptr;
  // Without a record of its own the player has no season to ask for: nothing is sent, and the board that the player
  // state holds is drawn at once rather than waited for.
  if (!record) return pOnEnd();
  UserDataManager::MyUserData()->Request_TimeAttackTopPlayer(eTierType::global, record->season,
                                                             {this, [pOnEnd](eServerResult::e) { pOnEnd(); }});
}

// The own line is drawn again from the fetched board, which also holds the player's own entry.
void UIPopup_TopUserTimeAttack::OnRefreshRank() { _myInfo->SetMyInfo(); }

// The rewards

const GameTable_Rank::RankRewards& UIPopup_TopUserTimeAttack::RankRewards() const {
  return GameTable_Rank::Instance()->TimeAttackRewardData();
}

const GameTable_Rank::ScoreRewards& UIPopup_TopUserTimeAttack::Track() const {
  return GameTable_Rank::Instance()->TimeAttackScoreRewards();
}

// The sum of the best scores over all states, or 0 while there is no info; null states are
// skipped.
int64_t UIPopup_TopUserTimeAttack::Score() const {
  const Ptr<ServerData_TimeAttackInfo>& info = UserDataManager::MyUserData()->TimeAttackInfo();
  int64_t sum = 0;
  if (info) {
    for (const Ptr<ServerData_TimeAttackState>& state : info->timeAttackState)
      if (state) sum += state->bestScore;
  }
  return sum;
}

int UIPopup_TopUserTimeAttack::ClaimedCount() const {
  const Ptr<ServerData_TimeAttackInfo>& info = UserDataManager::MyUserData()->TimeAttackInfo();
  return info ? info->rewardedCount : 0;
}

// The score is capped for display: 1200 on a track that ends at 1000 reads 1000 / 1000.
std::string UIPopup_TopUserTimeAttack::ScoreText(int64_t score, int64_t top) const {
  return Format("{0} / {1}", std::min(score, top), top);
}

void UIPopup_TopUserTimeAttack::SendClaim(const std::string& boxTid) {
  UserDataManager::MyUserData()->TimeAttackRecieveItem(
      {boxTid}, {this, [this](Ptr<ServerResponse_TimeAttackGetReward> pResponse) { OnResponseReward(pResponse); }});
}

// Claims are a count from the front of the track, so a step is claimed when its index lies below
// that count. With steps at 100, 200 and 300, a score of 250 and one claim, the first is claimed,
// the second is reached and open, and the third is not reached. A step that is not reached never
// counts as claimed, whatever the count says.
std::vector<UIPopup_TopUserTimeAttack::StepState> UIPopup_TopUserTimeAttack::StepStates(
    const GameTable_Rank::ScoreRewards& track, int64_t score, int claimed) {
  std::vector<StepState> steps;
  for (size_t i = 0; i < track.size(); ++i) {
    const bool reached = score >= track[i]->scoreValue;
    steps.push_back({reached, reached && static_cast<int>(i) < claimed});
  }
  return steps;
}

// The highest reached step is enough to look at: as claims run from the front, every reached step
// before it is claimed once it is. With no step reached there is nothing to claim.
bool UIPopup_TopUserTimeAttack::CanClaim(const std::vector<StepState>& steps) {
  const auto last = std::ranges::find_if(steps.rbegin(), steps.rend(), &StepState::reached);
  return last != steps.rend() && !last->claimed;
}

// Spreads the steps evenly around the middle of the track, whatever their scores: 5 steps over a
// width of 400 stand at -200, -100, 0, 100 and 200. A lone step stands at 0, which also avoids
// dividing by zero.
float UIPopup_TopUserTimeAttack::StepX(int index, int count, float width) {
  if (count < 2) return 0;
  return (static_cast<float>(index) / static_cast<float>(count - 1) - 0.5f) * width;
}

// The first open slot on screen must be the step right after the claimed ones, or nothing is
// returned and no claim is sent. With one claim, only slot index 1 passes. The entry is then
// looked up by its score, so of steps with equal scores the first one is returned.
Ptr<ScoreRewardData> UIPopup_TopUserTimeAttack::ClaimedEntry(const GameTable_Rank::ScoreRewards& track,
                                                             int firstOpenIndex, int claimed) {
  if (firstOpenIndex != claimed || claimed < 0 || claimed >= std::ssize(track)) return nullptr;
  const int wanted = track[claimed]->scoreValue;
  const auto entry = std::ranges::find_if(track, [wanted](const auto& step) { return step->scoreValue == wanted; });
  return entry == track.end() ? nullptr : *entry;
}

void UIPopup_TopUserTimeAttack::OnRefreshReward() {
  // No range is marked: the place of a season still running is not final.
  DrawPlaceRewards(RankRewards(), -1, true);

  const GameTable_Rank::ScoreRewards& track = Track();
  const int count = static_cast<int>(track.size());
  _objectPool_Scorereward.ChangeObjectCount(count);
  const int64_t score = Score();
  // Takes the last step as the highest, so the track must be in rising order of score. An empty
  // track gives 0, and the bar is then drawn full.
  const int64_t top = track.empty() ? 0 : track.back()->scoreValue;
  if (_Slider_MyScore)
    _Slider_MyScore->SetFillAmount(top > 0 ? static_cast<float>(score) / static_cast<float>(top) : 1);
  SafeSetText(_text_MyScore, ScoreText(score, top));

  const std::vector<StepState> steps = StepStates(track, score, ClaimedCount());
  // The root may not have been laid out yet on the first opening.
  _contentRoot_ScoreReward->UpdateLayout();
  const float width = _contentRoot_ScoreReward->Width();
  for (int i = 0; i < count; ++i) {
    const Ref<UIList_EntitySlot> slot = _objectPool_Scorereward.Item(i);
    slot->onClicked = {};
    slot->SetSlotIndex(i);
    SetRewardData(*slot, track[i]->reward);
    // Comes after SetRewardData, which can give the slot a count of the box's own.
    slot->SetCountText(Format("{0:N0} Pt", track[i]->scoreValue));
    SafeActive(slot->Focus_Root(), false);
    slot->SetFocus(false);
    // True where there is nothing to claim: the step is not reached yet or already claimed. The
    // remaining slots get the on-focus state, and OnClickReceive finds the step to claim by that
    // state.
    const bool open = !steps[i].reached || steps[i].claimed;
    slot->SetOnFocus(!open);
    slot->SetActivateOnFocus(!open);
    if (steps[i].claimed) {
      SafeActive(slot->Focus_Root(), true);
      slot->SetFocus(true);
    }
    if (const auto place = slot->GetComponent<RectTransform>()) place->SetAnchoredPosition({StepX(i, count, width), 0});
    // Attached last, because SetRewardData clears the handler.
    slot->onClicked = {this, &UIPopup_TopUserTimeAttack::OnClickStep};
  }
  if (_buttonReceive_Reward) _buttonReceive_Reward->SetInteractable(CanClaim(steps));
  if (m_redDot) m_redDot->Refresh();
}

void UIPopup_TopUserTimeAttack::OnClickStep(Ref<UIList_EntitySlot> pSlot) { GameManager::OnShowCommonInfo(pSlot); }

void UIPopup_TopUserTimeAttack::SetRewardData(UIList_EntitySlot& slot, const Ptr<RandomBoxTableData>& box) {
  slot.onClicked = {};
  if (!box) return slot.SetData();
  if (box->showIconInnerBox) return ShowBoxContent(slot, box);
  slot.SetData(box, box->dropCountMax);
}

// Sends one claim per click, for the first open slot. The pool can hold inactive slots, so these
// are passed over. A step without a box sends nothing.
void UIPopup_TopUserTimeAttack::OnClickReceive() {
  const auto& slots = _objectPool_Scorereward.ObjectPoolList();
  const auto open = std::ranges::find_if(slots, [](const Ref<UIList_EntitySlot>& slot) {
    return slot && slot->Object()->IsActiveSelf() && slot->IsOnFocused();
  });
  if (open == slots.end()) return;
  const Ptr<ScoreRewardData> entry = ClaimedEntry(Track(), (*open)->SlotIndex(), ClaimedCount());
  if (!entry || !entry->reward) return;
  SendClaim(std::string(entry->reward->TId()));
}

void UIPopup_TopUserTimeAttack::OnResponseReward(Ptr<ServerResponse_RandomBox> pResponse) {
  if (!pResponse) return;
  // Done for a failed answer too, so that the track shows the claimed count that the player state
  // holds now; the result screen needs both success and rewards.
  OnRefreshReward();
  if (!pResponse->IsSuccess() || !pResponse->rewards) return;
  if (const auto result = Qv::Utils::OpenScreen<UIPopup_RandomBoxResult>("UIPopup_RandomBoxResult"))
    result->OnOpen(pResponse->rewards, "GameText_Reward_Get_Complete", true);
}
