/*
 * Fills the list rows of the clan screens: search results, members, join requests and the two
 * battle rankings. Init copies a server record into the texts, and rows that must redraw later
 * keep the record or the values they need. Rows with translated words listen for language changes
 * while enabled and rewrite just those words. Rows that send requests hold m_waitResponse from the
 * tap to the reply, so only one request per row is under way. Member and request rows share one
 * path to the profile popup.
 */
#include "ui/widgets/social/ClanRows.h"

#include "engine/ui/UI.h"
#include "framework/core/locale/QvLocaleTable.h"
#include "game/Shortcuts.h"
#include "game/definitions/GameDefine.h"
#include "player/FullUserData.h"
#include "player/UserDataManager.h"
#include "ui/screens/social/UIPopup_ClanLobby.h"
#include "ui/screens/social/UIPopup_FriendInfo.h"
#include "ui/widgets/Drawing.h"
#include "ui/widgets/slots/UIList_Slot_Actor.h"

using namespace Drawing;

DEFINE_COMPONENT(UIList_ClanInfo)
DEFINE_COMPONENT(UIList_ClanMember)
DEFINE_COMPONENT(UIList_ClanSignup)
DEFINE_COMPONENT(UIList_ClanBattle)
DEFINE_COMPONENT(UIList_ClanBattleAllClan)

namespace {

// The same value that the all-clan row starts with before its Init.
constexpr int kUnranked = -1;

/// Days since the last access, as a member's row says it.
std::string LastAccess(int loginGap) {
  // A gap of 0 or less reads as today, while 3 is put into the format as a number.
  if (loginGap < 1) return Localised("UI_Today");
  return Localised("Clan_Member_Info_LastAccessDate_Format", loginGap);
}

// Rank 7 is shown as 7 and -1 as a dash, both inside the localised rank text.
std::string RankText(int rank) {
  return Localised("UI_Rank", rank == kUnranked ? std::string("-") : std::to_string(rank));
}

/// The member's profile, in the popup that clan rows share; nothing opens without the details.
void OpenMemberInfo(const Ptr<ServerResponse_GetClanMemberDetail>& reply, const ServerData_ClanMember& member,
                    ClanMemberTypeEnum::e viewer, Callback<> onClosed) {
  if (!reply || !reply->IsSuccess()) return;
  const auto info = Qv::Utils::OpenScreen<UIPopup_FriendInfo>("UIPopup_ClanMemberInfo");
  if (!info) return;
  // The details come from the reply, but id, level, name and position come from the row's own
  // record.
  info->SetUser(reply->memberInfo, member.uid, member.accLv, member.nickName, member.empowerType, viewer,
                std::move(onClosed));
}

}  // namespace

void UIList_ClanInfo::Describe(Fields& f) {
  Base::Describe(f);
  FIELDS(f, m_clanName, m_clanIDNumber, m_clanMemberCount, m_clanSignupType, m_viewInfoBtn);
}

// Wired here and not in Init, which can run again for another clan and would add the handler once
// more.
void UIList_ClanInfo::OnWake() {
  Qv::UIUtils::SafeAddClickEvent(m_viewInfoBtn, {this, &UIList_ClanInfo::OnClick_ViewClanInfo});
}

// Needs a record. Only the id is kept, and 12 members are shown as 12/30.
void UIList_ClanInfo::Init(Ptr<ServerData_Clan> pClanData) {
  m_clanID = pClanData->clanId;
  SafeSetText(m_clanName, pClanData->name);
  SafeSetText(m_clanIDNumber, std::to_string(pClanData->clanId));
  SafeSetText(m_clanMemberCount, Format("{0}/{1}", pClanData->memberCount, MEMBER_MAX));
  // Hands over a key instead of finished words, and this row has no language handler of its own.
  if (m_clanSignupType)
    m_clanSignupType->SetKey(pClanData->isAutoAccept ? "Clan_SignUp_Type_Auto" : "Clan_SignUp_Type_Manual");
}

void UIList_ClanInfo::OnClick_ViewClanInfo() {
  // Only the clan's id goes along, so the popup has to obtain everything else itself.
  const auto lobby = Qv::Utils::OpenScreen<UIPopup_ClanLobby>("UIPopup_ClanLobbyInfo");
  if (!lobby) return;
  lobby->m_isInitDone = false;
  lobby->Init(m_clanID, true);
}

void UIList_ClanMember::Describe(Fields& f) {
  Base::Describe(f);
  FIELDS(f, m_actor, m_userName, m_userLevel, m_userLastAccess, m_clanMemberInfoBtn, m_clanPosition);
  OPTIONAL_FIELDS(f, m_clanPositionImg);
}

void UIList_ClanMember::OnWake() {
  Qv::UIUtils::SafeAddClickEvent(m_clanMemberInfoBtn, {this, &UIList_ClanMember::OnClick_ClanMemberInfo});
}

