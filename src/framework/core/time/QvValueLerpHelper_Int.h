#pragma once

#include "base/Callback.h"
#include "framework/core/time/IQvAutoUpdater.h"

namespace Qv {

/// Counts a number towards a target, closing a fixed share of the gap every frame.
class QvValueLerpHelper_Int : public IQvAutoUpdater {
 public:
  explicit QvValueLerpHelper_Int(float fLerpRate = 0.5f) : _lerpRate(fLerpRate) {}

  void Init(Callback<int> pOnUpdate, Callback<int> pOnComplete);
  /// Sets the target, and reports the target itself through the update callback.
  void SetValue(int nValue);
  void SetValue(int nCur, int nTarget);
  void SetCurrentValue(int nValue) { _curValue = nValue; }
  int CurValue() const { return _curValue; }

  void Update(float fDelta) override;

  Callback<int> onUpdate;
  Callback<int> onComplete;

 private:
  int _curValue = 0;
  int _targetValue = 0;
  float _lerpRate;
};

}  // namespace Qv
