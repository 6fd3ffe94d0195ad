/*
 * Runs one eased animation as a coroutine: both public methods hand a copy of the data to the same
 * loop and differ just in the clock that it reads.
 */
#include "framework/presentation/tween/QvTweenData.h"

#include "framework/core/time/TimeUtils.h"

namespace Qv {
namespace {

Routine Run(QvTweenData data, eTimeType time, Callback<float> onUpdate, Callback<> onComplete) {
  onUpdate(0);
  co_await EndOfFrame();
  if (data._delayTime > 0) co_await (time == eTimeType::RealTime ? RealSeconds : Seconds)(data._delayTime);
  for (float elapsed = 0; elapsed < data._duration;) {
    // The cap makes the last report fall on the duration itself: with 0.5 seconds and frames of
    // 0.2, progress is taken at 0.2, 0.4 and 0.5.
    elapsed = std::min(elapsed + TimeUtils::GetTime(time), data._duration);
    onUpdate(Tween::Progress(data._easeType, data._easeInOut, elapsed, data._duration));
    co_await EndOfFrame();
  }
  onComplete();
}

}  // namespace

Routine QvTweenData::YieldProcessRealTime(Callback<float> onUpdate, Callback<> onComplete) const {
  return Run(*this, eTimeType::RealTime, std::move(onUpdate), std::move(onComplete));
}

Routine QvTweenData::YieldProcess(Callback<float> onUpdate, Callback<> onComplete) const {
  return Run(*this, eTimeType::GameTime, std::move(onUpdate), std::move(onComplete));
}

}  // namespace Qv
