#include "framework/core/util/QvObjectShaker.h"

#include "engine/ui/controls/Button.h"
#include "framework/core/time/TimeUtils.h"
#include "framework/core/util/ObjectUtils.h"
#include "framework/core/util/RandomUtils.h"

namespace Qv {

DEFINE_COMPONENT(QvObjectShaker)

namespace {
constexpr float kWeakestShake = 0.01f;
}  // namespace

void QvObjectShaker::Describe(Fields& f) {
  FIELDS(f, _startType, _delay, _shakeValue, _shakeDecreaseRatioPerFrame, _useLocalPosition, _shake_AxisX, _shake_AxisY,
         _shake_AxisZ);
  OPTIONAL_FIELDS(f, _linkedButton, _targetTransform);
  METHODS(f, StartShake);
}

void QvObjectShaker::OnWake() {
  if (!_targetTransform) _targetTransform = Object();
  if (_linkedButton) _linkedButton->onClick.Add(this, &QvObjectShaker::StartShake);
  if (_startType == eStartType::OnAwake) StartShake();
}

void QvObjectShaker::OnStart() {
  if (_startType == eStartType::OnStart) StartShake();
}

void QvObjectShaker::OnEnable() {
  if (_startType == eStartType::OnEnable) StartShake();
}

void QvObjectShaker::StartShake() {
  Utils::SafeStopCorutine(this, _shakeProc);
  ReturnToRest();
  _shakeProc = StartRoutine(Shake());
}

Routine QvObjectShaker::Shake() {
  if (_delay > 0) co_await RealSeconds(_delay);
  if (!_targetTransform) co_return;
  _rest = _useLocalPosition ? _targetTransform->LocalPosition() : _targetTransform->Position();
  for (float strength = _shakeValue; strength > 0;) {
    Place(*_rest + RandomDirection() * strength);
    // Before the first frame there is no frame time to measure the decay by.
    const float frame = TimeUtils::RealTime() > 0 ? TimeUtils::RealTime() : TimeUtils::frame60DeltaTime;
    strength *= 1 - TimeUtils::frame60DeltaTime / frame * (1 - _shakeDecreaseRatioPerFrame);
    if (strength < kWeakestShake) strength = 0;
    co_await EndOfFrame();
  }
  ReturnToRest();
}

Vector3 QvObjectShaker::RandomDirection() const {
  const auto along = [](bool shakes) { return shakes ? RandomUtils::Range(-1.0f, 1.0f) : 0; };
  return Vector3{along(_shake_AxisX), along(_shake_AxisY), along(_shake_AxisZ)}.Normalized();
}

void QvObjectShaker::Place(Vector3 position) const {
  if (!_targetTransform) return;
  if (_useLocalPosition) return _targetTransform->SetLocalPosition(position);
  _targetTransform->SetPosition(position);
}

void QvObjectShaker::ReturnToRest() {
  if (const auto rest = std::exchange(_rest, std::nullopt)) Place(*rest);
}

}  // namespace Qv
