/*
 * Runs the raid waiting room, from joining the network room to handing the party over to the
 * battle. Both Init methods clear the former state with InitRoomUI and give m_raid the same four
 * callbacks. Player updates rebuild the party and ready counts, which the timers in OnFrame read
 * to bring in dummies, count down and call StartGame. The start routine has the master send an
 * event, and each client waits until OnEvent sets m_isAllReady. The character in use is
 * m_currSquadState[0]; m_waitChangeData and m_selectedSquadData hold what the player has marked
 * but not yet decided.
 */
#include "ui/screens/raid/UIPopup_RaidWaitingRoom.h"

#include "base/Format.h"
#include "base/Text.h"
#include "battle/modes/raid/NetworkPlayerManager.h"
#include "battle/modes/raid/RaidRoom.h"
#include "battle/world/GameManager.h"
#include "battle/world/rooms/PhotonObjectManager.h"
#include "engine/platform/Platform.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/scene/Time.h"
#include "engine/ui/UI.h"
#include "framework/core/debug/QvDebug.h"
#include "framework/presentation/popup/QvGlobalUI.h"
#include "framework/presentation/popup/QvUIManager.h"
#include "game/Shortcuts.h"
#include "game/content/stages/GameTable_Stage.h"
#include "game/content/stages/SubStageTableData.h"
#include "game/definitions/GameTable_EnvVars.h"
#include "game/definitions/actors/GameTable_PCActorList.h"
#include "game/definitions/presentation/GameTable_SFX.h"
#include "player/FullUserData.h"
#include "player/UserDataManager.h"
#include "player/records/ClientRecords.h"
#include "player/records/ContentRecords.h"
#include "player/records/RankingRecords.h"
#include "player/records/ServerData_Actor_Client.h"
#include "player/records/ServerData_UserFull.h"
#include "startup/OptionManager.h"
#include "startup/OptionState.h"
#include "ui/lobby/dialogs/UIPopup_BarNotice.h"
#include "ui/lobby/dialogs/UIPopup_Notice.h"
#include "ui/screens/raid/RaidButtons.h"
#include "ui/screens/stage/UIPopup_Challenge_Raid.h"
#include "ui/widgets/Drawing.h"
#include "ui/widgets/character/UIList_CharCard.h"
#include "ui/widgets/events/UIElement_ActiveBuffItem.h"
#include "ui/widgets/lists/UIElement_CharList.h"
#include "ui/widgets/raid/UIElement_BlockGlobal_Raid.h"
#include "ui/widgets/raid/UIElement_SquadView_Raid.h"
#include "ui/widgets/slots/UIList_Slot_Actor.h"

using namespace Qv;
using namespace Drawing;
using SessionState = NetworkPlayerSessionState;

DEFINE_COMPONENT(UIPopup_RaidWaitingRoom)

namespace {

constexpr float kEnterNoticeSeconds = 3;

void Note(eMessageType level, const std::string& text) { QvDebug::PrintLog(level, text); }

void Toast(const std::string& key) { QvUIManager::OpenPopup<UIPopup_BarNotice>()->AutoCloseSet(Localised(key)); }

int PlayerCount(const std::vector<NetworkPlayer>& players) { return static_cast<int>(players.size()); }

}  // namespace

void UIPopup_RaidWaitingRoom::Describe(Fields& f) {
  Base::Describe(f);
  FIELDS(f, m_title, m_readyBtn, m_readyText, m_roomCodeObj, m_roomCodeText, m_roomCodeCopyBtn, m_rewardToggle,
         m_rewardBlockBtn, m_rewardActivating, m_squadView, m_charList, m_changeBlock, m_changeBlockText, m_blockGlobal,
         m_backBtn, m_homeBtn, m_inviteRoot, m_inviteRandomBtn, m_inviteFriendBtn, m_raid);
  OPTIONAL_FIELDS(f, m_buffItemObj, m_activeBuffItem, m_mainCard, m_changeBtn, m_deleteBtn, m_selectCancel,
                  m_slotEffect, m_decision, m_pickInfo);
  METHODS(f, OnClickReady, OnChangeReward, OnClickRewardBlock, OnClickRoomCodeCopy, InviteRandomPlayers,
          OnClick_InviteFriend, OnClickChange, OnClickInfo, OnClickSelectCancel);
}

void UIPopup_RaidWaitingRoom::OnAwake() {
  // The way back leaves the room first, so the page's own close is not wanted.
  if (_closeButton) _closeButton->onClick.RemoveAll(this);
  m_charList->Init({this, &UIPopup_RaidWaitingRoom::OnClickCharacter});
  m_charList->ShowState().excludeOnlyExp = eListShow::Ignore;
  if (m_mainCard) m_mainCard->onClick = {this, &UIPopup_RaidWaitingRoom::OnClickMainCard};
  if (m_deleteBtn) {
    // The slot is read at the click, so the button removes whoever stands there then, not whoever
    // stood there at wake-up.
    m_deleteBtn->onClick.Add(this, [this] { OnClickDelete(m_currSquadState[0]); });
  }
  SafeActive(m_slotEffect, false);
}

void UIPopup_RaidWaitingRoom::OnEnable() {
  Base::OnEnable();
  // Heard only while the popup is enabled; OnDisable takes the handler off again, so a closed room
  // cannot start a game.
  RoomClient::Current().onEvent.Add(this, &UIPopup_RaidWaitingRoom::OnEvent);
  ClearChoice();
  ShowChoice();
  // The blocker hangs under the global overlay while the room is open, stretched to its full size.
  // OnDisable has to bring it back under _root, or it would stay behind in the overlay.
  if (const auto overlay = QvGlobalUI::Instance()) {
    const Ref<SceneObject> block = m_blockGlobal->Object();
    block->SetParent(overlay->Root(), false);
    if (const auto rect = block->GetComponent<RectTransform>()) rect->Stretch();
    block->SetLocalScale({1, 1, 1});
    block->SetActive(true);
  }
}

