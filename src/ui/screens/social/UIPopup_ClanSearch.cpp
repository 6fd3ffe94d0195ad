/*
 * Lists clans for a player to browse or search, and leads on to founding one. Browsing and
 * searching send the same request with different texts, and both answers run through Take into
 * m_clanList, from which Refresh fills the pooled rows or shows a message. A refresh starts a
 * cool-down that OnFrame counts down in m_time, while m_canRefresh says whether the button works.
 */
#include "ui/screens/social/UIPopup_ClanSearch.h"

#include "engine/scene/Time.h"
#include "engine/ui/UI.h"
#include "framework/presentation/popup/QvUIManager.h"
#include "game/Shortcuts.h"
#include "net/calls/ClanCalls.h"
#include "player/FullUserData.h"
#include "player/UserDataManager.h"
#include "ui/lobby/dialogs/UIPopup_BarNotice.h"
#include "ui/screens/social/UIPopup_ClanRegistration.h"
#include "ui/widgets/Drawing.h"
#include "ui/widgets/social/ClanRows.h"

using namespace Drawing;
using namespace Qv;

DEFINE_COMPONENT(UIPopup_ClanSearch)

void UIPopup_ClanSearch::Describe(Fields& f) {
  Base::Describe(f);
  FIELDS(f, m_clanSearchBtn, inputFieldClanSearch, m_clanSearchDesc, m_clanRefreshBtn, m_noRefresh, m_leftRefreshTime,
         m_clanInfo, m_contentRoot, m_clanFoundationBtn, m_error, m_errorDesc);
}

void UIPopup_ClanSearch::OnAwake() {
  m_clanInfoPool.Init(m_clanInfo, m_contentRoot);
  m_clanSearchBtn->onClick.Add(this, &UIPopup_ClanSearch::OnClick_SearchClan);
  m_clanRefreshBtn->onClick.Add(this, &UIPopup_ClanSearch::OnClick_ClanRefresh);
  m_clanFoundationBtn->onClick.Add(this, &UIPopup_ClanSearch::OnClick_ClanFoundation);
  SetRefreshButton(true);
  SafeActive(m_error, false);
}

void UIPopup_ClanSearch::SetRefreshButton(bool bCanRefresh) {
  m_canRefresh = bCanRefresh;
  SafeActive(m_noRefresh, !bCanRefresh);
  SafeActive(m_leftRefreshTime, !bCanRefresh);
  // The label starts at the full 10; OnFrame takes over from there.
  if (!bCanRefresh) SafeSetText(m_leftRefreshTime, Format("{0}", static_cast<int>(REFRESH_COOLTIME)));
  inputFieldClanSearch->SetText("");
}

void UIPopup_ClanSearch::Init() {
  // A cool-down that is still running goes on: the popup is pooled, and reopening is no refresh.
  if (m_canRefresh) SetRefreshButton(true);
  inputFieldClanSearch->SetText("");
  UserDataManager::MyUserData()->RequestGetClanList("", false, {this, &UIPopup_ClanSearch::OnResponse_GetClanList});
}

void UIPopup_ClanSearch::OnClick_SearchClan() {
  const std::string wanted = m_clanSearchDesc->GetText();
  if (wanted.empty())
    return QvUIManager::OpenPopup<UIPopup_BarNotice>()->AutoCloseSet(Localised("GameErr_Clan_Name_Empty"));
  // Searching neither checks nor starts the cool-down, which belongs to the refresh button alone.
  UserDataManager::MyUserData()->RequestGetClanList(wanted, false, {this, &UIPopup_ClanSearch::OnResponse_SearchClan});
}

void UIPopup_ClanSearch::OnClick_ClanRefresh() {
  if (!m_canRefresh) return;
  UserDataManager::MyUserData()->RequestGetClanList("", false, {this, &UIPopup_ClanSearch::OnResponse_GetClanList});
  // The cool-down begins with the tap, not with the answer, so a request that fails has to wait it
  // out as well.
  SetRefreshButton(false);
}

void UIPopup_ClanSearch::OnClick_ClanFoundation() {
  const auto founding = QvUIManager::OpenPopup<UIPopup_ClanRegistration>();
  // Runs when the clan has been founded, so that this popup does not stay open behind the lobby.
  if (founding) founding->Init({this, [this] { ClosePopup(); }});
}

// The flag that tells the two handlers apart decides nothing but the message for an empty list.
void UIPopup_ClanSearch::OnResponse_GetClanList(Ptr<ServerResponse_GetClanList> reply) { Take(reply, false); }

void UIPopup_ClanSearch::OnResponse_SearchClan(Ptr<ServerResponse_GetClanList> reply) { Take(reply, true); }

void UIPopup_ClanSearch::Take(const Ptr<ServerResponse_GetClanList>& reply, bool bIsAfterSearch) {
  // After a failed or missing answer the rows of the last good one stay on screen.
  if (!reply || !reply->IsSuccess() || reply->clanList.IsNull()) return;
  m_clanList.assign(reply->clanList.begin(), reply->clanList.end());
  Refresh(bIsAfterSearch);
}

void UIPopup_ClanSearch::Refresh(bool bIsAfterSearch) {
  if (m_clanList.empty()) {
    SafeActive(m_error, true);
    // The rows of an earlier answer have to go too, or they would stand beside the message.
    m_clanInfoPool.ChangeObjectCount(0);
    SafeSetText(m_errorDesc, Localised(bIsAfterSearch ? "GameErr_Clan_Not_Exist" : "Clan_Search_List_Empty"));
    return;
  }
  SafeActive(m_error, false);
  m_clanInfoPool.ChangeObjectCount(static_cast<int>(m_clanList.size()));
  for (size_t i = 0; i < m_clanList.size(); ++i) m_clanInfoPool.Item(static_cast<int>(i))->Init(m_clanList[i]);
}

void UIPopup_ClanSearch::OnFrame() {
  Base::OnFrame();
  if (m_canRefresh) return;
  m_time += Time::Delta();
  // The elapsed time is cut to whole seconds first: at 3.7 seconds the label reads 10 - 3 = 7. The
  // lower bound matters on a slow frame, where 11.2 seconds would otherwise show -1.
  const int left = std::max(0, static_cast<int>(REFRESH_COOLTIME) - static_cast<int>(m_time));
  SafeSetText(m_leftRefreshTime, Format("{0}", left));
  if (m_time <= REFRESH_COOLTIME) return;
  SetRefreshButton(true);
  // Without this the next cool-down would end on its first frame.
  m_time = 0;
}
