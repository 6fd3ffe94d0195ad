#pragma once

#include <vector>

#include "base/DateTime.h"
#include "ui/lobby/menu/PopupButtons.h"

class RectTransform;
class SubStageTableData;
class Text;
class UIElement_RaidInfo;

/// The raid list: the levels of one raid with the player's clears, the rewarded entries left today and the time to
/// the daily reset. Each level leads into a live room.
class UIPopup_Challenge_Raid : public UIPopupEventer {
  COMPONENT(UIPopup_Challenge_Raid, UIPopupEventer)

  static constexpr int SCROLLVIEW_BASEVALUE = 50;

  void Init(const std::string& szRaidTid);
  void Refresh();
  /// Reopened by name after a raid or a failed join, with the raid's tid as the command.
  void SetUICommand(const std::string& command) override;
  int GetRemainRewardCount() const { return m_myRewardRemain; }
  /// Rewarded entries left today: the daily limit with the extra plays, less those used, plus the raid tickets.
  static int RemainingRewards(const std::string& raidTid, int* limit = nullptr);
  /// The countdown to the reset, hours without whole days: "hh:mm:ss".
  static std::string FormatRemaining(TimeSpan left);

  const std::vector<Ref<UIElement_RaidInfo>>& Levels() const { return m_raidinfoList; }

  void Describe(Fields& f) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnOpen() override;
  void OnTextSetting() override;
  void OnClose() override;
  void OnOpenComplete() override;
  void OnCloseComplete() override;

 private:
  void SetRewardCount();
  void ShowRemaining();
  Routine SetRemainTimeToInit();

  std::string m_raidTid;
  Ref<RectTransform> m_content;
  Ref<UIElement_RaidInfo> m_raidStage;
  Ref<Text> m_rewardCountText, m_remainingTime;
  std::vector<Ptr<SubStageTableData>> m_raidTableList;
  std::vector<Ref<UIElement_RaidInfo>> m_raidinfoList;
  DateTime m_nowServerTime = DateTime::UnixEpoch();
  DateTime m_remainTime = DateTime::UnixEpoch();
  RoutineHandle m_setRemainTimeToInit;
  float m_resetTime = 0;
  int m_myRewardRemain = 0;
  int m_rewardCountMax = 0;
  bool m_isRefreshDone = false;
};
