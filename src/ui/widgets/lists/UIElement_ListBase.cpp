/*
 * Turns a count of records into rows of the scroll view and decides when they are redrawn. Refresh
 * collects the records again and then lays out the rows, while focus changes merely set a flag
 * that OnFrame acts on.
 */
#include "ui/widgets/lists/UIElement_ListBase.h"

#include "engine/ui/UI.h"
#include "ui/widgets/lists/UIList_SlotGroup.h"

DEFINE_COMPONENT(UIElement_ListBase)

void UIElement_ListBase::Describe(Fields& f) { FIELDS(f, _scrollView, _instance, _syncToSortFilterState); }

void UIElement_ListBase::OnEnable() {
  if (_initialized) Refresh();
}

void UIElement_ListBase::OnFrame() {
  // A list that was filled before its first layout gets its rows only later, and the host has yet to hear of them.
  if (!_hadLiveRows && _scrollView->LiveRowCount() > 0) RefreshScrollView();
  if (_focusStateIsDirty) RefreshFocusState();
}

void UIElement_ListBase::Refresh() {
  ClearRecords();
  OnRefresh();
  onClearFocus();
  RefreshScrollView();
}

void UIElement_ListBase::RefreshScrollView() {
  // At least one, because the row count below divides by it.
  const int slotsPerRow = std::max(static_cast<int>(_instance->Slot().size()), 1);
  const int positions = std::max(GetItemSlotCount(), GetMaxSlotCount());
  // Rounds up, so a partly filled last row still counts: 10 positions at 4 per row give (10 + 3) /
  // 4 = 3 rows.
  _scrollView->SetTotalCount((positions + slotsPerRow - 1) / slotsPerRow);
  if (_scrollView->IsInitialized()) _scrollView->Refresh();
  _hadLiveRows = _scrollView->LiveRowCount() > 0;
  onRefresh();
}

std::vector<Ref<UIList_Slot>> UIElement_ListBase::LiveSlots() const {
  std::vector<Ref<UIList_Slot>> slots;
  for (const Ref<SceneObject> row : _scrollView->LiveRows()) {
    std::ranges::copy(row->GetComponent<UIList_SlotGroup>()->Slot(), std::back_inserter(slots));
  }
  return slots;
}
