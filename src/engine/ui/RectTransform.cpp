/*
 * Turns anchors, pivot, offsets and lengths into a size and a local pose, and keeps them in step
 * with the scene tree. Setters store a value and call `Place`, which writes the pose to the object
 * and goes on to the children when the size or pivot changed. Moves made directly on the object
 * come back through `OnPoseChanged`, which turns them into an anchored position. The links to the
 * parent are stored by the first `Place` and renewed by `Reattach`.
 */
#include "engine/ui/RectTransform.h"

#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/layout/LayoutGroup.h"

DEFINE_COMPONENT(RectTransform)

namespace {

// Objects without a rectangle are passed over, so plain grouping objects may stand between two
// rectangles.
Ref<RectTransform> NearestRectAbove(const SceneObject& object) {
  for (Ref<SceneObject> above = object.Parent(); above; above = above->Parent()) {
    if (const Ref<RectTransform> rect = above->GetComponent<RectTransform>()) return rect;
  }
  return nullptr;
}

}  // namespace

Ref<RectTransform> RectTransform::Create(std::string name, Ref<SceneObject> parent) {
  return SceneObject::Create(std::move(name), parent)->AddComponent<RectTransform>();
}

void RectTransform::Describe(Fields& f) {
  FIELDS(f, _anchorMin, _anchorMax, _pivotPoint, _anchoredPosition, _sizeDelta, _lengths, _margins);
  FIELDS(f, _minWidth, _minHeight, _maxWidth, _maxHeight, _float);
}

void RectTransform::SetAnchoredPosition(Vector2 position) {
  if (position == _anchoredPosition) return;
  _anchoredPosition = position;
  Place();
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
  if (min == _anchorMin && max == _anchorMax) return;
  _anchorMin = min;
  _anchorMax = max;
  Place();
}

void RectTransform::SetPivot(Vector2 pivot) {
  if (pivot == _pivotPoint) return;
  _pivotPoint = pivot;
  Place();
}

void RectTransform::Stretch() {
  _anchorMin = _anchoredPosition = _sizeDelta = Vector2::Zero();
  _anchorMax = Vector2::One();
  _lengths = {};
  Place();
}

Vector2 RectTransform::Size() const {
  // A rectangle can be asked for its size before it is enabled, so the first reading places it.
  if (!_placed) const_cast<RectTransform*>(this)->Place();
  return _size;
}

void RectTransform::SetSize(Vector2 size) {
  SetWidth(size.x);
  SetHeight(size.y);
}

void RectTransform::SetLength(int axis, float length) {
  // An equal number is not enough to stop here: a fitted or stretched axis must still become
  // fixed.
  if (_lengths[axis].sizing == Sizing::Fixed && !IsStretched(axis) && _sizeDelta[axis] == length) return;
  // Both anchors meet where the pivot lay between them, so the rectangle's anchor point does not
  // move: 0.2 and 0.6 with a pivot of 0.5 both become 0.4.
  _anchorMin[axis] = _anchorMax[axis] = Math::LerpUnclamped(_anchorMin[axis], _anchorMax[axis], _pivotPoint[axis]);
  _lengths[axis] = {Sizing::Fixed, length};
  _sizeDelta[axis] = length;
  Place();
  if (_parent) _parent->InvalidateLayout();
}

void RectTransform::SetMinLength(int axis, float length) {
  float& least = axis == 0 ? _minWidth : _minHeight;
  if (least == length) return;
  least = length;
  InvalidateLayout();
}

void RectTransform::SetSizeDelta(Vector2 delta) {
  for (const int axis : {0, 1}) {
    if (delta[axis] == _sizeDelta[axis]) continue;
    // Without stretching, the delta is the length itself, so `SetLength` also tells the parent's
    // layout.
    if (!IsStretched(axis)) SetLength(axis, delta[axis]);
    _sizeDelta[axis] = delta[axis];
  }
  Place();
}

void RectTransform::FitContent(int axis) {
  _anchorMin[axis] = _anchorMax[axis] = Math::LerpUnclamped(_anchorMin[axis], _anchorMax[axis], _pivotPoint[axis]);
  _lengths[axis] = {Sizing::Fit};
  Place();
  RequestLayout();
  if (_parent) _parent->InvalidateLayout();
}

