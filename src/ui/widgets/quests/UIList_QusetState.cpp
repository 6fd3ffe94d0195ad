/*
 * Fills a one-line view of a quest goal with its description, its count and a bar, and wires an
 * optional shortcut button. `Init` drops the old click listeners, so `OnClick_QuickMove` has to
 * come after it.
 */
#include "ui/widgets/quests/UIList_QusetState.h"

#include "game/content/missions/GameTable_Mission.h"
#include "ui/widgets/Drawing.h"

DEFINE_COMPONENT(UIList_QusetState)

void UIList_QusetState::Describe(Fields& f) { FIELDS(f, m_textMission, m_fileAmount, m_qusetPercent, m_btn_QuickMove); }

void UIList_QusetState::Init(const MissionTableData_Quest& pQuest, int64_t nCurrent, int nTotal) {
  RemoveAll_AddListener();
  m_textMission->SetText(pQuest.GetDescription(*GameTable_Mission::Instance()->FindMissionData(pQuest.missionID)));
  m_qusetPercent->SetText(Format("{0} / {1}", nCurrent, nTotal));
  // The casts keep the fraction: 3 of 4 fills 0.75, where integer division would give 0. A total
  // of zero leaves the bar empty instead of dividing by it.
  m_fileAmount->SetFillAmount(nTotal > 0 ? static_cast<float>(nCurrent) / static_cast<float>(nTotal) : 0);
}

void UIList_QusetState::ShowQuickButton(bool bShow) { Drawing::SafeActive(m_btn_QuickMove, bShow); }

void UIList_QusetState::OnClick_QuickMove(const Callback<>& action) {
  Qv::UIUtils::SafeAddClickEvent(m_btn_QuickMove, action);
}

void UIList_QusetState::RemoveAll_AddListener() { m_btn_QuickMove->onClick.Clear(); }
