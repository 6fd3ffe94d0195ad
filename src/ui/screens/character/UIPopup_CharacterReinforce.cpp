/*
 * Shows a character's current and next reinforcement step with its price and materials, and asks
 * the server for that step. Refresh rebuilds the screen from the character's record, both on Init
 * and after each answer. A flag spans the time from click to answer, so that one request runs at a
 * time.
 */
#include "ui/screens/character/UIPopup_CharacterReinforce.h"

#include "battle/world/GameManager.h"
#include "game/content/items/GameItemData.h"
#include "game/definitions/actors/GameTable_Actor.h"
#include "game/definitions/growth/StatGrowthTables.h"
#include "net/calls/GrowthCalls.h"
#include "player/FullUserData.h"
#include "player/UserDataManager.h"
#include "player/records/ServerData_Actor_Client.h"
#include "ui/lobby/home/Headline.h"
#include "ui/screens/character/MaterialSlots.h"
#include "ui/widgets/Drawing.h"
#include "ui/widgets/character/UIList_CharCard.h"
#include "ui/widgets/money/UIElement_MoneyViewer.h"
#include "ui/widgets/rewards/UIList_EntitySlot.h"

using namespace Drawing;

DEFINE_COMPONENT(UIPopup_CharacterReinforce)

void UIPopup_CharacterReinforce::Describe(Fields& f) {
  Base::Describe(f);
  FIELDS(f, _reinforceButton, _materials);
  OPTIONAL_FIELDS(f, _currentCardElement, _reinforce_Actor, _reinforce_CurrLevel, _reinforce_NextLevel, _costViewer);
  METHODS(f, OnClickReinforce);
}

void UIPopup_CharacterReinforce::OnAwake() {
  _reinforceButton->onClick.Add(this, &UIPopup_CharacterReinforce::OnClickReinforce);
  for (const Ref<UIList_EntitySlot> slot : _materials) {
    slot->onClicked = [](Ref<UIList_EntitySlot> clicked) { GameManager::OnShowCommonInfo(clicked); };
  }
}

// Each push needs the matching pop in OnClose, or the headline would keep this popup's currency.
void UIPopup_CharacterReinforce::OnOpen() { UIFeature_GlobalHeadline::PushOverlappedMoneyViewer(eMoneyType::GOLDDUST); }

void UIPopup_CharacterReinforce::OnClose() { UIFeature_GlobalHeadline::PopOverlappedMoneyViewer(); }

void UIPopup_CharacterReinforce::Init(Ptr<ServerData_Actor_Client> pActor) {
  _userState = std::move(pActor);
  // Cleared before Refresh, which reads it to decide whether the button can be pressed.
  _requestInProgress = false;
  Refresh();
}

void UIPopup_CharacterReinforce::Refresh() {
  if (!_userState) return;
  if (_currentCardElement) _currentCardElement->Init(_userState, nullptr, true);
  if (_reinforce_Actor) _reinforce_Actor->SetData(_userState);

  const int step = _userState->reinforce;
  // Step 0 is shown as "0" without a sign; step 3 reads "+3", with "+4" as the next.
  SafeSetText(_reinforce_CurrLevel, Format("{0}{1}", step > 0 ? "+" : "", step));
  SafeSetText(_reinforce_NextLevel, Format("+{0}", step + 1));

  const auto cost = GameTable_ActorReinforce::Instance()->FindCostByLevel(*_userState, step, true);
  // Without a cost row, a real currency or a positive amount, the price is hidden.
  const bool paid = cost && cost->costType != eMoneyType::Max && cost->costValue > 0;
  SafeActive(_costViewer, paid);
  if (_costViewer && paid) _costViewer->SetMoney(cost->costType, cost->costValue, true);
  const auto definition = GameTable_Actor::Instance()->FindActorData<ActorTableData_PC>(_userState->charTid);
  // With no cost row the material list is empty, and the const reference keeps that temporary
  // alive.
  const auto& needed = cost ? cost->reqMaterials : IGameTableData_UpgradeMaterial::List{};
  MaterialSlots::Show(_materials, needed, definition.Get());

  // Built for its availability check and not sent from here.
  const auto request = New<ServerRequest_ActorReinforce>(UserDataManager::MyUserData()->LastUserData());
  request->actorUniqueID = _userState->uniqueID;
  _reinforceButton->SetInteractable(!_requestInProgress && request->CheckAvailability() == eServerResult::OK_Success);
}

void UIPopup_CharacterReinforce::OnClickReinforce() {
  if (_requestInProgress || !_userState) return;
  _requestInProgress = true;
  UserDataManager::MyUserData()->RequestCharReinforce(_userState, {this, &UIPopup_CharacterReinforce::OnResponse});
}

void UIPopup_CharacterReinforce::OnResponse(eServerResult::e eResult) {
  // The flag falls first, since Refresh would otherwise leave the button disabled. This happens
  // after a failure too.
  _requestInProgress = false;
  Refresh();
}
