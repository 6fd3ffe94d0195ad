#pragma once

#include <cstdint>
#include <functional>

#include "framework/core/shell/QvFramework.h"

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
    if (_updateFunc && _lastCachedFrame != QvFramework::AfxCycleFrame()) {
      _lastCachedFrame = QvFramework::AfxCycleFrame();
      _lastCachedData = _updateFunc();
    }
    return _lastCachedData;
  }

 private:
  T _lastCachedData{};
  uint64_t _lastCachedFrame = 0;
  UpdateFunc _updateFunc;
};

}  // namespace Qv
