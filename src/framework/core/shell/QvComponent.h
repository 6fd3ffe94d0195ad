#pragma once

#include "base/Ref.h"

namespace Qv {

/// A plain object that the shell initialises and then ticks. Both ticks get the frame's clamped game delta.
class QvComponent : public Tracked {
 public:
  virtual void Initialize() {}
  virtual void Tick(float fDelta) {}
  virtual void FixedTick(float fDelta) {}
  virtual void OnDestroy() {}
};

}  // namespace Qv
