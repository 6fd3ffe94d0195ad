/*
 * Feeds three leader boards from the records in the player's user data. The boards keep no rank
 * data themselves: length, own line and season are read from Me() on each call. A length of 0
 * makes CheckRequireRefreshRank answer yes, RefreshRankList then requests the board, and
 * OnRefreshRank redraws the player's own line from the record held at that moment.
 */
#include "ui/widgets/ranking/UIList_PvPTopRank.h"

#include "engine/ui/UI.h"
#include "player/FullUserData.h"
#include "player/UserDataManager.h"
#include "player/records/ClientRecords.h"
#include "player/records/RankingRecords.h"
#include "ui/widgets/Drawing.h"
#include "ui/widgets/ranking/UIList_TopRankUserInfo.h"

using namespace Drawing;

DEFINE_COMPONENT(UIList_PvPTopRank)
DEFINE_COMPONENT(UIList_PvPTopRankArena)
DEFINE_COMPONENT(UIList_PvPTopRankLeague)
DEFINE_COMPONENT(UIList_PvPTopRankTimeAttack)

namespace {

Ptr<FullUserData> Me() { return UserDataManager::MyUserData(); }

// A missing record counts as an empty board, so both lead to a fetch. A board that comes back
// empty is therefore asked for again at the next check.
template <class Record>
int BoardLength(const Ptr<Record>& record) {
  return record ? static_cast<int>(record->leaderBoard.size()) : 0;
}

// Adapts a plain end callback to a request's result callback. The result code is dropped, so
// pOnEnd cannot tell success from failure and must read the record again.
Callback<eServerResult::e> Ending(Component* owner, Callback<> pOnEnd) {
  return {owner, [pOnEnd](eServerResult::e) { pOnEnd(); }};
}

}  // namespace

void UIList_PvPTopRank::Describe(Fields& f) {
  FIELDS(f, _scrollview, _topRankObj, _nowRanktype);
  OPTIONAL_FIELDS(f, _levellocalKey, _descriptionKey);
}

// The arena

void UIList_PvPTopRankArena::Describe(Fields& f) {
  Base::Describe(f);
  FIELDS(f, _myArenaInfo);
}

int UIList_PvPTopRankArena::GetRankListLength() { return BoardLength(Me()->Challange_Arena()); }
void UIList_PvPTopRankArena::OnRefreshRank() { _myArenaInfo->SetMyInfo(); }
void UIList_PvPTopRankArena::RefreshRankList(Callback<> pOnEnd) { Me()->Request_PvPTopPlayer(Ending(this, pOnEnd)); }

// The league

void UIList_PvPTopRankLeague::Describe(Fields& f) {
  Base::Describe(f);
  FIELDS(f, _myLeagueInfo, _rankList_Top);
  OPTIONAL_FIELDS(f, _rankList_MyInfoReqRank, _rankList_AncherTop_MyInfoOn, _rankList_AncherTop_MyInfoOff,
                  _rankList_FullHeight);
}

int UIList_PvPTopRankLeague::GetRankListLength() { return BoardLength(Me()->Challange_AIArena()); }

void UIList_PvPTopRankLeague::OnRefreshRank() {
  RefreshRectTransformByMyRank();
  _myLeagueInfo->SetMyInfo();
}

void UIList_PvPTopRankLeague::RefreshRankList(Callback<> pOnEnd) {
  // Lays out from the record held before the request; OnRefreshRank repeats this with the record
  // held then.
  RefreshRectTransformByMyRank();
  const auto& league = Me()->Challange_AIArena();
  const Ptr<ServerData_AIRankInfo> record = league ? league->myRecord : nullptr;
  Me()->Request_AIPvPTopPlayer(eTierType::global, record ? record->season : -1, Ending(this, pOnEnd));
}

void UIList_PvPTopRankLeague::RefreshRectTransformByMyRank() {
  const auto& league = Me()->Challange_AIArena();
  const Ptr<ServerData_AIRankInfo> record = league ? league->myRecord : nullptr;
  // Without a record the place is unknown, so the line and the board's height stay as they were.
  if (!record) return;
  const bool shown = record->posWorld <= _rankList_MyInfoReqRank;
  SafeActive(_myLeagueInfo, shown);
  // With the defaults, place 100 shows the line and gives -250, place 101 hides it and gives 0. A
  // full height of 1000 then becomes 750 or stays 1000.
  const float top = shown ? _rankList_AncherTop_MyInfoOn : _rankList_AncherTop_MyInfoOff;
  // The board is laid out in a column, so moving its top edge down is making it shorter by as much.
  if (_rankList_FullHeight > 0) _rankList_Top->SetHeight(_rankList_FullHeight + top);
}

// The time attack

void UIList_PvPTopRankTimeAttack::Describe(Fields& f) {
  Base::Describe(f);
  FIELDS(f, _myTimeAttackInfo);
}

int UIList_PvPTopRankTimeAttack::GetRankListLength() { return BoardLength(Me()->Challenge_TimeAttack()); }
void UIList_PvPTopRankTimeAttack::OnRefreshRank() { _myTimeAttackInfo->SetMyInfo(); }

void UIList_PvPTopRankTimeAttack::RefreshRankList(Callback<> pOnEnd) {
  const auto& timeAttack = Me()->Challenge_TimeAttack();
  const Ptr<ServerData_AIRankInfo> record = timeAttack ? timeAttack->myRecord : nullptr;
  // No season to ask for: nothing is sent, and the held board is drawn at once.
  if (!record) return pOnEnd();
  Me()->Request_TimeAttackTopPlayer(eTierType::global, record->season, Ending(this, pOnEnd));
}
