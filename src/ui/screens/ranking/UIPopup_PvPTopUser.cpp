/*
 * Drives the two tabs shared by the ranking screens: a leader board and a list of rewards per
 * place. Two flags hold which tab shows; Init and the toggles write them, and Refresh turns them
 * into visible roots and drawn content. The board goes through RefreshRank, which either starts a
 * fetch and waits for its answer or redraws at once; both ways end in EndRefreshRank.
 */
#include "ui/screens/ranking/UIPopup_PvPTopUser.h"

#include "engine/ui/UI.h"
#include "game/content/seasons/RankTableData.h"
#include "game/definitions/GameTable_EnvVars.h"
#include "game/definitions/enums/eGameEnvVar.h"
#include "net/NetworkManager.h"
#include "ui/widgets/Drawing.h"
#include "ui/widgets/ranking/UIList_RankReward.h"

using namespace Drawing;

DEFINE_COMPONENT(UIPopup_PvPTopUser)

void UIPopup_PvPTopUser::Describe(Fields& f) {
  Base::Describe(f);
  FIELDS(f, _toggle_Rank, _root_Rank, _btn_RankRefresh, _scrollView, _root_Reward, _content_RewardRoot,
         _content_RewardInstance);
  OPTIONAL_FIELDS(f, _toggle_Reward);
}

void UIPopup_PvPTopUser::OnAwake() {
  if (_toggle_Reward) _toggle_Reward->onValueChanged.Add(this, &UIPopup_PvPTopUser::OnRewardOn);
  _toggle_Rank->onValueChanged.Add(this, &UIPopup_PvPTopUser::OnRankOn);
  _btn_RankRefresh->onClick.Add(this, &UIPopup_PvPTopUser::OnClickRefreshRank);
  _objectPool_Reward.Init(_content_RewardInstance, _content_RewardRoot);
}

void UIPopup_PvPTopUser::OnEnable() {
  Base::OnEnable();
  if (_showRank) {
    RefreshRank(true);
  } else {
    SafeActive(_root_Rank, false);
  }
}

void UIPopup_PvPTopUser::OnTextSetting() {
  Base::OnTextSetting();
  if (_root_Reward->IsActiveSelf()) OnRefreshReward();
  if (!_root_Rank->IsActiveSelf()) return;
  _scrollView->Refresh();
  OnRefreshRank();
}

void UIPopup_PvPTopUser::Init(bool bShowRank) {
  _showRank = bShowRank;
  _showReward = !bShowRank;
  Refresh();
}

void UIPopup_PvPTopUser::Refresh() {
  // Switching a toggle on below can call OnRankOn or OnRewardOn, which call Refresh again; without
  // this guard the tab would be drawn twice.
  if (_updatingNow) return;
  _updatingNow = true;
  if (_showRank) {
    _toggle_Rank->SetOn(true);
    RefreshRank(true);
    SafeActive(_root_Rank, true);
  } else {
    SafeActive(_root_Rank, false);
  }
  if (_showReward) {
    if (_toggle_Reward) _toggle_Reward->SetOn(true);
    // Shown first, so that a track laid out by its width has one on the first opening too.
    SafeActive(_root_Reward, true);
    OnRefreshReward();
  } else {
    SafeActive(_root_Reward, false);
  }
  _updatingNow = false;
}

void UIPopup_PvPTopUser::OnRankOn(bool bIsOn) {
  if (!bIsOn) return;
  _showRank = true;
  _showReward = false;
  Refresh();
}

void UIPopup_PvPTopUser::OnRewardOn(bool bIsOn) {
  if (!bIsOn) return;
  _showRank = false;
  _showReward = true;
  Refresh();
}

bool UIPopup_PvPTopUser::CheckRefreshTimeElapsed() const {
  return NetworkManager::GetLocalTimeMillis() >= _nextRefreshTime;
}

// CheckRequireRefreshRank lets a subclass fetch even within the period. Otherwise a call within it
// redraws only when forced, so the refresh button then does nothing. A period of 60 puts the next
// fetch 60 * 1000 = 60000 ms ahead, counted from the sending and not from the answer.
void UIPopup_PvPTopUser::RefreshRank(bool bForceRefresh) {
  if (CheckRefreshTimeElapsed() || CheckRequireRefreshRank()) {
    const int64_t period = GameTable_EnvVars::GetVarInt(eGameEnvVar::GAME_PVP_RANKTABLE_REFRESH_TIME);
    _nextRefreshTime = NetworkManager::GetLocalTimeMillis() + period * 1000;
    _fetchRoutine = StartRoutine(FetchRank());
  } else if (bForceRefresh) {
    EndRefreshRank();
  }
}

Routine UIPopup_PvPTopUser::FetchRank() {
  // Shared with the callback, so an answer that comes after this routine has ended still writes to
  // live memory.
  const auto answered = std::make_shared<bool>(false);
  RefreshRankList({this, [answered] { *answered = true; }});
  while (!*answered) co_await EndOfFrame();
  EndRefreshRank();
}

void UIPopup_PvPTopUser::EndRefreshRank() {
  _scrollView->SetTotalCount(GetRankListLength());
  _scrollView->Refresh();
  OnRefreshRank();
  SafeActive(_root_Rank, true);
}

// Rows must come in rising order of rankLow, since each range starts one past the end of the row
// before. With rankLow 1, 3 and 10 the ranges are 1, 2 to 3 and 4 to 10, and place 2 marks the
// second. A myPlace of -1 marks none.
void UIPopup_PvPTopUser::DrawPlaceRewards(const std::vector<Ptr<RankRewardData>>& rows, int myPlace, bool multiline,
                                          int extraRows) {
  _objectPool_Reward.ChangeObjectCount(static_cast<int>(rows.size()) + extraRows);
  int prev = 1;
  for (size_t i = 0; i < rows.size(); ++i) {
    const bool focused = myPlace >= prev && rows[i]->rankLow >= myPlace;
    _objectPool_Reward.Item(static_cast<int>(i))->Init(*rows[i], prev, focused, multiline);
    prev = rows[i]->rankLow + 1;
  }
}
