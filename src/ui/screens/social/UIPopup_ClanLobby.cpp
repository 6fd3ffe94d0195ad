/*
 * Shows a clan in three panels, its lobby, its join requests and its battle rankings, either for
 * the player's own clan or as a view of another clan that can be joined. Init or OnEnable settles
 * which clan is meant, a detail request follows, and its reply fills the lobby and works out the
 * player's position, which decides what is offered. The tabs then send their own requests, and the
 * replies fill pools of rows. m_clanId, m_isViewinfo and m_myClanPos are shared by nearly all of
 * these steps, so they must be set before a request goes out or its reply is drawn.
 */
#include "ui/screens/social/UIPopup_ClanLobby.h"

#include <algorithm>

#include "battle/modes/LobbyBGMManager.h"
#include "battle/world/GameManager.h"
#include "engine/scene/Time.h"
#include "framework/core/time/TimeUtils.h"
#include "framework/presentation/popup/QvUIManager.h"
#include "game/Shortcuts.h"
#include "game/content/seasons/GameTable_ClanBattle.h"
#include "game/content/stages/GameTable_Stage.h"
#include "game/definitions/GameTable_EnvVars.h"
#include "player/FullUserData.h"
#include "player/UserDataManager.h"
#include "ui/lobby/dialogs/UIPopup_BarNotice.h"
#include "ui/lobby/dialogs/UIPopup_Notice.h"
#include "ui/lobby/system/SystemPopups.h"
#include "ui/screens/social/UIPopup_ClanSearch.h"
#include "ui/screens/social/UIPopup_ClanSetting.h"
#include "ui/screens/stage/challenge/UIPopup_CharacterSelect_ClanBattle.h"
#include "ui/widgets/Drawing.h"
#include "ui/widgets/social/ClanRows.h"

using namespace Drawing;
using namespace Qv;

DEFINE_COMPONENT(UIPopup_ClanLobby)

namespace {

constexpr const char* kClanStage = "CLAN_STAGE_01";
// The rank in a reply that stands for no battle history; any other value, 0 included, is printed
// as a number.
constexpr int kNoHistory = -1;
constexpr float kCountdownSeconds = 60;
constexpr int64_t kMillisPerHour = 3'600'000;
// Distance to the target, in the units of the anchored position, below which the marker's slide
// counts as finished.
constexpr float kSlideDone = 0.05f;

Ptr<FullUserData> Me() { return UserDataManager::MyUserData(); }

void Tell(const std::string& key) { QvUIManager::OpenPopup<UIPopup_BarNotice>()->AutoCloseSet(Localised(key)); }

/// Keys rather than texts, so that the labels follow a change of language.
void ShowKey(const Ref<Text>& label, std::string_view key) {
  if (label) label->SetKey(key);
}

void ShowRankOrNone(const Ref<Text>& label, int rank) {
  if (rank == kNoHistory) return ShowKey(label, "Clan_Battle_No_History");
  SafeSetText(label, std::to_string(rank));
}

// The index in the list is compared with the enum's value, so the panels must be listed in the
// order of their enum. A value outside the list hides them all.
template <class Panels>
void ShowOnly(const Panels& panels, int shown) {
  for (int i = 0; i < static_cast<int>(panels.size()); ++i) SafeActive(panels[i], i == shown);
}

}  // namespace

void UIPopup_ClanLobby::Describe(Fields& f) {
  Base::Describe(f);
  FIELDS(f, m_panelList, m_clanLobbyToggle, m_clanManagementToggle, m_clanBattleToggle, clan_Lobby_Title,
         clan_Battle_Title, m_clanName, m_memberCount, m_clanNotice, m_clanMemberContent, m_clanMember,
         m_clanSignupListContent, m_clanSignup, m_emptySignup, m_battlepanelList, m_clanBattleContent, m_clanBattle,
         m_clanBattleAllClanContent, m_clanBattleAllClan, _catergoryRect, _categoryOn, _categoryButton, _categoryText);
  // Code that uses these references tests them first or goes through the Safe helpers. The
  // category fields above are dereferenced directly, so a field moved from one list to the other
  // needs its uses changed too.
  OPTIONAL_FIELDS(f, m_tabs, popup_help, m_outClanBtn, m_clanSettingBtn, m_clandIdNumber, m_clanSignupType,
                  m_signupClanBtn, m_reddotApplyList, m_ranking, m_score, m_rankingNum, m_scoreNum, m_remainTime,
                  clanBattle_NoData, m_clanBattleStartButton, m_clanBattleStartButtonText, m_RewardButton, _speed);
}

