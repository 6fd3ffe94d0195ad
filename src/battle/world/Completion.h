#pragma once

#include "base/Callback.h"
#include "base/Routine.h"

/// Lets a routine wait for work that reports through a callback.
///
///     const Completion built;
///     world->BuildGameLevel(..., built.Signal());
///     co_await built.Wait();
class Completion {
 public:
  /// Stays safe to call after the routine has ended.
  Callback<> Signal() const {
    return [done = _done] { *done = true; };
  }
  bool Done() const { return *_done; }
  /// Looks at the end of each frame; work that is done already costs none.
  Routine Wait() const { return WaitFor(_done); }

 private:
  static Routine WaitFor(Ptr<bool> done) {
    while (!*done) co_await EndOfFrame();
  }

  Ptr<bool> _done = New<bool>(false);
};
