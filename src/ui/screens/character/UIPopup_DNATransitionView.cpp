/*
 * Shows a giver, a receiver and the gene the receiver would get, and sends the transfer once it is
 * accepted. Init stores both copies and the slot, draws the preview and decides whether the accept
 * button works. OnClickAccept then uses those stored values for the request, and OnTransitioned
 * takes the reply. m_isRequestProc spans the time between the two, so one dialog has at most one
 * request in flight.
 */
#include "ui/screens/character/UIPopup_DNATransitionView.h"

#include "game/definitions/GameTable_EnvVars.h"
#include "player/FullUserData.h"
#include "player/UserDataManager.h"
#include "player/records/ServerData_Actor_Client.h"
#include "ui/widgets/Drawing.h"
#include "ui/widgets/money/UIElement_MoneyViewer.h"
#include "ui/widgets/status/Genes.h"
#include "ui/widgets/status/UIList_DNATransition.h"

using namespace Drawing;

DEFINE_COMPONENT(UIPopup_DNATransitionView)

namespace {

eCostType::e CostType() {
  return GameTable_EnvVars::GetVarCostType(eGameEnvVar::DNA_METASTASIS_COST_TYPE, eCostType::DEFAULT);
}

int64_t Cost() { return GameTable_EnvVars::GetVarInt(eGameEnvVar::DNA_METASTASIS_COST); }

}  // namespace

// Scales the level by the table's factor and drops the fraction: with a factor of 0.5, a level 7
// gene gives 3.5 and arrives at level 3.
int UIPopup_DNATransitionView::TransitionedLevel(int nSourceLevel) {
  const float kept = GameTable_EnvVars::GetVarFloat(eGameEnvVar::DNA_METASTASIS_DOWN_LEVEL) * float(nSourceLevel);
  return static_cast<int>(std::trunc(kept));
}

void UIPopup_DNATransitionView::Describe(Fields& f) {
  Base::Describe(f);
  FIELDS(f, _source, _target, _targetNewDNA, _costViewer, _transitionedLevelDest, _btn_Accept);
}

void UIPopup_DNATransitionView::OnAwake() { _btn_Accept->onClick.Add(this, &UIPopup_DNATransitionView::OnClickAccept); }

void UIPopup_DNATransitionView::Init(Ptr<ServerData_Actor_Client> pSource, Ptr<ServerData_Actor_Client> pTarget,
                                     int nSlotIndex, Callback<> pOnAccept) {
  _sourceActor = std::move(pSource);
  _targetActor = std::move(pTarget);
  _slotIndex = nSlotIndex;
  _onAccept = std::move(pOnAccept);
  // A reply clears this too, but Init resets it so that a new pair never starts out locked.
  m_isRequestProc = false;
  // Without both copies nothing is drawn, and the button stays off.
  if (!_sourceActor || !_targetActor) return _btn_Accept->SetInteractable(false);

  _source->Init(_sourceActor, nSlotIndex, {}, 1);
  // Drawn from the giver, not the receiver: this is the gene that will take the place of the one
  // shown in _target.
  _targetNewDNA->Init(_sourceActor, nSlotIndex, {});
  _target->Init(_targetActor, nSlotIndex, {});
  const Ptr<ServerData_DNA> gene = Genes::SlotOf(*_sourceActor, nSlotIndex);
  // An empty slot counts as level 0, so the preview and the check below need no case of their own.
  const int sourceLevel = Genes::Holds(gene) ? gene->level : 0;
  _transitionedLevelDest->SetText(Localised("Cmn_Char_Equip_Lv", TransitionedLevel(sourceLevel)));
  _costViewer->SetMoney(CostType(), Cost(), true);

  const int least = GameTable_EnvVars::GetVarInt(eGameEnvVar::DNA_METASTASIS_AVAILABLE_LEVEL);
  const bool affordable = UserDataManager::MyUserData()->GetMoney(CostType()) >= Cost();
  // Both bounds are inclusive: with a cost of 100 and a least level of 5, a balance of exactly 100
  // and a level 5 gene are enough, while level 4 is not.
  _btn_Accept->SetInteractable(affordable && sourceLevel >= least);
}

void UIPopup_DNATransitionView::OnClickAccept() {
  if (m_isRequestProc || !_sourceActor || !_targetActor) return;
  m_isRequestProc = true;
  _btn_Accept->SetInteractable(false);
  // The request takes the receiver first and the giver second, the reverse of Init's order;
  // swapping them would pass the gene the wrong way.
  UserDataManager::MyUserData()->RequestCharDNATransition(_targetActor, _sourceActor, _slotIndex,
                                                          {this, &UIPopup_DNATransitionView::OnTransitioned});
}

void UIPopup_DNATransitionView::OnTransitioned(eServerResult::e eResult) {
  m_isRequestProc = false;
  // A refusal leaves the dialog open with its button back on, so the player can try again;
  // _onAccept does not run.
  if (eResult != eServerResult::OK_Success) return _btn_Accept->SetInteractable(true);
  ClosePopup();
  _onAccept();
}