void UIPopup_ClanLobby::OnAwake() {
  m_clanMemberPool.Init(m_clanMember, m_clanMemberContent);
  m_clanSignupPool.Init(m_clanSignup, m_clanSignupListContent);
  m_clanBattlepool.Init(m_clanBattle, m_clanBattleContent);
  m_clanBattleAllClanpool.Init(m_clanBattleAllClan, m_clanBattleAllClanContent);
  // Both category lists are indexed by the eClanBattlePanel value, and at() throws when the button
  // list is too short.
  _categoryButton.at(eClanBattlePanel::InClan)->onClick.Add(this, &UIPopup_ClanLobby::OnToggle_InClanBattle);
  _categoryButton.at(eClanBattlePanel::AllClan)->onClick.Add(this, &UIPopup_ClanLobby::OnToggle_AllClanBattle);
  if (m_outClanBtn) m_outClanBtn->onClick.Add(this, &UIPopup_ClanLobby::OnClick_OutClan);
  // A toggle reports being switched off as well as on. Reacting to the switch on alone keeps the
  // tab being left from loading its panel again.
  const auto onChosen = [this](Ref<Toggle> toggle, void (UIPopup_ClanLobby::*chosen)()) {
    if (!toggle) return;
    toggle->onValueChanged.Add(this, [this, chosen](bool on) {
      if (on) (this->*chosen)();
    });
  };
  onChosen(m_clanLobbyToggle, &UIPopup_ClanLobby::OnToggle_ClanLobby);
  onChosen(m_clanManagementToggle, &UIPopup_ClanLobby::OnToggle_ClanManagement);
  onChosen(m_clanBattleToggle, &UIPopup_ClanLobby::OnToggle_ClanBattle);
  if (m_signupClanBtn) m_signupClanBtn->onClick.Add(this, &UIPopup_ClanLobby::OnClick_SignupClan);
  if (m_clanSettingBtn) m_clanSettingBtn->onClick.Add(this, &UIPopup_ClanLobby::OnClick_ClanSetting);
  if (m_clanBattleStartButton) m_clanBattleStartButton->onClick.Add(this, &UIPopup_ClanLobby::OnClickClanBattleStart);
  if (m_RewardButton) m_RewardButton->onClick.Add(this, &UIPopup_ClanLobby::OnClickRewardButton);
  m_isInitDone = false;
}

void UIPopup_ClanLobby::OnEnable() {
  Base::OnEnable();
  // Shown again after a screen that covered it, another clan's view goes on showing that clan and joins it, not the
  // player's own.
  if (!m_isViewinfo) m_clanId = Me()->ClanID();
  ShowPlaysLeft();
  // Ids start at 1, so a smaller one means that the player has no clan and there is nothing to
  // request. The plays left are drawn before this test and therefore show even then.
  if (m_clanId < 1) return;
  if (!m_isInitDone) GetClanInfo();
  RefreshTime();
  OnToggle_ClanLobby();
}

void UIPopup_ClanLobby::ShowPlaysLeft() {
  const auto& plays = Me()->Challange_Clan();
  // Without clan battle data the label counts 0 plays rather than staying empty.
  const int available = plays && plays->arenaInfo ? plays->arenaInfo->playCount : 0;
  SafeSetText(m_clanBattleStartButtonText,
              Format("{0} : {1} / {2}", Localised("Entrance_Clan_Battle"), available,
                     GameTable_EnvVars::GetVarInt(eGameEnvVar::CLAN_BATTLE_TICKET_MAX_VALUE)));
}

// Rebuilds the two labels that are composed from localised parts here and set as finished text, as
// they have no key to follow.
void UIPopup_ClanLobby::OnTextSetting() {
  ShowPlaysLeft();
  RefreshTime();
}

