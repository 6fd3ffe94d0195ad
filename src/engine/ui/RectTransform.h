#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/Forward.h"
#include "engine/ui/layout/Placement.h"

class UIComponent;

/// An object's rectangle on a canvas, in canvas units with y up. It hangs between two anchors in its parent, which is
/// the nearest rectangle above it, and keeps the object's local position on its pivot: setting either moves the other.
/// A new one fills its parent.
///
/// Moving an object onto or off a canvas never changes its anchored position or scale, whatever `SetParent` was told.
class RectTransform final : public Component {
  COMPONENT(RectTransform, Component)

  static constexpr bool kWakesFirst = true;

  /// A new child object with a rectangle that fills the parent.
  static Ref<RectTransform> Create(std::string name, Ref<SceneObject> parent);

  // Place

  /// The pivot's distance from its anchor.
  Vector2 AnchoredPosition() const { return _anchoredPosition; }
  void SetAnchoredPosition(Vector2 position);
  Vector2 AnchorMin() const { return _anchorMin; }
  Vector2 AnchorMax() const { return _anchorMax; }
  void SetAnchors(Vector2 min, Vector2 max);
  void SetAnchor(Vector2 point) { SetAnchors(point, point); }
  Vector2 Pivot() const { return _pivotPoint; }
  void SetPivot(Vector2 pivot);
  /// Fills the parent.
  void Stretch();

  // Size

  /// As of the last layout; call `UpdateLayout` first to see the effect of new content.
  Vector2 Size() const;
  float Width() const { return Size().x; }
  float Height() const { return Size().y; }
  /// From now on that side neither stretches nor fits its content.
  void SetWidth(float width) { SetLength(0, width); }
  void SetHeight(float height) { SetLength(1, height); }
  void SetSize(Vector2 size);
  /// The size beyond the distance between the anchors: the size itself where they coincide.
  Vector2 SizeDelta() const { return _sizeDelta; }
  void SetSizeDelta(Vector2 delta);
  /// Makes a side (0 the width, 1 the height) follow the content.
  void FitContent(int axis);
  /// The least that a side may be, whatever its content or its share.
  void SetMinLength(int axis, float length);

  /// Around the pivot.
  Rect LocalRect() const;
  /// Bottom left, top left, top right, bottom right. On a canvas, world positions are screen pixels.
  std::array<Vector3, 4> WorldCorners() const;
  /// The upright box around the corners.
  Rect ScreenRect() const;
  /// Empty while the rectangle is scaled to nothing.
  std::optional<Vector2> ScreenToLocal(Vector2 screenPoint) const;
  bool ContainsScreenPoint(Vector2 screenPoint) const;

  // Tree

  Ref<RectTransform> Parent() const;
  /// The active rectangles whose parent this is, in drawing order.
  const std::vector<Ref<RectTransform>>& Children() const;
  /// Makes room in the lists that laying out the rectangles in and below the object fills, for every child whether
  /// shown or not, so that a pooled clone allocates nothing when it is first laid out.
  static void KeepLayoutLists(const SceneObject& root);
  /// The toolkit's enabled components on this object.
  const std::vector<Ref<UIComponent>>& Parts() const { return _parts; }
  /// The canvas on this very object, if any.
  Ref<Canvas> OwnCanvas() const { return _canvas; }
  Ref<Canvas> RootCanvas() const;

  // Layout

  /// Settles every pending layout of this rectangle's tree now rather than at the end of the frame.
  void UpdateLayout();
  /// The content would like another size, or the children have to be arranged again.
  void InvalidateLayout();
  /// How many times any rectangle has been laid out.
  static int64_t LayoutCount() { return _layoutCount; }

  Length GetLength(int axis) const { return _lengths[axis]; }
  const Edges& Margin() const { return _margins; }
  /// Placed by its anchors even inside a layout group, and never measured with its parent's content.
  bool IsFloating() const { return _float; }
  void SetFloating(bool floating);
  /// The fixed size, or the content's within the limits.
  float PreferredWidth() const;
  float PreferredHeight(float width) const;
  float Limited(int axis, float length) const;
  /// For layout groups: takes up `area`, which is given in the parent's local space.
  void PlaceAt(Rect area);

  void Describe(Fields& f) override;
  bool SetAttribute(std::string_view name, std::string_view value) override;
  void OnEnable() override;
  void OnDisable() override;
  void OnParentChanged() override;
  void OnChildrenChanged() override;
  void OnPoseChanged() override;
  void OnFieldsAnimated() override { Place(); }

 private:
  friend class Canvas;
  friend class LayoutGroup;
  friend class UIComponent;

  static constexpr float kUnset = -1;

  bool SetPlacementAttribute(std::string_view name, std::string_view value);
  void ApplyPlacement();

  void SetLength(int axis, float length);
  bool IsStretched(int axis) const { return _anchorMin[axis] != _anchorMax[axis]; }
  bool FillsScreen() const { return _canvas && !Parent(); }
  Vector2 AnchorPosition() const;
  void Place();
  void Reattach();
  void AddPart(UIComponent* part);
  void RemovePart(UIComponent* part);
  void CollectChildren(const SceneObject& object) const;

  void RequestLayout();
  void RunLayout();
  void FitToContent();
  bool IsArrangedByParent() const;
  bool AddsToParentSize(int axis) const;
  float MeasureWidth() const;
  float MeasureHeight(float width) const;

  Vector2 _anchorMin{0, 0};
  Vector2 _anchorMax{1, 1};
  Vector2 _pivotPoint{0.5f, 0.5f};
  Vector2 _anchoredPosition;
  Vector2 _sizeDelta;
  std::array<Length, 2> _lengths;
  Edges _margins;
  float _minWidth = 0, _minHeight = 0;
  float _maxWidth = Math::kInfinity, _maxHeight = Math::kInfinity;
  bool _float = false;

  // What a template has said so far, since its attributes come in any order.
  Vector2 _writtenAnchor{kUnset, kUnset};
  Vector2 _writtenOffset;
  std::optional<Vector2> _writtenPivot;

  Vector2 _size;
  Vector2 _placedPivot;
  Vector3 _placedPosition;
  Vector3 _placedScale = Vector3::One();
  bool _placed = false;
  bool _placing = false;
  bool _wasOnCanvas = false;
  Ref<SceneObject> _parentObject;
  Ref<RectTransform> _parent;
  Ref<Canvas> _canvas;
  Ref<LayoutGroup> _layout;
  std::vector<Ref<UIComponent>> _parts;
  mutable std::vector<Ref<RectTransform>> _children;
  mutable bool _childrenStale = true;

  bool _layoutStale = false;
  /// This rectangle or a descendant is stale.
  bool _layoutPending = false;
  mutable float _measuredWidth = kUnset, _measuredHeight = kUnset, _measuredHeightFor = 0;
  static inline int64_t _layoutCount = 0;
};
