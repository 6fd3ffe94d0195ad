#pragma once

#include <array>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

/// A context on a thread of its own, which shares the objects of the one in use where it was made: the driver does a
/// context's vertex work on the thread that draws, so what is handed to it is drawn while this thread goes on. Frame
/// buffers and vertex layouts are not shared: the work makes its own.
class SecondContext {
 public:
  /// Null when the context in use cannot be shared with one on another thread. With `showing`, the new context takes
  /// over the surface of the one in use, which then draws only into frame buffers of its own, and its work shows it.
  static std::unique_ptr<SecondContext> Start(bool showing = false);
  ~SecondContext();
  SecondContext(const SecondContext&) = delete;
  SecondContext& operator=(const SecondContext&) = delete;

  /// Runs `work` on the other thread once the driver has done what this context was handed so far, and returns at
  /// once. Any work handed over before is finished first.
  void Hand(std::function<void()> work);
  /// Waits until the work handed over has run and the driver has done what it drew, then throws what the work threw.
  /// Returns at once when there is none. What the work allocated counts for this thread, or is added to `allocations`
  /// for whoever counts it later.
  void Finish(uint64_t* allocations = nullptr);
  bool IsBusy() const { return _handed; }
  /// Whether this context has the surface, which only the work draws onto and shows.
  bool Shows() const;
  /// From the work, once it has drawn onto the surface. The surface is shown once the work is done: the work counts as
  /// finished meanwhile, since what it drew is on the surface already, and the next work waits for the showing.
  void Show() { _shows = true; }
  /// Until the surface that the finished work drew onto has been shown.
  void AwaitShown();
  /// How many times the surface has been shown so far.
  uint64_t TimesShown();
  /// When the showing numbered `index` from 0 was done, for the last `kShownTimesKept` of them.
  std::chrono::steady_clock::time_point ShownAt(uint64_t index);
  static constexpr uint64_t kShownTimesKept = 16;

  /// Where a program counts the allocations of each thread: how many the calling thread has made, and more to count
  /// for it. What the work and the driver allocate on the other thread is counted for the thread that finishes it.
  /// The other thread calls them as it works: they change only while no work is handed over.
  static inline uint64_t (*allocationCount)() = nullptr;
  static inline void (*countAllocations)(uint64_t more) = nullptr;

 private:
  struct Egl;
  explicit SecondContext(std::unique_ptr<Egl> egl);
  void Run();

  std::unique_ptr<Egl> _egl;
  std::mutex _mutex;
  std::condition_variable _changed;
  std::function<void()> _work;
  /// Fences: what this context was handed before the work, and what the work drew.
  void *_before = nullptr, *_drawn = nullptr;
  std::exception_ptr _failure;
  uint64_t _allocations = 0;
  bool _handed = false, _pending = false, _stopping = false, _showing = false;
  uint64_t _timesShown = 0;
  std::array<std::chrono::steady_clock::time_point, kShownTimesKept> _shownAt{};
  /// The other thread's own: whether the work asked for the surface to be shown.
  bool _shows = false;
  std::thread _thread;
};
