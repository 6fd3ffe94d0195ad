/*
 * Declares the card popup, whose SetUser overloads are chosen by the record at hand and by the
 * numbers that go with it. A caller opens the popup first and then calls one overload, which sets
 * up the sections and the squads. The private fields at the end matter only to the clan commands,
 * which span a request and its later reply.
 */
#pragma once

#include "framework/presentation/popup/UIPopup.h"
#include "net/calls/ClanCalls.h"

class Button;
class Text;
class UIElement_FriendSquadView;
class UserData;
struct ServerData_PvPTeamState;
struct ServerData_PvPUserRank;
struct ServerResponse_ExpelClanMember;
struct ServerResponse_SetClanMemberEmpower;

/// Another player's account card: level, nickname, the story reached, friends, achievements, arena rank, league tier
/// and squads. As a clan member's card it also carries the commands that the viewer's position allows.
class UIPopup_FriendInfo : public Qv::UIPopup {
  COMPONENT(UIPopup_FriendInfo, Qv::UIPopup)

 public:
  void SetUser(Ptr<UserData> pFriend, Ptr<ServerData_UserFriendDetail> pFriendDetail);
  void SetUser(Ptr<ServerData_PvPUserRank> pPVPUser);
  // One extra number means an arena rank; two mean a league rank followed by the score that
  // decides the tier.
  void SetUser(Ptr<ServerData_PvPUserRank> pPVPUser, int nArenaRank);
  void SetUser(Ptr<ServerData_PvPUserRank> pPVPUser, int nLeagueRank, int nLeagueELO);
  void SetUser(Ptr<ServerData_PvPTeamState> pTeam);
  // The closing callback runs when the popup is disabled, so it must be handed over after the
  // popup has been enabled.
  void SetUser(Ptr<ServerData_UserFriendDetail> pMemberDetail, int64_t nMemberUid, int nAccountLv,
               const std::string& szNickname, int nEmpowerType, ClanMemberTypeEnum::e eViewerPosition,
               Callback<> pClosedCallback);

  void Describe(Fields& f) override;
  void OnEnable() override;
  void OnDisable() override;

 protected:
  void OnAwake() override;

 private:
  void ShowFriendSection(const ServerData_UserFriendDetail& detail);
  void ShowSquad(Ptr<ServerData_PvPSquad> pSquad);
  // Pass -1 and none to hide every command.
  void ShowClanButtons(int nMemberPosition, ClanMemberTypeEnum::e eViewerPosition);
  void SendPosition(int nPosition);
  void OnClick_KickOut();
  void OnResponse_PositionDelegation(Ptr<ServerResponse_SetClanMemberEmpower> pResponse);
  void OnResponse_KickOut(Ptr<ServerResponse_ExpelClanMember> pResponse);

  Ref<Text> _subject, _userLevel, _userNickname;
  Ref<SceneObject> _friendRoot, _leagueRoot, _arenaRoot;
  Ref<Text> _friend_Scenario, _friend_Rank, _friend_Tier, _friend_Friend, _friend_Achievement;
  Ref<Text> _league_Rank, _league_Tier, _arena_Rank;
  Ref<Button> m_leaderDelegationBtn, m_subLeaderDelegationBtn, m_subLeaderDismissalBtn, m_kickOutBtn;
  Ref<UIElement_FriendSquadView> _squadView;

  // Target of both kinds of command and the id looked for in an expulsion's refusals; set only by
  // the clan overload.
  int64_t m_clanMemberUId = 0;
  // True from sending a command until its reply; clicks on any command are ignored meanwhile.
  bool m_waitResponse = false;
  Callback<> m_closedCallback;
};
