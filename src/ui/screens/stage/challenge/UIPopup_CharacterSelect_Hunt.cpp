/*
 * Drives a team-ready screen where one character, not a squad, is sent to the fight. A tap on a
 * roster card passes through the checks in OnClickCard to OnActorSelect, which stores the choice,
 * redraws its card, marks the spent characters and sets the start button again. HuntRatio, read
 * from the user's hunt record, decides who may be picked, and CanStart needs both the choice and
 * the stage. For that reason SetStageData and OnActorSelect both ask it, whichever runs last.
 */
#include "ui/screens/stage/challenge/UIPopup_CharacterSelect_Hunt.h"

#include "battle/modes/LobbyBGMManager.h"
#include "engine/ui/UI.h"
#include "framework/presentation/popup/QvUIManager.h"
#include "game/content/stages/GameTable_Stage.h"
#include "game/content/stages/SubStageTableData.h"
#include "game/definitions/GameDefine.h"
#include "game/definitions/GameTable_EnvVars.h"
#include "game/definitions/actors/GameTable_PCActorList.h"
#include "net/calls/StagePlayCalls.h"
#include "player/FullUserData.h"
#include "player/UserDataManager.h"
#include "player/records/ContentRecords.h"
#include "player/records/ServerData_Actor_Client.h"
#include "startup/OptionManager.h"
#include "ui/lobby/dialogs/UIPopup_Notice.h"
#include "ui/widgets/Drawing.h"
#include "ui/widgets/character/UIList_CharCard.h"
#include "ui/widgets/lists/UIElement_CharList.h"
#include "ui/widgets/slots/UIList_Slot_Actor.h"

using namespace Qv;
using namespace Drawing;

DEFINE_COMPONENT(UIPopup_CharacterSelect_Hunt)

namespace {

// Positions in _charCards. Each use checks the size first, so a layout with fewer cards still
// works.
constexpr size_t kChosenCard = 0, kBossCard = 1;

}  // namespace

void UIPopup_CharacterSelect_Hunt::Describe(Fields& f) {
  Base::Describe(f);
  FIELDS(f, _charCards, _title, _round, _charList);
  // A layout may leave these out, so they are reached through the Safe helpers or after a null
  // test.
  OPTIONAL_FIELDS(f, _stageElement, _actorType, _selectedSlot);
}

void UIPopup_CharacterSelect_Hunt::OnAwake() {
  Base::OnAwake();
  _charList->Init({this, &UIPopup_CharacterSelect_Hunt::OnClickCard}, {this, [] {}});
  _charList->ShowState().excludeOnlyExp = eListShow::Ignore;
  _charList->SetOnClickCardWhenFocused({this, &UIPopup_CharacterSelect_Hunt::OnClickCardWhenFocused});
}

// Falls back to 1, full health, when there is no hunt record or no actor; callers treat 0 or less
// as spent.
float UIPopup_CharacterSelect_Hunt::HuntRatio(const Ptr<ServerData_Actor_Client>& actor) {
  const Ptr<ServerData_ContentHunt>& hunt = UserDataManager::MyUserData()->Challange_HuntMode();
  return hunt && actor ? hunt->GetActorHPRatio(actor->uniqueID) : 1;
}

void UIPopup_CharacterSelect_Hunt::OnOpen() {
  // Neither the striker nor the squad belongs to this form.
  if (_selectedActor && HuntRatio(_selectedActor) <= 0) _selectedActor = nullptr;
  _charList->ShowState().excludeOnlyExp = eListShow::Ignore;
  _charList->Refresh();
  _charList->SetFocusAll(false);
  // Selecting the kept character again looks redundant, but it redraws the card, the start button
  // and the marks that SetFocusAll has just cleared.
  OnActorSelect(_selectedActor);
}

void UIPopup_CharacterSelect_Hunt::SetStageData(Ptr<SubStageTableData> pStageData, eGameRuleType::e eCurRuleType,
                                                StartCallback pCallback, Callback<> pClickSweep) {
  // Must come first: the lines below read _curStageData, and the stage has to be non-null.
  Base::SetStageData(pStageData, eCurRuleType, std::move(pCallback), std::move(pClickSweep));
  const SubStageTableData& stage = *_curStageData;
  _title->SetKey(stage.missionTitle);
  _round->SetText(Localised("Gameplay_Huntmode_Text_Level", stage.roundIndex));
  if (kBossCard < _charCards.size() && !stage.targetBoss.empty()) {
    // The card needs a client actor, so one is built on the spot from targetBoss. A stage without
    // a target leaves the card as it was.
    const auto boss = New<ServerData_Actor_Client>();
    boss->RefreshAllData(nullptr, ServerData_Actor::Create(stage.targetBoss, 1, 1));
    _charCards[kBossCard]->Init(boss, {}, false);
  }
  SafeSetImage(_stageElement, GameDefine::GetActorElementIcon(stage.stageElement));
  SafeSetInteractable(Btn_Start(), CanStart());
  // Stays disabled even when the caller passed a pClickSweep.
  SafeSetInteractable(Btn_Sweep(), false);
}

