#pragma once

#include <memory>

#include "base/Callback.h"
#include "base/Ptr.h"

namespace Qv {

/// A pooled countdown with an end callback. Once it has stopped it may be handed to someone else, so whoever keeps one
/// forgets it when it ends.
class StopWatch : public std::enable_shared_from_this<StopWatch> {
 public:
  static Ptr<StopWatch> CreateNewStopWatch(float fLeastTime, bool bRealtime, Callback<> pEndCallback);
  /// Counts every running watch down by this frame's delta. The shell calls it once a frame.
  static void UpdateAllStopWatch();

  void Start(float fLeastTime, bool bRealtime, Callback<> pEndCallback);
  void Stop(bool bCallEndCallback);

  float LeastTime() const { return _leastTime; }
  bool IsOn() const { return _isOn; }
  bool IsEnd() const { return _leastTime <= 0; }

 private:
  void CountDown();

  float _leastTime = 0;
  bool _realTime = false;
  Callback<> _onEndCallback;
  bool _isOn = false;
  bool _isActivated = false;
};

}  // namespace Qv
