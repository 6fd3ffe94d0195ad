#pragma once

#include "base/Event.h"
#include "engine/render/Gradient.h"
#include "framework/core/shell/SingletonBehaviour.h"

class Light;

namespace Qv {

struct QvTimeOfDay_TimeEvent {
  /// The hour of the day, with its fraction.
  float time = 0;
  Callback<> onTime;
};

/// A light that the clock turns and tints. The gradient's alpha scales its intensity.
struct QvTImeOfDay_LightElement {
  void Refresh(float fDayRatio) const;
  void Describe(Fields& f);

  Ref<Light> _light;
  Gradient _light_ColorGradient;
  float _light_MaxIntensity = 1;
  Vector3 _eular_TimeStart = Vector3::One(), _eular_TimeNoon = Vector3::One(), _eular_TimeEnd = Vector3::One();
};

/// A scene's clock of game days. It drives lights, fog and ambient light, and calls back at given hours.
class QvTimeOfDay : public LocalBehaviour<QvTimeOfDay> {
  COMPONENT(QvTimeOfDay, LocalBehaviour<QvTimeOfDay>)

  /// Starts the clock, once.
  void Init();
  void RefreshTimeOfDay();
  void AddTimeEvent(QvTimeOfDay_TimeEvent pTime) { _registedTimeEvent.push_back(std::move(pTime)); }

  float CurTimeRatio() const { return _tod_LengthOfDay > 0 ? _tod_CurrentTime / _tod_LengthOfDay : 0; }
  int GetGameTime_Hour() const;
  int GetGameTime_Minute() const;
  /// In hours, to the whole minute.
  float GetGameTime() const;

  float Tod_LengthOfDay() const { return _tod_LengthOfDay; }
  void SetTod_LengthOfDay(float seconds) { _tod_LengthOfDay = seconds; }
  float Tod_CurrentTime() const { return _tod_CurrentTime; }
  /// Shows at once.
  void SetTod_CurrentTime(float seconds);

  void Describe(Fields& f) override;
  void OnWake() override;

  Event<> onDayChanged;

 protected:
  virtual void OnInit() {}
  virtual void OnRefreshTimeOfDay() {}

 private:
  Routine RunClock();

  std::vector<QvTImeOfDay_LightElement> _lightElement;
  bool _fog_TimeOfDayEnabled = true, _ambient_TimeOfDayEnabled = true;
  Gradient _fog_ColorGradient, _ambient_ColorGradient;
  bool _awakeAndStart = false;
  int _tod_StartHourCriteria = 0;
  float _tod_LengthOfDay = 600;
  float _tod_CurrentTime = 0;

  std::vector<QvTimeOfDay_TimeEvent> _registedTimeEvent;
  bool _started = false;
  /// The hour at the clock's last step; events between it and the present one are due.
  float _previousHour = 0;
};

}  // namespace Qv
