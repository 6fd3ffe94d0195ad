/*
 * Shows the player's copies of one piece of equipment and hands the picked one back as a list of
 * ids. _selectedEquip is the pick itself, while the focus marks in the list only mirror it and are
 * redrawn by Refresh. Init has to come first, since Refresh does nothing without a piece to
 * compare with. Accepting passes the pick to the callback and closes the popup; the request to the
 * server is not made here.
 */
#include "ui/screens/character/UIPopup_EquipLimitSelect.h"

#include "player/FullUserData.h"
#include "player/UserDataManager.h"
#include "ui/lobby/home/Headline.h"
#include "ui/widgets/Drawing.h"
#include "ui/widgets/lists/ItemLists.h"

using Qv::UIUtils::SafeAddClickEvent;

DEFINE_COMPONENT(UIPopup_EquipLimitSelect)

void UIPopup_EquipLimitSelect::Describe(Fields& f) {
  Base::Describe(f);
  FIELDS(f, _equipList, _accept);
  OPTIONAL_FIELDS(f, _emptyNotice);
}

void UIPopup_EquipLimitSelect::OnAwake() {
  auto& filter = _equipList->ShowState();
  filter.excludeOnlyExp = eListShow::Ignore;
  filter.inEquiped = eListShow::Ignore;
  // Only copies of the piece itself remain; those are never experience material.
  filter.defaultEquips = eListShow::Show;
  filter.exclusiveEquip = eListShow::Show;
  filter.ResetShowCategory(true);
  filter.ResetShowElement(true);
  _equipList->Init({this, &UIPopup_EquipLimitSelect::OnClickEquip});
  SafeAddClickEvent(_accept, {this, &UIPopup_EquipLimitSelect::OnClickAccept});
}

void UIPopup_EquipLimitSelect::OnOpen() { UIFeature_GlobalHeadline::PushOverlappedMoneyViewer(eMoneyType::GOLDDUST); }

void UIPopup_EquipLimitSelect::OnClose() { UIFeature_GlobalHeadline::PopOverlappedMoneyViewer(); }

void UIPopup_EquipLimitSelect::Init(Ptr<ServerData_Item_Equip> pEquip, const std::vector<int64_t>* pPreselected,
                                    PickCallback pOnCallback) {
  _curEquip = std::move(pEquip);
  _onCallback = std::move(pOnCallback);
  _selectedEquip.clear();
  const Ptr<FullUserData> me = UserDataManager::MyUserData();
  if (pPreselected) {
    for (const int64_t id : *pPreselected) {
      // An id that no longer matches an owned piece is dropped, so the popup may open with fewer
      // picks than it was given.
      if (const auto owned = me->FindEquipmentItemState(id)) _selectedEquip.push_back(owned);
    }
  }
  _equipList->SetFocusAll(false);
  Refresh();
}

void UIPopup_EquipLimitSelect::Refresh() {
  if (!_curEquip) return;
  auto& ignored = _equipList->ShowState().ignoreData;
  // The list is narrowed by exclusion: the piece itself and every owned piece with another tId are
  // ignored, which leaves its other copies.
  ignored = {_curEquip};
  for (const auto& piece : UserDataManager::MyUserData()->ItemListEquips()) {
    if (piece->tId != _curEquip->tId) ignored.push_back(piece);
  }
  _equipList->Refresh();
  Qv::Utils::SafeActive(_emptyNotice, _equipList->SortedList().empty());
  _equipList->SetFocusAll(false);
  for (const auto& piece : _selectedEquip) _equipList->SetFocus(piece, true, false);
}

void UIPopup_EquipLimitSelect::OnClickEquip(Ptr<ServerData_Item_Equip> pEquip) {
  // A tap acts only when list focus and pick agree. With A picked, tapping B makes B the only
  // pick; tapping B again leaves none.
  const bool selected = std::ranges::any_of(_selectedEquip, [&](const auto& piece) { return piece->Equals(pEquip); });
  const bool focused = _equipList->IsFocused(pEquip);
  if (focused && selected) {
    std::erase_if(_selectedEquip, [&](const auto& piece) { return piece->Equals(pEquip); });
  } else if (!focused && !selected) {
    _selectedEquip = {pEquip};
  }
  Refresh();
}

void UIPopup_EquipLimitSelect::OnClickAccept() {
  std::vector<int64_t> ids;
  for (const auto& piece : _selectedEquip) ids.push_back(piece->uniqueID);
  // Accepting with nothing picked still runs the callback, with an empty list.
  _onCallback(ids);
  ClosePopup();
}