void UIPopup_ClanLobby::Init(int64_t nClanID, bool bViewInfo) {
  m_clanId = nClanID;
  m_isViewinfo = bViewInfo;
  // The viewer holds no position in another clan. Clearing it keeps the position from the player's
  // own clan from reaching the member rows, as CheckManager does not run in this mode.
  if (bViewInfo) m_myClanPos = ClanMemberTypeEnum::none;
  if (!m_isInitDone) GetClanInfo();
  RefreshTime();
  OnToggle_ClanLobby();
}

void UIPopup_ClanLobby::GetClanInfo() {
  if (m_clanId < 1) return;
  Me()->RequestGetClanDetail(m_clanId, false, {this, &UIPopup_ClanLobby::OnResponse_GetClanDetail});
}

void UIPopup_ClanLobby::OnResponse_GetClanDetail(Ptr<ServerResponse_GetClanDetail> reply) {
  // After a failed reply the earlier m_clanInfo and rows stay, and the lobby panel is still shown
  // below. The copy is kept because the settings popup is later filled from it.
  if (reply && reply->IsSuccess()) {
    ClanInfo info;
    info.clanId = reply->clanId;
    info.name = reply->name;
    info.isAutoAccept = reply->isAutoAccept;
    info.memberCount = reply->memberCount;
    info.desc = reply->desc;
    info.nameUpdateTimeStamp = reply->nameUpdateTimeStamp;
    info.members.assign(reply->members.begin(), reply->members.end());
    m_clanInfo = std::move(info);
    LobbyRefresh(m_clanInfo);
  }
  ShowPanel(eClanLobbyPanel::Lobby);
}

// Everything that depends on the role is hidden first and then shown again by mode and position,
// so nothing lingers after a switch from viewing a clan to being its member.
void UIPopup_ClanLobby::LobbyRefresh(const ClanInfo& info) {
  m_waitResponse = false;
  // Silently: the lobby tab's own handler would fetch the clan once more.
  SafeActive(clan_Lobby_Title, true);
  SafeActive(clan_Battle_Title, false);
  if (m_clanLobbyToggle) m_clanLobbyToggle->SetOnSilently(true);
  for (const Ref<Toggle>& toggle : {m_clanLobbyToggle, m_clanManagementToggle, m_clanBattleToggle})
    SafeActive(toggle, false);
  SafeActive(m_outClanBtn, false);
  SafeActive(m_signupClanBtn, false);
  SafeActive(m_clanSettingBtn, false);
  SafeActive(m_tabs, !m_isViewinfo);

  if (m_isViewinfo) {
    SafeActive(m_signupClanBtn, true);
    SafeSetText(m_clandIdNumber, Format("ID {0}", info.clanId));
    ShowKey(m_clanSignupType, info.isAutoAccept ? "Clan_SignUp_Type_Auto" : "Clan_SignUp_Type_Manual");
  } else {
    SafeActive(m_outClanBtn, true);
    SafeActive(m_clanLobbyToggle, true);
    SafeActive(m_clanBattleToggle, true);
    // CheckManager also stores the player's position in m_myClanPos. It has to run before the
    // settings button is decided, before the member rows receive the position and before IsOfficer
    // is asked.
    SafeActive(m_clanManagementToggle, CheckManager(info.members));
    // Only the master saves the settings, so only the master is offered them.
    SafeActive(m_clanSettingBtn, m_myClanPos == ClanMemberTypeEnum::master);
  }
  SafeActive(m_clandIdNumber, m_isViewinfo);
  SafeActive(m_clanSignupType, m_isViewinfo);

  SafeSetText(m_clanName, info.name);
  SafeSetText(m_clanNotice, info.desc);
  SafeSetText(m_memberCount, Format("{0}/{1}", info.memberCount, MEMBER_MAX));

  // One row per member; each row gets GetClanInfo as its callback, so a change made through a row
  // can reload the whole clan.
  m_clanMemberPool.ChangeObjectCount(static_cast<int>(info.members.size()));
  for (size_t i = 0; i < info.members.size(); ++i) {
    m_clanMemberPool.Item(static_cast<int>(i))
        ->Init(info.members[i], m_myClanPos, {this, &UIPopup_ClanLobby::GetClanInfo});
  }

  // The check reads the uids from the rows, so it must come after the pool has been filled. A
  // player missing from the list gets the notice and is led to the clan search, and no join
  // requests are asked for.
  if (!m_isViewinfo && CheckKickOuted()) {
    const auto notice = QvUIManager::OpenPopup<UIPopup_Notice>();
    if (notice) notice->Set("Clan_Exile_Post", {this, &UIPopup_ClanLobby::OpenSearch});
  } else if (IsOfficer()) {
    ApplyListRefresh();
  }
  // Set here and nowhere else, so after a failed request the next OnEnable or Init still counts
  // the clan as not loaded.
  m_isInitDone = true;
}