// Needs a record with a valid head character for the actor slot. The record is stored first
// because SetClanMemberPosition reads it, and the wait flag is cleared so that a reused row takes
// taps again.
void UIList_ClanMember::Init(Ptr<ServerData_ClanMember> pMember, ClanMemberTypeEnum::e eMyClanPos,
                             Callback<> pClosedCallback) {
  m_memberData = std::move(pMember);
  m_actor->Init(m_memberData->headCharData);
  SafeSetText(m_userName, m_memberData->nickName);
  SafeSetText(m_userLevel, std::to_string(m_memberData->accLv));
  m_myClanPos = eMyClanPos;
  m_waitResponse = false;
  SetClanMemberPosition();
  m_closedCallback = std::move(pClosedCallback);
}

// Paired with OnDisable, so a disabled row is not called. AddUnique keeps the handler from being
// listed twice.
void UIList_ClanMember::OnEnable() {
  Qv::QvLocaleTable::onLanguageChanged.AddUnique(this, &UIList_ClanMember::ShowWords);
}

// Removes every handler this row has on the event, including any that is added later.
void UIList_ClanMember::OnDisable() { Qv::QvLocaleTable::onLanguageChanged.RemoveAll(this); }

// Draws the position again from the stored record, so it can be called once empowerType has
// changed. Unlike ShowWords, it needs the record to be there.
void UIList_ClanMember::SetClanMemberPosition() {
  SafeSetImage(m_clanPositionImg, GameDefine::GetClanMemberPositionImg(m_memberData->empowerType));
  ShowWords();
}

void UIList_ClanMember::ShowWords() {
  // A language change can arrive when the row is enabled but has not been filled yet.
  if (!m_memberData) return;
  SafeSetText(m_userLastAccess, LastAccess(m_memberData->loginGap));
  // The keys count from 1 and the enum value from 0, so a value of 0 gives Clan_Permission_Level1.
  SafeSetText(m_clanPosition, Localised("Clan_Permission_Level" + std::to_string(m_memberData->empowerType + 1)));
}

// 0 stands for a row that has no member yet.
int64_t UIList_ClanMember::GetClanMemberUid() const { return m_memberData ? m_memberData->uid : 0; }

void UIList_ClanMember::OnClick_ClanMemberInfo() {
  // A second tap during the request is dropped, so the popup is not asked for twice.
  if (m_waitResponse || !m_memberData) return;
  m_waitResponse = true;
  UserDataManager::MyUserData()->RequestGetClanMemberDetail(m_memberData->uid,
                                                            {this, &UIList_ClanMember::OnResponse_MemberDetail});
}

void UIList_ClanMember::OnResponse_MemberDetail(Ptr<ServerResponse_GetClanMemberDetail> reply) {
  // Released before the reply is examined, so a failed request leaves the row usable.
  m_waitResponse = false;
  // The callback is passed as a copy, so it is still there when the details are opened again.
  OpenMemberInfo(reply, *m_memberData, m_myClanPos, m_closedCallback);
}

void UIList_ClanSignup::Describe(Fields& f) {
  Base::Describe(f);
  FIELDS(f, m_actor, m_userName, m_userLevel, m_userLastAccess, m_userInfoBtn, m_acceptBtn, m_denyBtn);
}

// The three buttons share one wait flag: while the profile is being fetched, accept and deny do
// nothing, and the other way round.
void UIList_ClanSignup::OnWake() {
  Qv::UIUtils::SafeAddClickEvent(m_userInfoBtn, {this, &UIList_ClanSignup::OnClick_UserInfo});
  Qv::UIUtils::SafeAddClickEvent(m_acceptBtn, {this, &UIList_ClanSignup::OnClick_Accept});
  Qv::UIUtils::SafeAddClickEvent(m_denyBtn, {this, &UIList_ClanSignup::OnClick_Deny});
}

void UIList_ClanSignup::Init(Ptr<ServerData_ClanMember> pUserData, Callback<Ref<UIList_ClanSignup>> pCallback) {
  m_waitResponse = false;
  m_userData = std::move(pUserData);
  m_callback = std::move(pCallback);
  m_actor->Init(m_userData->headCharData);
  SafeSetText(m_userName, m_userData->nickName);
  SafeSetText(m_userLevel, "LV. " + std::to_string(m_userData->accLv));
  ShowLastAccess();
}

void UIList_ClanSignup::OnEnable() {
  Qv::QvLocaleTable::onLanguageChanged.AddUnique(this, &UIList_ClanSignup::ShowLastAccess);
}

void UIList_ClanSignup::OnDisable() { Qv::QvLocaleTable::onLanguageChanged.RemoveAll(this); }

// The only words here that depend on the language, as the level's prefix is fixed text.
void UIList_ClanSignup::ShowLastAccess() {
  if (m_userData) SafeSetText(m_userLastAccess, LastAccess(m_userData->loginGap));
}

