/*
 * Runs a day as a count of seconds and turns its share of the day's length into an hour, light
 * angles and colours. Once started, a routine advances the count in each frame, calls the events
 * that have come due, wraps the day and then refreshes the scene. _previousHour carries the last
 * step's hour to the next one, so whatever moves the clock has to keep it in line.
 */
#include "framework/presentation/effects/QvTimeOfDay.h"

#include "engine/render/Light.h"
#include "framework/core/time/TimeUtils.h"
#include "framework/core/util/ObjectUtils.h"
#include "framework/core/util/SafeInvoke.h"

namespace Qv {

DEFINE_COMPONENT(QvTimeOfDay)

namespace {
constexpr int kHoursPerDay = 24;
constexpr float kMinutesPerHour = 60;
}  // namespace

void QvTImeOfDay_LightElement::Describe(Fields& f) {
  FIELDS(f, _light, _light_ColorGradient, _light_MaxIntensity, _eular_TimeStart, _eular_TimeNoon, _eular_TimeEnd);
}

void QvTImeOfDay_LightElement::Refresh(float fDayRatio) const {
  if (!_light) return;
  _light->color = _light_ColorGradient.Evaluate(fDayRatio);
  _light->intensity = _light->color.a * _light_MaxIntensity;
  // Noon is at ratio 0.5, and each half of the day has its own blend: 0.25 is halfway from start
  // to noon, and 0.75 halfway from noon to end.
  _light->Object()->SetEulerAngles(fDayRatio <= 0.5f ? Math::Lerp(_eular_TimeStart, _eular_TimeNoon, 2 * fDayRatio)
                                                     : Math::Lerp(_eular_TimeNoon, _eular_TimeEnd, 2 * fDayRatio - 1));
  Utils::SafeActive(_light, _light->intensity > 0);
}

void QvTimeOfDay::Describe(Fields& f) {
  FIELDS(f, _lightElement, _fog_TimeOfDayEnabled, _fog_ColorGradient, _ambient_TimeOfDayEnabled,
         _ambient_ColorGradient);
  FIELDS(f, _awakeAndStart, _tod_StartHourCriteria, _tod_LengthOfDay, _tod_CurrentTime);
}

void QvTimeOfDay::OnWake() {
  Base::OnWake();
  if (_awakeAndStart) Init();
}

void QvTimeOfDay::Init() {
  // A second clock routine would make time run twice as fast.
  if (std::exchange(_started, true)) return;
  StartRoutine(RunClock());
  OnInit();
}

int QvTimeOfDay::GetGameTime_Hour() const {
  // The day's count begins at the start hour: with 20 and a ratio of 0.25, 20 + 6 wraps round to
  // 2.
  return (_tod_StartHourCriteria + Math::FloorToInt(CurTimeRatio() * kHoursPerDay)) % kHoursPerDay;
}

int QvTimeOfDay::GetGameTime_Minute() const {
  const float hours = CurTimeRatio() * kHoursPerDay;
  return Math::ToInt((hours - std::floor(hours)) * kMinutesPerHour);
}

float QvTimeOfDay::GetGameTime() const { return GetGameTime_Hour() + GetGameTime_Minute() / kMinutesPerHour; }

void QvTimeOfDay::SetTod_CurrentTime(float seconds) {
  _tod_CurrentTime = seconds;
  // Moves the last step along with the clock, so that events inside the jump don't fire.
  _previousHour = GetGameTime();
  RefreshTimeOfDay();
}

Routine QvTimeOfDay::RunClock() {
  _previousHour = GetGameTime();
  for (;;) {
    _tod_CurrentTime += TimeUtils::GameTime();
    const float now = GetGameTime(), previous = std::exchange(_previousHour, now);
    for (size_t i = 0; i < _registedTimeEvent.size(); ++i) {
      const QvTimeOfDay_TimeEvent& event = _registedTimeEvent[i];
      // Open at the earlier end and closed at the later one, so an event at 8 fires in the step
      // that reaches 8 and not in the next, where previous is 8.
      if (previous < event.time && event.time <= now) Utils::SafeInvoke(event.onTime);
    }
    if (_tod_CurrentTime >= _tod_LengthOfDay) {
      // Subtracting keeps the overshoot: 600.02 of 600 seconds leaves 0.02 for the new day.
      _tod_CurrentTime -= _tod_LengthOfDay;
      Utils::SafeInvoke(onDayChanged);
    }
    RefreshTimeOfDay();
    co_await EndOfFrame();
  }
}

void QvTimeOfDay::RefreshTimeOfDay() {
  const float ratio = CurTimeRatio();
  for (const QvTImeOfDay_LightElement& element : _lightElement) element.Refresh(ratio);

  Atmosphere& air = Environment::Current();
  if (_fog_TimeOfDayEnabled) air.fogColor = _fog_ColorGradient.Evaluate(ratio);
  if (_ambient_TimeOfDayEnabled) {
    air.ambientSky = _ambient_ColorGradient.Evaluate(ratio);
    air.ambientIntensity = air.ambientSky.a;
  }
  OnRefreshTimeOfDay();
}

}  // namespace Qv
