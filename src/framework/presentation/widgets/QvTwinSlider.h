#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Forward.h"

namespace Qv {

/// Makes the slider beside it trail another: the lagging bar behind a gauge. Rises are followed at once, falls after
/// a pause.
class QvTwinSlider : public Component {
  COMPONENT(QvTwinSlider, Component)

  void OnTargetValueChange(float fTargetValue);

  void Describe(Fields& f) override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  Routine Follow();

  Ref<Slider> _targetSlider;
  float _lerpTime = 0.5f;
  /// A smaller gap is closed at once.
  float _minimumLerpRate = 1;
  float _pauseTime = 0.25f;

  Ref<Slider> _slider;
  float _leastPauseTime = 0;
};

}  // namespace Qv
