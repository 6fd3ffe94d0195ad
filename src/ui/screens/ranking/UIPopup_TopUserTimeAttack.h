#pragma once

#include <vector>

#include "game/content/seasons/GameTable_Rank.h"
#include "ui/screens/ranking/UIPopup_PvPTopUser.h"

class Image;
class UIElement_RedDot;
class UIList_EntitySlot;
class UIList_TopRankUserInfoTimeAttack;
struct ServerResponse_RandomBox;

/// The time attack's leader board, its rewards per place, and a track of rewards on the sum of the player's best
/// scores. Reached steps are claimed one at a time, the lowest first.
class UIPopup_TopUserTimeAttack : public UIPopup_PvPTopUser {
  COMPONENT(UIPopup_TopUserTimeAttack, UIPopup_PvPTopUser)

  /// What a step of the track shows.
  struct StepState {
    bool reached = false;
    bool claimed = false;
  };

  /// Opens on the leader board, or else on the rewards.
  void Set(bool isRank);
  void SetRewardData(UIList_EntitySlot& slot, const Ptr<RandomBoxTableData>& box);
  void OnClickReceive();

  /// A step is reached once the score is at least its own, and claimed when it lies below the claimed count.
  static std::vector<StepState> StepStates(const GameTable_Rank::ScoreRewards& track, int64_t score, int claimed);
  /// Whether the last reached step is still to be claimed.
  static bool CanClaim(const std::vector<StepState>& steps);
  /// The steps spread over the track's width, centred on it; a single step stands in the middle.
  static float StepX(int index, int count, float width);
  /// The entry that a claim asks for: the one at the claimed count, provided that the first step still to claim is
  /// that one.
  static Ptr<ScoreRewardData> ClaimedEntry(const GameTable_Rank::ScoreRewards& track, int firstOpenIndex, int claimed);

  void Describe(Fields& f) override;

 protected:
  void OnAwake() override;
  void OnRefreshRank() override;
  bool CheckRequireRefreshRank() override;
  void RefreshRankList(Callback<> pOnEnd) override;
  int GetRankListLength() override;
  void OnRefreshReward() override;

  // What the clan battle's rewards do otherwise.
  virtual const GameTable_Rank::RankRewards& RankRewards() const;
  virtual const GameTable_Rank::ScoreRewards& Track() const;
  virtual int64_t Score() const;
  virtual int ClaimedCount() const;
  virtual std::string ScoreText(int64_t score, int64_t top) const;
  virtual void SendClaim(const std::string& boxTid);
  void OnResponseReward(Ptr<ServerResponse_RandomBox> pResponse);

  Ref<UIList_TopRankUserInfoTimeAttack> _myInfo;
  Ref<RectTransform> _contentRoot_ScoreReward;
  Ref<UIList_EntitySlot> _contentInstance_ScoreReward;
  Ref<Image> _Slider_MyScore;
  Ref<Text> _text_MyScore;
  Ref<Button> _buttonReceive_Reward;
  Ref<UIElement_RedDot> m_redDot;
  Qv::LocalObjectPool<UIList_EntitySlot> _objectPool_Scorereward;

 private:
  void OnClickStep(Ref<UIList_EntitySlot> pSlot);
};
