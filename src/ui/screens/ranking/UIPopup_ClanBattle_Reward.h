#pragma once

#include "ui/screens/ranking/UIPopup_TopUserTimeAttack.h"

/// The clan battle's rewards per place, and a track of rewards on the player's best clan-battle score, claimed one
/// step at a time as on the time attack's.
class UIPopup_ClanBattle_Reward : public UIPopup_TopUserTimeAttack {
  COMPONENT(UIPopup_ClanBattle_Reward, UIPopup_TopUserTimeAttack)

 protected:
  void OnAwake() override;
  // The members' and the clans' standings are shown by the clan lobby, so this screen fetches no board of its own.
  void OnRefreshRank() override {}
  bool CheckRequireRefreshRank() override { return false; }
  void RefreshRankList(Callback<> pOnEnd) override { pOnEnd(); }
  int GetRankListLength() override { return 0; }
  const GameTable_Rank::RankRewards& RankRewards() const override;
  const GameTable_Rank::ScoreRewards& Track() const override;
  int64_t Score() const override;
  int ClaimedCount() const override;
  std::string ScoreText(int64_t score, int64_t top) const override;
  void SendClaim(const std::string& boxTid) override;
};
