#pragma once

#include "engine/scene/Component.h"

namespace Qv {

/// Turns its object a little towards the pointer, easing as it goes.
class ScreenTiltObject : public Component {
  COMPONENT(ScreenTiltObject, Component)

  /// The yaw reached at the screen's sides, and the pitch reached at its top and bottom.
  Vector2 TiltRange() const { return _tiltRange; }
  void SetTiltRange(Vector2 degrees) { _tiltRange = degrees; }

  void Describe(Fields& f) override { FIELDS(f, _tiltRange, _lerpRatio, _noEventOnPopup); }
  void OnWake() override { _defaultQuat = Object()->LocalRotation(); }
  void OnFrame() override;

 private:
  Vector2 _tiltRange;
  float _lerpRatio = 5;
  /// Holds still while a popup is open.
  bool _noEventOnPopup = false;
  Quaternion _defaultQuat;
  /// The eased pointer position, from -1 to 1 on each axis.
  Vector2 _rotation;
};

}  // namespace Qv
