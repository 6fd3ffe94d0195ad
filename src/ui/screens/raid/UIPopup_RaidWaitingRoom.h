#pragma once

#include <array>
#include <vector>

#include "battle/modes/raid/RaidLobbyRealtimeNetwork.h"
#include "framework/presentation/popup/UIPopup.h"
#include "game/definitions/enums/SystemEnums.h"

class Button;
class ParticleSystem;
class SubStageTableData;
class Text;
class Toggle;
class UIButton_LastPopupCloser_Raid;
class UIElement_ActiveBuffItem;
class UIElement_BlockGlobal_Raid;
class UIElement_CharList;
class UIElement_SquadView_Raid;
class UIList_CharCard;
class UIPopup_BarNotice;
struct RoomMessageInfo;
struct ServerData_Actor;
struct ServerData_Actor_Client;

/// Where up to three players gather before a raid stage: the party with its ready and connecting marks, the one
/// character the player brings, readiness and the reward choice, the room's code and the invitations. When the waiting
/// phase is over the master fills empty places with dummies; once everyone is ready, or a random room has waited long
/// enough, the master's start event takes every client into the raid.
class UIPopup_RaidWaitingRoom : public Qv::UIPopup {
  COMPONENT(UIPopup_RaidWaitingRoom, Qv::UIPopup)

  static constexpr int RAID_CHARACTER_NUM = 1;
  static constexpr float RAID_WAITINGTIME_DUMMY = 30.0f;
  static constexpr float RAID_FORCE_START = 31.0f;
  static constexpr float RAID_WAITINGTIME_INVITERANDOM = 20.0f;
  /// How long a client that has begun to start waits for the master's start event before it gives up.
  static constexpr float kStartSyncPatience = 15.0f;

  Ref<RaidLobbyRealtimeNetwork> Raid() const { return m_raid; }
  void Init(const std::string& raidTid, Ptr<SubStageTableData> stage, eRaidRoomType::e roomType,
            eGameRuleType::e ruleType);
  void Init_CodeJoin2(Ref<RaidLobbyRealtimeNetwork> network, const std::string& roomCode, eRaidRoomType::e roomType,
                      eGameRuleType::e ruleType);
  virtual void OnEvent(uint8_t code, const RoomValues& content, const RoomMessageInfo& info);
  virtual void Refresh();

  /// The invitation's description, as JSON text.
  std::string MakeDescToJson(bool isFriend, bool isRandomMatching) const;
  void InviteRandomPlayers();
  void OnClick_InviteFriend();
  void UpdateInvitedList(const std::vector<int64_t>& uids);

  void OnClickReady();
  void OnChangeReward(bool on);
  void OnClickRewardBlock();
  void OnClickRoomCodeCopy();
  /// Places the picked character, which the main card offers to swap in.
  void OnClickChange();
  void OnClickInfo();
  void OnClickCharacter(Ptr<ServerData_Actor_Client> character);
  /// Empties the slot when it holds the character, and takes the character out of the saved squad it stands in.
  void OnClickDelete(Ptr<ServerData_Actor> character);
  /// Drops a pending pick or the main card's selection.
  void OnClickSelectCancel();
  const Ptr<ServerData_Actor_Client>& Picked() const { return m_waitChangeData; }
  const Ptr<ServerData_Actor_Client>& Chosen() const { return m_currSquadState[0]; }

  bool RoomJoinSuccess() const { return m_roomJoinSuccess; }
  bool IsStarted() const { return m_isStarted; }
  bool IsWaitFinish() const { return m_isWaitFinish; }
  int ReadyCount() const { return m_readyCount; }
  const std::string& RoomCode() const { return _roomCode; }
  const std::vector<int64_t>& AlreadyInvited() const { return m_alreadyInvitedUidList; }

  void Describe(Fields& f) override;
  void OnEnable() override;
  void OnDisable() override;
  void OnFrame() override;
  void OnLateFrame() override;
  void OnQuit() override;
  void ClosePopupByHardwareButton() override;

 protected:
  void OnAwake() override;
  /// Writes the room's own texts anew in the new language.
  void OnTextSetting() override;

