/*
 * Fills the shared ranking screen with the arena's data and adds a third tab with the player's
 * past fights. Board, own rank and top-reward record are read from the arena data in the player
 * state, which the requests bring up to date. The history takes another path: its reply is copied
 * into this screen, and DrawHistory builds the rows from that copy, so they can be drawn again
 * without a new request.
 */
#include "ui/screens/ranking/UIPopup_PvPTopUserArena.h"

#include "engine/scene/Time.h"
#include "engine/ui/UI.h"
#include "game/content/seasons/GameTable_Rank.h"
#include "game/content/seasons/RankTableData.h"
#include "net/calls/RankCalls.h"
#include "player/FullUserData.h"
#include "player/UserDataManager.h"
#include "player/records/ClientRecords.h"
#include "ui/widgets/Drawing.h"
#include "ui/widgets/pvp/UIElement_PvPHistorySlot.h"
#include "ui/widgets/ranking/UIList_RankReward.h"
#include "ui/widgets/ranking/UIList_TopRankUserInfo.h"

using namespace Drawing;

DEFINE_COMPONENT(UIPopup_PvPTopUserArena)

namespace {

// Can be null, so the callers here test it before reading.
const Ptr<ServerData_ContentArena_Client>& Arena() { return UserDataManager::MyUserData()->Challange_Arena(); }

}  // namespace

void UIPopup_PvPTopUserArena::Describe(Fields& f) {
  Base::Describe(f);
  FIELDS(f, _myInfo);
  FIELDS(f, m_historyObj, m_toggle_History, m_histroySlotRoot, m_pvpHistorySlot, m_refresh);
  OPTIONAL_FIELDS(f, m_rewardCountText, m_nickname, m_noneData, m_effect, m_effectTerm);
}

void UIPopup_PvPTopUserArena::OnAwake() {
  Base::OnAwake();
  // Set before the listener is attached, so that putting the toggle in its starting state cannot
  // run OnClick_History.
  m_toggle_History->SetOnSilently(false);
  m_toggle_History->onValueChanged.Add(this, &UIPopup_PvPTopUserArena::OnClick_History);
  m_pool_HistorySlot.Init(m_pvpHistorySlot, m_histroySlotRoot);
  m_refresh->onClick.Add(this, &UIPopup_PvPTopUserArena::ShowHistory);
}

void UIPopup_PvPTopUserArena::OnFrame() {
  Base::OnFrame();
  Blink(m_effect, m_effectTerm, m_time);
}

// The test is on the parent because the effect itself is inactive half of the time and would
// otherwise never come back on. The caller owns the clock, which stands still while the parent is
// hidden. It restarts from 0, so the overshoot is dropped: with a term of 0.5 and frames of 0.2 s
// the switch comes after 0.6 s.
void UIPopup_PvPTopUserArena::Blink(Ref<Image> pEffect, float term, float& clock) {
  if (!pEffect || !pEffect->Object()->Parent() || !pEffect->Object()->Parent()->IsActiveInHierarchy()) return;
  clock += Time::Delta();
  if (clock < term) return;
  clock = 0;
  pEffect->Object()->SetActive(!pEffect->Object()->IsActiveSelf());
}

void UIPopup_PvPTopUserArena::OnRefreshRank() {
  _myInfo->SetMyInfo();
  SetRewardTop();
}

bool UIPopup_PvPTopUserArena::CheckRequireRefreshRank() { return GetRankListLength() == 0; }

void UIPopup_PvPTopUserArena::RefreshRankList(Callback<> pOnEnd) {
  // The result is not looked at: a failed request also ends the wait in FetchRank, and the board
  // that the player state holds is drawn.
  UserDataManager::MyUserData()->Request_PvPTopPlayer({this, [pOnEnd](eServerResult::e) { pOnEnd(); }});
}

int UIPopup_PvPTopUserArena::GetRankListLength() { return Arena() ? static_cast<int>(Arena()->leaderBoard.size()) : 0; }

void UIPopup_PvPTopUserArena::SetRewardTop() { ShowRewardTop(m_rewardCountText, m_nickname, m_noneData); }