void UIPopup_RaidWaitingRoom::OnDisable() {
  Base::OnDisable();
  RoomClient::Current().onEvent.RemoveAll(this);
  if (m_blockGlobal) {
    m_blockGlobal->Object()->SetActive(false);
    if (_root) m_blockGlobal->Object()->SetParent(_root->Object(), false);
  }
  // A countdown notice opened by ShowCountdownNotice must not outlive the room it speaks of.
  if (m_barNoticePopup && m_barNoticePopup->PopupState() != ePopupState::eClosed) m_barNoticePopup->ClosePopup();
}

void UIPopup_RaidWaitingRoom::OnQuit() {
  RoomClient& client = RoomClient::Current();
  if (!client.IsConnected()) return;
  client.LeaveRoom(false);
  // Flush follows LeaveRoom because a quitting app may get no further frame in which to send the
  // leave.
  client.Flush();
}

void UIPopup_RaidWaitingRoom::ClosePopupByHardwareButton() {
  // While ready or starting there is no way back; otherwise the key does what the back button does.
  if (m_myReadyState || m_isStarted) return;
  m_backBtn->OnClickButton();
}

// Entering

void UIPopup_RaidWaitingRoom::InitRoomUI() {
  // The same popup can serve one room after another, so each flag and timer has to return to its
  // start here. A leftover m_isStarted would make StartGame turn away the next start, and a
  // leftover m_isNoticeError would swallow the next error.
  m_isNoticeError = m_isNotice_30_SecLeft = m_isNotice_15_SecLeft = m_isNotice_5_SecLeft = false;
  m_title->SetText(Localised("Raid_Enter"));
  const bool custom = m_raidRoomType == eRaidRoomType::CreateRoom || m_raidRoomType == eRaidRoomType::CodeJoin;
  SafeActive(m_roomCodeObj, custom);
  // An empty _roomCode means that the label still shows a waiting text, which OnTextSetting may
  // translate again.
  _roomCode.clear();
  if (custom)
    m_roomCodeText->SetText(
        Localised(m_raidRoomType == eRaidRoomType::CreateRoom ? "Raid_CreatingRoomCode" : "Raid_Check"));
  m_roomJoinSuccess = false;
  m_squadView->ClearOtherPlayerUI();
  m_squadView->ClearMainPlayerUI();
  m_myReadyState = false;
  m_readyText->SetText(Localised("Ready_Title"));
  m_readyCount = m_prevDummyCount = 0;
  m_readyWaitTime = m_forceWaitTime = 0;
  m_isWaitFinish = m_isForceStart = m_isAssignDummy = m_isAllReady = m_isStarted = false;
  m_masterClientPlayer.reset();
  m_prevMasterUid.clear();
  m_squadView->prevPartyCount(0);
  // The ready and reward controls stay hidden until RaidPlayerUpdatedCallback first meets the
  // player's own entry.
  SafeActive(m_readyBtn->Object(), false);
  SafeActive(m_rewardToggle->Object(), false);
  SafeActive(m_rewardBlockBtn->Object(), false);
  m_squadView->ResetRaidSquad();
  m_squadView->RefreshDeckBuff();
  // Lifted by the player's own entry in RaidPlayerUpdatedCallback, together with the hidden
  // controls.
  BlockCharChange("Raid_Block_CharChange_EnterRoom");
  SafeActive(m_buffItemObj, false);
  SafeActive(m_inviteRoot, false);
  SafeActive(m_backBtn->Object(), true);
  SafeActive(m_homeBtn, true);
  _readyLocked = _toggleShown = _randomInviteNoticed = false;
  m_readyBtn->SetInteractable(true);
  // StartRoutine_Internal disables m_raid when a game starts; OnFrame does nothing until it is
  // enabled again.
  if (!m_raid->IsEnabled()) m_raid->SetEnabled(true);
}

void UIPopup_RaidWaitingRoom::InitRuleBuffs(eGameRuleType::e ruleType) {
  if (m_activeBuffItem) m_activeBuffItem->Init(ruleType);
}

void UIPopup_RaidWaitingRoom::ShowTitle() {
  if (!m_stageTableData) return;
  m_title->SetText(Format("{0} : {1}", Localised("UI_Raid"), Localised(m_stageTableData->stageName)));
}