// Looks up the player among the members and stores the position found, or none when absent. The
// result tells whether the management tab is offered, which holds for every position but general.
// The uid is turned into text because the player's own id is a string.
bool UIPopup_ClanLobby::CheckManager(const std::vector<Ptr<ServerData_ClanMember>>& members) {
  const std::string& me = Me()->UniqueID();
  m_myClanPos = ClanMemberTypeEnum::none;
  const auto found =
      std::ranges::find_if(members, [&](const auto& member) { return member && std::to_string(member->uid) == me; });
  if (found == members.end()) return false;
  m_myClanPos = static_cast<ClanMemberTypeEnum::e>((*found)->empowerType);
  return m_myClanPos != ClanMemberTypeEnum::general;
}

// Works on the rows shown rather than on the reply; with no rows at all the player counts as
// expelled.
bool UIPopup_ClanLobby::CheckKickOuted() const {
  const std::string& me = Me()->UniqueID();
  for (int i = 0; i < m_clanMemberPool.ActivatedCount(); ++i)
    if (std::to_string(m_clanMemberPool.Item(i)->GetClanMemberUid()) == me) return false;
  return true;
}

// Guards both requests for the join list. In view mode it is false whatever m_myClanPos holds.
bool UIPopup_ClanLobby::IsOfficer() const {
  return !m_isViewinfo && (m_myClanPos == ClanMemberTypeEnum::master || m_myClanPos == ClanMemberTypeEnum::subMaster);
}

void UIPopup_ClanLobby::OnToggle_ClanLobby() {
  SetPanel(eClanLobbyPanel::Lobby);
  SafeActive(clan_Lobby_Title, true);
  SafeActive(clan_Battle_Title, false);
  if (popup_help) popup_help->SetPopupDesc("Help_Script_Clan_Lobby");
}

void UIPopup_ClanLobby::OnToggle_ClanManagement() {
  SetPanel(eClanLobbyPanel::Management);
  SafeActive(clan_Lobby_Title, true);
  SafeActive(clan_Battle_Title, false);
  if (popup_help) popup_help->SetPopupDesc("Help_Script_Clan_Lobby");
}

void UIPopup_ClanLobby::OnToggle_ClanBattle() {
  SetPanel(eClanLobbyPanel::Battle);
  SafeActive(clan_Lobby_Title, false);
  SafeActive(clan_Battle_Title, true);
  if (popup_help) popup_help->SetPopupDesc("Help_Script_Clan_Battle");
  SetClanBattleButton(eClanBattlePanel::InClan);
}

// The battle panel appears at once and is filled later. Lobby appears with its reply, and so does
// Management for an officer.
void UIPopup_ClanLobby::SetPanel(eClanLobbyPanel::e panel) {
  switch (panel) {
    case eClanLobbyPanel::Lobby:
      // The reply asks for the join requests, once it has told whether this player may see them.
      GetClanInfo();
      break;
    case eClanLobbyPanel::Management: ManagementRefresh(); break;
    case eClanLobbyPanel::Battle:
      // With both set to the same category, the SetClanBattleButton call that follows in
      // OnToggle_ClanBattle starts and ends its slide at 0, so the marker does not move when the
      // tab opens.
      _nowRankType = _prevRankType = eClanBattlePanel::InClan;
      ShowPanel(eClanLobbyPanel::Battle);
      break;
    default: break;
  }
}

void UIPopup_ClanLobby::ShowPanel(eClanLobbyPanel::e panel) { ShowOnly(m_panelList, panel); }

