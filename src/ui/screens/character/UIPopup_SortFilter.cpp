/*
 * Moves a saved sort and filter state into buttons and toggles when the popup opens, and back when
 * it closes. The base class handles the sort key, the direction and range-checked access to the
 * toggles; each subclass ties its own saved state to category numbers. Those numbers are positions
 * in _filters, so OnRefresh and OnAccept of a subclass must use the same number for the same
 * flags. Nothing is written to the saved state between the two, and OnAccept announces the change
 * only after all of it is stored.
 */
#include "ui/screens/character/UIPopup_SortFilter.h"

#include "startup/OptionManager.h"
#include "startup/OptionState.h"
#include "ui/widgets/Drawing.h"

DEFINE_COMPONENT(UIPopup_SortFilter)
DEFINE_COMPONENT(UIPopup_SortFilter_Actor)
DEFINE_COMPONENT(UIPopup_SortFilter_ItemEquip)
DEFINE_COMPONENT(UIPopup_SortFilter_ItemGlyph)
DEFINE_COMPONENT(UIPopup_SortFilter_ItemSymbol)

using namespace Drawing;

namespace {
// Returns the shared state by reference, so what OnAccept writes lands in the saved state itself
// and not in a copy.
OptionState& Saved() { return *OptionManager::State(); }
}  // namespace

void UIPopup_SortFilter::FilterCategory::Describe(Fields& f) { FIELDS(f, toggles); }

void UIPopup_SortFilter::Describe(Fields& f) {
  Base::Describe(f);
  FIELDS(f, _btn_Sorts, _btn_DownSort, _btn_UpSort, _filterReset);
  OPTIONAL_FIELDS(f, _btn_Sort_Names, _filters);
  METHODS(f, OnClickSortButton, OnClickSortDown, OnClickSortUp, OnClickResetFilter);
}

void UIPopup_SortFilter::OnAwake() {
  // The index is captured by value, so each button keeps its own number after the loop ends.
  for (int i = 0; i < std::ssize(_btn_Sorts); ++i) {
    _btn_Sorts[i]->onClick.Add(this, [this, i] { OnClickSortButton(i); });
  }
  _btn_DownSort->onClick.Add(this, &UIPopup_SortFilter::OnClickSortDown);
  _btn_UpSort->onClick.Add(this, &UIPopup_SortFilter::OnClickSortUp);
  _filterReset->onClick.Add(this, &UIPopup_SortFilter::OnClickResetFilter);
}

// Locks the chosen button and unlocks the rest. With three buttons, index 1 locks only the middle
// one, and GetSortIndex then finds 1. An index outside the list locks none, which GetSortIndex
// reads as 0.
void UIPopup_SortFilter::SetSortIndex(int nIndex) {
  for (int i = 0; i < std::ssize(_btn_Sorts); ++i) _btn_Sorts[i]->SetInteractable(i != nIndex);
}

int UIPopup_SortFilter::GetSortIndex() const {
  for (int i = 0; i < std::ssize(_btn_Sorts); ++i) {
    if (!_btn_Sorts[i]->IsInteractable()) return i;
  }
  return 0;
}

// Both buttons change together, here and in OnClickSortUp, so one direction is locked and the
// other can be pressed.
void UIPopup_SortFilter::OnClickSortDown() {
  _btn_DownSort->SetInteractable(false);
  _btn_UpSort->SetInteractable(true);
}

void UIPopup_SortFilter::OnClickSortUp() {
  _btn_UpSort->SetInteractable(false);
  _btn_DownSort->SetInteractable(true);
}

void UIPopup_SortFilter::SetIsUpSort(bool bUp) { bUp ? OnClickSortUp() : OnClickSortDown(); }

// Looks at the up button alone, which is enough because the two handlers above keep the buttons
// opposite.
bool UIPopup_SortFilter::GetIsUpSort() const { return !_btn_UpSort->IsInteractable(); }

