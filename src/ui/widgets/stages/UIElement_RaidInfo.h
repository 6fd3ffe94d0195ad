#pragma once

#include "battle/modes/raid/RaidLobbyRealtimeNetwork.h"
#include "engine/scene/Component.h"
#include "ui/widgets/rewards/RewardSlotGrid.h"

class Button;
class Image;
class SubStageTableData;
class Text;

/// One level of a raid in the raid list: its boss, the power it asks for, its rewards, whether the player has cleared
/// it, the account level that opens it, and the two ways into a room: random matching and a room of one's own.
class UIElement_RaidInfo : public Component {
  COMPONENT(UIElement_RaidInfo, Component)

  static constexpr const char* RAID_RECOMMENDOVERALL = "Ready_Recommend_Overall";

  void Init(const std::string& raidTid, Ptr<SubStageTableData> raidInfo, bool isClear);
  void OnClick_JoinButton();
  void OnClick_CreateRoomButton();

  const std::string& RaidTid() const { return m_raidTid; }
  const Ptr<SubStageTableData>& Stage() const { return m_raidStageInfo; }

  void Describe(Fields& f) override;

 private:
  void SetBlock();
  void SetDropSlot();
  static bool CheckRaidCan();
  void OpenWaitingRoom(eRaidRoomType::e roomType);

  Ref<Image> m_raidBossIllust;
  /// Where the level is fought, behind its boss.
  Ref<Image> m_raidScenery;
  Ref<Text> m_raidName, m_raidOverall, m_raidRewardGold, m_raidRewardExp, m_OpenLevel;
  Ref<SceneObject> m_raidClearImg, m_block;
  Ref<Button> m_joinBtn, m_createRoomBtn;
  std::string m_raidOverallKey;
  std::string m_raidTid;
  Ptr<SubStageTableData> m_raidStageInfo;
  /// What the level may drop: characters, boxes, materials, equipment and runes, in that order.
  RewardSlotGrid _drops;
  bool _dropsReady = false;
};
