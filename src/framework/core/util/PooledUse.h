#pragma once

#include <cstdint>

#include "base/Ref.h"

class SceneObject;

namespace Qv {

/// One use of a pooled clone. A `Ref` cannot tell it from the next, since the clone is never destroyed in between.
class PooledUse {
 public:
  explicit PooledUse(Ref<SceneObject> clone);

  /// False once the clone has gone back to its pool, even if it has been taken out again.
  bool IsCurrent() const;
  Ref<SceneObject> Clone() const { return _clone; }

 private:
  Ref<SceneObject> _clone;
  uint64_t _use;
};

}  // namespace Qv
