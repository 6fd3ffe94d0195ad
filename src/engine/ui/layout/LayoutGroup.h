#pragma once

#include <vector>

#include "engine/ui/UIComponent.h"
#include "engine/ui/layout/Placement.h"

/// Places the active children of its rectangle in sibling order, whenever they or the rectangle have changed.
class LayoutGroup : public UIComponent {
  COMPONENT(LayoutGroup, UIComponent)

  const Edges& Padding() const { return _padding; }
  void SetPadding(Edges padding);
  /// Where the children gather when there is room to spare.
  void SetAlignment(Alignment alignment);

  virtual void Arrange() = 0;
  /// False for a group that only moves its children, which then size themselves.
  virtual bool SetsSizes() const { return true; }
  /// Makes room in the lists that arranging fills, for so many children.
  virtual void KeepLists(size_t children) const { _items.reserve(children); }

  void Describe(Fields& f) override;
  void OnEnable() override;
  void OnDisable() override;

 protected:
  /// The children that take part: active and not floating.
  const std::vector<Ref<RectTransform>>& Items() const;
  /// The rectangle without the padding.
  Rect InnerRect() const;

  Edges _padding;
  Alignment _align;

 private:
  mutable std::vector<Ref<RectTransform>> _items;
};

/// A row or a column. Children keep their fixed or preferred length, and those that fill share what is left.
class LinearLayout : public LayoutGroup {
  COMPONENT(LinearLayout, LayoutGroup)

  virtual bool IsVertical() const = 0;
  float Gap() const { return _gap; }
  void SetGap(float gap);

  void Describe(Fields& f) override;
  void KeepLists(size_t children) const override {
    LayoutGroup::KeepLists(children);
    _lengths.reserve(children);
  }

 protected:
  /// Fills `_lengths` for children in a box this long; `width` is the box's, for a column.
  void ShareOut(float length, float width) const;
  /// The gaps and the children's margins along the line.
  float Spacing() const;

  float _gap = 0;
  mutable std::vector<float> _lengths;
};

/// Left to right. Children are as tall as they like, and squeezed when the row is too narrow for them.
class RowLayout : public LinearLayout {
  COMPONENT(RowLayout, LinearLayout)

  RowLayout() { _align = Alignment::Left(); }
  bool IsVertical() const override { return false; }
  float MeasureWidth() const override;
  float MeasureHeight(float width) const override;
  void Arrange() override;
};

/// Top to bottom. Children are as wide as the column unless they say otherwise.
class ColumnLayout : public LinearLayout {
  COMPONENT(ColumnLayout, LinearLayout)

  ColumnLayout() { _align = Alignment::Top(); }
  bool IsVertical() const override { return true; }
  float MeasureWidth() const override;
  float MeasureHeight(float width) const override;
  void Arrange() override;
};

/// Equal cells, filled row by row; or column by column when the number of rows is given.
class GridLayout : public LayoutGroup {
  COMPONENT(GridLayout, LayoutGroup)

  GridLayout() { _align = Alignment::Top(); }

  /// 0 means as many as fit.
  int Columns() const { return _columns; }
  void SetColumns(int columns);
  /// A side left at 0 comes from the largest child, or from the grid's width when the columns are counted.
  Vector2 CellSize() const;
  void SetCellSize(Vector2 size);
  Vector2 Gap() const { return _gap; }

  void Describe(Fields& f) override;
  float MeasureWidth() const override;
  float MeasureHeight(float width) const override;
  void Arrange() override;

 private:
  struct Shape {
    int columns, rows;
    Vector2 cell;
  };
  /// For an inner width, which may be infinite.
  Shape ShapeFor(float width) const;
  Vector2 SizeOf(const Shape& shape) const;

  int _columns = 0;
  int _rows = 0;
  Vector2 _cell;
  Vector2 _gap;
};
