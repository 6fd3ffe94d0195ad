#pragma once

#include <string>
#include <vector>

#include "framework/core/util/LocalObjectPool.h"
#include "framework/presentation/popup/UIPopup.h"
#include "net/calls/ClanCalls.h"

class UIElement_PopupHelp;
class UIList_ClanBattle;
class UIList_ClanBattleAllClan;
class UIList_ClanMember;
class UIList_ClanSignup;

/// A clan's home. For the player's own clan it has the lobby with its members, the officers' tab of join requests and
/// the clan battle; as "UIPopup_ClanLobbyInfo" it shows another clan, without tabs, with a button to join.
class UIPopup_ClanLobby : public Qv::UIPopup {
  COMPONENT(UIPopup_ClanLobby, Qv::UIPopup)

  struct eClanLobbyPanel {
    enum e { Lobby, Management, Battle, Max };
  };
  struct eClanBattlePanel {
    enum e { InClan, AllClan, Max };
  };

  /// The lobby's copy of a clan.
  struct ClanInfo {
    std::string name;
    int64_t clanId = -1;
    bool isAutoAccept = false;
    int memberCount = 0;
    std::string desc;
    int64_t nameUpdateTimeStamp = -1;
    std::vector<Ptr<ServerData_ClanMember>> members;
  };

  /// Members a clan can hold at most.
  static constexpr int MEMBER_MAX = 30;

  void Init(int64_t nClanID, bool bViewInfo);
  void GetClanInfo();
  void SetClanBattleButton(eClanBattlePanel::e panel);
  void OnToggle_ClanLobby();
  void OnToggle_ClanManagement();
  void OnToggle_ClanBattle();
  void OnToggle_InClanBattle() { SetClanBattleButton(eClanBattlePanel::InClan); }
  void OnToggle_AllClanBattle() { SetClanBattleButton(eClanBattlePanel::AllClan); }
  void OnClick_OutClan();
  void OnClick_SignupClan();
  void OnClick_ClanSetting();
  void OnClickClanBattleStart();
  void OnClickRewardButton();
  void RefreshTime();

  /// Cleared by an opener that wants the lobby drawn anew for another clan.
  bool m_isInitDone = false;

  void Describe(Fields& f) override;
  void OnEnable() override;
  void OnFrame() override;

 protected:
  void OnAwake() override;
  /// The texts that the lobby writes itself, again in a new language.
  void OnTextSetting() override;

 private:
  void OnResponse_GetClanDetail(Ptr<ServerResponse_GetClanDetail> reply);
  void LobbyRefresh(const ClanInfo& info);
  bool CheckManager(const std::vector<Ptr<ServerData_ClanMember>>& members);
  bool CheckKickOuted() const;
  bool IsOfficer() const;
  void SetPanel(eClanLobbyPanel::e panel);
  void ShowPanel(eClanLobbyPanel::e panel);
  void ApplyListRefresh();
  void ManagementRefresh();
  void OnResponse_ClanRequestRecevied(Ptr<ServerResponse_ClanRequestRecevied> reply);
  void SetReceivedRequestList(const std::vector<Ptr<ServerData_ClanMember>>& requests);
  void RefreshClanBattleInClan();
  void RefreshClanBattleAllClan();
  void ShowBattlePanel(eClanBattlePanel::e panel);
  void TextColorChange(eClanBattlePanel::e panel);
  float CategoryX(eClanBattlePanel::e panel) const;
  void LeaveClan();
  void ShowPlaysLeft();
  void OpenSearch();

  std::vector<Ref<SceneObject>> m_panelList;
  Ref<Toggle> m_clanLobbyToggle, m_clanManagementToggle, m_clanBattleToggle;
  /// The strip that holds the tabs, which the view of another clan leaves out.
  Ref<SceneObject> m_tabs;
  Ref<Text> clan_Lobby_Title, clan_Battle_Title;
  Ref<UIElement_PopupHelp> popup_help;

  Ref<Text> m_clanName, m_memberCount, m_clanNotice, m_clandIdNumber, m_clanSignupType;
  Ref<Button> m_outClanBtn, m_clanSettingBtn, m_signupClanBtn;
  Ref<RectTransform> m_clanMemberContent;
  Ref<UIList_ClanMember> m_clanMember;

  Ref<RectTransform> m_clanSignupListContent;
  Ref<UIList_ClanSignup> m_clanSignup;
  Ref<SceneObject> m_emptySignup, m_reddotApplyList;

  Ref<Text> m_ranking, m_score, m_rankingNum, m_scoreNum, m_remainTime, clanBattle_NoData;
  std::vector<Ref<SceneObject>> m_battlepanelList;
  Ref<RectTransform> m_clanBattleContent, m_clanBattleAllClanContent;
  Ref<UIList_ClanBattle> m_clanBattle;
  Ref<UIList_ClanBattleAllClan> m_clanBattleAllClan;
  Ref<Button> m_clanBattleStartButton, m_RewardButton;
  Ref<Text> m_clanBattleStartButtonText;

  Ref<RectTransform> _catergoryRect;
  Ref<Image> _categoryOn;
  std::vector<Ref<Button>> _categoryButton;
  std::vector<Ref<Text>> _categoryText;
  float _speed = 4;

  Qv::LocalObjectPool<UIList_ClanMember> m_clanMemberPool;
  Qv::LocalObjectPool<UIList_ClanSignup> m_clanSignupPool;
  Qv::LocalObjectPool<UIList_ClanBattle> m_clanBattlepool;
  Qv::LocalObjectPool<UIList_ClanBattleAllClan> m_clanBattleAllClanpool;
  ClanInfo m_clanInfo;
  bool m_isViewinfo = false;
  bool m_waitResponse = false;
  int64_t m_clanId = -1;
  ClanMemberTypeEnum::e m_myClanPos = ClanMemberTypeEnum::none;
  int64_t clanBattleScore = 0;
  int64_t myScore = 0;
  eClanBattlePanel::e _nowRankType = eClanBattlePanel::Max;
  eClanBattlePanel::e _prevRankType = eClanBattlePanel::Max;
  /// The category highlight slides from `_slideFrom` to `_slideTo` while `_sliding`.
  bool _sliding = false;
  float _slideClock = 0;
  float _slideFrom = 0, _slideTo = 0;
  float m_time = 0;
};
