#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

#include "base/Ref.h"

class RoutineHandle;
class RunningRoutine;

/// What a suspended routine waits for. Make one with the functions below.
struct RoutineWait {
  enum class Kind { NextFrame, EndOfFrame, FixedStep, Seconds, RealSeconds };
  Kind kind = Kind::NextFrame;
  double seconds = 0;
};

inline RoutineWait NextFrame() { return {RoutineWait::Kind::NextFrame}; }
/// Resumes in this same frame, after it was drawn; also at time scale 0.
inline RoutineWait EndOfFrame() { return {RoutineWait::Kind::EndOfFrame}; }
inline RoutineWait NextFixedStep() { return {RoutineWait::Kind::FixedStep}; }
/// Game time, which follows the time scale. Takes at least one frame.
inline RoutineWait Seconds(float seconds) { return {RoutineWait::Kind::Seconds, seconds}; }
inline RoutineWait RealSeconds(float seconds) { return {RoutineWait::Kind::RealSeconds, seconds}; }

/// A function resumed over frames. It does nothing until it is started or awaited by another routine.
/// Parameters go by value, and a capturing lambda is never a routine: both would dangle after the first wait.
///
///     Routine Door::Open(float delay) {
///       co_await Seconds(delay);
///       co_await Swing();                        // a nested routine that never waits costs no frame
///       while (!_passed) co_await NextFrame();
///     }
///     _opening = StartRoutine(Open(0.5f));
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Coroutine = std::coroutine_handle<promise_type>;

  /// An empty routine, which ends at once.
  Routine() = default;
  Routine(Routine&& other) noexcept : _coroutine(std::exchange(other._coroutine, nullptr)) {}
  Routine& operator=(Routine other) noexcept {
    std::swap(_coroutine, other._coroutine);
    return *this;
  }
  ~Routine() {
    if (_coroutine) _coroutine.destroy();
  }

  // Awaiting a routine runs it as part of the awaiting one, and passes on its exception.
  bool await_ready() const { return !_coroutine; }
  void await_suspend(Coroutine parent) const;
  void await_resume() const;

 private:
  friend class RunningRoutine;
  explicit Routine(Coroutine coroutine) : _coroutine(coroutine) {}
  Coroutine _coroutine;
};

/// Refers to a started routine; tests true until it has ended or been stopped. Awaiting it waits for that.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  RoutineHandle(std::nullptr_t) {}
  explicit RoutineHandle(Ref<RunningRoutine> routine) : _routine(routine) {}

  explicit operator bool() const { return static_cast<bool>(_routine); }
  /// A routine that stops itself runs on to its next wait and ends there.
  void Stop() const;

 private:
  Ref<RunningRoutine> _routine;
};

struct Routine::promise_type {
  RunningRoutine* runner = nullptr;
  Coroutine parent;
  std::exception_ptr exception;

  // Routines come and go by the hundred in a battle, so their frames are kept for reuse.
  static void* operator new(std::size_t size);
  static void operator delete(void* frame, std::size_t size) noexcept;

  Routine get_return_object() { return Routine(Coroutine::from_promise(*this)); }
  std::suspend_always initial_suspend() noexcept { return {}; }
  std::suspend_always final_suspend() noexcept { return {}; }
  void return_void() {}
  void unhandled_exception() { exception = std::current_exception(); }

  std::suspend_always await_transform(RoutineWait wait);
  Routine await_transform(Routine nested) { return nested; }
  Routine await_transform(RoutineHandle other);
};

/// Tests the condition now and then once a frame, until it holds.
Routine WaitUntil(std::function<bool()> condition);

/// The scheduler. Components start routines with `Component::StartRoutine`; the engine drives the rest.
namespace Routines {

/// Runs the routine to its first wait. It ends with its owner; one without an owner runs until it is done.
RoutineHandle Start(const Tracked* owner, Routine routine);
void StopAll(const Tracked* owner);
void StopEverything();

void BeginFrame(double gameSeconds, double realSeconds);
void ResumeAfterFixedStep();
void ResumeAfterUpdate();
void ResumeAtEndOfFrame();

}  // namespace Routines
