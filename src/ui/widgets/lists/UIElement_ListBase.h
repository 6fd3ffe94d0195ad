#pragma once

#include <vector>

#include "base/Event.h"
#include "engine/scene/Component.h"
#include "engine/ui/Forward.h"

class UIList_Slot;
class UIList_SlotGroup;

/// The half of `UIElement_List` that does not depend on its records: the rows of slots and their redrawing. The list
/// templates carry this class, and their users add the concrete list, which takes its place.
class UIElement_ListBase : public Component {
  COMPONENT(UIElement_ListBase, Component)

  /// At the end of every `RefreshScrollView`.
  Callback<> onRefresh;
  /// At every `Refresh`, once the records are known.
  Event<> onClearFocus;

  /// Collects the records again and redraws. The focused ones stay focused.
  void Refresh();
  void RefreshScrollView();
  virtual void RefreshFocusState() {}

  virtual int GetItemSlotCount() const { return 0; }
  /// Positions beyond the records show empty slots.
  virtual int GetMaxSlotCount() const { return GetItemSlotCount(); }
  /// Makes a slot of one of the rows show the record at that position.
  virtual void BindSlot(Ref<UIList_Slot> slot, int index) {}
  Ref<RecyclingScrollView> GetScrollView() const { return _scrollView; }

  void Describe(Fields& f) override;
  void OnEnable() override;
  void OnFrame() override;

 protected:
  /// Fills the sorted list, which is empty when this is called.
  virtual void OnRefresh() {}
  virtual void ClearRecords() {}
  /// Every slot of the rows in view.
  std::vector<Ref<UIList_Slot>> LiveSlots() const;

  Ref<RecyclingScrollView> _scrollView;
  Ref<UIList_SlotGroup> _instance;
  /// Follows the sort order and filters of the saved settings.
  bool _syncToSortFilterState = true;
  bool _initialized = false;
  bool _focusStateIsDirty = false;

 private:
  bool _hadLiveRows = false;
};
