/*
 * Lists the player's other copies of a character whose gene in one slot can be transferred to this
 * one. Init fills the list from Candidates, and a click on a source opens the view that carries
 * out the transfer. When that view reports back, OnTransitioned passes the news to the opener and
 * closes this popup.
 */
#include "ui/screens/character/UIPopup_DNATransition.h"

#include "framework/presentation/popup/QvUIManager.h"
#include "game/definitions/GameTable_EnvVars.h"
#include "player/FullUserData.h"
#include "player/UserDataManager.h"
#include "player/records/ServerData_Actor_Client.h"
#include "ui/lobby/home/Headline.h"
#include "ui/screens/character/UIPopup_DNATransitionView.h"
#include "ui/widgets/Drawing.h"
#include "ui/widgets/status/Genes.h"
#include "ui/widgets/status/UIList_DNATransition.h"

using namespace Drawing;

DEFINE_COMPONENT(UIPopup_DNATransition)

void UIPopup_DNATransition::Describe(Fields& f) {
  Base::Describe(f);
  FIELDS(f, _currentActor, _sourceRoot, _sourceInstance);
  OPTIONAL_FIELDS(f, _noSource);
}

void UIPopup_DNATransition::OnAwake() { _objectPool.Init(_sourceInstance, _sourceRoot); }

void UIPopup_DNATransition::OnOpen() { UIFeature_GlobalHeadline::PushOverlappedMoneyViewer(eMoneyType::GOLDDUST); }

void UIPopup_DNATransition::OnClose() { UIFeature_GlobalHeadline::PopOverlappedMoneyViewer(); }

// A source is a different record of the same character: charTid must match and uniqueID must
// differ, so the receiver never offers itself.
std::vector<Ptr<ServerData_Actor_Client>> UIPopup_DNATransition::Candidates(const ServerData_Actor_Client& pReceiver,
                                                                            int nSlot) {
  std::vector<Ptr<ServerData_Actor_Client>> sources;
  const Ptr<FullUserData> me = UserDataManager::MyUserData();
  if (!me) return sources;
  const int least = GameTable_EnvVars::GetVarInt(eGameEnvVar::DNA_METASTASIS_AVAILABLE_LEVEL);
  for (const Ptr<ServerData_Actor_Client>& character : me->CharacterList()) {
    if (!character || character->uniqueID == pReceiver.uniqueID || character->charTid != pReceiver.charTid) continue;
    const Ptr<ServerData_DNA> gene = Genes::SlotOf(*character, nSlot);
    // Holds is tested first, because the slot may have no gene to read a level from. The threshold
    // itself counts: were it 5, level 5 would pass and 4 wouldn't.
    if (Genes::Holds(gene) && gene->level >= least) sources.push_back(character);
  }
  return sources;
}

void UIPopup_DNATransition::Init(Ptr<ServerData_Actor_Client> pActor, int nSlot, Callback<> transitionComplete) {
  _curActor = std::move(pActor);
  _slotIndex = nSlot;
  m_transitionComplete = std::move(transitionComplete);
  // Drops rows left from an earlier call, as Candidates can't run without a receiver.
  if (!_curActor) return _objectPool.ChangeObjectCount(0);
  // The receiver's own entry gets an empty callback, so a click on it selects no source.
  _currentActor->Init(_curActor, nSlot, {});
  const auto sources = Candidates(*_curActor, nSlot);
  _objectPool.ChangeObjectCount(static_cast<int>(sources.size()));
  for (int i = 0; i < std::ssize(sources); ++i) {
    _objectPool.Item(i)->Init(sources[i], nSlot, {this, &UIPopup_DNATransition::OnClickSource});
  }
  // The notice appears only when no source was found.
  SafeActive(_noSource, sources.empty());
}

void UIPopup_DNATransition::OnClickSource(Ptr<ServerData_Actor_Client> pSource) {
  if (!pSource) return;
  if (const auto view = Qv::QvUIManager::OpenPopup<UIPopup_DNATransitionView>()) {
    view->Init(pSource, _curActor, _slotIndex, {this, &UIPopup_DNATransition::OnTransitioned});
  }
}

void UIPopup_DNATransition::OnTransitioned() {
  // The opener hears first, so it has redrawn by the time this popup closes.
  m_transitionComplete();
  ClosePopup();
}
