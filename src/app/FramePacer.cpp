#include "app/FramePacer.h"

FramePacer::SteadyClock::time_point FramePacer::Next(SteadyClock::time_point now, SteadyClock::duration interval) {
  _deadline += interval;
  // So far behind that no frame could be made up without racing: the frames keep time from here.
  if (now - _deadline > kMostMadeUp) _deadline = now;
  return _deadline;
}