 private:
  void InitRoomUI();
  void InitRuleBuffs(eGameRuleType::e ruleType);
  void ShowTitle();
  Ptr<ServerData_PvPSquad> GetMyRaidSquad();
  void PlaceSquadCharacter(const Ptr<ServerData_PvPSquad>& squad);
  bool CheckCanReward(const std::string& raidTid);
  void ShowRewardChoice(bool on);
  void ShowRoomCode();
  void SetInviteBtnActive();
  bool Check_IamMaster() const;
  void BlockCharChange(const std::string& key);
  void OnClickFocus();
  void OnClickMainCard(Ref<UIList_CharCard> card);
  void SaveSquadWithout(const Ptr<ServerData_Actor>& removed);
  /// The main card shows the slot while it is empty; otherwise the squad that the room was told of.
  void ShowEmptySlot();
  void PlaceCharacter(Ptr<ServerData_Actor_Client> character);
  /// Clears the pick and the main card's selection.
  void ClearChoice();
  void ShowChoice();

  void RaidJoinedSuccessCallback();
  void RaidJoinFailedCallback();
  void RaidDisconnectedAfterJoinedCallback();
  void RaidPlayerUpdatedCallback(std::vector<NetworkPlayer> players);
  void NoticeError(const std::string& key);

  void RunTimers(float delta);
  void ShowCountdownNotice(int secondsLeft);
  void StartGame();
  Routine StartRoutine_Internal();
  void OnResponseRandomInvite(const Ptr<struct ServerResponse_RaidInvite>& reply);

  Ref<Text> m_title, m_readyText, m_roomCodeText, m_changeBlockText;
  Ref<Button> m_readyBtn, m_roomCodeCopyBtn, m_rewardBlockBtn, m_inviteRandomBtn, m_inviteFriendBtn;
  Ref<SceneObject> m_roomCodeObj, m_rewardActivating, m_changeBlock, m_buffItemObj, m_inviteRoot, m_homeBtn;
  Ref<Toggle> m_rewardToggle;
  Ref<UIElement_SquadView_Raid> m_squadView;
  Ref<UIElement_CharList> m_charList;
  Ref<UIElement_BlockGlobal_Raid> m_blockGlobal;
  Ref<UIButton_LastPopupCloser_Raid> m_backBtn;
  Ref<UIElement_ActiveBuffItem> m_activeBuffItem;
  Ref<UIList_CharCard> m_mainCard;
  Ref<Button> m_changeBtn, m_deleteBtn, m_selectCancel;
  Ref<ParticleSystem> m_slotEffect;
  /// Over the list: the frame of the character brought, and the panel of the one picked.
  Ref<RectTransform> m_decision, m_pickInfo;
  Ref<RaidLobbyRealtimeNetwork> m_raid;

  Ptr<ServerData_Actor_Client> m_waitChangeData;
  bool m_selectedSquadData = false;
  std::array<Ptr<ServerData_Actor_Client>, RAID_CHARACTER_NUM> m_currSquadState{};
  int m_currentIndex = 0;
  bool m_myReadyState = false;
  bool m_isStarted = false;
  bool m_rewardFinish = false;
  Callback<> m_onChangeSquad;
  Ptr<SubStageTableData> m_stageTableData;
  std::string m_raidTid, m_stageTid;
  std::string m_prevMasterUid;
  int64_t m_raidEnterCharUid = 0;
  eRaidRoomType::e m_raidRoomType = eRaidRoomType::Max;
  eGameRuleType::e m_curRuleType = eGameRuleType::Max;
  int m_readyCount = 0;
  int m_prevDummyCount = 0;
  float m_readyWaitTime = 0;
  float m_forceWaitTime = 0;
  bool m_isWaitFinish = false;
  bool m_isForceStart = false;
  bool m_isNotice_30_SecLeft = false, m_isNotice_15_SecLeft = false, m_isNotice_5_SecLeft = false;
  Ref<UIPopup_BarNotice> m_barNoticePopup;
  bool m_isAssignDummy = false;
  bool m_isPlayerCallbackRun = false;
  std::optional<NetworkPlayer> m_masterClientPlayer;
  bool m_isAllReady = false;
  bool m_roomJoinSuccess = false;
  bool m_isNoticeError = false;
  bool m_isFirstOpenInvitFriend = true;
  bool m_isInvitedRandom = false;
  float m_inviteRandomApiCallTime = 0;
  std::vector<int64_t> m_alreadyInvitedUidList;
  /// The readiness is settled once the start event has been sent or heard.
  bool _readyLocked = false;
  bool _toggleShown = false;
  bool _randomInviteNoticed = false;
  bool _entered = false;
  std::string _changeBlockKey;
  std::string _roomCode;
};
