#pragma once

#include <vector>

#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/layout/Placement.h"

/// A second base for the component of a row that draws itself.
class RecycledRow {
 public:
  /// The row now stands for this entry of the list.
  virtual void onUpdateItem(int index) = 0;

 protected:
  ~RecycledRow() = default;
};

/// A list of equally long rows, of which only those in view exist. They are clones of its row template, by default its
/// first child, and are bound to other entries as the list moves.
class RecyclingScrollView : public ScrollView {
  COMPONENT(RecyclingScrollView, ScrollView)

  /// Raised after the row's own `onUpdateItem`.
  Event<Ref<SceneObject>, int> onBindRow;

  int TotalCount() const { return _count; }
  /// Takes effect with `Refresh`, or at the end of the frame.
  void SetTotalCount(int count);
  /// Binds every row in view again, at once if the list is active and on a canvas.
  void Refresh();
  /// True from the moment it wakes.
  bool IsInitialized() const { return _initialized; }
  /// The rows that show an entry, in the order of their entries.
  std::vector<Ref<SceneObject>> LiveRows() const;
  int LiveRowCount() const { return _end - _first; }
  /// Brings an entry as near to the start of the view as it can go.
  void ScrollTo(int index);

  void Describe(Fields& f) override;
  void OnWake() override;

 protected:
  Ref<RectTransform> FindContent() override;
  void OnScrolled() override;

 private:
  struct Row {
    Ref<RectTransform> rect;
    int index = -1;
  };

  Ref<RectTransform> NewRow();
  float RowLength();
  float StartOf(int index);
  void UpdateLength();
  void Bind(size_t slot, int index);

  Ref<SceneObject> _row;
  int _count = 0;
  float _gap = 0;
  Edges _padding;

  bool _initialized = false;
  bool _binding = false;
  float _rowLength = 0;
  /// Entry i is shown by row i modulo their number.
  std::vector<Row> _rows;
  int _first = 0, _end = 0;
};