void UIPopup_RaidWaitingRoom::Init(const std::string& raidTid, Ptr<SubStageTableData> stage, eRaidRoomType::e roomType,
                                   eGameRuleType::e ruleType) {
  m_raidRoomType = roomType;
  m_curRuleType = ruleType;
  InitRuleBuffs(ruleType);
  // Comes before the fields of the new raid are set and before CheckCanReward, whose reward block
  // it would otherwise hide again.
  InitRoomUI();
  m_raidTid = raidTid;
  m_stageTableData = std::move(stage);
  m_stageTid = m_stageTableData ? m_stageTableData->tid : std::string();
  m_backBtn->RaidTid(m_raidTid);
  ShowTitle();
  // Needs m_raidTid, which is set above, to find the character last played in this raid.
  const Ptr<ServerData_PvPSquad> squad = GetMyRaidSquad();
  m_raid->ConnectAndJoin(m_raidTid, m_stageTid, roomType, squad,
                         {this, &UIPopup_RaidWaitingRoom::RaidJoinedSuccessCallback},
                         {this, &UIPopup_RaidWaitingRoom::RaidJoinFailedCallback},
                         {this, &UIPopup_RaidWaitingRoom::RaidDisconnectedAfterJoinedCallback},
                         {this, &UIPopup_RaidWaitingRoom::RaidPlayerUpdatedCallback});
  PlaceSquadCharacter(squad);
  if (m_activeBuffItem) m_activeBuffItem->ShowActiveBuff();
  const bool reward = CheckCanReward(m_raidTid);
  // Setting the toggle silently does not run OnChangeReward, so the option and the mark are
  // brought into line by the next two calls.
  m_rewardToggle->SetOnSilently(reward);
  OptionManager::Instance()->ChangeRaidRewardState(reward);
  ShowRewardChoice(reward);
  m_alreadyInvitedUidList.clear();
  SafeActive(m_inviteFriendBtn->Object(), true);
  // Last, because it focuses the character that PlaceSquadCharacter has put in the slot.
  Refresh();
}

void UIPopup_RaidWaitingRoom::Init_CodeJoin2(Ref<RaidLobbyRealtimeNetwork> network, const std::string& roomCode,
                                             eRaidRoomType::e roomType, eGameRuleType::e ruleType) {
  m_raidRoomType = roomType;
  m_curRuleType = ruleType;
  InitRoomUI();
  // Set after InitRoomUI, which empties it.
  _roomCode = roomCode;
  // The given network has already done the joining, so m_raid takes over its state instead of
  // connecting anew.
  m_raid->CopyFrom(*network, {this, &UIPopup_RaidWaitingRoom::RaidJoinedSuccessCallback},
                   {this, &UIPopup_RaidWaitingRoom::RaidJoinFailedCallback},
                   {this, &UIPopup_RaidWaitingRoom::RaidDisconnectedAfterJoinedCallback},
                   {this, &UIPopup_RaidWaitingRoom::RaidPlayerUpdatedCallback});
  // No join is under way that could report success, so the callback is run by hand; PlayerUpdated
  // below fills in the party in the same way.
  RaidJoinedSuccessCallback();
  m_backBtn->RaidTid(m_raid->RaidTid());
  m_raid->PlayerUpdated();
}

Ptr<ServerData_PvPSquad> UIPopup_RaidWaitingRoom::GetMyRaidSquad() {
  const Ptr<FullUserData> me = UserDataManager::MyUserData();
  if (!me) return nullptr;
  int64_t chosen = 0;
  // A state counts only if its character is still among the user's actors. If none does, chosen
  // stays 0 and the head character steps in.
  for (const Ptr<ServerData_RaidState>& raid : me->RaidState()) {
    if (raid && raid->raidTid == m_raidTid && raid->lastPlayCharUid > 0 && me->GetActorData(raid->lastPlayCharUid))
      chosen = raid->lastPlayCharUid;
  }
  if (chosen == 0 && me->HeadCharacter()) chosen = me->HeadCharacter()->uniqueID;
  m_raidEnterCharUid = chosen;
  return ServerData_PvPSquad::FromMyUserData({chosen}, me->UserExp(), *me, me->GetFieldGuideBuff());
}

void UIPopup_RaidWaitingRoom::PlaceSquadCharacter(const Ptr<ServerData_PvPSquad>& squad) {
  const Ptr<FullUserData> me = UserDataManager::MyUserData();
  // The slot needs the user's own record of the character, so the squad's first member is looked
  // up again by its id.
  m_currSquadState[0] = me && squad && !squad->characters.empty() && squad->characters[0]
                            ? me->GetActorData(squad->characters[0]->uniqueID)
                            : nullptr;
}

bool UIPopup_RaidWaitingRoom::CheckCanReward(const std::string& raidTid) {
  // Called for its side effects as much as for its answer: it renews m_rewardFinish and may show
  // the reward block, but it never hides the block. With rewards left, the answer is the choice
  // stored in the options.
  m_rewardFinish = false;
  // The raid list's count of what is left, which the server pays by: today's entries with the extra ones bought, then
  // tickets.
  if (UserDataManager::MyUserData() && !raidTid.empty() && UIPopup_Challenge_Raid::RemainingRewards(raidTid) <= 0) {
    m_rewardFinish = true;
    SafeActive(m_rewardBlockBtn->Object(), true);
    return false;
  }
  return OptionManager::State()->m_raidRewardState;
}

void UIPopup_RaidWaitingRoom::ShowRewardChoice(bool on) { SafeActive(m_rewardActivating, on); }

void UIPopup_RaidWaitingRoom::Refresh() {
  // The pending pick and the focus are dropped first, so every caller ends with a plain view of
  // the slot. The random invitations stop repeating as well, and their timer starts from zero.
  ClearChoice();
  ShowChoice();
  m_charList->Refresh();
  m_charList->SetFocusAll(false);
  if (m_currSquadState[0]) m_charList->SetFocus(m_currSquadState[0], true, true);
  SafeSetInteractable(m_inviteRandomBtn, true);
  m_inviteRandomApiCallTime = 0;
  m_isFirstOpenInvitFriend = true;
  m_isInvitedRandom = false;
}

void UIPopup_RaidWaitingRoom::BlockCharChange(const std::string& key) {
  // The key is kept and not just its text, so that OnTextSetting can translate it again. An empty
  // key lifts the block.
  _changeBlockKey = key;
  SafeActive(m_changeBlock, !key.empty());
  if (!key.empty()) m_changeBlockText->SetText(Localised(key));
}