Rect RectTransform::LocalRect() const {
  // The pivot is the local origin: a width of 100 with a pivot of 0.25 runs from -25 to 75.
  const Vector2 size = Size();
  return {-size.x * _pivotPoint.x, -size.y * _pivotPoint.y, size.x, size.y};
}

std::array<Vector3, 4> RectTransform::WorldCorners() const {
  const Rect box = LocalRect();
  const Matrix4& toWorld = Object()->LocalToWorld();
  const Vector2 min = box.Min(), max = box.Max();
  return {toWorld.MultiplyPoint({min.x, min.y, 0}), toWorld.MultiplyPoint({min.x, max.y, 0}),
          toWorld.MultiplyPoint({max.x, max.y, 0}), toWorld.MultiplyPoint({max.x, min.y, 0})};
}

Rect RectTransform::ScreenRect() const {
  const auto [a, b, c, d] = WorldCorners();
  const auto [left, right] = std::minmax({a.x, b.x, c.x, d.x});
  const auto [bottom, top] = std::minmax({a.y, b.y, c.y, d.y});
  return Rect::FromCorners({left, bottom}, {right, top});
}

std::optional<Vector2> RectTransform::ScreenToLocal(Vector2 screenPoint) const {
  // Called for its side effect: an unplaced rectangle must be placed before its matrix is read.
  Size();
  // Only the screen's plane counts, so a depth scale of 0 does no harm.
  const float* m = Object()->LocalToWorld().m;
  const float determinant = m[0] * m[5] - m[4] * m[1];
  // A rectangle squashed to a line on the screen has no inverse, so no point counts as inside it.
  if (determinant == 0) return std::nullopt;
  const Vector2 offset = screenPoint - Vector2{m[12], m[13]};
  return Vector2{offset.x * m[5] - offset.y * m[4], offset.y * m[0] - offset.x * m[1]} / determinant;
}

bool RectTransform::ContainsScreenPoint(Vector2 screenPoint) const {
  const std::optional<Vector2> local = ScreenToLocal(screenPoint);
  return local && LocalRect().Contains(*local);
}

// Before the first `Place` the stored link is not set, so the tree is searched instead.
Ref<RectTransform> RectTransform::Parent() const { return _placed ? _parent : NearestRectAbove(*Object()); }

Ref<Canvas> RectTransform::RootCanvas() const {
  const Ref<RectTransform> parent = Parent();
  const Ref<Canvas> outer = parent ? parent->RootCanvas() : nullptr;
  // The outermost canvas wins; the rectangle's own counts only when none is found above.
  return outer ? outer : _canvas;
}

const std::vector<Ref<RectTransform>>& RectTransform::Children() const {
  if (_childrenStale) {
    _childrenStale = false;
    _children.clear();
    CollectChildren(*Object());
  }
  return _children;
}

void RectTransform::KeepLayoutLists(const SceneObject& root) {
  root.ForEachComponentInChildren<RectTransform>(true, [](RectTransform& rect) {
    // Inactive children are counted too, so with 3 of 5 listed there is room for 5, and enabling
    // the rest need not grow the list.
    const size_t children = std::max<size_t>(rect.Object()->ChildCount(), rect.Children().size());
    rect._children.reserve(children);
    // A group that has not woken yet is not known to its rectangle.
    if (const Ref<LayoutGroup> group = rect.Object()->GetComponent<LayoutGroup>()) group->KeepLists(children);
  });
}

void RectTransform::CollectChildren(const SceneObject& object) const {
  for (int index = 0; index < object.ChildCount(); ++index) {
    const SceneObject& child = *object.Child(index);
    if (!child.IsActiveSelf() || child.IsDestroyed()) continue;
    if (const Ref<RectTransform> rect = child.GetComponent<RectTransform>()) {
      _children.push_back(rect);
    } else {
      // The rectangles below a plain object take its place in the order; an inactive object hides
      // its whole branch.
      CollectChildren(child);
    }
  }
}

Vector2 RectTransform::AnchorPosition() const {
  if (!_parent) return {};
  const Rect box = _parent->LocalRect();
  // Measured from the parent's pivot: in a parent 200 wide with a pivot of 0.5, anchors at 1 give
  // 100.
  return box.Min() + box.Size() * (_anchorMin + (_anchorMax - _anchorMin) * _pivotPoint);
}

