/*
 * Measures and places the children of a rectangle in a row, a column or a grid. An enabled group
 * registers itself with its RectTransform; measuring reports the size the children would like, and
 * Arrange divides the actual inner rectangle among them. Rows and columns share ShareOut, which
 * leaves one length per item in _lengths, in the order of Items, so both must be walked together.
 * Axis 0 is horizontal and 1 vertical, and y grows upwards.
 */
#include "engine/ui/layout/LayoutGroup.h"

#include <numeric>

#include "engine/templates/Templates.h"
#include "engine/ui/RectTransform.h"

DEFINE_COMPONENT(LayoutGroup)
DEFINE_COMPONENT(LinearLayout)
DEFINE_COMPONENT(RowLayout)
DEFINE_COMPONENT(ColumnLayout)
DEFINE_COMPONENT(GridLayout)

namespace {

const TemplateElement kRow("Row", {"RectTransform", "RowLayout"});
const TemplateElement kColumn("Column", {"RectTransform", "ColumnLayout"});
const TemplateElement kGrid("Grid", {"RectTransform", "GridLayout"});

float Sum(const std::vector<float>& lengths) { return std::accumulate(lengths.begin(), lengths.end(), 0.f); }

int DivideRoundingUp(int count, int divisor) { return (count + divisor - 1) / divisor; }

// The width an item gets in a column: fixed ones may exceed the room, fitted ones are cut to it,
// and filling ones take it within their limits.
float WidthInColumn(const RectTransform& item, float columnWidth) {
  const float room = columnWidth - item.Margin().Total(0);
  switch (item.GetLength(0).sizing) {
    case Sizing::Fixed: return item.PreferredWidth();
    case Sizing::Fit: return std::min(item.PreferredWidth(), room);
    default: return item.Limited(0, room);
  }
}

float HeightInRow(const RectTransform& item, float width, float rowHeight) {
  const float room = rowHeight - item.Margin().Total(1);
  const Sizing sizing = item.GetLength(1).sizing;
  if (sizing == Sizing::Fill) return item.Limited(1, room);
  const float preferred = item.PreferredHeight(width);
  if (sizing == Sizing::Fixed) return preferred;
  // An item with no preferred height takes the whole room instead of vanishing.
  return preferred > 0 ? std::min(preferred, room) : room;
}

/// Where an item of this length starts when it is aligned across a line.
float Across(const RectTransform& item, int axis, float length, Rect box, Alignment alignment) {
  // In a box from 0 to 100, a length of 40 with margins of 10 on both sides has 40 to spare;
  // centred, it starts at 0 + 10 + 20 = 30.
  const float spare = box.Size()[axis] - item.Margin().Total(axis) - length;
  return box.Min()[axis] + item.Margin().Low(axis) + spare * alignment.point[axis];
}

}  // namespace

void LayoutGroup::SetPadding(Edges padding) {
  _padding = padding;
  Transform()->InvalidateLayout();
}

void LayoutGroup::SetAlignment(Alignment alignment) {
  _align = alignment;
  Transform()->InvalidateLayout();
}

void LayoutGroup::Describe(Fields& f) { FIELDS(f, _padding, _align); }

void LayoutGroup::OnEnable() {
  Transform()->_layout = this;
  Base::OnEnable();
}

void LayoutGroup::OnDisable() {
  Transform()->_layout = nullptr;
  Base::OnDisable();
}

// Refills one shared list and returns a reference to it, so calling this again while walking the
// result would invalidate the walk.
const std::vector<Ref<RectTransform>>& LayoutGroup::Items() const {
  _items.clear();
  for (const Ref<RectTransform> child : Transform()->Children()) {
    if (!child->IsFloating()) _items.push_back(child);
  }
  return _items;
}

Rect LayoutGroup::InnerRect() const { return _padding.Shrink(Transform()->LocalRect()); }

void LinearLayout::SetGap(float gap) {
  _gap = gap;
  Transform()->InvalidateLayout();
}

void LinearLayout::Describe(Fields& f) {
  Base::Describe(f);
  FIELDS(f, _gap);
}

float LinearLayout::Spacing() const {
  const auto& items = Items();
  // An empty list is handled apart because size() - 1 is unsigned and would wrap to a huge number.
  float spacing = items.empty() ? 0 : _gap * static_cast<float>(items.size() - 1);
  for (const Ref<RectTransform> item : items) spacing += item->Margin().Total(IsVertical());
  return spacing;
}