void UIPopup_RaidWaitingRoom::OnTextSetting() {
  if (m_stageTableData) {
    ShowTitle();
  } else {
    m_title->SetText(Localised("Raid_Enter"));
  }
  m_readyText->SetText(Localised(m_myReadyState ? "Raid_CombatReady_Cancel" : "Ready_Title"));
  if (!_changeBlockKey.empty()) m_changeBlockText->SetText(Localised(_changeBlockKey));
  // Only the waiting text depends on the language; once a code is known, the label is left alone.
  if (_roomCode.empty() && m_roomCodeObj->IsActiveSelf())
    m_roomCodeText->SetText(
        Localised(m_raidRoomType == eRaidRoomType::CreateRoom ? "Raid_CreatingRoomCode" : "Raid_Check"));
  m_squadView->RefreshTexts();
}

// The room's news

void UIPopup_RaidWaitingRoom::ShowRoomCode() {
  const std::string name = m_raid->RoomName();
  // Without a room name the waiting text stays on the label and _roomCode stays empty.
  if (name.empty()) return;
  _roomCode = Strings::Trim(RaidRoom::CodeOfName(name));
  m_roomCodeText->SetText(_roomCode);
}

bool UIPopup_RaidWaitingRoom::Check_IamMaster() const {
  const Ptr<FullUserData> me = UserDataManager::MyUserData();
  // Judged by the master entry noted from the player updates, so this is false until an update has
  // brought the master's data.
  return me && m_masterClientPlayer && m_masterClientPlayer->data && m_masterClientPlayer->data->uid == me->UniqueID();
}

void UIPopup_RaidWaitingRoom::SetInviteBtnActive() {
  // Joining and learning who is master can come in either order. Both places call this method, and
  // the buttons appear once both facts are known.
  const bool master = Check_IamMaster() && m_roomJoinSuccess;
  SafeActive(m_inviteRoot, master);
  SafeActive(m_inviteRandomBtn->Object(), master);
  SafeActive(m_inviteFriendBtn->Object(), master && m_raidRoomType != eRaidRoomType::RandomMatching);
}

void UIPopup_RaidWaitingRoom::RaidJoinedSuccessCallback() {
  Note(eMessageType::None, "RaidJoinedSuccessCallback");
  // A player who joins by code learns the raid and the stage only from the room, so the set-up
  // that Init does beforehand is done here.
  if (m_raidRoomType == eRaidRoomType::CodeJoin) {
    m_raidTid = m_raid->RaidTid();
    m_stageTid = m_raid->StageTid();
    // Returning here leaves m_roomJoinSuccess false, so character clicks and start events go on
    // being ignored.
    if (m_raidTid.empty() || m_stageTid.empty()) return NoticeError("Raid_Room_Call_Error");
    ShowRoomCode();
    m_stageTableData = GameTable_Stage::Instance()->FindRaidSubStage(m_stageTid);
    InitRuleBuffs(eGameRuleType::Raid);
    const bool reward = CheckCanReward(m_raidTid);
    m_rewardToggle->SetOnSilently(reward);
    OptionManager::Instance()->ChangeRaidRewardState(reward);
    ShowRewardChoice(reward);
    m_curRuleType = eGameRuleType::Raid;
    ShowTitle();
    const Ptr<ServerData_PvPSquad> squad = GetMyRaidSquad();
    PlaceSquadCharacter(squad);
    // The room was joined before this squad was known, so it is published now; Init passes its
    // squad to ConnectAndJoin instead.
    if (squad) m_raid->ChangeSquad(*squad);
    Refresh();
  } else if (m_raidRoomType == eRaidRoomType::CreateRoom) {
    ShowRoomCode();
  }
  SafeActive(m_buffItemObj, true);
  if (m_activeBuffItem) m_activeBuffItem->ShowActiveBuff();
  // Must be set before SetInviteBtnActive, which reads it.
  m_roomJoinSuccess = true;
  SetInviteBtnActive();
}

void UIPopup_RaidWaitingRoom::RaidJoinFailedCallback() {
  Note(eMessageType::Error, "RaidJoinFailedCallback");
  // The raid list comes back first, so that the notice stands over it rather than hidden below it.
  m_backBtn->ConnectFailed();
  if (m_raidRoomType == eRaidRoomType::RandomMatching) {
    // Set by hand because this notice does not go through NoticeError; a later error then opens no
    // second one.
    m_isNoticeError = true;
    QvUIManager::OpenPopup<UIPopup_Notice>()->Set("Cmn_Pop_Text_Network_Error");
  } else if (m_raidRoomType == eRaidRoomType::CodeJoin) {
    m_isNoticeError = true;
    QvUIManager::OpenPopup<UIPopup_Notice>()->Set("Raid_Room_CodeJoin_Failed");
  }
}

void UIPopup_RaidWaitingRoom::RaidDisconnectedAfterJoinedCallback() {
  Note(eMessageType::Error, "RaidDisconnectedAfterJoinedCallback");
  NoticeError("Cmn_Pop_Text_Error");
}

void UIPopup_RaidWaitingRoom::NoticeError(const std::string& key) {
  // The first error wins: until InitRoomUI clears the flag, further ones open no notice.
  if (m_isNoticeError) return;
  m_isNoticeError = true;
  QvUIManager::OpenPopup<UIPopup_Notice>()->Set(key,
                                                {this, [this] {
                                                   // What to undo depends on how far the connection
                                                   // got, so the state has to be read before ResetState
                                                   // clears it.
                                                   if (m_raid && m_raid->State() == SessionState::joined) {
                                                     m_raid->Leave();
                                                   } else if (m_raid && m_raid->State() == SessionState::connected) {
                                                     RoomClient::Current().Disconnect();
                                                   }
                                                   m_raid->ResetState();
                                                   RoomClient::Current().Disconnect();
                                                   ClosePopup();
                                                 }});
}

