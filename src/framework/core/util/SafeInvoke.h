#pragma once

#include <functional>
#include <type_traits>

#include "base/Callback.h"
#include "base/Event.h"
#include "framework/core/shell/ShellState.h"
#include "framework/core/time/StopWatch.h"

namespace Qv::Utils {
namespace Detail {

template <class Function>
bool IsSet(const Function& function) {
  if constexpr (std::is_constructible_v<bool, const Function&>) return static_cast<bool>(function);
  return true;
}

void QueueForMainThread(std::function<void()> call);

template <class Function, class... Args>
void InvokeLater(float seconds, bool realtime, Function callback, Args... args) {
  if (!IsSet(callback)) return;
  StopWatch::CreateNewStopWatch(seconds, realtime,
                                [callback = std::move(callback), ... args = std::move(args)] { callback(args...); });
}

}  // namespace Detail

/// Calls a `Callback`, an `Event` or any function on the main thread: at once when this is the main thread or there is
/// no shell, otherwise in the next frame, with copies of the arguments. False when there is nothing to call.
template <class Function, class... Args>
bool SafeInvoke(const Function& callback, Args&&... args) {
  if (!Detail::IsSet(callback)) return false;
  if (!ShellState::exists || ShellState::IsMainThread()) {
    callback(std::forward<Args>(args)...);
  } else {
    Detail::QueueForMainThread([callback, ... args = std::forward<Args>(args)]() mutable { callback(args...); });
  }
  return true;
}

/// Runs what other threads have queued, in order. The shell calls it once a frame.
void InvokeAll();

/// Calls back after so many game seconds, unless the callback's owner is gone by then. Main thread only.
template <class... Params, class... Args>
void SafeInvokeDelay(float fTime, Callback<Params...> callback, Args... args) {
  Detail::InvokeLater(fTime, false, std::move(callback), std::move(args)...);
}
inline void SafeInvokeDelay(float fTime, Callback<> callback) {
  Detail::InvokeLater(fTime, false, std::move(callback));
}

/// The same in real seconds.
template <class... Params, class... Args>
void SafeInvokeDelayRealtime(float fTime, Callback<Params...> callback, Args... args) {
  Detail::InvokeLater(fTime, true, std::move(callback), std::move(args)...);
}
inline void SafeInvokeDelayRealtime(float fTime, Callback<> callback) {
  Detail::InvokeLater(fTime, true, std::move(callback));
}

/// Subscribes a handler and calls it once straight away.
template <class... Params, class... Args>
void SafeInvokeAndAdd(Event<Params...>& event, const std::type_identity_t<Callback<Params...>>& handler,
                      Args&&... args) {
  event.Add(handler);
  handler(std::forward<Args>(args)...);
}

}  // namespace Qv::Utils
