#include "base/Event.h"

#include <algorithm>
#include <atomic>
#include <mutex>

#include "base/Log.h"

struct EventBase::List {
  std::atomic<int> users{1};
  std::vector<Handler> handlers;
};

namespace {

bool IsGone(Handle owner) { return !owner.IsEmpty() && !owner.IsAlive(); }

// Most events that are heard at all have a few handlers, which then come without growing the list.
constexpr size_t kFirstHandlers = 4;
// Lists that grew beyond this are not kept: few events have that many handlers, and those live long.
constexpr size_t kLargestKept = 16;
// Enough for the events of every object that a crowded battle brings and takes away, and small beside it.
constexpr int kMostKept = 8192;

// Lists whose events are gone, with their storage, for the next events to be heard. Any thread may subscribe.
constinit std::mutex keptMutex;
constinit std::vector<EventBase::List*>* kept = nullptr;

std::vector<EventBase::List*>& Kept() {
  if (!kept) {
    kept = new std::vector<EventBase::List*>();
    kept->reserve(kMostKept);
  }
  return *kept;
}

}  // namespace

EventBase::EventBase(const EventBase& other) : _handlers(other._handlers) {
  if (_handlers) _handlers->users.fetch_add(1, std::memory_order_relaxed);
}

EventBase& EventBase::operator=(const EventBase& other) {
  if (other._handlers) other._handlers->users.fetch_add(1, std::memory_order_relaxed);
  Release(std::exchange(_handlers, other._handlers));
  return *this;
}

EventBase& EventBase::operator=(EventBase&& other) noexcept {
  if (this != &other) Release(std::exchange(_handlers, std::exchange(other._handlers, nullptr)));
  return *this;
}

EventBase::operator bool() const {
  return _handlers &&
         std::ranges::any_of(_handlers->handlers, [](const Handler& handler) { return !IsGone(handler.owner); });
}

void EventBase::KeepLists(int count) {
  const std::scoped_lock lock(keptMutex);
  const int wanted = std::min(count, kMostKept);
  while (static_cast<int>(Kept().size()) < wanted) {
    List* const list = new List();
    list->handlers.reserve(kFirstHandlers);
    Kept().push_back(list);
  }
}

int EventBase::KeptLists() {
  const std::scoped_lock lock(keptMutex);
  return kept ? static_cast<int>(kept->size()) : 0;
}

EventBase::List* EventBase::Take() {
  {
    const std::scoped_lock lock(keptMutex);
    if (kept && !kept->empty()) {
      List* list = kept->back();
      kept->pop_back();
      list->users.store(1, std::memory_order_relaxed);
      return list;
    }
  }
  List* list = new List();
  list->handlers.reserve(kFirstHandlers);
  return list;
}

void EventBase::Release(List* list) {
  if (!list || list->users.fetch_sub(1, std::memory_order_acq_rel) != 1) return;
  // The handlers' captures go now, as they went with the list before.
  list->handlers.clear();
  if (list->handlers.capacity() <= kLargestKept) {
    const std::scoped_lock lock(keptMutex);
    if (Kept().size() < kMostKept) return Kept().push_back(list);
  }
  delete list;
}

void EventBase::AddHandler(Handler handler) {
  std::vector<Handler>& handlers = HandlersForWriting();
  // Some owners never unsubscribe; sweeping before the list grows keeps it bounded.
  if (handlers.size() == handlers.capacity())
    std::erase_if(handlers, [](const Handler& old) { return IsGone(old.owner); });
  handlers.push_back(std::move(handler));
}

void EventBase::RemoveHandler(Handle owner, const Key& key) {
  if (!HasHandler(owner, key)) return;
  std::vector<Handler>& handlers = HandlersForWriting();
  const auto last = std::find_if(handlers.rbegin(), handlers.rend(),
                                 [&](const Handler& handler) { return handler.owner == owner && handler.key == key; });
  handlers.erase(std::prev(last.base()));
}

void EventBase::RemoveAll(const Tracked* owner) {
  if (!_handlers) return;
  std::erase_if(HandlersForWriting(), [&](const Handler& handler) { return handler.owner == owner->GetHandle(); });
}

bool EventBase::HasHandler(Handle owner, const Key& key) const {
  return _handlers && std::ranges::any_of(_handlers->handlers, [&](const Handler& handler) {
           return handler.owner == owner && handler.key == key;
         });
}

void EventBase::Raise(void* arguments) const {
  // A handler may destroy the event itself, so `this` is not touched after the snapshot is taken.
  List* const snapshot = _handlers;
  if (!snapshot) return;
  snapshot->users.fetch_add(1, std::memory_order_relaxed);
  struct Done {
    List* snapshot;
    ~Done() { Release(snapshot); }
  } done{snapshot};
  for (const Handler& handler : snapshot->handlers) {
    if (!IsGone(handler.owner)) Guarded("event handler", [&] { handler.call(arguments); });
  }
}

std::vector<EventBase::Handler>& EventBase::HandlersForWriting() {
  if (!_handlers) {
    _handlers = Take();
  } else if (_handlers->users.load(std::memory_order_acquire) > 1) {
    List* const copy = Take();
    copy->handlers = _handlers->handlers;
    Release(std::exchange(_handlers, copy));
  }
  return _handlers->handlers;
}
