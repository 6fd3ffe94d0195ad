#pragma once

#include "ui/screens/ranking/UIPopup_PvPTopUser.h"

class UIList_TopRankUserInfoArena;

/// The arena's leader board, its rewards per rank, and who holds the standing top-reward record.
class UIPopup_PvPTopUserArena : public UIPopup_PvPTopUser {
  COMPONENT(UIPopup_PvPTopUserArena, UIPopup_PvPTopUser)

  void SetRewardTop();
  void Describe(Fields& f) override;
  void OnFrame() override;

 protected:
  void OnRefreshRank() override;
  bool CheckRequireRefreshRank() override;
  void RefreshRankList(Callback<> pOnEnd) override;
  int GetRankListLength() override;
  void OnRefreshReward() override;

 private:
  Ref<UIList_TopRankUserInfoArena> _myInfo;
  Ref<Text> m_rewardCountText, m_nickname;
  Ref<SceneObject> m_noneData;
  Ref<Image> m_effect;
  float m_effectTerm = 0.5f;
  float m_time = 0;
};
