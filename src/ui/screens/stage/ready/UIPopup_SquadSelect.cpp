/*
 * Edits a squad in a local copy, _currSquadState, and draws it on the cards and over the character
 * list. A tap leaves either a pending character or a selected card; a second tap turns that choice
 * into a change through Place or Remove, and Save sends the copy and reloads it when the answer
 * comes. Switching tabs stores the index in the options and raises onSquadUpdated, which this
 * popup hears while enabled and answers by loading that squad. The time-attack form at the end
 * hands the squad to its opener instead of saving.
 */
#include "ui/screens/stage/ready/UIPopup_SquadSelect.h"

#include "base/Log.h"
#include "battle/world/GameManager.h"
#include "engine/render/particles/ParticleSystem.h"
#include "framework/presentation/popup/QvUIManager.h"
#include "game/definitions/actors/GameTable_DeckBuffList.h"
#include "game/definitions/actors/GameTable_PCActorList.h"
#include "game/definitions/presentation/GameTable_SFX.h"
#include "net/calls/InventoryCalls.h"
#include "player/FullUserData.h"
#include "player/UserDataManager.h"
#include "startup/OptionManager.h"
#include "ui/lobby/dialogs/UIPopup_Notice.h"
#include "ui/widgets/Drawing.h"
#include "ui/widgets/character/UIList_CharCard.h"
#include "ui/widgets/lists/UIElement_CharList.h"
#include "ui/widgets/slots/TutorialReports.h"
#include "ui/widgets/slots/UIList_Slot_Skill.h"

using namespace Drawing;
using Qv::QvUIManager;
using Qv::UIUtils::SafeAddClickEvent;

namespace {

constexpr int kPositions = std::tuple_size_v<UIPopup_SquadSelect::Squad>;
// Fails the range check in Init, which then stays on the squad that the options name.
constexpr int kCurrentTab = -1;

// The result can be null, and callers test it before use.
Ptr<PCActorListData> RowOf(const ServerData_Actor& actor) {
  return GameTable_PCActorList::Instance()->FindDataByActorTid(actor.charTid);
}

// Compares character and element, not the unique ID, so two owned copies of one character can
// match. An empty side matches nothing, not even another empty one; ShowChoiceOnCard relies on
// this for empty positions.
bool IsSameKind(const Ptr<ServerData_Actor>& a, const Ptr<ServerData_Actor>& b) {
  if (!a || !b || a->charTid != b->charTid) return false;
  return a->GetElementType(a->uniqueID) == b->GetElementType(b->uniqueID);
}

// A list may hold fewer parts than there are positions or tabs, and a missing part comes back as
// null. The position must be zero or more.
template <class T>
Ref<T> PartAt(const std::vector<Ref<T>>& parts, int position) {
  return position < std::ssize(parts) ? parts[position] : nullptr;
}

/// Lays an object over a slot; without a slot in view it is hidden.
void LayOver(Ref<SceneObject> object, Ref<UIList_Slot_Actor> slot) {
  const bool inView = slot && slot->Object()->IsActiveInHierarchy();
  object->SetActive(inView);
  if (inView) object->SetPosition(slot->Object()->Position());
}

}  // namespace

DEFINE_COMPONENT(UIPopup_SquadSelect)

void UIPopup_SquadSelect::Describe(Fields& f) {
  Base::Describe(f);
  FIELDS(f, _charCards, _leaderSkills, _indeces, _selectCharCardText, _slotEffect, _charList, _selectCancel,
         _combatPower, _squad_Tab, _squad_None, _squad_Add, _select);
  FIELDS(f, _panel_Info, _panel_Info_Member, _panel_Info_NoMember, _button_Cancel_Member, _button_Info_Member,
         _button_Info_NoMember);
  OPTIONAL_FIELDS(f, _squad_DeleteAll, _panel_Skill, _leaderSkill, _close_LeaderSkill, _btn_OrganizeComplete);
}

