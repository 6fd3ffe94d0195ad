#include "base/Event.h"

#include <algorithm>

#include "base/Log.h"

namespace {

bool IsGone(Handle owner) { return !owner.IsEmpty() && !owner.IsAlive(); }

}  // namespace

EventBase::operator bool() const {
  return _handlers && std::ranges::any_of(*_handlers, [](const Handler& handler) { return !IsGone(handler.owner); });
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
  return _handlers && std::ranges::any_of(*_handlers, [&](const Handler& handler) {
           return handler.owner == owner && handler.key == key;
         });
}

void EventBase::Raise(void* arguments) const {
  // A handler may destroy the event itself, so `this` is not touched after the snapshot is taken.
  const auto snapshot = _handlers;
  if (!snapshot) return;
  for (const Handler& handler : *snapshot) {
    if (!IsGone(handler.owner)) Guarded("event handler", [&] { handler.call(arguments); });
  }
}

std::vector<EventBase::Handler>& EventBase::HandlersForWriting() {
  if (!_handlers) {
    _handlers = std::make_shared<std::vector<Handler>>();
    // Most events that are heard at all have a few handlers, which then come without growing the list.
    constexpr size_t kFirstHandlers = 4;
    _handlers->reserve(kFirstHandlers);
  } else if (_handlers.use_count() > 1) {
    _handlers = std::make_shared<std::vector<Handler>>(*_handlers);
  }
  return *_handlers;
}
