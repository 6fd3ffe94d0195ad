/*
 * Fills the shared ranking screen with the league's data and adds two tabs: the sheet of tiers and
 * the board of the season before. Two more flags stand beside those of the base, and Refresh lets
 * the base settle its own tabs first, then shows or hides the added ones. The current board
 * follows the base's timed fetch, while the earlier season's is requested only when the player
 * state holds none. The own line's visibility also sets the height of the board.
 */
#include "ui/screens/ranking/UIPopup_PvPTopUserLeague.h"

#include <memory>

#include "engine/ui/UI.h"
#include "game/content/seasons/GameTable_Rank.h"
#include "game/content/seasons/RankTableData.h"
#include "game/definitions/GameTable_EnvVars.h"
#include "game/definitions/enums/eGameEnvVar.h"
#include "player/FullUserData.h"
#include "player/UserDataManager.h"
#include "player/records/ClientRecords.h"
#include "player/records/RankingRecords.h"
#include "ui/widgets/Drawing.h"
#include "ui/widgets/pvp/UIFeature_RankTierInfo.h"
#include "ui/widgets/ranking/UIList_RankReward.h"
#include "ui/widgets/ranking/UIList_TopRankUserInfo.h"

using namespace Drawing;

DEFINE_COMPONENT(UIPopup_PvPTopUserLeague)

namespace {

const Ptr<ServerData_ContentAIArena_Client>& League() { return UserDataManager::MyUserData()->Challange_AIArena(); }

Ptr<ServerData_AIRankInfo> MyRecord() { return League() ? League()->myRecord : nullptr; }

// Without rules for the configured group the list is empty, and the reward tab then shows the
// places alone.
std::vector<Ptr<RankTierData>> LeagueTiers() {
  const auto rules =
      GameTable_Rank::Instance()->GetRankData(GameTable_EnvVars::GetVarString(eGameEnvVar::AIPVP_RANKGROUP_TID));
  return rules ? rules->rankTierData : std::vector<Ptr<RankTierData>>{};
}

}  // namespace

void UIPopup_PvPTopUserLeague::Describe(Fields& f) {
  Base::Describe(f);
  FIELDS(f, _myInfo, _rankList_Top, _toggle_RankTierInfo, _root_RankTierInfo, _toggle_PrevRank, _root_PrevRank,
         _prevRankscrollView, _root_PrevRankList, _root_PrevRankEmpty);
  OPTIONAL_FIELDS(f, _rankList_MyInfoReqRank, _rankList_AncherTop_MyInfoOn, _rankList_AncherTop_MyInfoOff,
                  _rankList_FullHeight, _tierLadder);
}

void UIPopup_PvPTopUserLeague::OnAwake() {
  Base::OnAwake();
  _toggle_PrevRank->onValueChanged.Add(this, &UIPopup_PvPTopUserLeague::OnValueChangedPrevRank);
  _toggle_RankTierInfo->onValueChanged.Add(this, &UIPopup_PvPTopUserLeague::OnValueChangedRankTierInfo);
}

void UIPopup_PvPTopUserLeague::OnTextSetting() {
  Base::OnTextSetting();
  if (_tierLadder && _root_RankTierInfo->IsActiveSelf()) _tierLadder->Refresh();
  if (_root_PrevRankList->IsActiveInHierarchy()) _prevRankscrollView->Refresh();
}

// The tier sheet has to lower the other three flags itself. For the rank and reward tabs, Refresh
// lowers the two flags of the added tabs.
void UIPopup_PvPTopUserLeague::Init(e eShow) {
  switch (eShow) {
    case ShowTierSheet:
      _showRank = _showReward = _showPrevRank = false;
      _showRankInfo = true;
      break;
    case ShowReward:
      _showReward = true;
      _showRank = false;
      break;
    case ShowRank:
      _showRank = true;
      _showReward = false;
      break;
    default: return;
  }
  Refresh();
}

void UIPopup_PvPTopUserLeague::Refresh() {
  Base::Refresh();
  // The base has lowered this flag again by the time an outer call gets here. It is still up only
  // in a nested call, raised by a toggle that the base is switching on, and the outer call will do
  // the rest.
  if (_updatingNow) return;
  // Switching a tab on below calls back into this; the flags are already what it would set.
  _updatingNow = true;
  bool showPrev = false;
  if (_showRank || _showReward) {
    _showRankInfo = _showPrevRank = false;
  } else if (_showPrevRank) {
    _toggle_PrevRank->SetOn(true);
    UpdatePrevRank();
    showPrev = true;
  }
  SafeActive(_root_PrevRank, showPrev);
  if (_showRankInfo) _toggle_RankTierInfo->SetOn(true);
  SafeActive(_root_RankTierInfo, _showRankInfo);
  _updatingNow = false;
}