void UIPopup_RaidWaitingRoom::RaidPlayerUpdatedCallback(std::vector<NetworkPlayer> players) {
  if (!m_raid || m_raid->State() != SessionState::joined) return;
  // Keeps OnFrame from running the timers on counts that are only half rebuilt.
  m_isPlayerCallbackRun = true;
  m_readyCount = 0;
  const int count = PlayerCount(players);
  // The stored party includes the dummies, so they are taken off to compare real players. A stored
  // party of 3 with 1 dummy means 2 players; if 3 are reported now, somebody joined. The waits
  // then start over, and the master may assign dummies again.
  if (m_squadView->prevPartyCount() - m_prevDummyCount != count) {
    m_readyWaitTime = m_forceWaitTime = 0;
    m_squadView->ClearOtherPlayerUI(players);
    if (m_isWaitFinish) m_isAssignDummy = false;
  }
  m_squadView->ResetRaidSquad();
  int power = 0;
  // Counted afresh: dummies that a full room dropped are no longer there to be ready.
  int dummyCount = 0;
  for (NetworkPlayer& player : players) {
    // An unready player takes one away, so each costs the sum two. Two ready players and one dummy
    // make 3; if one of them is not ready, 1 - 1 + 1 makes only 1.
    m_readyCount += player.state.isReady ? 1 : -1;
    const Ptr<ServerData_PvPSquad> squad = player.data ? player.data->squad : nullptr;
    // A player whose character has not arrived yet is shown and counted, but adds no power and
    // cannot be noted as master.
    if (!squad || squad->characters.empty() || !squad->characters[0]) {
      Note(eMessageType::None, "Character data is null yet...");
      m_squadView->Refresh(player, count);
      continue;
    }
    // Noted anew when the actor number or the uid differs, so the invite buttons change hands with
    // the room's master and are not set again on each update.
    if (player.state.isMaster &&
        (!m_masterClientPlayer || m_masterClientPlayer->state.actorNumber != player.state.actorNumber ||
         m_masterClientPlayer->data->uid != player.data->uid)) {
      m_masterClientPlayer = player;
      SetInviteBtnActive();
      m_prevMasterUid = player.data->uid;
    }
    // A full room has no place for the master's dummies, whatever it published earlier.
    if (player.state.isMaster && count >= PhotonObjectManager::MAX_PLAYER_NUM) player.data->dummySquad = nullptr;
    const Ptr<ServerData_PvPSquad>& dummies = player.data->dummySquad;
    if (dummies && !dummies->characters.empty() && count < PhotonObjectManager::MAX_PLAYER_NUM) {
      dummyCount = static_cast<int>(dummies->characters.size());
      for (const Ptr<ServerData_Actor>& dummy : dummies->characters) {
        // Dummies add to the party's power just as players do.
        if (dummy) power += dummy->GetAttackPower(dummies.Get());
      }
    }
    m_squadView->Refresh(player, count);
    power += squad->characters[0]->GetAttackPower(squad.Get());
    if (player.state.isMine) {
      // True only for the first own entry since InitRoomUI: from now on the player is in the room
      // and can use the controls. The reward block stays up if no rewards are left.
      if (!std::exchange(_toggleShown, true)) {
        SafeActive(m_readyBtn->Object(), true);
        SafeActive(m_rewardToggle->Object(), true);
        SafeActive(m_rewardBlockBtn->Object(), m_rewardFinish);
        BlockCharChange("");
      }
      // Follows the ready state that the room reports, not m_myReadyState, which changes at the
      // click.
      BlockCharChange(player.state.isReady ? "Raid_Block_CharChange_Readying" : "");
    }
  }
  // Comes after the squad view's refresh: the room may still report a character that the player
  // has removed, and the card must stay empty.
  ShowEmptySlot();
  m_prevDummyCount = dummyCount;
  // Two players and one dummy are stored as 3; the next update takes the dummy off again with
  // m_prevDummyCount.
  m_squadView->prevPartyCount(count + m_prevDummyCount);
  // Dummies are never unready, so each counts as one ready member.
  m_readyCount += m_prevDummyCount;
  m_squadView->SetPartyCP(power);
  m_isPlayerCallbackRun = false;
}

void UIPopup_RaidWaitingRoom::OnEvent(uint8_t code, const RoomValues& content, const RoomMessageInfo& info) {
  if (code != eRaiseEvent::RAID_LOBBY_START_SYNC) return;
  // Only the master decides when the raid starts; a guest's event is no start.
  if (!PhotonObjectManager::WasMasterWhenSent(info)) {
    Note(eMessageType::Warning, "[UIPopup_RaidWaitingRoom] A start event not from the master was dropped");
    return;
  }
  // An event without values, or with a first value that is no flag, reads as not ready and starts
  // nothing.
  m_isAllReady = !content.empty() && content[0].Or(false);
  Note(eMessageType::Good,
       Format("#로그 [UIPopup_RaidWaitingRoom] RaiseEvent =  RAID_LOBBY_START_SYNC,  isAllready = {0} ", m_isAllReady));
  // A guest whose own timers lag, or who stepped back from ready, goes with the master all the same.
  if (m_isAllReady && !m_isStarted && m_roomJoinSuccess) StartGame();
}

// Per frame

