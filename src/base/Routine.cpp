#include "base/Routine.h"

#include <memory>
#include <vector>

#include "base/Log.h"

using WaitKind = RoutineWait::Kind;

namespace {

/// What a pass asks of a started routine: whose it is, what it waits for, and whether it has ended. It is kept in the
/// scheduler's own list beside the routine rather than in it, so that a pass reads one array and reaches a routine's
/// memory only when the routine has something to do.
struct Turn {
  Handle owner;
  WaitKind waitKind = WaitKind::NextFrame;
  /// Stopped, and no longer running, so that it is dropped at the start of the next frame.
  bool finished = false;
  uint64_t waitFrame = 0;
  double dueTime = 0;

  bool HasLostOwner() const { return !owner.IsEmpty() && !owner.IsAlive(); }
  bool IsDueAfterUpdate(uint64_t frame, double gameTime, double realTime) const {
    if (waitFrame == frame) return false;
    return waitKind == WaitKind::NextFrame || (waitKind == WaitKind::Seconds && gameTime >= dueTime) ||
           (waitKind == WaitKind::RealSeconds && realTime >= dueTime);
  }
};

struct Scheduler {
  /// Side by side: the turn of a routine has the routine's place.
  std::vector<std::unique_ptr<RunningRoutine>> routines;
  std::vector<Turn> turns;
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
  RunningRoutine(size_t place, Routine routine) : _place(place), _root(std::move(routine)) {
    Enter(_root._coroutine, nullptr);
  }

  static void* operator new(std::size_t size) { return RoutineMemory::Take(size); }
  static void operator delete(void* memory, std::size_t size) noexcept { RoutineMemory::Give(memory, size); }

  void MoveTo(size_t place) { _place = place; }

  void Enter(Routine::Coroutine nested, Routine::Coroutine parent) {
    nested.promise().runner = this;
    nested.promise().parent = parent;
    _innermost = nested;
  }

  void BeginWait(RoutineWait wait) {
    Scheduler& now = TheScheduler();
    _waiting = true;
    Turn& turn = now.turns[_place];
    turn.waitKind = wait.kind;
    turn.waitFrame = now.frame;
    turn.dueTime = wait.seconds + (wait.kind == WaitKind::RealSeconds ? now.realTime : now.gameTime);
  }

  void Run() {
    if (IsDestroyed() || _executing) return;
    _executing = true;
    _waiting = false;
    const Handle owner = TheScheduler().turns[_place].owner;
    while (_innermost && !_waiting && (owner.IsEmpty() || owner.Peek())) {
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
    if (_executing) return;
    _root = {};
    TheScheduler().turns[_place].finished = true;
  }

  static bool IsEmpty(const Routine& routine) { return !routine._coroutine; }

 private:
  size_t _place;
  Routine _root;
  Routine::Coroutine _innermost;
  bool _executing = false;
  bool _waiting = false;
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

// Routines started during a pass have just run, so the pass leaves them out. A routine that runs may start others,
// which can move the turns in memory, so a turn is looked up again after every run.
template <class IsDue>
void ResumeWhere(IsDue isDue) {
  Scheduler& scheduler = TheScheduler();
  for (size_t i = 0, count = scheduler.routines.size(); i < count; ++i) {
    if (scheduler.turns[i].finished) continue;
    if (scheduler.turns[i].HasLostOwner()) scheduler.routines[i]->Stop();
    if (!scheduler.turns[i].finished && isDue(scheduler.turns[i])) scheduler.routines[i]->Run();
  }
}

}  // namespace

RoutineHandle Start(const Tracked* owner, Routine routine) {
  if (RunningRoutine::IsEmpty(routine) || (owner && owner->IsDestroyed())) return {};
  Scheduler& scheduler = TheScheduler();
  const size_t place = scheduler.routines.size();
  scheduler.turns.push_back({.owner = owner ? owner->GetHandle() : Handle{}});
  RunningRoutine& running =
      *scheduler.routines.emplace_back(std::make_unique<RunningRoutine>(place, std::move(routine)));
  const RoutineHandle handle(&running);
  running.Run();
  return handle;
}

void StopAll(const Tracked* owner) {
  Scheduler& scheduler = TheScheduler();
  for (size_t i = 0; i < scheduler.routines.size(); ++i) {
    if (scheduler.turns[i].owner == owner->GetHandle() && !scheduler.turns[i].finished) scheduler.routines[i]->Stop();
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
  // Those that ended go, in the order in which they were started.
  size_t kept = 0;
  for (size_t i = 0; i < scheduler.routines.size(); ++i) {
    if (scheduler.turns[i].finished) {
      scheduler.routines[i].reset();
      continue;
    }
    if (kept != i) {
      scheduler.routines[kept] = std::move(scheduler.routines[i]);
      scheduler.turns[kept] = scheduler.turns[i];
      scheduler.routines[kept]->MoveTo(kept);
    }
    ++kept;
  }
  scheduler.routines.resize(kept);
  scheduler.turns.resize(kept);
}

void ResumeAfterFixedStep() {
  ResumeWhere([](const Turn& turn) { return turn.waitKind == WaitKind::FixedStep; });
}

void ResumeAfterUpdate() {
  const Scheduler& now = TheScheduler();
  ResumeWhere([&](const Turn& turn) { return turn.IsDueAfterUpdate(now.frame, now.gameTime, now.realTime); });
}

void ResumeAtEndOfFrame() {
  ResumeWhere([](const Turn& turn) { return turn.waitKind == WaitKind::EndOfFrame; });
}

}  // namespace Routines