// Updates just the red dot on the management tab and leaves the rows to ManagementRefresh. A reply
// without a list leaves the dot as it is.
void UIPopup_ClanLobby::ApplyListRefresh() {
  if (!IsOfficer()) return;
  Me()->RequestClanRequestReceived(m_clanId, {this, [this](Ptr<ServerResponse_ClanRequestRecevied> reply) {
                                                if (!reply || reply->requestList.IsNull()) return;
                                                SafeActive(m_reddotApplyList, !reply->requestList.empty());
                                              }});
}

void UIPopup_ClanLobby::ManagementRefresh() {
  // Hidden until the reply tells whether the list is empty, so that the notice does not show while
  // waiting.
  SafeActive(m_emptySignup, false);
  if (!IsOfficer()) return ShowPanel(eClanLobbyPanel::Management);
  Me()->RequestClanRequestReceived(m_clanId, {this, &UIPopup_ClanLobby::OnResponse_ClanRequestRecevied});
}

void UIPopup_ClanLobby::OnResponse_ClanRequestRecevied(Ptr<ServerResponse_ClanRequestRecevied> reply) {
  if (reply && !reply->requestList.IsNull())
    SetReceivedRequestList({reply->requestList.begin(), reply->requestList.end()});
  ShowPanel(eClanLobbyPanel::Management);
}

void UIPopup_ClanLobby::SetReceivedRequestList(const std::vector<Ptr<ServerData_ClanMember>>& requests) {
  SafeActive(m_emptySignup, requests.empty());
  SafeActive(m_reddotApplyList, !requests.empty());
  m_clanSignupPool.ChangeObjectCount(static_cast<int>(requests.size()));
  for (size_t i = 0; i < requests.size(); ++i) {
    // Once a row has reported back, the whole list is requested again, which also brings the red
    // dot and the empty notice up to date.
    m_clanSignupPool.Item(static_cast<int>(i))->Init(requests[i], {this, [this](Ref<UIList_ClanSignup>) {
                                                                     ManagementRefresh();
                                                                   }});
  }
}

void UIPopup_ClanLobby::OnClick_OutClan() {
  const auto notice = QvUIManager::OpenPopup<UIPopup_Notice>();
  if (notice)
    notice->Set("Clan_Leave_Check_Post", "Cmn_Yes_Btn", "Cmn_Cancel_Btn", {this, &UIPopup_ClanLobby::LeaveClan}, {});
}

void UIPopup_ClanLobby::LeaveClan() {
  Me()->RequestOutClan(m_clanId, {this, [this](Ptr<ServerResponse_WithdrawClan> reply) {
                                    if (reply && reply->IsSuccess()) OpenSearch();
                                  }});
}

// The common way out after leaving the clan and after being expelled: this popup closes before the
// search opens.
void UIPopup_ClanLobby::OpenSearch() {
  ClosePopup();
  if (const auto search = Qv::Utils::OpenScreen<UIPopup_ClanSearch>()) search->Init();
}

void UIPopup_ClanLobby::OnClick_SignupClan() {
  // Ignores further clicks while a request is under way. The reply clears the flag whether it
  // succeeded or not, and so does LobbyRefresh.
  if (m_waitResponse) return;
  m_waitResponse = true;
  Me()->RequestClanSignup(m_clanId, {this, [this](Ptr<ServerResponse_ClanRequest> reply) {
                                       m_waitResponse = false;
                                       if (!reply || !reply->IsSuccess()) return;
                                       // A success has two outcomes. An id below 1 means that the
                                       // request was filed and the view stays; a real id means
                                       // that the player has joined at once.
                                       if (reply->clanId < 1) return Tell("Clan_SignUp_Complete_Post");
                                       if (const auto search = QvUIManager::GetUIPopup<UIPopup_ClanSearch>())
                                         search->ClosePopup();
                                       Tell("Clan_Join_Post");
                                       // Must precede Init, which requests the details by itself
                                       // only while this is false. Init then turns the view into
                                       // the player's own clan, with tabs and without the join
                                       // button.
                                       m_isInitDone = false;
                                       Init(reply->clanId, false);
                                     }});
}