void UIPopup_SquadSelect::OnAwake() {
  SafeActive(_indeces, false);
  _charList->ShowState().excludeOnlyExp = eListShow::Ignore;
  _charList->Init({this, &UIPopup_SquadSelect::OnClickCard});

  for (int i = 0; i < std::ssize(_indeces); ++i) {
    // The squad is read when the marker is tapped, not when it is bound, so the handler stays
    // right after members change. The tap then counts as one on that member in the list.
    _indeces[i]->onClick.Add(this, [this, i] { OnClickCard(_currSquadState.at(i)); });
  }
  for (int i = 0; i < std::ssize(_squad_Tab); ++i) {
    // The new value is ignored here because OnClickSquadTab asks the toggle itself.
    _squad_Tab[i]->onValueChanged.Add(this, [this, i](bool) { OnClickSquadTab(i); });
  }
  for (const Ref<Button> buy : _squad_Add) SafeAddClickEvent(buy, {this, &UIPopup_SquadSelect::OnClickSquadAdd});
  SafeAddClickEvent(_close_LeaderSkill, {this, &UIPopup_SquadSelect::ClosePopup});
  SafeAddClickEvent(_squad_DeleteAll, {this, &UIPopup_SquadSelect::OnClickSquadDeleteAll});
  SafeAddClickEvent(_button_Cancel_Member, {this, [this] { OnClickDelete(Picked()); }});
  SafeAddClickEvent(_button_Info_Member, {this, &UIPopup_SquadSelect::OnClickInfo});
  SafeAddClickEvent(_button_Info_NoMember, {this, &UIPopup_SquadSelect::OnClickInfo});
  SafeAddClickEvent(_selectCancel, {this, &UIPopup_SquadSelect::OnClickSelectCancel});
  SafeActive(_slotEffect, false);
}

void UIPopup_SquadSelect::OnEnable() {
  // Both subscriptions are undone in OnDisable; a handler added here needs its removal there.
  FullUserData::onSquadUpdated.Add(this, &UIPopup_SquadSelect::ChangeSquadIndex);
  _charList->onClearFocus.Add(this, &UIPopup_SquadSelect::OnClearFocus);
  DropChoice();
  // Coming back from under another screen keeps the opener's callback, and a squad that only lives here.
  if (PopupState() == ePopupState::eOpen) return Refresh();

  // Set silently because Init loads and draws the squad just below, and a change event would do it
  // a second time.
  if (const auto tab = PartAt(_squad_Tab, OptionManager::State()->currentSquardIndex)) tab->SetOnSilently(true);
  // On a fresh opening the old callback is dropped until the opener calls Init with its own. The
  // button's present state is passed back in, so Init leaves it as it is.
  Init(nullptr, IsOrganizeButtonShown(), kCurrentTab);
}

void UIPopup_SquadSelect::OnDisable() {
  Base::OnDisable();
  FullUserData::onSquadUpdated.Remove(this, &UIPopup_SquadSelect::ChangeSquadIndex);
  _charList->onClearFocus.Remove(this, &UIPopup_SquadSelect::OnClearFocus);
  SafeActive(_slotEffect, false);
}

void UIPopup_SquadSelect::OnOpenComplete() {
  if (!IsTutorialPending(eTutorialSequence::Main2)) return;
  // The lesson points at a place in the list, so no filter may hide it.
  Log::Info("#로그 [UIPopup_SquadSelect] 팀세팅 튜토리얼 진입");
  // This overwrites the stored sort state, not a copy, and nothing here puts the former one back.
  // The list takes over the new state before it is redrawn.
  OptionManager::State()->sortActor = SortStateActor();
  _charList->ShowState().SyncShowState();
  _charList->Refresh();
  OptionState::onActorSortChanged();
  ReportToTutorial({eTutorialCondition::Enter_Team_Done});
}