// Builds the play request just to run its own availability check; nothing is sent from here.
bool UIPopup_CharacterSelect_Hunt::CanStart() const {
  if (!_selectedActor || !_curStageData) return false;
  const StageList& stages = GameTable_Stage::Instance()->HuntModeStages();
  const auto found = std::ranges::find(stages, _curStageData);
  if (found == stages.end()) return false;
  const auto request = New<ServerRequest_Play_HuntMode>(UserDataManager::MyUserData()->LastUserData());
  request->squardIndex = static_cast<uint8_t>(OptionManager::State()->currentSquardIndex);
  // The request wants the place in HuntModeStages, counted from 0: the third stage gives 2. The
  // cast keeps 8 bits.
  request->huntStage = static_cast<uint8_t>(found - stages.begin());
  return request->CheckAvailability() == eServerResult::OK_Success;
}

void UIPopup_CharacterSelect_Hunt::OnActorSelect(Ptr<ServerData_Actor_Client> pActor) {
  const Ptr<ServerData_ContentHunt>& hunt = UserDataManager::MyUserData()->Challange_HuntMode();
  // A spent character is ignored and the earlier choice stays; null passes through and clears the
  // choice.
  if (hunt && pActor && HuntRatio(pActor) <= 0) return;
  _selectedActor = std::move(pActor);
  if (kChosenCard < _charCards.size()) {
    if (const auto card = _charCards[kChosenCard].As<UIList_CharCard_ActorState>(); card && _selectedActor) {
      card->Init(_selectedActor, hunt ? hunt->GetActorState(_selectedActor->uniqueID) : nullptr, true);
    } else if (_charCards[kChosenCard]) {
      // Reached when nothing is chosen, or when the card is not the kind that can show an actor's
      // state.
      _charCards[kChosenCard]->Init(nullptr, {}, false);
    }
  }
  SafeSetInteractable(Btn_Start(), CanStart());
  if (!hunt) return;
  // Focus is the mark for a spent character here, and a tap on a focused card goes to
  // OnClickCardWhenFocused.
  for (const auto& actor : _charList->SortedList()) _charList->SetFocus(actor, HuntRatio(actor) <= 0, false);
  if (!_selectedActor) return;
  if (const auto listed = GameTable_PCActorList::Instance()->FindDataByActorTid(_selectedActor->charTid)) {
    SafeSetImage(_actorType, GameDefine::GetActorElementIcon(listed->GetElementType(_selectedActor->uniqueID)));
  }
}

void UIPopup_CharacterSelect_Hunt::OnClickCard(Ptr<ServerData_Actor_Client> pActor) {
  if (!pActor || HuntRatio(pActor) <= 0) return;
  const auto listed = GameTable_PCActorList::Instance()->FindDataByActorTid(pActor->charTid);
  if (listed && listed->exclusiveOnlyExpProvide) return;
  // A second tap on the chosen character clears the choice. Comparing uniqueID makes this work
  // even if the list hands over another object for the same character.
  OnActorSelect(_selectedActor && _selectedActor->uniqueID == pActor->uniqueID ? nullptr : pActor);
}

void UIPopup_CharacterSelect_Hunt::OnClickCardWhenFocused(Ptr<ServerData_Actor_Client>) {
  QvUIManager::OpenPopup<UIPopup_Notice>()->Set(
      Localised("Gameplay_Huntmode_Text_Select_Dead_Character",
                GameTable_EnvVars::GetVarInt(eGameEnvVar::GAME_RESET_TIME_CONTENTS_CHALLENGE)));
}

void UIPopup_CharacterSelect_Hunt::OnLateFrame() {
  // Looked up again each late frame so the marker follows the card while the list moves; without a
  // slot the marker is hidden.
  const Ref<UIList_Slot_Actor> slot = _selectedActor ? _charList->GetSlot(_selectedActor) : nullptr;
  SafeActive(_selectedSlot, slot != nullptr);
  if (slot && _selectedSlot) _selectedSlot->SetPosition(slot->Object()->Position());
}

void UIPopup_CharacterSelect_Hunt::OnClickStart() {
  if (const auto music = LobbyBGMManager::Instanced()) music->SetChangable(false);
}
