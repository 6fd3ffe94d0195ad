/*
 * Fills one account card from several kinds of server record and, for a clan member, sends the
 * position and expulsion commands. Each SetUser overload first settles which sections are visible
 * and then writes the texts, so sections opened by an earlier fill do not linger. The clan
 * overload must run after the card is enabled, because OnEnable drops the closing callback. A
 * command stores no result of its own: it raises m_waitResponse, and the matching response handler
 * lowers it and adjusts the buttons or closes the card.
 */
#include "ui/screens/social/UIPopup_FriendInfo.h"

#include "engine/ui/UI.h"
#include "framework/presentation/popup/QvUIManager.h"
#include "game/content/missions/GameTable_Mission.h"
#include "game/content/seasons/GameTable_Rank.h"
#include "game/definitions/GameConstants.h"
#include "player/FullUserData.h"
#include "player/UserData.h"
#include "player/UserDataManager.h"
#include "player/records/RankingRecords.h"
#include "player/records/SocialRecords.h"
#include "ui/lobby/dialogs/UIPopup_BarNotice.h"
#include "ui/lobby/dialogs/UIPopup_Notice.h"
#include "ui/screens/social/ScenarioProgress.h"
#include "ui/widgets/Drawing.h"
#include "ui/widgets/squad/UIElement_SquadView.h"

using namespace Drawing;

DEFINE_COMPONENT(UIPopup_FriendInfo)

namespace {

// These numbers are sent as the requested position and compared with the empowerType that comes
// back, so they must match the server's. Their order counts as well: the expulsion test for a
// sub-master relies on general being greater than sub-master.
constexpr int kMaster = 0, kSubMaster = 1, kGeneral = 2;

std::string LeagueTierName(const Ptr<RankTierData>& tier) { return tier ? Localised(tier->tierName) : "-"; }

// Takes a text key, not finished text. If the bar does not open, the message is dropped and the
// caller carries on.
void Tell(const std::string& key) {
  if (const auto bar = Qv::QvUIManager::OpenPopup<UIPopup_BarNotice>()) bar->AutoCloseSet(Localised(key));
}

}  // namespace

void UIPopup_FriendInfo::Describe(Fields& f) {
  Base::Describe(f);
  FIELDS(f, _subject, _userLevel, _userNickname, _friendRoot, _friend_Scenario, _friend_Rank, _friend_Tier,
         _friend_Friend, _friend_Achievement, _leagueRoot, _league_Rank, _league_Tier, _arenaRoot, _arena_Rank,
         _squadView);
  // The clan commands are optional here, so code that touches them goes through SafeAddClickEvent
  // and SafeActive instead of calling the buttons directly.
  OPTIONAL_FIELDS(f, m_leaderDelegationBtn, m_subLeaderDelegationBtn, m_subLeaderDismissalBtn, m_kickOutBtn);
}

// Three of the buttons share SendPosition and differ only in the position they ask for; dismissing
// a sub-master is simply a request to make that member a general.
void UIPopup_FriendInfo::OnAwake() {
  Qv::UIUtils::SafeAddClickEvent(m_leaderDelegationBtn, {this, [this] { SendPosition(kMaster); }});
  Qv::UIUtils::SafeAddClickEvent(m_subLeaderDelegationBtn, {this, [this] { SendPosition(kSubMaster); }});
  Qv::UIUtils::SafeAddClickEvent(m_subLeaderDismissalBtn, {this, [this] { SendPosition(kGeneral); }});
  Qv::UIUtils::SafeAddClickEvent(m_kickOutBtn, {this, &UIPopup_FriendInfo::OnClick_KickOut});
}

void UIPopup_FriendInfo::OnEnable() {
  Base::OnEnable();
  // Clears a callback left from an earlier showing. It also means that a callback handed over
  // before the card is enabled would be lost.
  m_closedCallback = nullptr;
}

// The clan lobby fetches its members again once the card has closed.
void UIPopup_FriendInfo::OnDisable() {
  // Runs on every disabling, whether or not a command was carried out. Only the clan overload sets
  // this callback.
  m_closedCallback.CallOnce();
  Base::OnDisable();
}

// A null friend gives level 0 and an empty name. A null detail hides the whole friend section,
// since its texts come from that record alone.
void UIPopup_FriendInfo::SetUser(Ptr<UserData> pFriend, Ptr<ServerData_UserFriendDetail> pFriendDetail) {
  // With -1 and no viewer position every test in ShowClanButtons is false, so commands left from a
  // clan member's card disappear.
  ShowClanButtons(-1, ClanMemberTypeEnum::none);
  _subject->SetText(Localised("Friend_Text_Account_Info"));
  SafeActive(_userLevel, true);
  _userLevel->SetText(Localised("UI_Level", pFriend ? pFriend->UserLevel() : 0));
  _userNickname->SetText(pFriend ? pFriend->UserNickName() : "");
  _leagueRoot->SetActive(false);
  _arenaRoot->SetActive(false);
  if (!pFriendDetail) return _friendRoot->SetActive(false);
  ShowFriendSection(*pFriendDetail);
  _squadView->Init(CopyOf(pFriendDetail->totalSquard), eGameRuleType::Max);
}