void RectTransform::Place() {
  SceneObject& object = *Object();
  if (!_placed) {
    _placed = true;
    _parentObject = object.Parent();
    _parent = NearestRectAbove(object);
  }

  Vector2 size = _sizeDelta;
  Vector2 position = AnchorPosition() + _anchoredPosition;
  _placedScale = object.LocalScale();
  if (_parent) {
    // The delta adds to the anchors' share of the parent: anchors 0 and 1 in a width of 400 with a
    // delta of -20 give 380.
    size += _parent->Size() * (_anchorMax - _anchorMin);
  } else if (_canvas) {
    // Size and scale cancel out to fill the screen: 1080 pixels at a factor of 0.5 are 2160 units.
    size = Screen::Size() / _canvas->ScaleFactor();
    position = Screen::Size() * _pivotPoint;
    _placedScale = Vector3::One() * _canvas->ScaleFactor();
  }
  _placedPosition = Vector3::From(position, object.LocalPosition().z);
  // Marks the pose change as our own, or `OnPoseChanged` would take it for a move from outside and
  // place again.
  _placing = true;
  object.SetLocalPose(_placedPosition, object.LocalRotation(), _placedScale);
  _placing = false;

  // A mere move stops here, as children follow through the object's transform. A new pivot shifts
  // the local origin that they are placed from, so it goes on.
  if (size == _size && _pivotPoint == _placedPivot) return;
  _size = size;
  _placedPivot = _pivotPoint;
  RequestLayout();
  // Inactive children catch up when they are enabled.
  for (const Ref<RectTransform> child : Children()) child->Place();
}

void RectTransform::OnPoseChanged() {
  if (_placing) return;
  // The pose can change before the new parent is known here; measuring against the old one would
  // give a wrong offset.
  if (_placed && Object()->Parent() != _parentObject) return Reattach();

  // Read first, since `Place` overwrites the object's position.
  const Vector3 position = Object()->LocalPosition();
  const bool moved = !_placed || position != _placedPosition;
  if (!_placed) Place();
  // The reverse of `Place`: with the anchor point at 100, a move to 130 stores 30.
  if (moved && !FillsScreen()) _anchoredPosition = position.XY() - AnchorPosition();
  Place();
}

void RectTransform::OnParentChanged() {
  if (!_placed) return;
  // The second test catches a move higher up, where the direct parent stays the same but the
  // nearest rectangle differs.
  if (Object()->Parent() != _parentObject || NearestRectAbove(*Object()) != _parent) Reattach();
  // Set after `Reattach`, which still needs the answer for the old place.
  _wasOnCanvas = _parent && _parent->RootCanvas();
}

void RectTransform::Reattach() {
  SceneObject& object = *Object();
  const bool filledScreen = FillsScreen();
  // The old parent must hear of it before the link is replaced; the new one is told at the end.
  if (_parent) _parent->OnChildrenChanged();
  _parentObject = object.Parent();
  _parent = NearestRectAbove(object);

  const Vector3 position = object.LocalPosition();
  const bool staysOnCanvas = _wasOnCanvas && _parent && _parent->RootCanvas();
  // Coming from or going outside a canvas, the rectangle keeps its anchored position and gets its
  // own scale back. Within canvases, a changed position is taken over instead, on the axes that
  // are not stretched.
  if (!staysOnCanvas) {
    _placing = true;
    object.SetLocalScale(filledScreen ? Vector3::One() : _placedScale);
    _placing = false;
  } else if (position != _placedPosition) {
    for (const int axis : {0, 1}) {
      if (!IsStretched(axis)) _anchoredPosition[axis] = position[axis] - AnchorPosition()[axis];
    }
  }
  Place();
  RequestLayout();
  if (_parent) _parent->OnChildrenChanged();
}

void RectTransform::OnChildrenChanged() {
  _childrenStale = true;
  InvalidateLayout();
}

void RectTransform::OnEnable() {
  // Catches up with changes of the parent's size, which do not reach inactive children.
  Place();
  RequestLayout();
  if (!_parent) return;
  _wasOnCanvas = static_cast<bool>(_parent->RootCanvas());
  _parent->OnChildrenChanged();
}

void RectTransform::OnDisable() {
  if (_parent) _parent->OnChildrenChanged();
}

void RectTransform::AddPart(UIComponent* part) {
  _parts.emplace_back(part);
  InvalidateLayout();
}

void RectTransform::RemovePart(UIComponent* part) {
  std::erase(_parts, Ref(part));
  InvalidateLayout();
}
