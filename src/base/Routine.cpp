#include "base/Routine.h"

#include <memory>
#include <vector>

#include "base/Log.h"

using WaitKind = RoutineWait::Kind;

namespace {

struct Scheduler {
  std::vector<std::unique_ptr<RunningRoutine>> routines;
  double gameTime = 0;
  double realTime = 0;
  uint64_t frame = 0;
};

// Never destroyed: the locals of a suspended routine may refer to statics that are gone by then.
Scheduler& TheScheduler() {
  static Scheduler& scheduler = *new Scheduler;
  return scheduler;
}

/// Memory for routines, kept by size for the next one rather than given back: a battle starts routines with every
/// hit. The address sanitizer sees freed memory only if it goes back to the heap, so under it nothing is kept.
class RoutineMemory {
 public:
  static void* Take(std::size_t size) {
    const std::size_t kind = KindOf(size);
    if (kind >= kKinds) return ::operator new(size);
    if (Block* block = spare[kind]) {
      spare[kind] = block->next;
      return block;
    }
    return ::operator new(kind* kGrain);
  }

  static void Give(void* memory, std::size_t size) noexcept {
    const std::size_t kind = KindOf(size);
    if (kind >= kKinds) return ::operator delete(memory);
    auto* block = static_cast<Block*>(memory);
    block->next = spare[kind];
    spare[kind] = block;
  }

 private:
  struct Block {
    Block* next;
  };
  static constexpr std::size_t kGrain = 64;
#if __has_feature(address_sanitizer)
  static constexpr std::size_t kKinds = 0;
#else
  static constexpr std::size_t kKinds = 32;
#endif

  static std::size_t KindOf(std::size_t size) { return (size + kGrain - 1) / kGrain; }

  static inline thread_local Block* spare[kKinds > 0 ? kKinds : 1] = {};
};

}  // namespace

void* Routine::promise_type::operator new(std::size_t size) { return RoutineMemory::Take(size); }
void Routine::promise_type::operator delete(void* frame, std::size_t size) noexcept {
  RoutineMemory::Give(frame, size);
}

/// A started routine together with the chain of routines that it is awaiting.
class RunningRoutine final : public Tracked {
 public:
  RunningRoutine(const Tracked* owner, Routine routine)
      : _owner(owner ? owner->GetHandle() : Handle{}), _root(std::move(routine)) {
    Enter(_root._coroutine, nullptr);
  }

  static void* operator new(std::size_t size) { return RoutineMemory::Take(size); }
  static void operator delete(void* memory, std::size_t size) noexcept { RoutineMemory::Give(memory, size); }

  Handle Owner() const { return _owner; }
  bool IsFinished() const { return IsDestroyed() && !_executing; }

  void Enter(Routine::Coroutine nested, Routine::Coroutine parent) {
    nested.promise().runner = this;
    nested.promise().parent = parent;
    _innermost = nested;
  }

  void BeginWait(RoutineWait wait) {
    const Scheduler& now = TheScheduler();
    _waiting = true;
    _waitKind = wait.kind;
    _waitFrame = now.frame;
    _dueTime = wait.seconds + (wait.kind == WaitKind::RealSeconds ? now.realTime : now.gameTime);
  }

  bool IsDueAfterUpdate() const {
    const Scheduler& now = TheScheduler();
    if (_waitFrame == now.frame) return false;
    return _waitKind == WaitKind::NextFrame || (_waitKind == WaitKind::Seconds && now.gameTime >= _dueTime) ||
           (_waitKind == WaitKind::RealSeconds && now.realTime >= _dueTime);
  }
  bool IsDueAfterFixedStep() const { return _waitKind == WaitKind::FixedStep; }
  bool IsDueAtEndOfFrame() const { return _waitKind == WaitKind::EndOfFrame; }

  bool HasLostOwner() const { return !_owner.IsEmpty() && !_owner.IsAlive(); }

  void Run() {
    if (IsDestroyed() || _executing) return;
    _executing = true;
    _waiting = false;
    while (_innermost && !_waiting && (_owner.IsEmpty() || _owner.Peek())) {
      const Routine::Coroutine current = _innermost;
      current.resume();
      if (current.done()) _innermost = current.promise().parent;
    }
    _executing = false;
    if (!_innermost) Guarded("routine", [&] { _root.await_resume(); });
    if (!_waiting || IsDestroyed()) Stop();
  }

  void Stop() {
    MarkDestroyed();
    if (!_executing) _root = {};
  }

  static bool IsEmpty(const Routine& routine) { return !routine._coroutine; }

 private:
  Handle _owner;
  Routine _root;
  Routine::Coroutine _innermost;
  bool _executing = false;
  bool _waiting = false;
  WaitKind _waitKind = WaitKind::NextFrame;
  uint64_t _waitFrame = 0;
  double _dueTime = 0;
};

void Routine::await_suspend(Coroutine parent) const { parent.promise().runner->Enter(_coroutine, parent); }

void Routine::await_resume() const {
  if (_coroutine && _coroutine.promise().exception) std::rethrow_exception(_coroutine.promise().exception);
}

std::suspend_always Routine::promise_type::await_transform(RoutineWait wait) {
  runner->BeginWait(wait);
  return {};
}

Routine Routine::promise_type::await_transform(RoutineHandle other) {
  return WaitUntil([other] { return !other; });
}

void RoutineHandle::Stop() const {
  if (_routine) _routine->Stop();
}

Routine WaitUntil(std::function<bool()> condition) {
  while (!condition()) co_await NextFrame();
}

namespace Routines {
namespace {

// Routines started during a pass have just run, so the pass leaves them out.
void ResumeWhere(bool (RunningRoutine::*isDue)() const) {
  auto& routines = TheScheduler().routines;
  for (size_t i = 0, count = routines.size(); i < count; ++i) {
    RunningRoutine& routine = *routines[i];
    if (routine.HasLostOwner()) routine.Stop();
    if ((routine.*isDue)()) routine.Run();
  }
}

}  // namespace

RoutineHandle Start(const Tracked* owner, Routine routine) {
  if (RunningRoutine::IsEmpty(routine) || (owner && owner->IsDestroyed())) return {};
  RunningRoutine& running =
      *TheScheduler().routines.emplace_back(std::make_unique<RunningRoutine>(owner, std::move(routine)));
  const RoutineHandle handle(&running);
  running.Run();
  return handle;
}

void StopAll(const Tracked* owner) {
  auto& routines = TheScheduler().routines;
  for (size_t i = 0; i < routines.size(); ++i) {
    if (routines[i]->Owner() == owner->GetHandle()) routines[i]->Stop();
  }
}

void StopEverything() {
  auto& routines = TheScheduler().routines;
  for (size_t i = 0; i < routines.size(); ++i) routines[i]->Stop();
}

void BeginFrame(double gameSeconds, double realSeconds) {
  Scheduler& scheduler = TheScheduler();
  scheduler.gameTime += gameSeconds;
  scheduler.realTime += realSeconds;
  ++scheduler.frame;
  std::erase_if(scheduler.routines, [](const auto& routine) { return routine->IsFinished(); });
}

void ResumeAfterFixedStep() { ResumeWhere(&RunningRoutine::IsDueAfterFixedStep); }
void ResumeAfterUpdate() { ResumeWhere(&RunningRoutine::IsDueAfterUpdate); }
void ResumeAtEndOfFrame() { ResumeWhere(&RunningRoutine::IsDueAtEndOfFrame); }

}  // namespace Routines
