#pragma once

#include "base/Event.h"
#include "engine/scene/Component.h"
#include "net/calls/ClanCalls.h"

class Button;
class Image;
class Text;
class UIList_Slot_Actor;

/// A clan in the clan search list; opens that clan's lobby to look at.
class UIList_ClanInfo : public Component {
  COMPONENT(UIList_ClanInfo, Component)

  /// Members a clan can hold at most.
  static constexpr int MEMBER_MAX = 30;

  void Init(Ptr<ServerData_Clan> pClanData);
  void OnClick_ViewClanInfo();
  int64_t ClanID() const { return m_clanID; }

  void Describe(Fields& f) override;
  void OnWake() override;

 private:
  Ref<Text> m_clanName, m_clanIDNumber, m_clanMemberCount, m_clanSignupType;
  Ref<Button> m_viewInfoBtn;
  int64_t m_clanID = -1;
};

/// A member in the clan lobby, with position, level and last access; opens the member's details.
class UIList_ClanMember : public Component {
  COMPONENT(UIList_ClanMember, Component)

  /// `eMyClanPos` is the viewing player's own position; `pClosedCallback` goes on to the member's details.
  void Init(Ptr<ServerData_ClanMember> pMember, ClanMemberTypeEnum::e eMyClanPos, Callback<> pClosedCallback = {});
  void SetClanMemberPosition();
  int64_t GetClanMemberUid() const;
  void OnClick_ClanMemberInfo();
  bool IsWaitingForReply() const { return m_waitResponse; }

  void Describe(Fields& f) override;
  void OnWake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnResponse_MemberDetail(Ptr<ServerResponse_GetClanMemberDetail> reply);
  /// The words that the language decides.
  void ShowWords();

  Ref<UIList_Slot_Actor> m_actor;
  Ref<Text> m_userName, m_userLevel, m_userLastAccess, m_clanPosition;
  Ref<Button> m_clanMemberInfoBtn;
  Ref<Image> m_clanPositionImg;
  Callback<> m_closedCallback;
  Ptr<ServerData_ClanMember> m_memberData;
  bool m_waitResponse = false;
  ClanMemberTypeEnum::e m_myClanPos = ClanMemberTypeEnum::none;
};

/// A request to join the clan, with accept and deny, in the clan lobby.
class UIList_ClanSignup : public Component {
  COMPONENT(UIList_ClanSignup, Component)

  /// `pCallback` hears of every answer, whatever its result, so that the lobby can refresh its requests.
  void Init(Ptr<ServerData_ClanMember> pUserData, Callback<Ref<UIList_ClanSignup>> pCallback);
  void OnClick_UserInfo();
  void OnClick_Accept();
  void OnClick_Deny();
  int64_t GetClanMemberUid() const;
  bool IsWaitingForReply() const { return m_waitResponse; }

  void Describe(Fields& f) override;
  void OnWake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Answer(bool accept);
  void ShowLastAccess();
  void OnResponse_Answer(Ptr<ServerResponse_ClanRequestReply> reply);
  void OnResponse_MemberDetail(Ptr<ServerResponse_GetClanMemberDetail> reply);

  Ref<UIList_Slot_Actor> m_actor;
  Ref<Text> m_userName, m_userLevel, m_userLastAccess;
  Ref<Button> m_userInfoBtn, m_acceptBtn, m_denyBtn;
  Callback<Ref<UIList_ClanSignup>> m_callback;
  Ptr<ServerData_ClanMember> m_userData;
  bool m_waitResponse = false;
};

/// A member in the clan-battle ranking of the player's clan.
class UIList_ClanBattle : public Component {
  COMPONENT(UIList_ClanBattle, Component)

  void Init(Ptr<ServerData_ClanMember> pMember);
  int64_t GetClanMemberUid() const;

  void Describe(Fields& f) override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void ShowRank();

  Ref<UIList_Slot_Actor> m_actor;
  Ref<Text> m_userName, m_personalScoreText, m_score, m_rankText;
  Ref<Image> m_backgroundImage;
  Callback<> m_closedCallback;
  Ptr<ServerData_ClanMember> m_memberData;
  bool m_waitResponse = false;
};

/// A clan in the clan-battle ranking of all clans.
class UIList_ClanBattleAllClan : public Component {
  COMPONENT(UIList_ClanBattleAllClan, Component)

  void Init(Ptr<ServerData_Clan> pClanData);
  int64_t ClanID() const { return m_clanID; }

  void Describe(Fields& f) override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void ShowRank();

  Ref<UIList_Slot_Actor> m_clanMasterActor;
  Ref<Text> m_clanName, m_rankText, m_clanBattleScore;
  Ref<Image> m_backgroundImage;
  int64_t m_clanID = -1;
  int m_rank = -1;
};