void UIPopup_SquadSelect::Init(Callback<> onChangeSquad, bool bShowOrgCompBtn, int nOpenIndex) {
  _onChangeSquad = std::move(onChangeSquad);
  SetSquadStateIndex(OptionManager::State()->currentSquardIndex);
  // OnClickSquadTab loads and draws through onSquadUpdated, so this branch needs no Refresh, but
  // the popup must already be enabled and subscribed. The toggle is set on first, as the handler
  // returns for a tab that is off, and silently, so that the handler runs once.
  if (nOpenIndex >= 0 && nOpenIndex < std::ssize(_squad_Tab)) {
    _squad_Tab[nOpenIndex]->SetOnSilently(true);
    OnClickSquadTab(nOpenIndex);
  } else {
    Refresh();
  }
  SafeActive(_btn_OrganizeComplete, bShowOrgCompBtn);
}

void UIPopup_SquadSelect::ClosePopup() {
  // The skill panel's close button leads here too: while the panel is open a close request hides
  // it and leaves the popup standing.
  if (_panel_Skill && _panel_Skill->IsActiveSelf()) return _panel_Skill->SetActive(false);
  _onChangeSquad();
  Base::ClosePopup();
}

// The squad

void UIPopup_SquadSelect::SetSquadStateIndex(int nIndex) {
  // Kept for Save, which writes back to the squad that was loaded. The members are copied into the
  // local array, so edits do not touch the user's squad object; a squad that does not exist yet
  // becomes three empty positions.
  _currentIndex = nIndex;
  const Ptr<UserSquadState> squad = UserDataManager::MyUserData()->GetSquad(nIndex);
  _currSquadState = squad ? squad->actors : Squad();
}

void UIPopup_SquadSelect::ChangeSquadIndex() {
  SetSquadStateIndex(OptionManager::State()->currentSquardIndex);
  Refresh();
}

// Positions are kept, with kNoID for the empty ones: a squad with only ID 42 in the middle gives
// kNoID, 42, kNoID.
Ptr<ServerData_Squard> UIPopup_SquadSelect::GetCurSquardList() const {
  const auto squad = New<ServerData_Squard>();
  squad->characters = NullableList<int64_t>(kPositions, kNoID);
  for (int i = 0; i < kPositions; ++i) {
    if (_currSquadState[i]) squad->characters[i] = _currSquadState[i]->uniqueID;
  }
  return squad;
}

// Goes by the character alone, so a member with another element counts too. HoldsKindOf also
// compares the element, and Holds looks for a member equal to the given one.
bool UIPopup_SquadSelect::CheckSameChar(const std::string& szCharTid) const {
  return std::ranges::any_of(_currSquadState,
                             [&](const auto& member) { return member && member->charTid == szCharTid; });
}

bool UIPopup_SquadSelect::HoldsKindOf(const Ptr<ServerData_Actor>& actor) const {
  return std::ranges::any_of(_currSquadState, [&](const auto& member) { return IsSameKind(member, actor); });
}

bool UIPopup_SquadSelect::Holds(const Ptr<ServerData_Actor>& actor) const {
  return std::ranges::any_of(_currSquadState, [&](const auto& member) { return member && member->Equals(actor); });
}

// With a pending character the occupant decides the place, and `position` counts only when there
// is no occupant. An occupant that has left the squad gives index 3, one past the end, and nothing
// changes. With a selected card the two positions trade members and `occupant` is not read: A, B,
// C with 0 selected and 2 given becomes C, B, A. Without a choice nothing happens.
void UIPopup_SquadSelect::Place(const Ptr<ServerData_Actor>& occupant, int position) {
  if (_waitChangeData) {
    if (occupant) {
      const auto isOccupant = [&](const auto& member) { return occupant->Equals(member); };
      position = static_cast<int>(std::ranges::find_if(_currSquadState, isOccupant) - _currSquadState.begin());
    }
    if (position >= kPositions) return;
    _currSquadState.at(position) = _waitChangeData;
    if (const auto row = RowOf(*_waitChangeData)) GameTable_SFX::PlaySound(row->selectSFX);
    PlayLanding(position);
  } else if (_selectedSquadData) {
    const int selected = _selectedSquadData->SlotIndex();
    std::swap(_currSquadState.at(selected), _currSquadState.at(position));
    // After a swap with an empty position one of these two has no member, and PlayLanding passes
    // over it.
    PlayLanding(selected);
    PlayLanding(position);
  }
}

