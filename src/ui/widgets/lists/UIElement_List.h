#pragma once

#include <algorithm>
#include <functional>

#include "ui/widgets/lists/UIElement_ListBase.h"
#include "ui/widgets/lists/UIList_SlotGroup.h"

/// A scrolling grid of records, of which only the rows in view exist. A concrete list names this as its base through
/// an alias, and fills `_sortedList` in `OnRefresh`:
///
///     using ItemListBase = UIElement_List<UIList_SlotGroup_Item, UIList_Slot_Item, ServerData_Item>;
///     class UIElement_ItemList : public ItemListBase {
///       COMPONENT(UIElement_ItemList, ItemListBase)
///       void OnRefresh() override;
///     };
template <class Group, class Slot, class Data>
class UIElement_List : public UIElement_ListBase {
 public:
  using RecordList = std::vector<Ptr<Data>>;
  /// Negative when the first record comes first.
  using Comparison = std::function<int(const Ptr<Data>&, const Ptr<Data>&)>;

  void Init(Callback<Ptr<Data>> pOnClickCard, Callback<> pOnRefresh = {}) {
    _onClickCard = std::move(pOnClickCard);
    onRefresh = std::move(pOnRefresh);
    _initialized = true;
    Refresh();
  }

  /// For a tap on a greyed card.
  void SetOnClickCardWhenFocused(Callback<Ptr<Data>> callback) { _onClickCardWhenFocused = std::move(callback); }
  const RecordList& SortedList() const { return _sortedList; }
  const RecordList& FocusedActorList() const { return _focusedList; }
  /// When set, the concrete list sorts with it instead of the saved order.
  const Comparison& SortOverrideFunc() const { return _sortOverrideFunc; }
  void SetSortOverrideFunc(Comparison comparison) { _sortOverrideFunc = std::move(comparison); }

  int GetItemSlotCount() const override { return static_cast<int>(_sortedList.size()); }
  /// Null outside the list.
  Ptr<Data> GetCardByIndex(int index) const {
    return index >= 0 && index < std::ssize(_sortedList) ? _sortedList[index] : nullptr;
  }
  static Ptr<Data> GetSlotData(Ref<Slot> slot) { return Group::RecordOf(*slot); }

  /// The slots in view that show a record.
  std::vector<Ref<Slot>> ActivatedSlotList() const {
    std::vector<Ref<Slot>> activated;
    for (const Ref<UIList_Slot> live : LiveSlots()) {
      if (const auto slot = live.template As<Slot>(); slot && GetSlotData(slot)) activated.push_back(slot);
    }
    return activated;
  }

  /// Empty while the record is scrolled out of view.
  Ref<Slot> GetSlot(const Ptr<Data>& record) const {
    for (const Ref<Slot> slot : ActivatedSlotList()) {
      if (GetSlotData(slot)->Equals(record)) return slot;
    }
    return nullptr;
  }

  // The focus marks are redrawn once, in the next frame.

  void SetFocus(const Ptr<Data>& target, bool bSetFocus, bool bUnfocusOthers) {
    // It may be a reference into the list that is about to change.
    const Ptr<Data> record = target;
    if (bUnfocusOthers) SetFocusAll(false);
    const auto found = FindFocused(record);
    if (bSetFocus && found == _focusedList.end())
      _focusedList.push_back(record);
    else if (!bSetFocus && found != _focusedList.end())
      _focusedList.erase(found);
    _focusStateIsDirty = true;
  }

  void SetFocusAll(bool bSetFocus) {
    if (bSetFocus) {
      _focusedList.insert(_focusedList.end(), _sortedList.begin(), _sortedList.end());
    } else {
      _focusedList.clear();
    }
    _focusStateIsDirty = true;
  }

  bool IsFocused(const Ptr<Data>& record) const { return record && FindFocused(record) != _focusedList.end(); }

  void RefreshFocusState() override {
    _focusStateIsDirty = false;
    for (const Ref<Slot> slot : ActivatedSlotList()) slot->SetFocus(IsFocused(GetSlotData(slot)), false);
  }

  void OnClickedCard(Ref<Slot> slot) { _onClickCard(GetSlotData(slot)); }
  void OnClickedCardWhenFocused(Ref<Slot> slot) { _onClickCardWhenFocused(GetSlotData(slot)); }

 protected:
  /// A slot has just been given its record.
  virtual void OnSlotBound(Ref<Slot> slot) {}

  RecordList _sortedList;
  RecordList _focusedList;
  Comparison _sortOverrideFunc;
  Callback<Ptr<Data>> _onClickCard, _onClickCardWhenFocused;

 private:
  void ClearRecords() override { _sortedList.clear(); }

  void BindSlot(Ref<UIList_Slot> anySlot, int index) override {
    const Ref<Slot> slot = anySlot.template As<Slot>();
    const Ptr<Data> record = GetCardByIndex(index);
    using Click = typename Slot::ClickCallback;
    slot->Init(record, record ? Click(this, &UIElement_List::OnClickedCard) : Click());
    if constexpr (requires { slot->SetOnClickFocused(Click()); }) {
      slot->SetOnClickFocused({this, &UIElement_List::OnClickedCardWhenFocused});
    }
    if (record) OnSlotBound(slot);
    slot->SetFocus(IsFocused(record), false);
  }

  auto FindFocused(const Ptr<Data>& record) const {
    return std::ranges::find_if(_focusedList,
                                [&](const Ptr<Data>& focused) { return focused && focused->Equals(record); });
  }
};
