/*
 * Runs countdowns out of two lists, one of idle watches and one of active ones. Start moves a
 * watch to the active list, and the sweep at the end of UpdateAllStopWatch is what brings it back,
 * so stopping only clears a flag.
 */
#include "framework/core/time/StopWatch.h"

#include <vector>

#include "base/Log.h"
#include "framework/core/time/TimeUtils.h"
#include "framework/core/util/SafeInvoke.h"

namespace Qv {
namespace {

std::vector<Ptr<StopWatch>> disabledStopWatches;
std::vector<Ptr<StopWatch>> activatedStopWatches;

}  // namespace

Ptr<StopWatch> StopWatch::CreateNewStopWatch(float fLeastTime, bool bRealtime, Callback<> pEndCallback) {
  // The idle watch is only looked at here; Start takes it off the list.
  const Ptr<StopWatch> watch = disabledStopWatches.empty() ? New<StopWatch>() : disabledStopWatches.back();
  watch->Start(fLeastTime, bRealtime, std::move(pEndCallback));
  return watch;
}

void StopWatch::UpdateAllStopWatch() {
  // End callbacks start new watches while we walk.
  for (size_t i = 0; i < activatedStopWatches.size(); ++i) {
    const Ptr<StopWatch> watch = activatedStopWatches[i];
    Guarded("stopwatch callback", [&] { watch->CountDown(); });
  }
  // A watch that its own callback started again is on by now, so it stays active and keeps its new
  // callback.
  std::erase_if(activatedStopWatches, [](const Ptr<StopWatch>& watch) {
    if (watch->_isOn) return false;
    watch->_isActivated = false;
    watch->_onEndCallback = nullptr;
    disabledStopWatches.push_back(watch);
    return true;
  });
}

void StopWatch::Start(float fLeastTime, bool bRealtime, Callback<> pEndCallback) {
  if (!_isActivated) {
    const Ptr<StopWatch> self = PtrTo(this);
    std::erase(disabledStopWatches, self);
    activatedStopWatches.push_back(self);
    _isActivated = true;
  }
  _leastTime = fLeastTime;
  _realTime = bRealtime;
  _onEndCallback = std::move(pEndCallback);
  _isOn = true;
}

void StopWatch::Stop(bool bCallEndCallback) {
  _isOn = false;
  if (bCallEndCallback) Utils::SafeInvoke(_onEndCallback);
}

void StopWatch::CountDown() {
  // An earlier callback in the same pass may have stopped this watch.
  if (!_isOn) return;
  _leastTime -= _realTime ? TimeUtils::RealTime() : TimeUtils::GameTime();
  if (IsEnd()) Stop(true);
}

}  // namespace Qv