int64_t UIList_ClanSignup::GetClanMemberUid() const { return m_userData ? m_userData->uid : 0; }

void UIList_ClanSignup::OnClick_UserInfo() {
  if (m_waitResponse || !m_userData) return;
  m_waitResponse = true;
  UserDataManager::MyUserData()->RequestGetClanMemberDetail(m_userData->uid,
                                                            {this, &UIList_ClanSignup::OnResponse_MemberDetail});
}

void UIList_ClanSignup::OnResponse_MemberDetail(Ptr<ServerResponse_GetClanMemberDetail> reply) {
  m_waitResponse = false;
  // The viewer's position is given as none and nothing is called on closing, unlike in the member
  // row.
  OpenMemberInfo(reply, *m_userData, ClanMemberTypeEnum::none, {});
}

void UIList_ClanSignup::OnClick_Accept() { Answer(true); }
void UIList_ClanSignup::OnClick_Deny() { Answer(false); }

// The call takes the accepted ids first and the denied ids second. For uid 42, accepting sends
// {42} and {}, and denying sends {} and {42}.
void UIList_ClanSignup::Answer(bool accept) {
  if (m_waitResponse || !m_userData) return;
  m_waitResponse = true;
  const std::vector<int64_t> requester{m_userData->uid};
  UserDataManager::MyUserData()->RequestClanRequestReply(accept ? requester : std::vector<int64_t>{},
                                                         accept ? std::vector<int64_t>{} : requester,
                                                         {this, &UIList_ClanSignup::OnResponse_Answer});
}

void UIList_ClanSignup::OnResponse_Answer(Ptr<ServerResponse_ClanRequestReply>) {
  // Cleared before the callback, so a host that asks IsWaitingForReply from inside it gets false.
  m_waitResponse = false;
  m_callback(this);
}

void UIList_ClanBattle::Describe(Fields& f) {
  Base::Describe(f);
  FIELDS(f, m_actor, m_userName, m_score, m_rankText);
  OPTIONAL_FIELDS(f, m_personalScoreText, m_backgroundImage);
}

// Stores the record before ShowRank, which would write nothing without it.
void UIList_ClanBattle::Init(Ptr<ServerData_ClanMember> pMember) {
  m_memberData = std::move(pMember);
  m_actor->Init(m_memberData->headCharData);
  SafeSetText(m_userName, m_memberData->nickName);
  ShowRank();
  // Chosen by the raw rank, so an unranked member's -1 goes into the lookup as well.
  SafeSetImage(m_backgroundImage, GameDefine::GetRankClanBattleBGSprite(m_memberData->rank));
  SafeSetText(m_score, std::to_string(m_memberData->score));
  m_waitResponse = false;
}

void UIList_ClanBattle::OnEnable() {
  Qv::QvLocaleTable::onLanguageChanged.AddUnique(this, &UIList_ClanBattle::ShowRank);
}

void UIList_ClanBattle::OnDisable() { Qv::QvLocaleTable::onLanguageChanged.RemoveAll(this); }

void UIList_ClanBattle::ShowRank() {
  if (m_memberData) SafeSetText(m_rankText, RankText(m_memberData->rank));
}

int64_t UIList_ClanBattle::GetClanMemberUid() const { return m_memberData ? m_memberData->uid : 0; }

void UIList_ClanBattleAllClan::Describe(Fields& f) {
  Base::Describe(f);
  FIELDS(f, m_clanMasterActor, m_clanName, m_rankText, m_clanBattleScore);
  OPTIONAL_FIELDS(f, m_backgroundImage);
}

// Keeps no record, so the rank is copied into m_rank for ShowRank to use on a later language
// change.
void UIList_ClanBattleAllClan::Init(Ptr<ServerData_Clan> pClanData) {
  m_clanID = pClanData->clanId;
  SafeSetText(m_clanName, pClanData->name);
  SafeSetText(m_clanBattleScore, std::to_string(pClanData->battleScore));
  m_rank = pClanData->battleRank;
  ShowRank();
  SafeSetImage(m_backgroundImage, GameDefine::GetRankClanBattleBGSprite(pClanData->battleRank));
  m_clanMasterActor->Init(pClanData->headCharData);
}

void UIList_ClanBattleAllClan::OnEnable() {
  Qv::QvLocaleTable::onLanguageChanged.AddUnique(this, &UIList_ClanBattleAllClan::ShowRank);
}

void UIList_ClanBattleAllClan::OnDisable() { Qv::QvLocaleTable::onLanguageChanged.RemoveAll(this); }

void UIList_ClanBattleAllClan::ShowRank() {
  // The id is -1 until Init has run, so it also tells whether there is a rank to show.
  if (m_clanID >= 0) SafeSetText(m_rankText, RankText(m_rank));
}