// Gives items that do not fill their preferred length first, then divides the rest among the
// fills, and lastly squeezes a row whose other items are already too long together.
void LinearLayout::ShareOut(float length, float width) const {
  const int axis = IsVertical();
  // Spacing refills the list of items too, so it is called before the reference below is taken.
  float spare = length - Spacing();
  float squeezable = 0;
  const auto& items = Items();
  _lengths.clear();
  for (const Ref<RectTransform> item : items) {
    const Length wanted = item->GetLength(axis);
    if (wanted.sizing == Sizing::Fill) {
      // Holds the fill's place, so that indices keep matching the items; the loop below sets its
      // length.
      _lengths.push_back(0);
      continue;
    }
    _lengths.push_back(IsVertical() ? item->PreferredHeight(WidthInColumn(*item, width)) : item->PreferredWidth());
    spare -= _lengths.back();
    // Only rows squeeze. In a column this stays 0, so the last loop leaves its lengths alone.
    if (wanted.sizing != Sizing::Fixed && !IsVertical()) squeezable += _lengths.back();
  }

  // The fills share what is left by their weights, each within its least and its most. Where those bounds take more
  // than the shares in all, the fills held at their least keep it; where less, those held at their most; and the
  // others share what is left again, until each takes its share or is held. Holding only the first fill that its
  // bounds change would keep one at its most while another at its least needs the room, and the row would overflow.
  std::vector<bool> held(items.size(), false);
  // For example, 100 is shared by two fills of weight 1, the first at least 70 long. Shares of 50
  // give 70 and 50, which adds 20, so the first is held; the second pass shares 30 and ends with
  // 70 and 30. A pass that does not end the loop holds at least one more fill, so the loop
  // finishes.
  for (;;) {
    float left = std::max(spare, 0.f), open = 0;
    for (size_t index = 0; index < items.size(); ++index) {
      const Length wanted = items[index]->GetLength(axis);
      if (wanted.sizing != Sizing::Fill) continue;
      if (held[index])
        left -= _lengths[index];
      else
        open += wanted.value;
    }
    // No fill is open, or the open ones have no weight; going on would divide by zero.
    if (open <= 0) break;
    const auto share = [&](size_t index) { return std::max(left, 0.f) * items[index]->GetLength(axis).value / open; };
    const auto isOpen = [&](size_t index) {
      return items[index]->GetLength(axis).sizing == Sizing::Fill && !held[index];
    };
    // What the bounds add to the open fills' shares, or take from them.
    float added = 0;
    for (size_t index = 0; index < items.size(); ++index) {
      if (!isOpen(index)) continue;
      _lengths[index] = items[index]->Limited(axis, share(index));
      added += _lengths[index] - share(index);
    }
    if (added == 0) break;
    for (size_t index = 0; index < items.size(); ++index) {
      if (isOpen(index)) held[index] = added > 0 ? _lengths[index] > share(index) : _lengths[index] < share(index);
    }
  }
  for (size_t index = 0; index < items.size(); ++index) {
    const Length wanted = items[index]->GetLength(axis);
    if (wanted.sizing != Sizing::Fill && wanted.sizing != Sizing::Fixed && spare < 0 && squeezable > 0) {
      // Two items of 100 that are 50 too long together are scaled by 1 - 50 / 200, to 75 each,
      // unless their limits say otherwise.
      _lengths[index] = items[index]->Limited(axis, _lengths[index] * (1 + spare / squeezable));
    }
  }
}

float RowLayout::MeasureWidth() const {
  float width = _padding.Total(0) + Spacing();
  float shares = 0, widestShare = 0;
  for (const Ref<RectTransform> item : Items()) {
    const Length wanted = item->GetLength(0);
    if (wanted.sizing == Sizing::Fill) {
      shares += wanted.value;
      // The neediest fill sets the width of one unit of weight. Fills that prefer 50 at weight 1
      // and 60 at weight 2 need 50 and 30 per unit, so the row asks for 3 * 50 = 150 and neither
      // falls short.
      widestShare = std::max(widestShare, item->PreferredWidth() / wanted.value);
    } else {
      width += item->PreferredWidth();
    }
  }
  return width + widestShare * shares;
}

float RowLayout::MeasureHeight(float width) const {
  // Widths come first, because an item's height can depend on its width. The second argument is
  // read only for columns.
  ShareOut(width - _padding.Total(0), 0);
  float height = 0;
  size_t index = 0;
  for (const Ref<RectTransform> item : Items()) {
    height = std::max(height, item->PreferredHeight(_lengths[index++]) + item->Margin().Total(1));
  }
  return height + _padding.Total(1);
}

void RowLayout::Arrange() {
  const Rect box = InnerRect();
  ShareOut(box.width, 0);
  // What the items leave over goes before them by the alignment: in a box of 200, two of 60 with a
  // gap of 10 leave 70, so a centred row starts 35 in.
  float x = box.x + (box.width - Sum(_lengths) - Spacing()) * _align.point.x;
  size_t index = 0;
  for (const Ref<RectTransform> item : Items()) {
    const float width = _lengths[index++];
    const float height = HeightInRow(*item, width, box.height);
    item->PlaceAt({x + item->Margin().left, Across(*item, 1, height, box, _align), width, height});
    x += width + item->Margin().Total(0) + _gap;
  }
}

float ColumnLayout::MeasureWidth() const {
  float width = 0;
  for (const Ref<RectTransform> item : Items())
    width = std::max(width, item->PreferredWidth() + item->Margin().Total(0));
  return width + _padding.Total(0);
}