// Serves as the base of the two ranked overloads below: it hides all three sections, and they
// reopen the one they fill.
void UIPopup_FriendInfo::SetUser(Ptr<ServerData_PvPUserRank> pPVPUser) {
  ShowClanButtons(-1, ClanMemberTypeEnum::none);
  _subject->SetText(Localised("UI_Text_Account_Info_Others"));
  SafeActive(_userLevel, false);
  _userNickname->SetText(pPVPUser ? pPVPUser->name : "");
  _friendRoot->SetActive(false);
  _leagueRoot->SetActive(false);
  _arenaRoot->SetActive(false);
  ShowSquad(pPVPUser ? pPVPUser->squard : nullptr);
}

void UIPopup_FriendInfo::SetUser(Ptr<ServerData_PvPUserRank> pPVPUser, int nArenaRank) {
  // This must come before the arena section is activated, because the base overload hides it. The
  // record is moved away, so pPVPUser must not be read afterwards.
  SetUser(std::move(pPVPUser));
  _arenaRoot->SetActive(true);
  _arena_Rank->SetText(Localised("UI_Rank", nArenaRank));
}

// Same order as the arena overload. The score is not shown itself: it selects the tier whose name
// is displayed, with a dash when no tier is found.
void UIPopup_FriendInfo::SetUser(Ptr<ServerData_PvPUserRank> pPVPUser, int nLeagueRank, int nLeagueELO) {
  SetUser(std::move(pPVPUser));
  _leagueRoot->SetActive(true);
  _league_Rank->SetText(Localised("UI_Rank", nLeagueRank));
  _league_Tier->SetText(
      LeagueTierName(GameTable_Rank::Instance()->GetTierData(GameConstants::GAME_AIPVP_RANKTID, nLeagueELO)));
}

void UIPopup_FriendInfo::SetUser(Ptr<ServerData_PvPTeamState> pTeam) {
  ShowClanButtons(-1, ClanMemberTypeEnum::none);
  _subject->SetText(Localised("UI_Text_Account_Info_Others"));
  SafeActive(_userLevel, false);
  _userNickname->SetText(pTeam ? pTeam->nickname : "");
  _friendRoot->SetActive(false);
  _leagueRoot->SetActive(false);
  _arenaRoot->SetActive(false);
  ShowSquad(pTeam ? pTeam->squard : nullptr);
}

// The only overload that can show commands. It keeps the member's id as the target of later
// requests, and nEmpowerType is that member's position, not the viewer's.
void UIPopup_FriendInfo::SetUser(Ptr<ServerData_UserFriendDetail> pMemberDetail, int64_t nMemberUid, int nAccountLv,
                                 const std::string& szNickname, int nEmpowerType, ClanMemberTypeEnum::e eViewerPosition,
                                 Callback<> pClosedCallback) {
  // A flag still raised from an earlier member would make the buttons of this one ignore every
  // click.
  m_waitResponse = false;
  m_closedCallback = std::move(pClosedCallback);
  SafeActive(_userLevel, true);
  _userLevel->SetText(Localised("UI_Level", nAccountLv));
  _userNickname->SetText(szNickname);
  _leagueRoot->SetActive(false);
  _arenaRoot->SetActive(false);
  if (pMemberDetail) {
    ShowFriendSection(*pMemberDetail);
    _squadView->Init(CopyOf(pMemberDetail->totalSquard), eGameRuleType::Max);
  } else {
    _friendRoot->SetActive(false);
  }
  m_clanMemberUId = nMemberUid;
  // The ids are of different types, so the number is turned into text before comparing. On their
  // own card viewers count as having no position and so get no commands, even as master.
  const bool isViewer = std::to_string(nMemberUid) == UserDataManager::MyUserData()->UniqueID();
  ShowClanButtons(nEmpowerType, isViewer ? ClanMemberTypeEnum::none : eViewerPosition);
}

void UIPopup_FriendInfo::ShowFriendSection(const ServerData_UserFriendDetail& detail) {
  _friendRoot->SetActive(true);
  _friend_Scenario->SetText(ScenarioProgress::FromRoundCount(detail.stage));
  // Negative counts are shown as 0; a friendCount of -1, for instance, reads "0".
  _friend_Friend->SetText(Format("{0}", std::max(0, detail.friendCount)));
  _friend_Achievement->SetText(Format("{0} / {1}", std::max(0, detail.achievements),
                                      GameTable_Mission::Instance()->TableAchievementData().Count()));
  // Only the first entry of the list is used, and an empty list has its own text. The check also
  // keeps front() from being called on an empty list.
  _friend_Rank->SetText(detail.pvpRank.empty() ? Localised("PVP_Text_No_Ranking")
                                               : Qv::Utils::GetRankTextOnlyNumber(detail.pvpRank.front()->rank));
  // The dash stays unless the league list has an entry; LeagueTierName falls back to the same dash
  // when the score has no tier.
  _friend_Tier->SetText("-");
  if (!detail.leagueTier.empty()) {
    _friend_Tier->SetText(LeagueTierName(
        GameTable_Rank::Instance()->GetTierData(GameConstants::GAME_AIPVP_RANKTID, detail.leagueTier.front()->tier)));
  }
}

