/*
 * Lets its own slider follow the target slider: the change event lifts it at once and restarts a
 * pause, and a routine started on enabling lowers it once that pause has run out.
 */
#include "framework/presentation/widgets/QvTwinSlider.h"

#include "engine/ui/controls/Slider.h"
#include "framework/core/time/TimeUtils.h"

namespace Qv {

DEFINE_COMPONENT(QvTwinSlider)

void QvTwinSlider::Describe(Fields& f) { FIELDS(f, _targetSlider, _lerpTime, _minimumLerpRate, _pauseTime); }

void QvTwinSlider::OnEnable() {
  _slider = GetComponent<Slider>();
  if (!_slider || !_targetSlider) return;
  _targetSlider->onValueChanged.Add(this, &QvTwinSlider::OnTargetValueChange);
  StartRoutine(Follow());
}

void QvTwinSlider::OnDisable() {
  if (_targetSlider) _targetSlider->onValueChanged.Remove(this, &QvTwinSlider::OnTargetValueChange);
  StopAllRoutines();
}

void QvTwinSlider::OnTargetValueChange(float fTargetValue) {
  if (fTargetValue > _slider->Value()) _slider->SetValue(fTargetValue);
  _leastPauseTime = _pauseTime;
}

Routine QvTwinSlider::Follow() {
  _slider->SetValue(_targetSlider->Value());
  for (;;) {
    co_await EndOfFrame();
    const float delta = TimeUtils::GameTime();
    if (_leastPauseTime > 0) {
      _leastPauseTime -= delta;
      continue;
    }
    const float own = _slider->Value();
    const float target = _targetSlider->Value();
    // Each step closes delta / _lerpTime of what is left: at 0.02 s and 0.5 a gap of 50 shrinks to
    // 48. The steps get ever smaller, so the threshold is what ends the approach.
    _slider->SetValue(std::abs(own - target) < _minimumLerpRate ? target : Math::Lerp(own, target, delta / _lerpTime));
  }
}

}  // namespace Qv