void UIPopup_ClanLobby::OnClick_ClanSetting() {
  const auto settings = QvUIManager::OpenPopup<UIPopup_ClanSetting>();
  if (!settings) return;
  const bool waiting = m_clanSignupPool.ActivatedCount() > 0;
  // Kept as a Ref and tested in the callback, as the settings popup may be gone by the time it
  // reports back.
  const Ref<UIPopup_ClanSetting> opened = settings;
  settings->Init(m_clanId, m_clanInfo.name, m_clanInfo.desc, m_clanInfo.isAutoAccept, waiting,
                 {this, [this, opened] {
                    GetClanInfo();
                    if (opened) opened->ClosePopup();
                  }});
}

void UIPopup_ClanLobby::SetClanBattleButton(eClanBattlePanel::e panel) {
  // Either refresh sets _nowRankType at once, before its reply arrives. The text colour and
  // _prevRankType below read it, so this call has to stay first.
  if (panel == eClanBattlePanel::AllClan)
    RefreshClanBattleAllClan();
  else
    RefreshClanBattleInClan();
  // The layout must be up to date before CategoryX reads the width, or the marker gets a stale
  // size and target.
  _catergoryRect->UpdateLayout();
  _categoryOn->Transform()->SetWidth(CategoryX(eClanBattlePanel::AllClan));
  const Vector2 at = _categoryOn->Transform()->AnchoredPosition();
  _slideFrom = CategoryX(_prevRankType);
  _slideTo = CategoryX(panel);
  _categoryOn->Transform()->SetAnchoredPosition({_slideFrom, at.y});
  TextColorChange(_nowRankType);
  _slideClock = 0;
  _sliding = true;
  // Comes after _slideFrom has been taken from the old value; the next switch then starts where
  // this one ends.
  _prevRankType = _nowRankType;
}

// The left edge of a category when two share the width: with a width of 600, a panel of value 1
// gives 300 and one of value 0 gives 0. As the second category starts at half the width, its
// position also serves as the marker's width.
float UIPopup_ClanLobby::CategoryX(eClanBattlePanel::e panel) const {
  if (panel < 1 || panel >= eClanBattlePanel::Max) return 0;
  return 0.5f * _catergoryRect->Width() * static_cast<float>(panel);
}

void UIPopup_ClanLobby::TextColorChange(eClanBattlePanel::e panel) {
  for (int i = 0; i < static_cast<int>(_categoryText.size()); ++i)
    SafeSetColor(_categoryText[i], i == panel ? Color(0, 0, 0, 1) : Color(1, 1, 1, 1));
}

void UIPopup_ClanLobby::RefreshClanBattleInClan() {
  _nowRankType = eClanBattlePanel::InClan;
  Me()->RequestGetClanDetail(m_clanId, true, {this, [this](Ptr<ServerResponse_GetClanDetail> reply) {
                                                if (!reply || !reply->IsSuccess()) return;
                                                ShowKey(m_ranking, "Clan_Ranking_In_Clan");
                                                ShowRankOrNone(m_rankingNum, reply->myClanRank);
                                                ShowKey(m_score, "Clan_Battle_MyScore_Info");
                                                SafeSetText(m_scoreNum, Amount(reply->myClanScore));
                                                // myScore is kept apart because the ranking of all
                                                // clans overwrites clanBattleScore, while
                                                // OnClickClanBattleStart still needs the player's
                                                // own score.
                                                clanBattleScore = myScore = reply->myClanScore;
                                                const int count = static_cast<int>(reply->members.size());
                                                m_clanBattlepool.ChangeObjectCount(count);
                                                for (int i = 0; i < count; ++i)
                                                  m_clanBattlepool.Item(i)->Init(reply->members[i]);
                                                SafeActive(clanBattle_NoData, count == 0);
                                                ShowBattlePanel(eClanBattlePanel::InClan);
                                              }});
}

