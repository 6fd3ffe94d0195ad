/*
 * Turns ticked toggles into a list of unique ids from the player's characters, equipment or runes.
 * OK asks the concrete popup for its result, hands that to the receiver given in Init and closes.
 * Each result walks the player's list afresh and keeps a record when the toggle at its grade,
 * level group or other index is on, so the order of the toggles in each group carries the meaning.
 */
#include "ui/screens/character/UIPopup_AutoSelect.h"

#include "engine/ui/UI.h"
#include "player/FullUserData.h"
#include "player/UserDataManager.h"
#include "player/records/ServerData_Actor_Client.h"
#include "ui/screens/character/SaleAmounts.h"

DEFINE_COMPONENT(UIPopup_AutoSelect)
DEFINE_COMPONENT(UIPopup_AutoSelect_Actor)
DEFINE_COMPONENT(UIPopup_AutoSelect_Equip)
DEFINE_COMPONENT(UIPopup_AutoSelect_Rune)

void UIPopup_AutoSelect::Describe(Fields& f) {
  Base::Describe(f);
  FIELDS(f, _btn_OK);
}

void UIPopup_AutoSelect::OnAwake() { _btn_OK->onClick.Add(this, &UIPopup_AutoSelect::OnClickOK_Internal); }

void UIPopup_AutoSelect::OnClickOK_Internal() {
  // Init must have supplied the receiver by now. It gets the ids before the popup closes.
  _onSelect(GetAutoSelectResult());
  ClosePopup();
}

void UIPopup_AutoSelect::SetToggleGroups(const std::vector<Ref<Toggle>>& vToggles) {
  for (int i = 0; i < std::ssize(vToggles); ++i) vToggles[i]->SetOn(i == 0);
}

bool UIPopup_AutoSelect::IsOn(const std::vector<Ref<Toggle>>& vToggles, int nIndex) {
  // An index outside the group counts as off, so callers can pass `grade - 1` unchecked: grade 0
  // becomes -1 and is not taken.
  return nIndex >= 0 && nIndex < std::ssize(vToggles) && vToggles[nIndex]->IsOn();
}

// Characters

void UIPopup_AutoSelect_Actor::Describe(Fields& f) {
  Base::Describe(f);
  FIELDS(f, _grade, _transcedence);
}

std::vector<int64_t> UIPopup_AutoSelect_Actor::GetAutoSelectResult() const {
  std::vector<int64_t> ids;
  for (const auto& actor : UserDataManager::MyUserData()->CharacterList()) {
    // Both groups must agree: grade 3 with `trans` 0 needs the third grade toggle and the first of
    // the other group.
    if (IsOn(_grade, actor->grade - 1) && IsOn(_transcedence, actor->trans)) ids.push_back(actor->uniqueID);
  }
  return ids;
}

// Equipment

void UIPopup_AutoSelect_Equip::Describe(Fields& f) {
  Base::Describe(f);
  FIELDS(f, _types, _grade, _level, _excludeExp);
  OPTIONAL_FIELDS(f, _levelGroupRange);
}

int UIPopup_AutoSelect_Equip::GetLevelGroupIndex(const ServerData_Item_Equip& pEquip) const {
  // With a range of 5, levels 0 to 4 give group 0 and 5 to 9 give group 1. A range of 0 puts every
  // level in group 0 and avoids the division.
  return _levelGroupRange == 0 ? 0 : pEquip.GetCurLevel() / _levelGroupRange;
}

std::vector<int64_t> UIPopup_AutoSelect_Equip::GetAutoSelectResult() const {
  std::vector<int64_t> ids;
  for (const auto& piece : UserDataManager::MyUserData()->ItemListEquips()) {
    const auto row = SaleAmounts::EquipRow(*piece);
    // Every slot has its toggle; a row the table lacks is never proposed.
    if (!row || !IsOn(_types, row->equipSlot)) continue;
    // Pieces that only provide experience answer to their own grade toggles; the normal grade and
    // level toggles have no say over them.
    const bool taken = row->exclusiveOnlyExpProvide
                           ? IsOn(_excludeExp, row->grade - 1)
                           : IsOn(_grade, row->grade - 1) && IsOn(_level, GetLevelGroupIndex(*piece));
    if (taken) ids.push_back(piece->uniqueID);
  }
  return ids;
}

// Runes

void UIPopup_AutoSelect_Rune::Describe(Fields& f) {
  Base::Describe(f);
  FIELDS(f, _grade);
}

std::vector<int64_t> UIPopup_AutoSelect_Rune::GetAutoSelectResult() const {
  std::vector<int64_t> ids;
  for (const auto& rune : UserDataManager::MyUserData()->ItemListRune()) {
    const auto row = SaleAmounts::RuneRow(*rune);
    if (row && IsOn(_grade, row->grade - 1)) ids.push_back(rune->uniqueID);
  }
  return ids;
}