// The view takes a list, so a single squad is wrapped in one. A null squad gives an empty list
// instead of a null entry.
void UIPopup_FriendInfo::ShowSquad(Ptr<ServerData_PvPSquad> pSquad) {
  std::vector<Ptr<ServerData_PvPSquad>> squads;
  if (pSquad) squads.push_back(std::move(pSquad));
  _squadView->Init(squads, eGameRuleType::Max);
}

// Positions: master 0, sub-master 1, general 2, none -1. Only the master changes positions; a sub-master may expel
// generals.
void UIPopup_FriendInfo::ShowClanButtons(int nMemberPosition, ClanMemberTypeEnum::e eViewerPosition) {
  const bool isMaster = eViewerPosition == ClanMemberTypeEnum::master;
  const bool isSubMaster = eViewerPosition == ClanMemberTypeEnum::subMaster;
  SafeActive(m_leaderDelegationBtn, isMaster);
  // Granting and dismissing exclude each other. For a master, a general (2) shows the grant button
  // and a sub-master (1) shows the dismissal button.
  SafeActive(m_subLeaderDelegationBtn, isMaster && nMemberPosition != kSubMaster);
  SafeActive(m_subLeaderDismissalBtn, isMaster && nMemberPosition == kSubMaster);
  // For a sub-master, a general passes because 2 > 1, while another sub-master (1), the master (0)
  // and an unknown position (-1) do not.
  SafeActive(m_kickOutBtn, isMaster || (isSubMaster && nMemberPosition > kSubMaster));
}

// One flag guards both position changes and expulsion, so at most one command is under way. It is
// raised before the request, so a handler that ran at once could still lower it.
void UIPopup_FriendInfo::SendPosition(int nPosition) {
  if (m_waitResponse) return;
  m_waitResponse = true;
  UserDataManager::MyUserData()->RequestClanMemeberPosition(m_clanMemberUId, nPosition,
                                                            {this, &UIPopup_FriendInfo::OnResponse_PositionDelegation});
}

void UIPopup_FriendInfo::OnResponse_PositionDelegation(Ptr<ServerResponse_SetClanMemberEmpower> pResponse) {
  // Lowered before the checks, so that a failed reply leaves the buttons usable for another try.
  m_waitResponse = false;
  if (!pResponse || !pResponse->IsSuccess() || pResponse->uid <= 0) return;
  std::string text;
  // The buttons follow the position the server confirmed, not the one that was asked for, and
  // change without fetching the member again.
  switch (pResponse->empowerType) {
    case kGeneral:
      SafeActive(m_subLeaderDelegationBtn, true);
      SafeActive(m_subLeaderDismissalBtn, false);
      text = "Clan_SubMaster_Revokev_Complete_Post";
      break;
    case kSubMaster:
      SafeActive(m_subLeaderDelegationBtn, false);
      SafeActive(m_subLeaderDismissalBtn, true);
      text = "Clan_SubMaster_Grant_Complete_Post";
      break;
    case kMaster:
      // The viewer has just given the master position away, so none of the commands applies any
      // longer.
      ShowClanButtons(-1, ClanMemberTypeEnum::none);
      text = "Clan_Master_Transfer_Complete_Post";
      break;
    default: break;
  }
  Tell(text);
}

void UIPopup_FriendInfo::OnClick_KickOut() {
  if (m_waitResponse) return;
  m_waitResponse = true;
  UserDataManager::MyUserData()->RequestExpelClanMember({m_clanMemberUId},
                                                        {this, &UIPopup_FriendInfo::OnResponse_KickOut});
}

void UIPopup_FriendInfo::OnResponse_KickOut(Ptr<ServerResponse_ExpelClanMember> pResponse) {
  m_waitResponse = false;
  if (!pResponse || !pResponse->IsSuccess()) return;
  // A successful reply can still refuse single members by listing them in denyIds. The card then
  // stays open behind the notice.
  if (std::ranges::count(pResponse->denyIds, m_clanMemberUId) > 0) {
    if (const auto notice = Qv::QvUIManager::OpenPopup<UIPopup_Notice>()) notice->Set("GameErr_Clan_Exile_Fail");
    return;
  }
  Tell("Clan_Exile_Complete_Post");
  ClosePopup();
}