void UIPopup_RaidWaitingRoom::OnFrame() {
  // The timers rest until a first update has counted a party, and again once the start routine has
  // disabled m_raid.
  if (!m_raid || !m_raid->IsEnabled() || m_squadView->prevPartyCount() < 1 || m_isPlayerCallbackRun) return;
  RunTimers(Time::Delta());
}

void UIPopup_RaidWaitingRoom::RunTimers(float delta) {
  const int party = m_squadView->prevPartyCount();
  const bool random = m_raidRoomType == eRaidRoomType::RandomMatching;
  if (!m_isWaitFinish) {
    // In random matching the wait runs even for a lone player; in other rooms it needs a party of
    // two. A full party ends it at once.
    if (random || party >= 2) m_readyWaitTime += delta;
    if (m_readyWaitTime >= RAID_WAITINGTIME_DUMMY || party >= PhotonObjectManager::MAX_PLAYER_NUM)
      m_isWaitFinish = true;
  }
  if (m_isWaitFinish) {
    // Only the master brings in dummies, once for each make-up of the party, and only while there
    // are at most two real players. RaidPlayerUpdatedCallback clears the flag when their number
    // changes.
    if (party - m_prevDummyCount <= 2 && !m_isAssignDummy && m_raid->IsMaster()) {
      m_raid->OnReadyFinished();
      m_isAssignDummy = true;
    }
    // The forced start exists only in random matching. In other rooms m_forceWaitTime stays at 0,
    // so only enough ready members can start the game.
    if (random) m_forceWaitTime += delta;
    if ((party >= PhotonObjectManager::MAX_PLAYER_NUM && m_forceWaitTime >= RAID_FORCE_START) ||
        m_readyCount >= PhotonObjectManager::MAX_PLAYER_NUM) {
      m_isForceStart = true;
    } else if (random) {
      // With 12 seconds left, the mark at 15 is due and the one at 5 is not. Each mark is
      // announced once per entry: the flags are cleared by InitRoomUI, not when a new arrival
      // restarts the wait.
      const float left = RAID_FORCE_START - m_forceWaitTime;
      if (left <= 5 && !m_isNotice_5_SecLeft) {
        m_isNotice_5_SecLeft = true;
        ShowCountdownNotice(5);
      } else if (left <= 15 && !m_isNotice_15_SecLeft) {
        m_isNotice_15_SecLeft = true;
        ShowCountdownNotice(15);
      } else if (left < 30 && !m_isNotice_30_SecLeft) {
        m_isNotice_30_SecLeft = true;
        ShowCountdownNotice(30);
      }
    }
  }
  if (m_isInvitedRandom) {
    // The invitations repeat until real players fill the room.
    if (m_squadView->CheckRealPlayerFull()) {
      m_isInvitedRandom = false;
    } else if ((m_inviteRandomApiCallTime += delta) >= RAID_WAITINGTIME_INVITERANDOM) {
      // The master may have changed since the last round, so this is checked each time; the timer
      // restarts either way.
      if (Check_IamMaster()) InviteRandomPlayers();
      m_inviteRandomApiCallTime = 0;
    }
  }
  // m_isForceStart stays set, so m_isStarted is what keeps this from starting again on each frame.
  if (m_isForceStart && !m_isStarted) StartGame();
}

void UIPopup_RaidWaitingRoom::ShowCountdownNotice(int secondsLeft) {
  m_barNoticePopup = QvUIManager::OpenPopup<UIPopup_BarNotice>();
  if (!m_barNoticePopup) return;
  m_barNoticePopup->AutoCloseSet(Localised("Raid_LeftTime_GameStart", secondsLeft));
}

// Starting

void UIPopup_RaidWaitingRoom::StartGame() {
  // Both the timers and the master's event lead here, and on one client both may come.
  if (m_isStarted) {
    Note(eMessageType::None, "Game is already started...");
    return;
  }
  Note(eMessageType::None, "Starting game...");
  m_isStarted = true;
  // The party is settled from here on, on every client.
  _readyLocked = true;
  m_readyBtn->SetInteractable(false);
  BlockCharChange("Raid_Block_CharChange_Readying");
  StartRoutine(StartRoutine_Internal());
}

Routine UIPopup_RaidWaitingRoom::StartRoutine_Internal() {
  // Room news is the battle's from here on; the room itself stays joined.
  co_await EndOfFrame();
  // This also stops RunTimers, as OnFrame checks whether m_raid is enabled.
  m_raid->SetEnabled(false);
  if (m_raid->IsMaster()) {
    if (!RoomClient::Current().InRoom()) {
      NoticeError("Cmn_Pop_Text_Network_Error");
      co_return;
    }
    // The event says yes if more than two are ready or the party, dummies included, is larger than
    // two. OnEvent puts this value into m_isAllReady.
    RaidLobbyRealtimeNetwork::SendStartSync(m_readyCount > 2 || m_squadView->prevPartyCount() > 2);
    Note(eMessageType::Good, "#로그 [UIPopup_RaidWaitingRoom] 시작 이벤트 송신");
  }
  // A guest that was started by the event has the flag already and passes straight through. A
  // client started by its own timers waits here, the master too, and gives up after
  // kStartSyncPatience or when the room is lost.
  for (float waited = 0; !m_isAllReady; waited += Time::Delta()) {
    if (waited >= kStartSyncPatience || !RoomClient::Current().InRoom()) {
      NoticeError("Cmn_Pop_Text_Network_Error");
      co_return;
    }
    co_await NextFrame();
  }
  // Cleared first, since an earlier start may have left it true. If the notice cannot be opened,
  // the game goes on without the wait.
  _entered = false;
  if (const auto notice = QvUIManager::OpenPopup<UIPopup_BarNotice>()) {
    notice->LoadingSet(kEnterNoticeSeconds, {this, [this] { _entered = true; }}, Localised("Raid_Enter_InGame"), true,
                       false);
    while (!_entered) co_await NextFrame();
  }
  Note(eMessageType::None, "Changing to gameplay scene by master...");
  // The squad comes from m_raid and not from the slot, so the battle gets the one held for the
  // room. Without a character there is no battle to enter.
  const Ptr<ServerData_PvPSquad> squad = m_raid->GetMySquad();
  if (!squad || squad->characters.empty()) {
    NoticeError("Cmn_Pop_Text_Error");
    co_return;
  }
  GameManager::Instance()->GameModeChange_Raid(m_raidTid, m_stageTid, OptionManager::State()->m_raidRewardState, squad,
                                               {});
}

