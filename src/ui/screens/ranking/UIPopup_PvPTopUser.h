#pragma once

#include <memory>

#include "base/Event.h"
#include "base/Routine.h"
#include "framework/core/util/LocalObjectPool.h"
#include "framework/presentation/popup/UIPopup.h"

class Button;
class RecyclingScrollView;
class Toggle;
class UIList_RankReward;
struct RankRewardData;

/// A leader board with the player's own line, and the rewards paid per rank. The board is fetched at most once per
/// refresh period; reopening the screen within it redraws the board that the player state holds.
class UIPopup_PvPTopUser : public Qv::UIPopup {
  COMPONENT(UIPopup_PvPTopUser, Qv::UIPopup)

  /// Opens on the rank tab, or else on the reward tab.
  void Init(bool bShowRank);
  void RefreshRank(bool bForceRefresh);
  bool CheckRefreshTimeElapsed() const;
  void OnClickRefreshRank() { RefreshRank(false); }
  void OnRankOn(bool bIsOn);
  void OnRewardOn(bool bIsOn);

  void Describe(Fields& f) override;
  void OnEnable() override;

 protected:
  void OnAwake() override;
  /// The rows that the screen writes itself, again in a new language.
  void OnTextSetting() override;
  virtual void Refresh();
  /// Redraws the player's own line once the list is ready.
  virtual void OnRefreshRank() = 0;
  virtual bool CheckRequireRefreshRank() = 0;
  /// Sends the fetch; `pOnEnd` runs when it has answered.
  virtual void RefreshRankList(Callback<> pOnEnd) = 0;
  virtual int GetRankListLength() = 0;
  virtual void OnRefreshReward() = 0;
  /// The rewards per range of places, the one that holds `myPlace` marked, followed by room for `extraRows` more rows.
  /// Narrow columns break each range over two lines.
  void DrawPlaceRewards(const std::vector<Ptr<RankRewardData>>& rows, int myPlace, bool multiline, int extraRows = 0);

  Ref<Toggle> _toggle_Rank, _toggle_Reward;
  Ref<SceneObject> _root_Rank, _root_Reward;
  Ref<Button> _btn_RankRefresh;
  Ref<RecyclingScrollView> _scrollView;
  Ref<RectTransform> _content_RewardRoot;
  Ref<UIList_RankReward> _content_RewardInstance;
  Qv::LocalObjectPool<UIList_RankReward> _objectPool_Reward;
  bool _showRank = false;
  bool _showReward = false;
  int64_t _nextRefreshTime = -1;
  bool _updatingNow = false;

 private:
  Routine FetchRank();
  void EndRefreshRank();
  RoutineHandle _fetchRoutine;
};