void UIPopup_PvPTopUserArena::ShowRewardTop(Ref<Text> pCount, Ref<Text> pNickname, Ref<SceneObject> pNone) {
  SafeActive(pNone, false);
  const Ptr<ServerData_RewardRecord> record = Arena() ? Arena()->rewardRecord : nullptr;
  if (!record) return;
  // Only a negative count together with a missing nickname means that nobody holds the record.
  // Without any record the method has already returned, leaving both texts as they were.
  if (record->count < 0 && record->nickName.empty()) {
    SafeSetText(pCount, "");
    SafeSetText(pNickname, "");
    SafeActive(pNone, true);
    return;
  }
  SafeSetText(pCount, Localised("UI_ContinuousTopReward") + " <size=50>" +
                          Localised("GameContents_Sweep_Text_Count", record->count) + "</size> ");
  SafeSetText(pNickname, record->nickName);
}

void UIPopup_PvPTopUserArena::OnRefreshReward() {
  DrawPlaceRewards(GameTable_Rank::Instance()->ArenaRewardData(), Arena() ? Arena()->currentRank : -1, false);
}

// The history of fights

void UIPopup_PvPTopUserArena::OnClick_History(bool isOn) {
  if (!isOn) return SafeActive(m_historyObj, false);
  // With both flags down, Refresh hides the rank and reward roots, which leaves the room to the
  // history.
  _showRank = _showReward = false;
  Refresh();
  ShowHistory();
}

// The rows write their texts themselves, so they are drawn again from the last reply.
void UIPopup_PvPTopUserArena::OnTextSetting() {
  Base::OnTextSetting();
  if (m_historyObj->IsActiveSelf()) DrawHistory();
}

void UIPopup_PvPTopUserArena::ShowHistory() {
  SafeActive(m_historyObj, true);
  UserDataManager::MyUserData()->PvPGetHistory({this, &UIPopup_PvPTopUserArena::OnResponse_PvPGetHistory});
}

// The list runs from the latest fight to the earliest, and a prevRank of -1 means unknown. With
// myRank 5 and prevRank values 8, 12 and -1, row 0 shows 5, row 1 shows 8, and row 2 shows 0
// because its own start is unknown. An index past the end throws.
int UIPopup_PvPTopUserArena::HistoryRank(const std::vector<Ptr<ServerData_PVPGetHistory>>& history, size_t index,
                                         int myRank) {
  if (index == 0) return myRank;
  const int after = history.at(index - 1)->prevRank;
  return after == -1 || history.at(index)->prevRank == -1 ? 0 : after;
}

void UIPopup_PvPTopUserArena::OnResponse_PvPGetHistory(Ptr<ServerResponse_PVPGetHistory> pResponse) {
  // A failed request leaves the rows of the last one.
  if (!pResponse || !pResponse->IsSuccess()) return;
  m_pvpHistoryList.clear();
  // Null entries are dropped here because HistoryRank reads its neighbours without testing them.
  for (const Ptr<ServerData_PVPGetHistory>& entry : pResponse->history)
    if (entry) m_pvpHistoryList.push_back(entry);
  if (!m_pvpHistoryList.empty()) m_myRank = pResponse->myCurrentRank;
  DrawHistory();
}

void UIPopup_PvPTopUserArena::DrawHistory() {
  m_pool_HistorySlot.ChangeObjectCount(static_cast<int>(m_pvpHistoryList.size()));
  for (size_t i = 0; i < m_pvpHistoryList.size(); ++i) {
    m_pool_HistorySlot.Item(static_cast<int>(i))
        ->Init(m_pvpHistoryList[i], HistoryRank(m_pvpHistoryList, i, m_myRank),
               {this, &UIPopup_PvPTopUserArena::OnClick_PvPHistory});
  }
}

void UIPopup_PvPTopUserArena::OnClick_PvPHistory(Ref<UIElement_PvPHistorySlot> pSlot) {
  for (const Ref<UIElement_PvPHistorySlot>& slot : m_pool_HistorySlot.ObjectPoolList()) {
    if (slot) slot->OnFocused(slot == pSlot);
  }
}
