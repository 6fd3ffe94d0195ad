#pragma once

#include "base/Vector.h"
#include "engine/input/Input.h"
#include "engine/scene/Component.h"
#include "framework/core/input/QvKey.h"
#include "framework/core/shell/QvComponent.h"

namespace Qv {

class GEnv;

/// Marks an object whose colliders the pointer can pick.
class MousePickableObject : public Component {
  COMPONENT(MousePickableObject, Component)
};

/// Direct questions about the keyboard, past the named keys.
struct QvVirtualInput {
  static bool GetKey(KeyCode eCode) { return Input::GetKey(eCode); }
  static bool GetKeyFullCover(KeyCode eCode) { return Input::GetKey(eCode); }
  static bool GetKeyDown(KeyCode eCode) { return Input::GetKeyDown(eCode); }
  /// No platform reports virtual keys.
  static bool GetKeyVK(int /*nVirtualKey*/) { return false; }
};

/// Steps the project's named keys before anything else reads them, looks after the joystick's selection, and picks
/// the world position under the pointer.
class QvInputManager : public QvComponent {
 public:
  /// Empty until Initialize has run.
  static Ref<QvInputManager> Instance() { return _instance; }

  void Initialize() override;
  void Tick(float fDelta) override;
  void FixedTick(float fDelta) override;

  /// An input key shadows a mapped key of the same id. Null for an unknown id.
  Ptr<QvKey> GetKey(std::string_view szKey) const;
  eButtonState GetKeyState(std::string_view szKey) const;
  bool GetKeyState(std::string_view szKey, eButtonState eState) const;

  bool JoystickConnected() const { return _joystickConnected; }
  float Horizontal() const { return _horizontal; }
  void SetHorizontal(float fValue) { _horizontal = fValue; }
  float Vertical() const { return _vertical; }
  void SetVertical(float fValue) { _vertical = fValue; }
  Vector3 MousePickingPos() const { return _mousePickingPos; }
  void SetMousePickingPos(Vector3 vPos) { _mousePickingPos = vPos; }
  /// What a joystick selects when no popup names anything.
  Ref<SceneObject> FirstSelectObject() const { return _firstSelectObject; }
  void SetFirstSelectObject(Ref<SceneObject> pObject) { _firstSelectObject = pObject; }

  void OnSceneChange() { _firstSelectObject = nullptr; }

 private:
  void KeepSomethingSelected() const;

  static inline Ref<QvInputManager> _instance;

  bool _joystickConnected = false;
  float _horizontal = 0, _vertical = 0;
  Vector3 _mousePickingPos;
  Ref<GEnv> _gEnv;
  Ray _lastMousePickedRay;
  Ref<SceneObject> _firstSelectObject;
};

}  // namespace Qv
