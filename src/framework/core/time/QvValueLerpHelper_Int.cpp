/*
 * Moves a number towards a target by a share of the remaining gap in each Update, and snaps to it
 * once the step gets small.
 */
#include "framework/core/time/QvValueLerpHelper_Int.h"

#include <cstdint>
#include <cstdlib>

namespace Qv {
namespace {

constexpr int kSmallestStep = 5;

}  // namespace

void QvValueLerpHelper_Int::Init(Callback<int> pOnUpdate, Callback<int> pOnComplete) {
  onUpdate = std::move(pOnUpdate);
  onComplete = std::move(pOnComplete);
}

void QvValueLerpHelper_Int::SetValue(int nValue) {
  _targetValue = nValue;
  onUpdate(nValue);
}

void QvValueLerpHelper_Int::SetValue(int nCur, int nTarget) {
  _curValue = nCur;
  SetValue(nTarget);
}

void QvValueLerpHelper_Int::Update(float) {
  if (_curValue == _targetValue) return;
  // Widened because the gap between two ints can overflow. With rate 0.5, 0 to 100 runs 50, 75,
  // 87, 93, then 100.
  const auto step = static_cast<int64_t>(_lerpRate * static_cast<float>(int64_t{_targetValue} - _curValue));
  if (std::abs(step) < kSmallestStep) {
    _curValue = _targetValue;
    onComplete(_curValue);
    return;
  }
  _curValue = static_cast<int>(_curValue + step);
  onUpdate(_curValue);
}

}  // namespace Qv
