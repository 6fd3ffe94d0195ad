/*
 * Advances every named key once per tick and derives joystick, selection and picking state from
 * the engine's input. Tick comes first in the flow: it finds the settings, updates the keys and
 * sets the joystick flag, which FixedTick then reads to decide whether to cast a ray from the
 * pointer. Other code asks for keys by id through GetKey, on which both GetKeyState overloads
 * rest.
 */
#include "framework/core/input/QvInputManager.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/ui/events/PointerEvents.h"
#include "framework/core/config/GEnv.h"
#include "framework/core/config/QvAfxPref.h"
#include "framework/core/data/SystemUtils.h"
#include "framework/core/shell/QvFramework.h"
#include "framework/presentation/popup/QvUIManager.h"

namespace Qv {

DEFINE_COMPONENT(MousePickableObject)

void QvInputManager::Initialize() {
  _instance = this;
  _gEnv = QvFramework::Instance()->RegistGEnv();
  QvFramework::onSceneChange.Add(this, &QvInputManager::OnSceneChange);
}

void QvInputManager::Tick(float) {
  // The settings may not exist yet when Initialize runs, so the lookup is repeated until it
  // succeeds.
  if (!_gEnv) _gEnv = GEnv::Get();
  if (!_gEnv) return;
  for (const Ptr<QvInputKey>& key : _gEnv->_input_Buttons) key->Update();
  for (const Ptr<QvMappedKey>& key : _gEnv->_mapped_Buttons) key->Update();
  // On mobile the joystick flag thus keeps its initial false, and the axes are not read here.
  if (QvAfxPref::IsMobilePlatform()) return;

  _joystickConnected =
      _gEnv->_input_Use_Joystick &&
      std::ranges::any_of(Input::JoystickNames(), [](const std::string& name) { return !name.empty(); });
  SystemUtils::CursorShow(!_joystickConnected);
  _horizontal = Input::GetAxis(_gEnv->_input_Axis_Horizontal);
  _vertical = Input::GetAxis(_gEnv->_input_Axis_Vertical);
  if (_joystickConnected) KeepSomethingSelected();
}

void QvInputManager::KeepSomethingSelected() const {
  const Ref<SceneObject> selected = PointerEvents::Selected();
  if (selected && selected->IsActiveInHierarchy()) return;

  Ref<SceneObject> topmost = _firstSelectObject;
  for (const Ref<UIPopup> popup : QvUIManager::OpenedPopupList()) {
    // Later popups in the list override earlier ones, and the scene's own object is only the
    // fallback.
    if (popup && popup->FirstSelectObject()) topmost = popup->FirstSelectObject();
  }
  PointerEvents::Select(topmost);
}

void QvInputManager::FixedTick(float) {
  if (!_gEnv || _joystickConnected) return;
  if (!(QvAfxPref::IsMobilePlatform() ? _gEnv->_input_UseMousePicking_Mobile : _gEnv->_input_UseMousePicking_PC))
    return;
  const Ref<Camera> camera = QvFramework::LastCamera();
  if (!camera) return;

  const Vector3 origin = camera->ScreenToWorldPoint(Vector3::From(Input::PointerPosition(), 1));
  // The ray starts at the pointer's point at depth 1 and runs away from the camera's position.
  _lastMousePickedRay = {origin, (origin - camera->Object()->Position()).Normalized()};
  float nearest = std::numeric_limits<float>::max();
  for (const RaycastHit& hit : Physics::RaycastAll(_lastMousePickedRay)) {
    // Hits are compared by distance, so the result does not depend on their order. With no
    // pickable hit, the last picked position stays.
    if (!hit.collider || hit.distance > nearest || !hit.collider->GetComponent<MousePickableObject>()) continue;
    _mousePickingPos = hit.point;
    nearest = hit.distance;
  }
}

Ptr<QvKey> QvInputManager::GetKey(std::string_view szKey) const {
  const Ref<GEnv> settings = _gEnv ? _gEnv : GEnv::Get();
  if (!settings) return nullptr;
  if (const Ptr<QvInputKey> key = settings->FindInputKey(szKey)) return key;
  return settings->FindMappedKey(szKey);
}

eButtonState QvInputManager::GetKeyState(std::string_view szKey) const {
  const Ptr<QvKey> key = GetKey(szKey);
  return key ? key->ButtonState() : eButtonState::Free;
}

bool QvInputManager::GetKeyState(std::string_view szKey, eButtonState eState) const {
  const Ptr<QvKey> key = GetKey(szKey);
  // An unknown id matches no state, not even Free, whereas the overload above reports Free for it.
  return key && key->ButtonState() == eState;
}

}  // namespace Qv