void UIPopup_PvPTopUserLeague::OnValueChangedPrevRank(bool bIsOn) {
  if (!bIsOn) return;
  _showRank = _showReward = _showRankInfo = false;
  _showPrevRank = true;
  Refresh();
}

void UIPopup_PvPTopUserLeague::OnValueChangedRankTierInfo(bool bIsOn) {
  if (!bIsOn) return;
  _showRank = _showReward = _showPrevRank = false;
  _showRankInfo = true;
  Refresh();
}

void UIPopup_PvPTopUserLeague::UpdatePrevRank() {
  // No refresh period applies here: a board once held is drawn without a request, and an empty one
  // is asked for on each call.
  if (League() && !League()->leaderBoardPrevSeason.empty()) return SetPrevRankInfo();
  // Ends the wait of an earlier opening, so that a single routine draws the answer.
  _prevRankRoutine.Stop();
  _prevRankRoutine = StartRoutine(FetchPrevRank());
}

Routine UIPopup_PvPTopUserLeague::FetchPrevRank() {
  const auto answered = std::make_shared<bool>(false);
  UserDataManager::MyUserData()->Request_AIPvPTopPlayerPrevSeason(
      {this, [answered](eServerResult::e) { *answered = true; }});
  while (!*answered) co_await EndOfFrame();
  // Reached after a failed request too, in which case a board that is still empty brings up the
  // notice instead of the list.
  SetPrevRankInfo();
}

void UIPopup_PvPTopUserLeague::SetPrevRankInfo() {
  const int length = League() ? static_cast<int>(League()->leaderBoardPrevSeason.size()) : 0;
  SafeActive(_root_PrevRankList, length > 0);
  SafeActive(_root_PrevRankEmpty, length == 0);
  if (length == 0) return;
  _prevRankscrollView->SetTotalCount(length);
  _prevRankscrollView->Refresh();
}

// Without a record the layout stays as it is. The limit itself still counts: at 100, place 100
// shows the own line and place 101 hides it. With a full height of 1200 and offsets of -250 and 0,
// the board is 950 high beside the own line and 1200 without it. A full height of 0 leaves the
// board's height alone.
void UIPopup_PvPTopUserLeague::RefreshRectTransformByMyRank() {
  const Ptr<ServerData_AIRankInfo> record = MyRecord();
  if (!record) return;
  const bool shown = record->posWorld <= _rankList_MyInfoReqRank;
  SafeActive(_myInfo, shown);
  const float top = shown ? _rankList_AncherTop_MyInfoOn : _rankList_AncherTop_MyInfoOff;
  // The board is laid out in a column, so moving its top edge down is making it shorter by as much.
  if (_rankList_FullHeight > 0) _rankList_Top->SetHeight(_rankList_FullHeight + top);
}

void UIPopup_PvPTopUserLeague::OnRefreshRank() {
  RefreshRectTransformByMyRank();
  _myInfo->SetMyInfo();
}

bool UIPopup_PvPTopUserLeague::CheckRequireRefreshRank() { return GetRankListLength() == 0; }

void UIPopup_PvPTopUserLeague::RefreshRankList(Callback<> pOnEnd) {
  // Lays the board out from the record held now; OnRefreshRank does it again after the answer,
  // when the place may have changed.
  RefreshRectTransformByMyRank();
  const Ptr<ServerData_AIRankInfo> record = MyRecord();
  // Without a record the request still goes out, with -1 as its season.
  UserDataManager::MyUserData()->Request_AIPvPTopPlayer(eTierType::global, record ? record->season : -1,
                                                        {this, [pOnEnd](eServerResult::e) { pOnEnd(); }});
}

int UIPopup_PvPTopUserLeague::GetRankListLength() {
  return League() ? static_cast<int>(League()->leaderBoard.size()) : 0;
}

// Both kinds of rows share one pool, so the place rows must be drawn first, with room asked for
// the tiers. With 3 places and 5 tiers the pool gets 8 rows, and the tiers fill rows 3 to 7.
void UIPopup_PvPTopUserLeague::OnRefreshReward() {
  const auto& places = GameTable_Rank::Instance()->LeagueRewardData();
  const std::vector<Ptr<RankTierData>> tiers = LeagueTiers();
  const Ptr<ServerData_AIRankInfo> record = MyRecord();
  DrawPlaceRewards(places, record ? record->posWorld : -1, false, static_cast<int>(tiers.size()));
  // The highest tier first.
  int row = static_cast<int>(places.size());
  for (auto tier = tiers.rbegin(); tier != tiers.rend(); ++tier) {
    // Both bounds belong to the tier, and a player without a record gets no mark.
    const bool focused = record && (*tier)->scoreMin <= record->score && record->score <= (*tier)->scoreMax;
    _objectPool_Reward.Item(row++)->Init(**tier, focused);
  }
}