// Does not use ShareOut: with no height to divide yet, filling items count with their preferred
// height too.
float ColumnLayout::MeasureHeight(float width) const {
  float height = _padding.Total(1) + Spacing();
  for (const Ref<RectTransform> item : Items()) {
    height += item->PreferredHeight(WidthInColumn(*item, width - _padding.Total(0)));
  }
  return height;
}

void ColumnLayout::Arrange() {
  const Rect box = InnerRect();
  ShareOut(box.height, box.width);
  // Works down from the upper edge, so an alignment of 1, the top, leaves no space above the first
  // item.
  float top = box.Max().y - (box.height - Sum(_lengths) - Spacing()) * (1 - _align.point.y);
  size_t index = 0;
  for (const Ref<RectTransform> item : Items()) {
    const float width = WidthInColumn(*item, box.width);
    const float height = _lengths[index++];
    item->PlaceAt({Across(*item, 0, width, box, _align), top - item->Margin().top - height, width, height});
    top -= height + item->Margin().Total(1) + _gap;
  }
}

void GridLayout::SetColumns(int columns) {
  _columns = columns;
  Transform()->InvalidateLayout();
}

// The cell as worked out for the present width, not the configured size, which may have sides of
// 0.
Vector2 GridLayout::CellSize() const { return ShapeFor(InnerRect().width).cell; }

void GridLayout::SetCellSize(Vector2 size) {
  _cell = size;
  Transform()->InvalidateLayout();
}

void GridLayout::Describe(Fields& f) {
  Base::Describe(f);
  FIELDS(f, _columns, _rows, _cell, _gap);
}

// Settles the cell's width, then its height, which depends on that width, and then the counts of
// columns and rows.
GridLayout::Shape GridLayout::ShapeFor(float width) const {
  const auto& items = Items();
  const int count = static_cast<int>(items.size());
  Shape shape{_columns, _rows, _cell};

  if (_cell.x <= 0) {
    const bool widthIsFree = !items.empty() && items.front()->GetLength(0).sizing != Sizing::Fixed;
    // A width measured as infinite cannot be divided, so the widest child decides instead.
    if (_columns > 0 && widthIsFree && std::isfinite(width)) {
      // Each column brings one gap, and the last one's is added to the width first: 320 with a gap
      // of 10 and 3 columns gives 330 / 3 - 10 = 100.
      shape.cell.x = (width + _gap.x) / _columns - _gap.x;
    } else {
      for (const Ref<RectTransform> item : items) shape.cell.x = std::max(shape.cell.x, item->PreferredWidth());
    }
  }
  if (_cell.y <= 0) {
    for (const Ref<RectTransform> item : items)
      shape.cell.y = std::max(shape.cell.y, item->PreferredHeight(shape.cell.x));
  }

  if (_rows > 0) {
    shape.columns = DivideRoundingUp(count, _rows);
    return shape;
  }
  if (_columns > 0 && count < _columns && Transform()->GetLength(0).sizing == Sizing::Fit) {
    // A grid as wide as what it holds takes only the columns that it fills, so a short row stands where the grid is
    // placed rather than at the left of empty columns.
    shape.columns = std::max(count, 1);
  } else if (_columns <= 0) {
    // Keeps rounding from losing a column that fits exactly: for a width of 320, cells of 100 and
    // gaps of 10, 330.01 / 110 still floors to 3.
    constexpr float kSlack = 0.01f;
    const float fitting = (width + _gap.x + kSlack) / std::max(shape.cell.x + _gap.x, 1.f);
    // At infinite width everything goes in one row.
    shape.columns = std::max(1, std::isfinite(width) ? Math::FloorToInt(fitting) : count);
  }
  shape.rows = DivideRoundingUp(count, shape.columns);
  return shape;
}

Vector2 GridLayout::SizeOf(const Shape& shape) const {
  // Without this, an empty grid would measure as minus one gap.
  if (shape.columns == 0 || shape.rows == 0) return {};
  return (shape.cell + _gap) * Vector2{static_cast<float>(shape.columns), static_cast<float>(shape.rows)} - _gap;
}

float GridLayout::MeasureWidth() const { return SizeOf(ShapeFor(Math::kInfinity)).x + _padding.Total(0); }

float GridLayout::MeasureHeight(float width) const {
  return SizeOf(ShapeFor(width - _padding.Total(0))).y + _padding.Total(1);
}

void GridLayout::Arrange() {
  const Rect box = InnerRect();
  const Shape shape = ShapeFor(box.width);
  const Vector2 size = SizeOf(shape);
  const Vector2 corner = box.Min() + (box.Size() - size) * _align.point;
  int index = 0;
  for (const Ref<RectTransform> item : Items()) {
    // With 2 rows given, item 3 lands in column 1, row 1; with 3 columns instead, item 4 does.
    const int column = _rows > 0 ? index / _rows : index % shape.columns;
    const int row = _rows > 0 ? index % _rows : index / shape.columns;
    item->PlaceAt({corner.x + column * (shape.cell.x + _gap.x),
                   corner.y + size.y - shape.cell.y - row * (shape.cell.y + _gap.y), shape.cell.x, shape.cell.y});
    ++index;
  }
}
