#pragma once

#include "base/Ref.h"
#include "base/Vector.h"

class SceneObject;

/// What one finger is doing. Positions are screen pixels.
struct PointerEvent {
  int fingerId = 0;
  Vector2 position;
  /// The movement since the last event; for the wheel, its notches.
  Vector2 delta;
  Vector2 pressPosition;
  /// Where what follows the finger follows it from. For a press on a control that a drag took over, the point on its
  /// way from `pressPosition` at which it had slipped too far for a click, so that what scrolls does not leap by the
  /// slip that the click was allowed; otherwise `pressPosition`, so that it does not lag behind the finger.
  Vector2 dragStartPosition;
  /// What lies under the finger.
  Ref<SceneObject> hit;
  bool dragging = false;
};

/// A second base for components that react to the pointer. Their rectangle catches touches, with or without a picture.
/// An event goes to the nearest object, from the one that was hit upwards, that has a handler with that interest.
class PointerHandler {
 public:
  enum Interest { kNone = 0, kPress = 1, kHover = 2, kDrag = 4, kWheel = 8 };

  /// A sum of interests.
  virtual int PointerInterests() const = 0;

  virtual void OnPointerDown(const PointerEvent& event) {}
  /// Also when another object takes the press over as a drag.
  virtual void OnPointerUp(const PointerEvent& event) {}
  /// Released over the object that was pressed.
  virtual void OnPointerClick(const PointerEvent& event) {}

  /// These reach every interested ancestor, not only the nearest.
  virtual void OnPointerEnter(const PointerEvent& event) {}
  virtual void OnPointerExit(const PointerEvent& event) {}

  /// A press that may become a drag.
  virtual void OnDragPossible(const PointerEvent& event) {}
  /// False offers a drag that starts this way to the handlers further up; if none wants it, the press goes on.
  virtual bool WantsDrag(Vector2 direction) const { return true; }
  virtual void OnBeginDrag(const PointerEvent& event) {}
  virtual void OnDrag(const PointerEvent& event) {}
  virtual void OnEndDrag(const PointerEvent& event) {}

  virtual void OnWheel(const PointerEvent& event) {}

 protected:
  ~PointerHandler() = default;
};
