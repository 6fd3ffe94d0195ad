/*
 * Draws a character's limit steps and sends the request for the next one. Init rebuilds the whole
 * view from the character's record, and a successful response runs it again before playing the
 * effects on the cells. Steps count from 1 in the limit table, while the pooled cells and the
 * markers count from 0. The waiting flag lets one request out at a time.
 */
#include "ui/screens/character/UIPopup_Limit.h"

#include "game/content/items/GameTable_Item.h"
#include "game/definitions/GameTable_EnvVars.h"
#include "game/definitions/actors/GameTable_Actor.h"
#include "game/definitions/growth/GameTable_Limit.h"
#include "player/FullUserData.h"
#include "player/UserDataManager.h"
#include "ui/widgets/Drawing.h"
#include "ui/widgets/character/UIList_LimitStep.h"

using namespace Drawing;

DEFINE_COMPONENT(UIPopup_Limit)

namespace {

// Goes from the character's definition to its limit group; null if the definition is not found.
Ptr<LimitGroupData> GroupOf(const ServerData_Actor& actor) {
  const auto definition = GameTable_Actor::Instance()->FindActorData<ActorTableData_PC>(actor.charTid);
  return definition ? GameTable_Limit::Instance()->FindLimitGroupData(definition->characterLimit) : nullptr;
}

}  // namespace

void UIPopup_Limit::Describe(Fields& f) {
  Base::Describe(f);
  FIELDS(f, m_limitStep, m_content, m_curStepImgList, m_limitBreakDoneColor, m_limitBreakBtn);
  OPTIONAL_FIELDS(f, m_scrollBar, m_limitBreakText, m_requireCharPieceObj, m_requireCharPiece, m_baseIcon, m_charIcon);
  METHODS(f, OnClick_LimitBreak);
}

void UIPopup_Limit::OnAwake() {
  m_limitStepPool.Init(m_limitStep, m_content);
  m_limitBreakBtn->onClick.Add(this, &UIPopup_Limit::OnClick_LimitBreak);
}

int UIPopup_Limit::StepCount() const {
  const auto group = m_curActor ? GroupOf(*m_curActor) : nullptr;
  return group ? static_cast<int>(group->limitList.size()) : 0;
}

void UIPopup_Limit::Init(Ptr<ServerData_Actor_Client> pActor) {
  // The marker list can be longer than this character's steps, so all of it is reset first;
  // otherwise markers of a character shown earlier could stay lit.
  for (const Ref<Image> marker : m_curStepImgList) {
    SafeSetColor(marker, Color::White());
    SafeActive(marker, false);
  }
  m_bWaitResponse = false;

  m_curActor = std::move(pActor);
  m_charPieceData = m_curActor ? GameTable_Item::Instance()->FindCharacterPiece(m_curActor->charTid) : nullptr;
  const auto group = m_curActor ? GroupOf(*m_curActor) : nullptr;
  const int steps = StepCount();
  m_limitStepPool.ChangeObjectCount(steps);
  for (int step = 1; group && step <= steps; ++step) {
    // A step number missing from the table is passed over, and its cell is not filled.
    if (const auto found = group->limitList.find(step); found != group->limitList.end()) {
      m_limitStepPool.Item(step - 1)->Init(m_curActor, found->second, step);
    }
  }

  const int reached = m_curActor ? m_curActor->limit : 0;
  // With 2 steps reached out of 6, markers 0 and 1 take the done colour, marker 2 shows white as
  // the next step, and the rest stay hidden.
  for (int i = 0; i < steps && i < std::ssize(m_curStepImgList); ++i) {
    SafeActive(m_curStepImgList[i], i <= reached);
    SafeSetColor(m_curStepImgList[i], i < reached ? m_limitBreakDoneColor : Color::White());
  }

  SafeActive(m_baseIcon, m_curActor != nullptr);
  if (m_charPieceData) {
    SafeSetImage(m_baseIcon, SpriteOf(m_charPieceData->m_baseIconData));
    SafeSetImage(m_charIcon, SpriteOf(m_charPieceData->iconData));
  }

  // At the highest level there is no next step to price, so the piece count is hidden and the
  // button is turned off.
  if (reached >= GameTable_EnvVars::GetVarInt(eGameEnvVar::CHAR_LIMIT_MAX_LEVEL)) {
    SafeActive(m_requireCharPieceObj, false);
    SafeSetInteractable(m_limitBreakBtn, false);
    SafeSetText(m_limitBreakText, Localised("UI_LimitMax"));
    return;
  }
  const auto stack =
      m_charPieceData ? UserDataManager::MyUserData()->GetCharacterPieceState(m_charPieceData->TId()) : nullptr;
  // Owning no stack of the piece counts as 0. The price is that of the next step: at limit 2 it is
  // looked up for 3.
  const int64_t owned = stack ? stack->stackCount : 0;
  const int required = GameTable_Limit::Instance()->GetLimitBreakReqPieceCount(reached + 1);
  SafeActive(m_requireCharPieceObj, true);
  SafeSetText(m_requireCharPiece, Format("{0} / {1}", owned, required));
  SafeSetText(m_limitBreakText, Localised("UI_LimitBreak"));
  SafeSetInteractable(m_limitBreakBtn, owned >= required);
}

void UIPopup_Limit::OnOpenComplete() {
  constexpr int kFirstScrolledStep = 2;
  constexpr float kStepShare = 0.16666667f;
  if (!m_scrollBar || !m_curActor) return;
  const int reached = m_curActor->limit;
  // Position 1 is the top of the list. Limits 0 and 1 stay there, 3 gives 1 - 0.5 = 0.5, and from
  // 6 on the clamp keeps the list at the bottom.
  const float fromTop = reached < kFirstScrolledStep ? 0 : std::min(1.0f, reached * kStepShare);
  m_scrollBar->SetVerticalPosition(1 - fromTop);
}

void UIPopup_Limit::OnClick_LimitBreak() {
  if (m_bWaitResponse || !m_curActor) return;
  m_bWaitResponse = true;
  UserDataManager::MyUserData()->RequestCharLimitBreak(m_curActor, {this, &UIPopup_Limit::OnResponseLimitBreak});
}

void UIPopup_Limit::OnResponseLimitBreak(eServerResult::e eResult) {
  // Cleared before the result is checked, so that a refused break can be tried again.
  m_bWaitResponse = false;
  if (eResult != eServerResult::OK_Success) return;
  // The record was merged in place, so it already holds the new step.
  Init(m_curActor);
  const int reached = m_curActor->limit;
  // Runs after Init, as the cells must already show the new state. At limit 3, cell 3 (step 4)
  // plays the effect of the next step and cell 2 (step 3) that of the step just gained; at the
  // last step there is no next cell.
  if (reached != StepCount() && reached < m_limitStepPool.ActivatedCount()) {
    const Ref<UIList_LimitStep> next = m_limitStepPool.Item(reached);
    next->StartRoutine(next->NextLevelEffect());
  }
  if (reached >= 1 && reached - 1 < m_limitStepPool.ActivatedCount())
    m_limitStepPool.Item(reached - 1)->LevelUpEffect();
}
