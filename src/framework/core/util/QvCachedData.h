#pragma once

#include <cstdint>
#include <functional>

#include "engine/scene/Time.h"

namespace Qv {

/// A value that is computed at most once a frame, however often it is read.
template <class T>
class QvCachedData {
 public:
  using UpdateFunc = std::function<T()>;

  QvCachedData() = default;
  explicit QvCachedData(UpdateFunc pUpdateFunc) : _updateFunc(std::move(pUpdateFunc)) {}

  /// The type's default without a function, and before the first frame.
  const T& Data() {
    if (_updateFunc && _lastCachedFrame != Time::FrameCount()) {
      _lastCachedFrame = Time::FrameCount();
      _lastCachedData = _updateFunc();
    }
    return _lastCachedData;
  }

 private:
  T _lastCachedData{};
  int64_t _lastCachedFrame = 0;
  UpdateFunc _updateFunc;
};

}  // namespace Qv
