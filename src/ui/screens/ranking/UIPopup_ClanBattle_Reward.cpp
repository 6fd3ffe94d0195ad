/*
 * Feeds the time attack's reward screen with clan-battle data: its reward tables, the player's
 * best score, the number of rewards claimed and the request that claims one. The inherited screen
 * does the drawing and handles the reply, while this class only overrides where the values come
 * from. Waking draws the rewards straight after the base has woken.
 */
#include "ui/screens/ranking/UIPopup_ClanBattle_Reward.h"

#include "base/Format.h"
#include "net/calls/SweepCalls.h"
#include "player/FullUserData.h"
#include "player/UserDataManager.h"
#include "player/records/ContentRecords.h"

DEFINE_COMPONENT(UIPopup_ClanBattle_Reward)

namespace {

// May be null when the player has no clan attack record, so the readers below test it first and
// fall back to 0. The user data itself must exist.
const Ptr<ServerData_ClanAttackInfo>& ClanAttack() { return UserDataManager::MyUserData()->ClanAttackInfo(); }

}  // namespace

// The lobby opens it without telling it a tab, so the rewards are drawn at once.
void UIPopup_ClanBattle_Reward::OnAwake() {
  Base::OnAwake();
  OnRefreshReward();
}

const GameTable_Rank::RankRewards& UIPopup_ClanBattle_Reward::RankRewards() const {
  return GameTable_Rank::Instance()->ClanBattleRewardData();
}

const GameTable_Rank::ScoreRewards& UIPopup_ClanBattle_Reward::Track() const {
  return GameTable_Rank::Instance()->ClanBattleScoreRewards();
}

int64_t UIPopup_ClanBattle_Reward::Score() const {
  const Ptr<ServerData_TimeAttackState> state = ClanAttack() ? ClanAttack()->clanAttackState() : nullptr;
  return state ? state->bestScore : 0;
}

int UIPopup_ClanBattle_Reward::ClaimedCount() const { return ClanAttack() ? ClanAttack()->rewardedCount : 0; }

std::string UIPopup_ClanBattle_Reward::ScoreText(int64_t score, int64_t) const { return Format("{0:N0}", score); }

// The request takes a list, but one box is sent at a time; the reply goes to the inherited
// OnResponseReward.
void UIPopup_ClanBattle_Reward::SendClaim(const std::string& boxTid) {
  UserDataManager::MyUserData()->ClanBattleRecieveItem(
      {boxTid}, {this, [this](Ptr<ServerResponse_ClanBattleGetReward> pResponse) { OnResponseReward(pResponse); }});
}
