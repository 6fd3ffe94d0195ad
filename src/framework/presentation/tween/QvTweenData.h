#pragma once

#include "base/Callback.h"
#include "base/Fields.h"
#include "base/Routine.h"
#include "framework/presentation/tween/Tween.h"

namespace Qv {

/// The timing of one eased run from 0 to 1. A routine made from it keeps its own copy.
struct QvTweenData {
  eTweenType _easeType = eTweenType::Linear;
  eTweenInOut _easeInOut = eTweenInOut::Out;
  float _duration = 0.5f;
  float _delayTime = 0;

  static constexpr QvTweenData Default() { return {}; }

  /// Reports 0 at once and the progress at the end of every frame, and completes one frame after the last report.
  Routine YieldProcessRealTime(Callback<float> onUpdate, Callback<> onComplete) const;
  /// The same in game time.
  Routine YieldProcess(Callback<float> onUpdate, Callback<> onComplete) const;

  void Describe(Fields& f) { FIELDS(f, _easeType, _easeInOut, _duration, _delayTime); }
};

}  // namespace Qv
