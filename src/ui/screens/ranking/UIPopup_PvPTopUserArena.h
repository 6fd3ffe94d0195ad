#pragma once

#include "ui/screens/ranking/UIPopup_PvPTopUser.h"

class UIElement_PvPHistorySlot;
class UIList_TopRankUserInfoArena;
struct ServerData_PVPGetHistory;
struct ServerResponse_PVPGetHistory;

/// The arena's leader board, its rewards per rank, who holds the standing top-reward record, and the player's own
/// past fights.
class UIPopup_PvPTopUserArena : public UIPopup_PvPTopUser {
  COMPONENT(UIPopup_PvPTopUserArena, UIPopup_PvPTopUser)

  void SetRewardTop();
  /// Who holds the standing top-reward record, and for how many days; the other ranking screens show it too.
  static void ShowRewardTop(Ref<Text> pCount, Ref<Text> pNickname, Ref<SceneObject> pNone);
  /// Turns the highlight on and off every `term` seconds while its parent shows.
  static void Blink(Ref<Image> pEffect, float term, float& clock);
  void OnClick_History(bool isOn);
  void ShowHistory();
  void OnResponse_PvPGetHistory(Ptr<ServerResponse_PVPGetHistory> pResponse);
  void OnClick_PvPHistory(Ref<UIElement_PvPHistorySlot> pSlot);
  Ref<Toggle> Toggle_History() const { return m_toggle_History; }

  /// The rank shown on history row `index`: after the latest fight the current one, and after each earlier fight the
  /// rank that the next one started from; 0 where either fight's rank is unknown.
  static int HistoryRank(const std::vector<Ptr<ServerData_PVPGetHistory>>& history, size_t index, int myRank);

  void Describe(Fields& f) override;
  void OnFrame() override;

 protected:
  void OnAwake() override;
  void OnTextSetting() override;
  void OnRefreshRank() override;
  bool CheckRequireRefreshRank() override;
  void RefreshRankList(Callback<> pOnEnd) override;
  int GetRankListLength() override;
  void OnRefreshReward() override;

 private:
  void DrawHistory();

  Ref<UIList_TopRankUserInfoArena> _myInfo;
  Ref<Text> m_rewardCountText, m_nickname;
  Ref<SceneObject> m_noneData;
  Ref<Image> m_effect;
  Ref<SceneObject> m_historyObj;
  Ref<Toggle> m_toggle_History;
  Ref<RectTransform> m_histroySlotRoot;
  Ref<UIElement_PvPHistorySlot> m_pvpHistorySlot;
  Ref<Button> m_refresh;
  Qv::LocalObjectPool<UIElement_PvPHistorySlot> m_pool_HistorySlot;
  std::vector<Ptr<ServerData_PVPGetHistory>> m_pvpHistoryList;
  int m_myRank = 0;
  float m_effectTerm = 0.5f;
  float m_time = 0;
};
