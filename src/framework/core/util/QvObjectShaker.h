#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "framework/presentation/tween/eStartType.h"

class Button;

namespace Qv {

/// Jiggles an object around its rest position, more weakly with every frame, in real time.
class QvObjectShaker : public Component {
  COMPONENT(QvObjectShaker, Component)

  float ShakeValue() const { return _shakeValue; }
  void SetShakeValue(float strength) { _shakeValue = strength; }
  /// A shake that is under way is put back to rest first.
  void StartShake();

  void Describe(Fields& f) override;
  void OnWake() override;
  void OnStart() override;
  void OnEnable() override;

 private:
  Routine Shake();
  Vector3 RandomDirection() const;
  void Place(Vector3 position) const;
  void ReturnToRest();

  eStartType _startType = eStartType::None;
  float _delay = 0;
  float _shakeValue = 0;
  /// At 60 frames a second.
  float _shakeDecreaseRatioPerFrame = 0.7f;
  Ref<Button> _linkedButton;
  Ref<SceneObject> _targetTransform;
  bool _useLocalPosition = true;
  bool _shake_AxisX = false;
  bool _shake_AxisY = false;
  bool _shake_AxisZ = false;
  RoutineHandle _shakeProc;
  /// Set while the target is displaced.
  std::optional<Vector3> _rest;
};

}  // namespace Qv
