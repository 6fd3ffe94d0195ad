/*
 * Maps the pointer to -1 to 1 around the screen's centre, eases _rotation towards it and applies
 * that as a tilt on top of the rotation stored on waking.
 */
#include "framework/presentation/effects/ScreenTiltObject.h"

#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Time.h"
#include "framework/presentation/popup/QvUIManager.h"

namespace Qv {

DEFINE_COMPONENT(ScreenTiltObject)

void ScreenTiltObject::OnFrame() {
  if (_noEventOnPopup && QvUIManager::OpenedPopupCount() > 0) return;
  const Vector2 half = Screen::Size() / 2, fromCenter = Input::PointerPosition() - half;
  // On a screen 1920 wide, x 1440 gives 480 / 960, so half the yaw range.
  const Vector2 pointer{Math::Clamp(fromCenter.x / half.x, -1, 1), Math::Clamp(fromCenter.y / half.y, -1, 1)};
  _rotation = Math::Lerp(_rotation, pointer, Time::Delta() * _lerpRatio);
  Object()->SetLocalRotation(_defaultQuat *
                             Quaternion::Euler(-_rotation.y * _tiltRange.y, _rotation.x * _tiltRange.x, 0));
}

}  // namespace Qv
