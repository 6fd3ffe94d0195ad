#include "ui/screens/ranking/UIPopup_PvPTopUserArena.h"

#include "engine/scene/Time.h"
#include "engine/ui/UI.h"
#include "game/content/seasons/GameTable_Rank.h"
#include "game/content/seasons/RankTableData.h"
#include "player/FullUserData.h"
#include "player/UserDataManager.h"
#include "player/records/ClientRecords.h"
#include "ui/widgets/Drawing.h"
#include "ui/widgets/ranking/UIList_RankReward.h"
#include "ui/widgets/ranking/UIList_TopRankUserInfo.h"

using namespace Drawing;

DEFINE_COMPONENT(UIPopup_PvPTopUserArena)

namespace {

const Ptr<ServerData_ContentArena_Client>& Arena() { return UserDataManager::MyUserData()->Challange_Arena(); }

}  // namespace

void UIPopup_PvPTopUserArena::Describe(Fields& f) {
  Base::Describe(f);
  FIELDS(f, _myInfo);
  OPTIONAL_FIELDS(f, m_rewardCountText, m_nickname, m_noneData, m_effect, m_effectTerm);
}

void UIPopup_PvPTopUserArena::OnFrame() {
  Base::OnFrame();
  if (!m_effect || !m_effect->Object()->Parent() || !m_effect->Object()->Parent()->IsActiveInHierarchy()) return;
  m_time += Time::Delta();
  if (m_time < m_effectTerm) return;
  m_time = 0;
  m_effect->Object()->SetActive(!m_effect->Object()->IsActiveSelf());
}

void UIPopup_PvPTopUserArena::OnRefreshRank() {
  _myInfo->SetMyInfo();
  SetRewardTop();
}

bool UIPopup_PvPTopUserArena::CheckRequireRefreshRank() { return GetRankListLength() == 0; }

void UIPopup_PvPTopUserArena::RefreshRankList(Callback<> pOnEnd) {
  UserDataManager::MyUserData()->Request_PvPTopPlayer({this, [pOnEnd](eServerResult::e) { pOnEnd(); }});
}

int UIPopup_PvPTopUserArena::GetRankListLength() { return Arena() ? static_cast<int>(Arena()->leaderBoard.size()) : 0; }

void UIPopup_PvPTopUserArena::SetRewardTop() {
  SafeActive(m_noneData, false);
  const Ptr<ServerData_RewardRecord> record = Arena() ? Arena()->rewardRecord : nullptr;
  if (!record) return;
  if (record->count < 0 && record->nickName.empty()) {
    SafeSetText(m_rewardCountText, "");
    SafeSetText(m_nickname, "");
    SafeActive(m_noneData, true);
    return;
  }
  SafeSetText(m_rewardCountText, Localised("UI_ContinuousTopReward") + " <size=50>" +
                                     Localised("GameContents_Sweep_Text_Count", record->count) + "</size> ");
  SafeSetText(m_nickname, record->nickName);
}

void UIPopup_PvPTopUserArena::OnRefreshReward() {
  const auto& rows = GameTable_Rank::Instance()->ArenaRewardData();
  const int myRank = Arena() ? Arena()->currentRank : -1;
  _objectPool_Reward.ChangeObjectCount(static_cast<int>(rows.size()));
  int prev = 1;
  for (size_t i = 0; i < rows.size(); ++i) {
    const bool focused = myRank >= prev && rows[i]->rankLow >= myRank;
    _objectPool_Reward.Item(static_cast<int>(i))->Init(*rows[i], prev, focused);
    prev = rows[i]->rankLow + 1;
  }
}