// A reset turns every toggle on, not off. The sort key and direction stay as they are, and the
// result is saved when the popup closes.
void UIPopup_SortFilter::OnClickResetFilter() {
  for (const FilterCategory& category : _filters) {
    for (const Ref<Toggle>& toggle : category.toggles) toggle->SetOn(true);
  }
}

// An unknown category or index is ignored, so a saved state may hold more flags than this popup
// has toggles.
void UIPopup_SortFilter::SetFilterIndex(int nCategory, int nIndex, bool bOn) {
  if (nCategory < 0 || nCategory >= std::ssize(_filters)) return;
  const auto& toggles = _filters[nCategory].toggles;
  if (nIndex >= 0 && nIndex < std::ssize(toggles)) toggles[nIndex]->SetOn(bOn);
}

// With four flags and three toggles the fourth flag is dropped; toggles beyond the last flag keep
// their setting.
void UIPopup_SortFilter::SetFilterIndex(int nCategory, const std::vector<Flag>& vFlags) {
  for (int i = 0; i < std::ssize(vFlags); ++i) SetFilterIndex(nCategory, i, vFlags[i]);
}

// A category or toggle that does not exist reads as off.
bool UIPopup_SortFilter::GetFilterIndex(int nCategory, int nIndex) const {
  if (nCategory < 0 || nCategory >= std::ssize(_filters)) return false;
  const auto& toggles = _filters[nCategory].toggles;
  return nIndex >= 0 && nIndex < std::ssize(toggles) && toggles[nIndex]->IsOn();
}

void UIPopup_SortFilter::GetFilterIndex(int nCategory, std::vector<Flag>& vFlags) const {
  // A popup without the category leaves the saved flags alone.
  if (nCategory < 0 || nCategory >= std::ssize(_filters)) return;
  // The saved list takes the length of the category: five saved flags and three toggles leave
  // three. The loop then overwrites each entry, so the fill value does not survive.
  vFlags.resize(GetFilterLength(nCategory), Flag(false));
  for (int i = 0; i < std::ssize(vFlags); ++i) vFlags[i] = GetFilterIndex(nCategory, i);
}

int UIPopup_SortFilter::GetFilterLength(int nCategory) const {
  if (nCategory < 0 || nCategory >= std::ssize(_filters)) return 0;
  return static_cast<int>(_filters[nCategory].toggles.size());
}

void UIPopup_SortFilter::LoadOrder(const Isort& state) {
  SetIsUpSort(state.UpSort());
  SetSortIndex(state.Sort());
}

void UIPopup_SortFilter::StoreOrder(Isort& state) const {
  state.SetUpSort(GetIsUpSort());
  state.SetSort(GetSortIndex());
}

// The index must lie within the label list, since at() throws otherwise. An empty key blanks the
// label without a lookup.
void UIPopup_SortFilter::SetSortLabel(int nIndex, const std::string& szKey) {
  SafeSetText(_btn_Sort_Names.at(nIndex), szKey.empty() ? std::string() : Localised(szKey));
}

void UIPopup_SortFilter::LabelNumbered(const std::vector<Ref<Text>>& vTexts, const std::string& szKey) {
  // The first text, at index 0, gets number 1.
  for (int i = 0; i < std::ssize(vTexts); ++i) SafeSetText(vTexts[i], Localised(szKey, i + 1));
}

// Characters

void UIPopup_SortFilter_Actor::Describe(Fields& f) {
  Base::Describe(f);
  OPTIONAL_FIELDS(f, _gradeTexts, _transTexts);
}

void UIPopup_SortFilter_Actor::OnTextSetting() {
  LabelNumbered(_gradeTexts, "UI_Filter_Grade");
  LabelNumbered(_transTexts, "UI_Filter_Trans");
  LabelSorts<SortStateActor>();
}