// Leaves a gap and does not close up the others: removing B from A, B, C gives A, empty, C.
void UIPopup_SquadSelect::Remove(const Ptr<ServerData_Actor>& member) {
  for (auto& position : _currSquadState) {
    if (position && position->Equals(member)) position = nullptr;
  }
}

// The opener hears of a success before the reload, and of a refusal not at all.
void UIPopup_SquadSelect::Save() {
  const auto onRefreshSquadResult = [this](eServerResult::e result) {
    if (result == eServerResult::OK_Success) _onChangeSquad();
    // After a refusal this brings back the squad that the server has.
    ChangeSquadIndex();
  };
  UserDataManager::MyUserData()->RequestSquadRefresh(_currentIndex, GetCurSquardList(), {this, onRefreshSquadResult});
}

// Drawing

void UIPopup_SquadSelect::Refresh() {
  // Each full redraw ends the player's choice, which is why the tap handlers call Refresh to
  // cancel one.
  DropChoice();
  SafeActive(_panel_Skill, false);
  for (int i = 0; i < std::ssize(_charCards); ++i) BindCard(i);
  _charList->SetFocusAll(false);
  _charList->Refresh();

  // The power is worked out from the local copy, so it follows a change that has not been saved
  // yet.
  const UserSquadState squad{.actors = _currSquadState};
  SafeSetText(_combatPower, Amount(squad.GetAttackPower(UserDataManager::MyUserData().Get())));
  ShowTabs();
}

void UIPopup_SquadSelect::BindCard(int position) {
  const Ref<UIList_CharCard> card = _charCards[position];
  const Ptr<ServerData_Actor_Client> member = _currSquadState.at(position);
  card->onClickLeaderSkill = {this, &UIPopup_SquadSelect::OnClickLeaderSkill};
  card->Init(member, nullptr, true);
  // Place reads this index back from the selected card to know which position to swap.
  card->SetSlotIndex(position);
  card->onClick = {this, &UIPopup_SquadSelect::OnClickFocus};
  // OnClickChange and OnClickDelete are virtual, so these bindings reach the time-attack versions
  // when the popup is of that type.
  card->onClickChange = {this, &UIPopup_SquadSelect::OnClickChange};
  card->onClickDelete = {this, &UIPopup_SquadSelect::OnClickDelete};
  SafeActive(PartAt(_leaderSkills, position), member != nullptr);
}

void UIPopup_SquadSelect::ShowTabs() {
  // With two squads owned and five tabs, tabs 0 and 1 show, place 2 offers the purchase, and
  // places 3 and 4 show as not available.
  const int owned = UserDataManager::MyUserData()->SlotState()->GetCurSlotCount();
  for (int i = 0; i < std::ssize(_squad_Tab); ++i) {
    SafeActive(_squad_Tab[i], i < owned);
    SafeActive(PartAt(_squad_Add, i), i == owned);
    SafeActive(PartAt(_squad_None, i), i > owned);
  }
}

// Redraws the marks in the list and on the cards from the current choice, without ending it as
// Refresh does.
void UIPopup_SquadSelect::OnClearFocus() {
  const Ptr<ServerData_Actor_Client> picked = Picked();
  bool canPlace = false;
  for (const Ptr<ServerData_Actor_Client>& listed : _charList->SortedList()) {
    const bool isTaken = HoldsKindOf(listed);
    _charList->SetFocus(listed, isTaken, false);
    // A picked character can be placed if the list shows it. For a selected empty card one listed
    // character whose kind is not in the squad is enough. With no choice this stays false.
    canPlace |= picked ? picked->Equals(listed) : _selectedSquadData && !isTaken;
  }
  SafeActive(_select, canPlace);
  for (int i = 0; i < std::ssize(_charCards); ++i) ShowChoiceOnCard(i);
}