// Fills the same rank and score labels as the view within the clan, but with the clan's values.
// Labels, rows and panel change together in the reply, so after a failure the former ranking stays
// on screen.
void UIPopup_ClanLobby::RefreshClanBattleAllClan() {
  _nowRankType = eClanBattlePanel::AllClan;
  Me()->RequestGetClanList("", true, {this, [this](Ptr<ServerResponse_GetClanList> reply) {
                                        if (!reply || !reply->IsSuccess()) return;
                                        ShowKey(m_ranking, "Clan_Ranking_All_Clan");
                                        ShowRankOrNone(m_rankingNum, reply->clanRank);
                                        ShowKey(m_score, "Clan_Total_Score");
                                        SafeSetText(m_scoreNum, Amount(reply->clanScore));
                                        clanBattleScore = reply->clanScore;
                                        const int count = static_cast<int>(reply->clanList.size());
                                        m_clanBattleAllClanpool.ChangeObjectCount(count);
                                        for (int i = 0; i < count; ++i)
                                          m_clanBattleAllClanpool.Item(i)->Init(reply->clanList[i]);
                                        SafeActive(clanBattle_NoData, count == 0);
                                        ShowBattlePanel(eClanBattlePanel::AllClan);
                                      }});
}

void UIPopup_ClanLobby::ShowBattlePanel(eClanBattlePanel::e panel) { ShowOnly(m_battlepanelList, panel); }

void UIPopup_ClanLobby::RefreshTime() {
  if (!m_remainTime) return;
  const int64_t ms = GameTable_ClanBattle::GetLeastSeasonTime();
  // No time left means that the season is being settled, so a text replaces the countdown.
  if (ms < 1) return m_remainTime->SetText(Localised("UI_Settlement"));
  // Milliseconds become whole seconds: 1,800,000 ms gives 1800 s with the last flag true, as less
  // than an hour remains, and 5,400,000 ms gives 5400 s with it false.
  m_remainTime->SetText(TimeUtils::FormatRemainTime(ms / 1000, true, true, ms < kMillisPerHour));
}

void UIPopup_ClanLobby::OnClickClanBattleStart() {
  if (UIPopup_CharacterSelect_ClanBattle::IsFinishClanBattle()) return;
  const auto ready = Qv::Utils::OpenScreen<UIPopup_CharacterSelect_ClanBattle>();
  if (!ready) return;
  const Ref<UIPopup_CharacterSelect_ClanBattle> screen = ready;
  ready->SetStageData(GameTable_Stage::Instance()->FindClanBattleMode(kClanStage), eGameRuleType::ClanBattle,
                      {this,
                       [this, screen](bool started, std::vector<std::string>, Ptr<UserData>) {
                         // The Ref is tested because useTicket is read from the selection screen,
                         // which may have closed by then.
                         if (!started || !screen) return;
                         // The music is locked before the mode change is requested, so it is
                         // already fixed while the switch runs.
                         if (const auto music = LobbyBGMManager::Instanced()) music->SetChangable(false);
                         GameManager::Instance()->GameModeChange_ClanBattle(kClanStage, screen->useTicket,
                                                                            {this, [this](eServerResult::e result) {
                                                                               if (result == eServerResult::OK_Success)
                                                                                 ClosePopup();
                                                                             }});
                       }},
                      {});
  ready->SetStageInfo(myScore);
}

void UIPopup_ClanLobby::OnClickRewardButton() { Qv::Utils::OpenScreen("UIPopup_ClanBattle_Reward"); }

void UIPopup_ClanLobby::OnFrame() {
  Base::OnFrame();
  if (_sliding) {
    _slideClock += Time::Delta();
    // _speed is the share of the way covered per second: at 4, a slide from 0 to 300 stands at 120
    // after 0.1 s and arrives after 0.25 s. The clamp keeps a long frame from overshooting.
    const float t = std::clamp(_slideClock * _speed, 0.f, 1.f);
    const Vector2 at = _categoryOn->Transform()->AnchoredPosition();
    const float x = _slideFrom + (_slideTo - _slideFrom) * t;
    _categoryOn->Transform()->SetAnchoredPosition({x, at.y});
    if (std::abs(_slideTo - x) < kSlideDone) _sliding = false;
  }
  // Counts frame time and redraws the remaining time about once a minute instead of every frame.
  m_time += Time::Delta();
  if (m_time <= kCountdownSeconds) return;
  m_time = 0;
  RefreshTime();
}
