#include "framework/core/util/SafeInvoke.h"

#include <mutex>
#include <vector>

#include "base/Log.h"

namespace Qv::Utils {
namespace {

std::mutex invokeLock;
std::vector<std::function<void()>> invokeElements;
// Swapped with the queue by each drain, so both keep their storage and no callback runs under the lock.
std::vector<std::function<void()>> draining;

}  // namespace

void Detail::QueueForMainThread(std::function<void()> call) {
  const std::scoped_lock lock(invokeLock);
  invokeElements.push_back(std::move(call));
}

void InvokeAll() {
  {
    const std::scoped_lock lock(invokeLock);
    draining.swap(invokeElements);
  }
  for (const auto& call : draining) Guarded("queued callback", call);
  draining.clear();
}

}  // namespace Qv::Utils