// Turns the choice into the marks and buttons of one card, case by case, so that the buttons on
// offer match what the squad's rule on kinds allows.
void UIPopup_SquadSelect::ShowChoiceOnCard(int position) {
  const Ref<UIList_CharCard> card = _charCards[position];
  const Ptr<ServerData_Actor_Client> member = _currSquadState.at(position);
  const Ptr<ServerData_Actor_Client> picked = Picked();

  bool isFocused = false, isMarked = false, offersChange = false, offersInfo = false;
  if (IsSameKind(member, picked)) {
    isFocused = isMarked = true;
    // The card that holds the picked character itself offers its info. A different copy of the
    // same kind may be replaced by the picked one, since the squad still holds that kind once.
    offersInfo = picked->Equals(member);
    offersChange = !offersInfo;
  } else if (picked) {
    // On a card of another kind, a selected card can always swap, because that brings in nobody
    // new. A pending character is offered only if no member shares its kind; otherwise it may
    // replace just that member.
    offersChange = _selectedSquadData || !HoldsKindOf(picked);
  } else if (_selectedSquadData) {
    // The selected card is empty here: it is marked, other empty cards are focused, and occupied
    // ones offer to move their member into it.
    isMarked = card == _selectedSquadData;
    isFocused = !isMarked && !member;
    offersChange = member != nullptr;
  }
  card->SetIsFocused(isFocused);
  SafeActive(card->Select(), isMarked);
  SafeActive(card->Change(), offersChange);
  SafeActive(card->Panel_Info(), offersInfo);
  // Shown only on a selected card that is empty.
  SafeActive(PartAt(_selectCharCardText, position), isMarked && !picked);
}

// The overlays copy the position of a list slot, so they are placed again here to follow the slots
// when the list scrolls.
void UIPopup_SquadSelect::OnLateFrame() {
  for (int i = 0; i < std::ssize(_indeces); ++i) PlaceMarker(i);
  PlaceInfoPanel();
}

void UIPopup_SquadSelect::PlaceMarker(int position) {
  const Ptr<ServerData_Actor_Client>& member = _currSquadState.at(position);
  // The picked member gets no number, because the info panel lies over its slot. An empty position
  // or a member without a slot in the list hides its number as well.
  LayOver(_indeces[position]->Object(), member && !member->Equals(Picked()) ? _charList->GetSlot(member) : nullptr);
}

void UIPopup_SquadSelect::PlaceInfoPanel() {
  const Ptr<ServerData_Actor_Client> picked = Picked();
  LayOver(_panel_Info, picked ? _charList->GetSlot(picked) : nullptr);
  SafeActive(_panel_Info_Member, Holds(picked));
  SafeActive(_panel_Info_NoMember, !Holds(picked));
}

void UIPopup_SquadSelect::PlayLanding(int position) {
  const Ref<ParticleSystem> effect = PartAt(_slotEffect, position);
  if (!effect || !_currSquadState.at(position)) return;
  // Switching the effect off and on restarts it if an earlier landing is still playing.
  SafeActive(effect, false);
  SafeActive(effect, true);
  effect->Play();
}

bool UIPopup_SquadSelect::InfoPanelActivated() const { return _panel_Info->IsActiveSelf(); }

bool UIPopup_SquadSelect::IsOrganizeButtonShown() const {
  return _btn_OrganizeComplete && _btn_OrganizeComplete->Object()->IsActiveSelf();
}

// Taps

Ptr<ServerData_Actor_Client> UIPopup_SquadSelect::Picked() const {
  // Null means either that nothing is chosen or that the selected card is empty; callers that must
  // tell these apart also test _selectedSquadData.
  if (_waitChangeData) return _waitChangeData;
  return _selectedSquadData ? _selectedSquadData->UserActor() : nullptr;
}

