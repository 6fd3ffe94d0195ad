/*
 * Fills the popup from one history record and offers a rematch where the rules allow it. Init
 * first puts all marks back to hidden through Refresh, then shows names, power and squads, and
 * switches on one result mark and one role mark for each side. The revenge button passes the same
 * record on to the rematch popup and closes this one.
 */
#include "ui/screens/pvp/UIPopup_PvPHistoryDetail.h"

#include "base/Format.h"
#include "base/Text.h"
#include "engine/ui/UI.h"
#include "framework/presentation/popup/QvUIManager.h"
#include "player/FullUserData.h"
#include "player/UserDataManager.h"
#include "player/records/ClientRecords.h"
#include "player/records/RankingRecords.h"
#include "ui/lobby/dialogs/UIPopup_BarNotice.h"
#include "ui/screens/pvp/UIPopup_PvPLobby_Rematch.h"
#include "ui/widgets/Drawing.h"
#include "ui/widgets/pvp/PvPHistoryDetail.h"
#include "ui/widgets/slots/UIList_Slot_Actor.h"

using namespace Qv;
using namespace Drawing;

DEFINE_COMPONENT(UIPopup_PvPHistoryDetail)

namespace {

void ShowSquad(const std::vector<Ref<UIList_Slot_Actor>>& slots, const std::vector<Ptr<ServerData_Actor>>& squad) {
  for (size_t i = 0; i < slots.size(); ++i) {
    // Slots past the end of the squad are given null: with five slots and three actors, the last
    // two get it. Squad members beyond the slots are not shown.
    if (slots[i]) slots[i]->Init(i < squad.size() ? squad[i] : nullptr);
  }
}

}  // namespace

void UIPopup_PvPHistoryDetail::Describe(Fields& f) {
  Base::Describe(f);
  FIELDS(f, m_userNickName, m_opponentNickName, m_userCP, m_opponentCP, m_myTeam, m_opponentTeam, m_userVictory,
         m_userLose, m_opponentVictory, m_opponentLose, m_userAtk, m_userDef, m_opponentAtk, m_opponentDef, m_arrow,
         m_revenge, m_okay);
}

void UIPopup_PvPHistoryDetail::OnAwake() {
  Base::OnAwake();
  m_okay->onClick.Add(this, [this] { ClosePopup(); });
  m_revenge->onClick.Add(this, &UIPopup_PvPHistoryDetail::OnClick_Revenge);
}

void UIPopup_PvPHistoryDetail::Refresh() {
  // Init only switches marks on, so those of an earlier record must go first.
  for (const Ref<Image> mark : {m_userVictory, m_userLose, m_opponentVictory, m_opponentLose}) SafeActive(mark, false);
  for (const Ref<SceneObject> mark : {m_userAtk, m_userDef, m_opponentAtk, m_opponentDef}) SafeActive(mark, false);
  SafeActive(m_okay, true);
  SafeActive(m_revenge, false);
}

void UIPopup_PvPHistoryDetail::Init(Ptr<PvPHistoryDetail> pDetail) {
  Refresh();
  m_historyDetail = std::move(pDetail);
  // Without a record the popup keeps hidden marks and the okay button.
  if (!m_historyDetail) return;
  const PvPHistoryDetail& detail = *m_historyDetail;
  SafeSetText(m_userNickName, detail.m_userNickname);
  SafeSetText(m_opponentNickName, detail.m_opponentNickname);
  ShowPowers();
  ShowSquad(m_myTeam, detail.m_userSquard);
  ShowSquad(m_opponentTeam, detail.m_opponentSquard);

  // The comparison ignores case; any text other than "win" counts as a loss.
  const bool won = Strings::ToLower(detail.m_didWin) == "win";
  SafeActive(won ? m_userVictory : m_userLose, true);
  SafeActive(won ? m_opponentLose : m_opponentVictory, true);

  const bool attacked = Strings::ToLower(detail.m_challenged) == "t";
  SafeActive(attacked ? m_userAtk : m_opponentAtk, true);
  SafeActive(attacked ? m_opponentDef : m_userDef, true);
  m_arrow->SetLocalRotation(Quaternion::Euler(0, 0, attacked ? 0 : 180));
  // Revenge is for the defender, and the rank comparison needs the history entry.
  if (attacked || !detail.m_pvpHistoryData) return;
  const Ptr<ServerData_ContentArena_Client>& arena = UserDataManager::MyUserData()->Challange_Arena();
  const int myRank = arena ? arena->currentRank : -1;
  // A larger number is a lower standing: rank 120 may take revenge on rank 80, rank 50 may not.
  // Without an arena record the -1 stays below any real rank and the button remains hidden.
  SafeActive(m_revenge, myRank >= detail.m_pvpHistoryData->targetNowRank);
}

void UIPopup_PvPHistoryDetail::OnTextSetting() {
  Base::OnTextSetting();
  // The power lines are built from a localised label, so a new language has to compose them again.
  ShowPowers();
}

void UIPopup_PvPHistoryDetail::ShowPowers() {
  if (!m_historyDetail) return;
  SafeSetText(m_userCP, Format("{0} {1}", Localised("UI_Overall"), m_historyDetail->m_userCP));
  SafeSetText(m_opponentCP, Format("{0} {1}", Localised("UI_Overall"), m_historyDetail->m_opponentCP));
}

void UIPopup_PvPHistoryDetail::OnClick_Revenge() {
  if (!m_historyDetail || !m_historyDetail->m_pvpHistoryData) return;
  // The target's rank can rule out a fight even though the button was offered; the popup then
  // stays open behind the notice.
  if (m_historyDetail->m_pvpHistoryData->targetNowRank > PVPRANK_MAX_COUNT) {
    QvUIManager::OpenPopup<UIPopup_BarNotice>()->AutoCloseSet(Localised("PVP_Text_Rematch_Impossible"));
    return;
  }
  // The rematch popup receives the record before this one closes.
  QvUIManager::OpenPopup<UIPopup_PvPLobby_Rematch>()->Init(m_historyDetail);
  ClosePopup();
}
