/*
 * Lets the player pick a rune for one socket of a character and asks the server to mount it. Init
 * stores the character, the socket and a callback; from then on clicks in the list and inventory
 * events both end in Refresh, which redraws the list, the two previews and the button from
 * _curActor, _slotIndex and _selectedRune. The button sends the request, and its reply either
 * leaves the popup open for another try or runs the callback and closes it.
 */
#include "ui/screens/character/UIPopup_CharacterRuneSet.h"

#include "game/content/items/GameItemData_Rune.h"
#include "game/content/items/GameTable_Item.h"
#include "player/FullUserData.h"
#include "player/UserDataManager.h"
#include "player/records/ServerData_Actor_Client.h"
#include "ui/lobby/home/Headline.h"
#include "ui/widgets/Drawing.h"
#include "ui/widgets/character/UIElement_RuneSlotActor.h"
#include "ui/widgets/lists/ItemLists.h"

using namespace Drawing;
using Qv::UIUtils::SafeAddClickEvent;

namespace {

// A null rune gives a null row, so the helpers below can be called for an empty socket or with
// nothing picked.
Ptr<GameItemData_Rune> RowOf(const Ptr<ServerData_Item_Rune>& rune) {
  if (!rune) return nullptr;
  return GameTable_Item::Instance()->FindItemData(eItemType::RUNE, rune->tId, false).As<GameItemData_Rune>();
}

// A rune without a row counts as grade 0, which puts it below those with a positive grade.
int GradeOf(const Ptr<ServerData_Item_Rune>& rune) {
  const auto row = RowOf(rune);
  return row ? row->grade : 0;
}

}  // namespace

DEFINE_COMPONENT(UIPopup_CharacterRuneSet)

void UIPopup_CharacterRuneSet::Describe(Fields& f) {
  Base::Describe(f);
  FIELDS(f, _currentRune, _selectRune, _btn_Change, _runeList);
  OPTIONAL_FIELDS(f, _sleectedRuneGlow, m_text_ChangeButton);
}

void UIPopup_CharacterRuneSet::OnAwake() {
  // The comparator returns a difference, not a bool: for grades 5 and 3 it gives 3 - 5 = -2, and a
  // negative result conventionally puts the first argument ahead, so high grades lead.
  _runeList->SetSortOverrideFunc(
      [](const Ptr<ServerData_Item_Rune>& a, const Ptr<ServerData_Item_Rune>& b) { return GradeOf(b) - GradeOf(a); });
  _runeList->Init({this, &UIPopup_CharacterRuneSet::OnClickRune});
  SafeAddClickEvent(_btn_Change, {this, &UIPopup_CharacterRuneSet::OnClickAccept});
}

void UIPopup_CharacterRuneSet::OnOpen() {
  UIFeature_GlobalHeadline::PushOverlappedMoneyViewer(eMoneyType::RUNEDUST);
  FullUserData::onInvenStateUpdated.Add(this, &UIPopup_CharacterRuneSet::Refresh);
}

void UIPopup_CharacterRuneSet::OnClose() {
  FullUserData::onInvenStateUpdated.RemoveAll(this);
  UIFeature_GlobalHeadline::PopOverlappedMoneyViewer();
}

void UIPopup_CharacterRuneSet::Init(Ptr<ServerData_Actor_Client> pActor, int nSlot, Callback<> pOnRefresh) {
  _curActor = std::move(pActor);
  _slotIndex = nSlot;
  _onRefresh = std::move(pOnRefresh);
  // A pick made for another character or socket must not survive a second Init.
  _selectedRune = nullptr;
  Refresh();
}

// Reads _curActor unchecked, so it may be called only after Refresh has tested it.
int UIPopup_CharacterRuneSet::SetCountOf(const Ptr<ServerData_Item_Rune>& rune) const {
  const auto row = RowOf(rune);
  if (!row || !row->setItemData) return 0;
  return row->setItemData->GetSetItemCount(*UserDataManager::MyUserData(), _curActor->rune);
}

void UIPopup_CharacterRuneSet::Refresh() {
  if (!_curActor) return;
  // The picked symbol's own information can sell it or break it up while the picker stays open; the server would
  // refuse to mount a symbol that has gone from the bag, so the pick goes with it.
  if (_selectedRune) {
    const Ptr<ServerData_Item_Rune> held = UserDataManager::MyUserData()->FindRuneItemState(_selectedRune->uniqueID);
    // A rune that has gained an owner is dropped as well; one that is still free is replaced by
    // the record just found.
    _selectedRune = held && held->ownerUniqueID == kNoID ? held : nullptr;
  }
  const Ptr<ServerData_Item_Rune> current = _curActor->GetRuneItem(_slotIndex);

  // This is a reference to the list's own filter, so it has to be filled in before
  // _runeList->Refresh below.
  auto& filter = _runeList->ShowState();
  filter.inEquiped = eListShow::Ignore;
  filter.showWeaponRune = eListShow::Ignore;
  filter.showArmorRune = eListShow::Ignore;
  filter.showActorRune = eListShow::Show;
  filter.exclusiveTid = _curActor->charTid;
  filter.ResetAndShowExclusiveSlot(false, _slotIndex, true);
  filter.ResetAndShowSet(true, -1, true);
  filter.ResetAndShowGrade(true, -1, true);
  filter.ResetAndAddIgnoreData(current);
  _runeList->Refresh();
  _runeList->SetFocus(_selectedRune, _selectedRune != nullptr, true);

  _currentRune->Set(_curActor, _curActor->owner, current, _slotIndex, SetCountOf(current), false);
  _selectRune->Set(_curActor, _curActor->owner, _selectedRune, _slotIndex, SetCountOf(_selectedRune), false);
  // The glow shows while nothing is picked, exactly when the button is disabled.
  SafeActive(_sleectedRuneGlow, _selectedRune == nullptr);
  SafeSetInteractable(_btn_Change, _selectedRune != nullptr);
  SafeSetText(m_text_ChangeButton, Localised(current ? "UI_Change" : "UI_Mount"));
}

void UIPopup_CharacterRuneSet::OnClickRune(Ptr<ServerData_Item_Rune> pRune) {
  // Clicking the picked rune again clears the pick. The comparison is finished before pRune is
  // moved from.
  _selectedRune = _selectedRune && _selectedRune->Equals(pRune) ? nullptr : std::move(pRune);
  Refresh();
}

void UIPopup_CharacterRuneSet::OnClickAccept() {
  if (!_selectedRune || _isWaitResponse) return;
  _isWaitResponse = true;
  UserDataManager::MyUserData()->RequestRuneEquip(_selectedRune, _curActor, _slotIndex,
                                                  {this, &UIPopup_CharacterRuneSet::OnMounted});
}

void UIPopup_CharacterRuneSet::OnMounted(eServerResult::e eResult) {
  // Cleared before the result is tested, so after a refusal the same pick can be sent again.
  _isWaitResponse = false;
  if (eResult != eServerResult::OK_Success) return;
  _selectedRune = nullptr;
  _onRefresh();
  ClosePopup();
}