void UIPopup_SortFilter_Actor::OnRefresh() {
  const SortStateActor& state = Saved().sortActor;
  LoadOrder(state);
  // Categories are type, grade and transcendence, in the order that OnAccept reads them back.
  SetFilterIndex(0, state.showByType);
  SetFilterIndex(1, state.showByGrades);
  SetFilterIndex(2, state.showByTrans);
}

void UIPopup_SortFilter_Actor::OnAccept() {
  SortStateActor& state = Saved().sortActor;
  StoreOrder(state);
  GetFilterIndex(0, state.showByType);
  GetFilterIndex(1, state.showByGrades);
  GetFilterIndex(2, state.showByTrans);
  // Announced last, so listeners see the new order and all three filters together.
  OptionState::onActorSortChanged();
}

// Equipment

void UIPopup_SortFilter_ItemEquip::OnTextSetting() { LabelSorts<SortStateEquip>(); }

void UIPopup_SortFilter_ItemEquip::OnRefresh() {
  const SortStateEquip& state = Saved().sortEquip;
  LoadOrder(state);
  // Four categories here: type, experience items, element and exclusive ones. OnAccept uses the
  // same numbering.
  SetFilterIndex(0, state.showByType);
  SetFilterIndex(1, state.showExpOnly);
  SetFilterIndex(2, state.showByElement);
  SetFilterIndex(3, state.showExclusive);
}

void UIPopup_SortFilter_ItemEquip::OnAccept() {
  SortStateEquip& state = Saved().sortEquip;
  StoreOrder(state);
  GetFilterIndex(0, state.showByType);
  GetFilterIndex(1, state.showExpOnly);
  GetFilterIndex(2, state.showByElement);
  GetFilterIndex(3, state.showExclusive);
  // Must stay behind the last GetFilterIndex, or listeners would sort by a half-stored state.
  OptionState::onEquipSortChanged();
}

// Glyphs

void UIPopup_SortFilter_ItemGlyph::Describe(Fields& f) {
  Base::Describe(f);
  OPTIONAL_FIELDS(f, _gradeTexts);
}

void UIPopup_SortFilter_ItemGlyph::OnTextSetting() {
  LabelNumbered(_gradeTexts, "UI_Filter_Grade");
  LabelSorts<SortStateGlyph>();
}

void UIPopup_SortFilter_ItemGlyph::OnRefresh() {
  const SortStateGlyph& state = Saved().sortGlyph;
  LoadOrder(state);
  SetFilterIndex(0, state.showByGrade);
}

void UIPopup_SortFilter_ItemGlyph::OnAccept() {
  SortStateGlyph& state = Saved().sortGlyph;
  StoreOrder(state);
  GetFilterIndex(0, state.showByGrade);
  // The symbol popup raises this same event, so a listener hears about changes to either state.
  OptionState::onRuneSortChanged();
}

// Symbols

void UIPopup_SortFilter_ItemSymbol::Describe(Fields& f) {
  Base::Describe(f);
  OPTIONAL_FIELDS(f, _slotTexts);
}

void UIPopup_SortFilter_ItemSymbol::OnTextSetting() {
  LabelNumbered(_slotTexts, "UI_Filter_Symbol_Slot");
  LabelSorts<SortStateSymbol>();
}

void UIPopup_SortFilter_ItemSymbol::OnRefresh() {
  const SortStateSymbol& state = Saved().sortSymbol;
  LoadOrder(state);
  // Slot flags are category 0 and set flags category 1, both here and in OnAccept.
  SetFilterIndex(0, state.showBySlot);
  SetFilterIndex(1, state.showBySet);
}

void UIPopup_SortFilter_ItemSymbol::OnAccept() {
  SortStateSymbol& state = Saved().sortSymbol;
  StoreOrder(state);
  GetFilterIndex(0, state.showBySlot);
  GetFilterIndex(1, state.showBySet);
  // Shared with the glyph popup, and raised once both filters are stored.
  OptionState::onRuneSortChanged();
}
