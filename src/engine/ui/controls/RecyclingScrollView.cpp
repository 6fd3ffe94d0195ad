#include "engine/ui/controls/RecyclingScrollView.h"

#include "base/Log.h"
#include "engine/templates/Templates.h"
#include "engine/ui/RectTransform.h"

DEFINE_COMPONENT(RecyclingScrollView)

namespace {

const TemplateElement kElement("List", {"RectTransform", "Mask", "RecyclingScrollView"}, {{"size", "fill"}});

/// Keeps a row template without any length from asking for rows without end.
constexpr float kShortestRow = 16;

}  // namespace

void RecyclingScrollView::SetTotalCount(int count) { _count = std::max(count, 0); }

void RecyclingScrollView::Refresh() {
  for (Row& row : _rows) row.index = -1;
  OnScrolled();
}

std::vector<Ref<SceneObject>> RecyclingScrollView::LiveRows() const {
  std::vector<Ref<SceneObject>> rows;
  for (int index = _first; index < _end; ++index) rows.push_back(_rows[index % _rows.size()].rect->Object());
  return rows;
}

void RecyclingScrollView::ScrollTo(int index) {
  if (_count == 0) return;
  UpdateLength();
  StopMovement();
  SetOffset(Math::Clamp(StartOf(index) - StartOf(0), 0, Range()));
  OnScrolled();
}

void RecyclingScrollView::Describe(Fields& f) {
  Base::Describe(f);
  FIELDS(f, _count, _gap, _padding);
  CONTROL_PART(f, _row);
}

void RecyclingScrollView::OnWake() {
  Base::OnWake();
  if (!_row) _row = Content()->Object()->Child(0);
  if (!_row->IsTemplate()) _row->SetActive(false);
  _initialized = true;
}

Ref<RectTransform> RecyclingScrollView::FindContent() {
  if (!_row) _row = Object()->Child(0);
  const Ref<RectTransform> content = RectTransform::Create("Content", Object());
  content->Object()->SetAsFirstSibling();
  return content;
}

Ref<RectTransform> RecyclingScrollView::NewRow() {
  const Ref<SceneObject> row = _row->Clone(Content()->Object());
  row->SetActive(true);
  return row->GetOrAddComponent<RectTransform>();
}

float RecyclingScrollView::RowLength() {
  if (_rowLength > 0) return _rowLength;
  const Ref<RectTransform> sample = _rows.emplace_back(Row{NewRow()}).rect;
  sample->UpdateLayout();
  const float length =
      Axis() == 0 ? sample->PreferredWidth() : sample->PreferredHeight(Content()->Width() - _padding.Total(0));
  return _rowLength = std::max(length, kShortestRow);
}

float RecyclingScrollView::StartOf(int index) {
  return (Axis() == 0 ? _padding.left : _padding.top) + static_cast<float>(index) * (RowLength() + _gap);
}

void RecyclingScrollView::UpdateLength() {
  const float length =
      _count == 0 ? 0 : static_cast<float>(_count) * (RowLength() + _gap) - _gap + _padding.Total(Axis());
  const bool shrank = length < Content()->Size()[Axis()];
  Axis() == 0 ? Content()->SetWidth(length) : Content()->SetHeight(length);
  if (shrank) SetOffset(Math::Clamp(Offset(), 0, Range()));
}

void RecyclingScrollView::OnScrolled() {
  // A row that refreshes its list while it is being bound is served at the end of the frame.
  if (_binding || !_initialized || !Object()->IsActiveInHierarchy()) return;
  // Off a canvas, as when it has just left its pool, the list has no size to measure rows by.
  if (!Transform()->RootCanvas()) return;
  Transform()->UpdateLayout();
  UpdateLength();
  Content()->UpdateLayout();
  _first = _end = 0;
  if (_count > 0) {
    const float pitch = std::max(RowLength() + _gap, kShortestRow);
    const int fitting = std::min(Math::CeilToInt(std::max(Viewport()->Size()[Axis()], 0.f) / pitch) + 1, _count);
    while (std::ssize(_rows) < fitting) _rows.push_back({NewRow()});
    _first = Math::Clamp(Math::FloorToInt((Offset() - StartOf(0)) / pitch), 0, _count - fitting);
    _end = _first + fitting;
  }

  _binding = true;
  for (int step = 0; step < std::ssize(_rows); ++step) {
    const int index = _first + step;
    Bind(index % _rows.size(), index < _end ? index : -1);
  }
  _binding = false;
}

void RecyclingScrollView::Bind(size_t slot, int index) {
  const Ref<RectTransform> rect = _rows[slot].rect;
  const Ref<SceneObject> row = rect->Object();
  const bool changed = std::exchange(_rows[slot].index, index) != index;
  if (index < 0) return row->SetActive(false);

  const Rect box = _padding.Shrink(Content()->LocalRect());
  const Rect area = Axis() == 0 ? Rect{StartOf(index), box.y, _rowLength, box.height}
                                : Rect{box.x, -StartOf(index) - _rowLength, box.width, _rowLength};
  if (changed || rect->Size() != area.Size()) {
    rect->SetSize(area.Size());
    rect->PlaceAt(area);
  }
  if (!changed) return;
  row->SetActive(true);
  for (int part = 0; part < row->ComponentCount(); ++part) {
    if (auto* drawer = dynamic_cast<RecycledRow*>(row->ComponentAt(part).Get())) {
      Guarded("onUpdateItem", [&] { drawer->onUpdateItem(index); });
    }
  }
  onBindRow(row, index);
}