void UIPopup_SquadSelect::DropChoice() {
  _waitChangeData = nullptr;
  _selectedSquadData = nullptr;
}

// A tap on a squad member counts as a tap on its card. Characters that only provide experience are
// refused, and a tap while another character is pending cancels that choice.
void UIPopup_SquadSelect::OnClickCard(Ptr<ServerData_Actor_Client> pActor) {
  if (!pActor) return;
  for (const Ref<UIList_CharCard> card : _charCards) {
    if (pActor->Equals(card->UserActor())) return OnClickFocus(card);
  }
  if (const auto row = RowOf(*pActor); row && row->exclusiveOnlyExpProvide) return;
  if (_waitChangeData) return Refresh();

  _waitChangeData = pActor;
  // The choice moves from the card to the pending character, which keeps the two from being set
  // together and makes Place put the newcomer in rather than swap.
  const Ref<UIList_CharCard> target = std::exchange(_selectedSquadData, nullptr);
  if (!target) {
    OnClearFocus();
    ReportToTutorial({eTutorialCondition::Select_Character, eTutorialCondition::Select_Character_Done});
    return;
  }
  // A kind already in the squad may come in only over its own member. If position 0 holds that
  // kind, a second copy is placed when card 0 was selected and refused when card 1 was.
  if (!HoldsKindOf(pActor) || IsSameKind(target->UserActor(), pActor)) {
    OnClickChange(target->UserActor(), target->SlotIndex());
  }
  // Save redraws only from its answer, so this shows the new squad at once; after a refused
  // placement it just clears the choice.
  Refresh();
}

void UIPopup_SquadSelect::OnClickFocus(Ref<UIList_CharCard> pCard) {
  // With a choice already made, a tap on a card cancels it; the change itself comes from the
  // card's change button or from a tap in the list.
  if (HasChoice()) return Refresh();
  _selectedSquadData = pCard;
  OnClearFocus();
}

void UIPopup_SquadSelect::OnClickSelectCancel() {
  if (HasChoice()) Refresh();
}

void UIPopup_SquadSelect::OnClickChange(Ptr<ServerData_Actor> pActor, int nActor) {
  Place(pActor, nActor);
  // Ahead of the save, so that the lesson's record reaches the server first.
  ReportToTutorial({eTutorialCondition::Select_Squad, eTutorialCondition::Select_Squad_Done});
  Save();
}

void UIPopup_SquadSelect::OnClickDelete(Ptr<ServerData_Actor> pActor) {
  Remove(pActor);
  Save();
}

void UIPopup_SquadSelect::OnClickInfo() {
  // The info screen stays shut for as long as this lesson is the current one.
  if (TutorialManager::Instance()->CurSequence() == eTutorialSequence::Main2) return;
  GameManager::OnShowCommonInfo(Picked());
}

void UIPopup_SquadSelect::OnClickLeaderSkill(Ref<UIList_Slot_Skill> pSlot) {
  if (!_leaderSkill) return;
  SafeActive(_panel_Skill, true);
  // A slot without an actor is shown with grade 1.
  _leaderSkill->Init(pSlot->RawSkill().As<LeaderSkillData>(), pSlot->CurActor() ? pSlot->CurActor()->grade : 1,
                     nullptr);
}

void UIPopup_SquadSelect::OnClickSquadTab(int nSquad) {
  // The change event also comes for the tab that is being switched off, and that one must not
  // store its index.
  if (!_squad_Tab.at(nSquad)->IsOn()) return;
  // Stored before the event is raised, because ChangeSquadIndex reads the index from the options.
  OptionManager::State()->currentSquardIndex = nSquad;
  // This screen follows the event too.
  FullUserData::onSquadUpdated();
}

