#pragma once

#include <atomic>
#include <thread>

namespace Qv {

/// The few facts about the application shell that the lowest layers need. `QvFramework` writes them; in a process
/// without a shell, such as the server, they keep their first values.
struct ShellState {
  /// From the shell's wake to its destruction.
  static inline std::atomic<bool> exists = false;
  /// Recorded when the shell starts to initialise. Until then no thread is the main one.
  static inline std::atomic<std::thread::id> mainThread{};
  /// The application is quitting: nothing new may be instantiated.
  static inline bool gameClosed = false;

  static bool IsMainThread() { return mainThread.load(std::memory_order_relaxed) == std::this_thread::get_id(); }
};

}  // namespace Qv
