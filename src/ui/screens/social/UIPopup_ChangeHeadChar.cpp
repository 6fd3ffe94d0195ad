/*
 * Lets the player mark one owned character and sends it to the server as the new head character.
 * Init stores the caller's callback and clears the selection, a card click sets the selection, and
 * the change button sends it. The callback runs before the popup closes, and a refused request
 * leaves both popup and selection as they were.
 */
#include "ui/screens/social/UIPopup_ChangeHeadChar.h"

#include "engine/ui/UI.h"
#include "game/definitions/actors/GameTable_PCActorList.h"
#include "player/FullUserData.h"
#include "player/UserDataManager.h"
#include "player/records/ServerData_Actor_Client.h"
#include "startup/OptionState.h"
#include "ui/widgets/lists/UIElement_CharList.h"

DEFINE_COMPONENT(UIPopup_ChangeHeadChar)

void UIPopup_ChangeHeadChar::Describe(Fields& f) {
  Base::Describe(f);
  FIELDS(f, _charList, _btn_Change);
}

void UIPopup_ChangeHeadChar::OnAwake() {
  _charList->Init({this, &UIPopup_ChangeHeadChar::OnClickActorCard});
  _btn_Change->onClick.Add(this, &UIPopup_ChangeHeadChar::OnClickChange);
}

// A new sort order redraws the list, which must keep the selection marked.
void UIPopup_ChangeHeadChar::OnOpen() { OptionState::onActorSortChanged.Add(this, &UIPopup_ChangeHeadChar::Refresh); }

// Pairs with the subscription in OnOpen, as the event is static and outlives this popup.
void UIPopup_ChangeHeadChar::OnClose() { OptionState::onActorSortChanged.RemoveAll(this); }

void UIPopup_ChangeHeadChar::Init(Callback<Ptr<ServerData_Actor_Client>> pCallback) {
  _onClickActor = std::move(pCallback);
  _charList->ShowState().excludeOnlyExp = eListShow::Ignore;
  _charList->Refresh();
  _selectedActor = nullptr;
  Refresh();
}

void UIPopup_ChangeHeadChar::Refresh() {
  _charList->SetFocusAll(false);
  if (_selectedActor) _charList->SetFocus(_selectedActor, true, false);
}

void UIPopup_ChangeHeadChar::OnClickActorCard(Ptr<ServerData_Actor_Client> pActor) {
  if (!pActor) return;
  const Ptr<PCActorListData> listed = GameTable_PCActorList::Instance()->FindDataByActorTid(pActor->charTid);
  // A character without an entry in the list table can still be chosen.
  if (listed && listed->exclusiveOnlyExpProvide) return;
  _selectedActor = pActor;
  Refresh();
}

void UIPopup_ChangeHeadChar::OnClickChange() {
  if (!_selectedActor) return;
  const Ptr<FullUserData> me = UserDataManager::MyUserData();
  const Ptr<ServerData_Actor_Client>& head = me->HeadCharacter();
  // Choosing the present head character again closes the popup with no request and no callback.
  if (head && head->uniqueID == _selectedActor->uniqueID) return ClosePopup();
  // Held on its own, since another card may be clicked before the reply arrives and would change
  // _selectedActor.
  const Ptr<ServerData_Actor_Client> chosen = _selectedActor;
  me->RequestHeadCharacter(chosen, {this, [this, chosen](eServerResult::e result) {
                                      if (result != eServerResult::OK_Success) return;
                                      _onClickActor(chosen);
                                      ClosePopup();
                                    }});
}