// Controls

void UIPopup_RaidWaitingRoom::OnClickReady() {
  // Nobody gets ready without a character in the slot.
  if (_readyLocked || (!m_myReadyState && !m_currSquadState[0])) return;
  // Flipped first, because the lines below, CheckCanReward aside, show or publish the new state.
  m_myReadyState = !m_myReadyState;
  if (m_myReadyState) {
    m_readyText->SetText(Localised("Raid_CombatReady_Cancel"));
    SafeActive(m_rewardBlockBtn->Object(), true);
    ClearChoice();
    ShowChoice();
  } else {
    m_readyText->SetText(Localised("Ready_Title"));
    SafeActive(m_rewardBlockBtn->Object(), false);
  }
  // Has to follow the branches: cancelling ready hides the reward block, and this shows it again
  // when no rewards are left.
  CheckCanReward(m_raidTid);
  // Mirrors ClosePopupByHardwareButton, which also refuses to go back while the player is ready.
  SafeActive(m_backBtn->Object(), !m_myReadyState);
  SafeActive(m_homeBtn, !m_myReadyState);
  m_raid->Ready(m_myReadyState);
}

void UIPopup_RaidWaitingRoom::OnChangeReward(bool on) {
  ShowRewardChoice(on);
  // The stored option is what counts: StartRoutine_Internal passes it to the battle.
  OptionManager::Instance()->ChangeRaidRewardState(on);
}

void UIPopup_RaidWaitingRoom::OnClickRewardBlock() {
  // Having no rewards left is told first, since cancelling ready would not lift that block.
  if (m_rewardFinish) return Toast("Raid_Reward_NotEnough");
  if (m_myReadyState) Toast("Raid_Block_Ready");
}

void UIPopup_RaidWaitingRoom::OnClickRoomCodeCopy() {
  const std::string code = Strings::Trim(m_roomCodeText->GetText());
  // The label may still hold a waiting text, which is not a number and is not copied. The text
  // itself goes to the clipboard, not the parsed number, so leading zeros survive.
  if (code.empty() || !Strings::ParseInt(code)) return;
  Platform::Get().SetClipboardText(code);
  Toast("Raid_Room_Code_Copy");
}

void UIPopup_RaidWaitingRoom::OnClickCharacter(Ptr<ServerData_Actor_Client> character) {
  if (!character || m_myReadyState || _readyLocked || !m_roomJoinSuccess) return;
  const auto listed = GameTable_PCActorList::Instance()->FindDataByActorTid(character->charTid);
  // Characters marked as mere providers of experience cannot be taken into a raid.
  if (listed && listed->exclusiveOnlyExpProvide) return;
  const Ptr<ServerData_Actor_Client>& chosen = m_currSquadState[0];
  if (chosen && chosen->uniqueID == character->uniqueID) return OnClickFocus();
  // A pick is already pending, so a click on a further character cancels it instead of replacing
  // it.
  if (m_waitChangeData) return Refresh();
  if (!m_selectedSquadData) {
    // A pick only marks the character; the main card's change button brings it.
    m_waitChangeData = character;
    ShowChoice();
    return;
  }
  // Reached only with the main card in focus. An empty slot takes the character at once; a filled
  // one keeps its own, and the click just drops the focus.
  if (!chosen) PlaceCharacter(character);
  Refresh();
}

void UIPopup_RaidWaitingRoom::OnClickFocus() {
  // Acts as a switch: a second click clears the focus, and so does a click while a pick is
  // pending. Pick and focus are thus never set together by the clicks.
  if (m_selectedSquadData || m_waitChangeData) {
    ClearChoice();
  } else {
    m_selectedSquadData = true;
  }
  ShowChoice();
}

void UIPopup_RaidWaitingRoom::OnClickMainCard(Ref<UIList_CharCard>) {
  if (m_myReadyState || _readyLocked || !m_roomJoinSuccess) return;
  OnClickFocus();
}

void UIPopup_RaidWaitingRoom::OnClickSelectCancel() {
  if (m_waitChangeData || m_selectedSquadData) Refresh();
}

void UIPopup_RaidWaitingRoom::OnClickDelete(Ptr<ServerData_Actor> character) {
  if (!character || m_myReadyState || _readyLocked || !m_roomJoinSuccess) return;
  const Ptr<ServerData_Actor_Client>& chosen = m_currSquadState[0];
  // A character that has meanwhile left the slot is not removed again.
  if (!chosen || chosen->uniqueID != character->uniqueID) return;
  // The room goes on seeing the character last published until another is placed; the player cannot be ready
  // without one.
  m_currSquadState[0] = nullptr;
  ShowEmptySlot();
  // With the slot empty this also switches the ready button off.
  ShowChoice();
  SaveSquadWithout(character);
}

