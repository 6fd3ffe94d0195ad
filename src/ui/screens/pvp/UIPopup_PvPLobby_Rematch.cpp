/*
 * Runs the revenge fight against one opponent taken from a history entry. Init shows the player's
 * own lines, copies the opponent's name, id and rank into m_RematchSquad and requests the squad;
 * the reply adds the squad and only then fills the first slot. The start button passes that same
 * shared object to the arena mode, at once when a play is left or after a ticket charge. Init has
 * to run first, since the other steps read the history detail it stores.
 */
#include "ui/screens/pvp/UIPopup_PvPLobby_Rematch.h"

#include "battle/modes/LobbyBGMManager.h"
#include "battle/world/GameManager.h"
#include "engine/ui/UI.h"
#include "net/calls/RankCalls.h"
#include "player/FullUserData.h"
#include "player/UserDataManager.h"
#include "player/records/ClientRecords.h"
#include "player/records/RankingRecords.h"
#include "ui/screens/store/rubyDiaLogic.h"
#include "ui/widgets/Drawing.h"
#include "ui/widgets/pvp/PvPHistoryDetail.h"
#include "ui/widgets/pvp/UIElement_PvPOpponentSlot.h"
#include "ui/widgets/squad/UIElement_SquadView.h"

using namespace Drawing;

DEFINE_COMPONENT(UIPopup_PvPLobby_Rematch)

UIPopup_PvPLobby_Rematch::UIPopup_PvPLobby_Rematch() : m_RematchSquad(New<ServerData_PvPUserState>()) {}

void UIPopup_PvPLobby_Rematch::Init(Ptr<PvPHistoryDetail> pHistoryDetail) {
  m_pHistoryDetail = std::move(pHistoryDetail);
  // Clearing first keeps repeated calls on a kept popup from stacking handlers, so one click
  // starts one fight.
  _btn_Start->onClick.Clear();
  _btn_Start->onClick.Add(this, &UIPopup_PvPLobby_Rematch::OnClick_Start);

  // Comes before the guard, so the title and own rank show even when there is no history to load.
  ShowOwnLines();
  if (!m_pHistoryDetail || !m_pHistoryDetail->m_pvpHistoryData) return;

  // The popup is kept for the next revenge: until the squad comes, nothing of the last opponent shows or is chosen.
  for (const Ref<UIElement_PvPOpponentSlot> slot : _opponents) SafeActive(slot, false);
  _selectedSlot = nullptr;
  m_RematchSquad->squard = nullptr;
  const ServerData_PVPGetHistory& history = *m_pHistoryDetail->m_pvpHistoryData;
  m_RematchSquad->nickname = m_pHistoryDetail->m_opponentNickname;
  m_RematchSquad->uniqueID = history.targetUid;
  m_RematchSquad->rank = history.targetNowRank;
  UserDataManager::MyUserData()->RequestGameResult_PvPGetSquard(
      std::string(history.targetUid), {this, &UIPopup_PvPLobby_Rematch::OnResponse_GetOpponentSquad});
}

void UIPopup_PvPLobby_Rematch::ShowOwnLines() {
  const Ptr<FullUserData> me = UserDataManager::MyUserData();
  SafeSetText(_popupSubject, Localised("PVP_Text_Rematch"));
  // Without an arena record the text is empty, and both labels are still overwritten so that no
  // older rank stays on them.
  const std::string rankText = me->Challange_Arena() ? me->Challange_Arena()->GetMyRankText() : std::string();
  SafeSetText(_currentSeason, rankText);
  SafeSetText(_currentRank, rankText);
}

void UIPopup_PvPLobby_Rematch::OnResponse_GetOpponentSquad(const Ptr<ServerResponse_PvPGetSquard>& pReply) {
  // A missing or failed reply leaves squard null and the slots hidden as Init left them.
  if (!pReply || pReply->Code() != eServerResult::OK_Success || _opponents.empty() || !m_pHistoryDetail) return;
  m_RematchSquad->squard = pReply->squard;
  ShowOpponent();
}

void UIPopup_PvPLobby_Rematch::ShowOpponent() {
  const Ref<UIElement_PvPOpponentSlot> slot = _opponents.front();
  slot->SetRematch(m_RematchSquad, *m_pHistoryDetail, {this, &UIPopup_PvPLobby_Rematch::OnClick_PvPUser});
  slot->SetFocused(true);
  SafeActive(slot, true);
}

// The lobby redraws only a lobby that was given its content, and names the arena; the rematch was given none.
void UIPopup_PvPLobby_Rematch::OnTextSetting() {
  Base::OnTextSetting();
  if (!m_pHistoryDetail) return;
  ShowOwnLines();
  _squadView->Refresh();
  // A text change before the squad reply finds squard null and skips the slot, which would
  // otherwise appear without a squad.
  if (m_RematchSquad->squard && !_opponents.empty()) ShowOpponent();
}

void UIPopup_PvPLobby_Rematch::OnClick_Start() {
  LobbyBGMManager::Instance()->SetChangable(false);
  const Ptr<ServerData_PvPUserState> opponent = m_RematchSquad;
  // Shared by both paths below: with 1 play left it runs directly, with 0 it is handed to
  // RequestChargeTicket as the result callback, once the recharge dialog calls back.
  const Callback<> start = {this, [this, opponent] {
                              GameManager::Instance()->GameModeChange_PvPArena(
                                  opponent, {this, &UIPopup_PvPLobby_Rematch::OnStartModeResult});
                            }};
  if (GetPlayableCount() > 0) return start();
  rubyDiaLogic::RechargePvPTicket(Localised("PVP_Text_Ticket_Charge"),
                                  {this, [this, start] { RequestChargeTicket(start); }});
}