void UIPopup_SquadSelect::OnClickSquadAdd() {
  const auto notice = QvUIManager::OpenPopup<UIPopup_Notice>();
  if (!notice) return;
  const Price price = ServerOperation_ExpandInven::GetUpgradeCost(eExpandInvenType::Squad,
                                                                  UserDataManager::MyUserData()->SlotState()->squadLv);
  notice->Set("UI_Team_Add_Text", "Cmn_Yes_Btn", "Cmn_No_Btn", price.type, price.amount,
              {this, &UIPopup_SquadSelect::BuySquad}, nullptr);
}

// The tabs are shown anew first, so that the bought one is visible when it is switched on. With
// three squads the newest has index 2. SetOn is not silent, so OnClickSquadTab runs and loads the
// new squad.
void UIPopup_SquadSelect::BuySquad() {
  const auto onExpandInventoryResult = [this](eServerResult::e result) {
    if (result != eServerResult::OK_Success) return;
    ShowTabs();
    const int newest = UserDataManager::MyUserData()->SlotState()->GetCurSlotCount() - 1;
    if (const auto tab = PartAt(_squad_Tab, newest)) tab->SetOn(true);
  };
  UserDataManager::MyUserData()->RequestExpandInventory(eExpandInvenType::Squad, {this, onExpandInventoryResult});
}

void UIPopup_SquadSelect::OnClickSquadDeleteAll() {
  if (const auto notice = QvUIManager::OpenPopup<UIPopup_Notice>()) {
    notice->Set("GameText_Character_Squad_Release", "Cmn_Ok_Btn", "Cmn_No_Btn",
                {this, &UIPopup_SquadSelect::EmptySquad}, nullptr);
  }
}

// Reached only after the player agrees in the notice. The empty squad is saved as kNoID in all
// three positions.
void UIPopup_SquadSelect::EmptySquad() {
  _currSquadState = {};
  Save();
}

DEFINE_COMPONENT(UIPopup_SquadSelect_ClanBattle)

void UIPopup_SquadSelect_ClanBattle::Describe(Fields& f) {
  Base::Describe(f);
  OPTIONAL_FIELDS(f, m_MyCharacterToggle, m_ClanCharacterToggle);
}

DEFINE_COMPONENT(UIPopup_SquadSelect_TimeAttack)

void UIPopup_SquadSelect_TimeAttack::Init(const Squad& vSquadState, std::string pTimeAttackTid, bool bShowOrgCompBtn) {
  // The base OnEnable loads a saved squad on a fresh opening, so the opener calls this afterwards
  // to put the stage's own in its place. The ID is set before Refresh, which passes it on.
  m_currentTimeAttackTid = std::move(pTimeAttackTid);
  _currSquadState = vSquadState;
  Refresh();
  SafeActive(_btn_OrganizeComplete, bShowOrgCompBtn);
}

void UIPopup_SquadSelect_TimeAttack::Refresh() {
  // The cards need the stage's ID before the base binds their members; cards of another type are
  // passed over.
  for (const Ref<UIList_CharCard> card : _charCards) {
    if (const auto marked = card.As<UIList_CharCard_TimeAttack>())
      marked->SetCurrentTimeAttackId(m_currentTimeAttackTid);
  }
  Base::Refresh();
}

void UIPopup_SquadSelect_TimeAttack::OnClickInfo() {
  GameManager::OnShowCommonInfo_TimeAttack(Picked(), m_currentTimeAttackTid);
}

void UIPopup_SquadSelect_TimeAttack::OnClickChange(Ptr<ServerData_Actor> pActor, int nActor) {
  Place(pActor, nActor);
  // The opener receives the whole squad here and keeps it. No server answer follows to redraw the
  // screen, so Refresh is called directly and also ends the choice.
  OnChangeSquad(_currSquadState);
  Refresh();
}

void UIPopup_SquadSelect_TimeAttack::OnClickDelete(Ptr<ServerData_Actor> pActor) {
  Remove(pActor);
  // As with a change, the member leaves the local squad before the opener receives it.
  OnChangeSquad(_currSquadState);
  Refresh();
}