void UIPopup_RaidWaitingRoom::SaveSquadWithout(const Ptr<ServerData_Actor>& removed) {
  const Ptr<FullUserData> me = UserDataManager::MyUserData();
  const Ptr<UserSquadState> saved = me ? me->GetSquad(m_currentIndex) : nullptr;
  // Saved squads can have empty places, so a member may be null.
  const auto isRemoved = [&](const Ptr<ServerData_Actor_Client>& member) {
    return member && member->uniqueID == removed->uniqueID;
  };
  // Only the removed character leaves the saved squad: its other members and its name stay as they are.
  if (!saved || std::ranges::none_of(saved->actors, isRemoved)) return Refresh();
  const auto squad = New<ServerData_Squard>();
  if (!saved->name.empty()) squad->name = saved->name;
  // Empty places are written out as kNoID, so nobody moves up: removing 9 from 7, 9, 4 saves 7,
  // kNoID, 4.
  for (const Ptr<ServerData_Actor_Client>& member : saved->actors)
    squad->characters.push_back(member && !isRemoved(member) ? member->uniqueID : kNoID);
  me->RequestSquadRefresh(m_currentIndex, squad, {this, [this](eServerResult::e result) {
                                                    // The callback and the refresh follow only a
                                                    // successful save.
                                                    if (result != eServerResult::OK_Success) return;
                                                    m_onChangeSquad();
                                                    Refresh();
                                                  }});
}

void UIPopup_RaidWaitingRoom::ShowEmptySlot() {
  if (m_mainCard && !m_currSquadState[0]) m_mainCard->Init(nullptr, {}, true);
}

void UIPopup_RaidWaitingRoom::OnClickChange() {
  if (!m_waitChangeData || m_myReadyState || _readyLocked) return;
  const Ptr<ServerData_Actor_Client> shown = m_mainCard ? m_mainCard->UserActor() : m_currSquadState[0];
  const Ptr<ServerData_Actor_Client>& chosen = m_currSquadState[0];
  // The swap happens when the slot is empty or when the main card shows the slot's own character;
  // if the card shows another one, the pick is only dropped by the Refresh below.
  if (!chosen || (shown && shown->uniqueID == chosen->uniqueID)) PlaceCharacter(m_waitChangeData);
  Refresh();
}

void UIPopup_RaidWaitingRoom::OnClickInfo() {
  if (m_waitChangeData) GameManager::OnShowCommonInfo(m_waitChangeData);
}

void UIPopup_RaidWaitingRoom::PlaceCharacter(Ptr<ServerData_Actor_Client> character) {
  const Ptr<FullUserData> me = UserDataManager::MyUserData();
  if (!me || !character) return;
  // Built before anything is changed, so that a failure leaves the old character in the slot and
  // in the room.
  const Ptr<ServerData_PvPSquad> squad =
      ServerData_PvPSquad::FromMyUserData({character->uniqueID}, me->UserExp(), *me, me->GetFieldGuideBuff());
  if (!squad) return;
  m_currSquadState[0] = std::move(character);
  // Read from the slot, because character has just been moved from.
  m_raidEnterCharUid = m_currSquadState[0]->uniqueID;
  m_raid->ChangeSquad(*squad);
  // Follows ChangeSquad so that the update it triggers already works with the new squad.
  m_raid->PlayerUpdated();
  if (const auto row = GameTable_PCActorList::Instance()->FindDataByActorTid(m_currSquadState[0]->charTid))
    GameTable_SFX::PlaySound(row->selectSFX);
  if (m_slotEffect) {
    // Started afresh, so that a quick second swap still shows its own burst.
    m_slotEffect->Object()->SetActive(false);
    m_slotEffect->Object()->SetActive(true);
    m_slotEffect->Play();
  }
}

void UIPopup_RaidWaitingRoom::ClearChoice() {
  m_waitChangeData = nullptr;
  m_selectedSquadData = false;
}

void UIPopup_RaidWaitingRoom::ShowChoice() {
  const Ptr<ServerData_Actor_Client>& chosen = m_currSquadState[0];
  // Picking the character already in the slot would change nothing, so the change button stays
  // hidden for it.
  const bool picked = m_waitChangeData && (!chosen || m_waitChangeData->uniqueID != chosen->uniqueID);
  SafeActive(m_changeBtn ? m_changeBtn->Object() : nullptr, picked);
  SafeActive(m_deleteBtn ? m_deleteBtn->Object() : nullptr, m_selectedSquadData && chosen);
  if (m_mainCard) m_mainCard->SetHasFocus(m_selectedSquadData);
  // Two conditions hold wherever this runs: a character is in the slot and the start has not
  // locked the party.
  m_readyBtn->SetInteractable(!_readyLocked && chosen);
}

void UIPopup_RaidWaitingRoom::OnLateFrame() {
  // Runs late in the frame, after the list may have scrolled, so that the marks do not trail
  // behind their slots. A character without a slot at the moment has its mark hidden.
  const auto follow = [&](const Ref<RectTransform>& mark, const Ptr<ServerData_Actor_Client>& character) {
    if (!mark) return;
    const Ref<UIList_Slot_Actor> slot = character ? m_charList->GetSlot(character) : nullptr;
    SafeActive(mark->Object(), slot != nullptr);
    if (slot) mark->Object()->SetPosition(slot->Object()->Position());
  };
  follow(m_decision, m_currSquadState[0]);
  follow(m_pickInfo, m_waitChangeData);
}
