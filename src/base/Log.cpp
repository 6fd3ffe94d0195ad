/*
 * Passes each line to the registered listeners and, from a set level upwards, to standard error.
 * One process-wide state holds the lock, the listeners and that level. Listeners enter themselves
 * on construction and leave on destruction.
 */
#include "base/Log.h"

#include <cstdio>
#include <mutex>
#include <string>
#include <vector>

namespace Log {
namespace {

struct State {
  // Recursive, so that a listener may itself log from its callback without blocking on its own
  // thread.
  std::recursive_mutex mutex;
  std::vector<Listener*> listeners;
  Level consoleLevel = Level::Warning;
};

// Never destroyed, so that destructors of statics may log.
State& TheState() {
  static State& state = *new State;
  return state;
}

const char* Prefix(Level level) {
  switch (level) {
    case Level::Info: return "";
    case Level::Warning: return "warning: ";
    case Level::Error: return "error: ";
    case Level::Exception: return "exception: ";
  }
  return "";
}

}  // namespace

void Write(Level level, std::string_view text) {
  State& state = TheState();
  const std::scoped_lock lock(state.mutex);
  if (level >= state.consoleLevel) {
    std::fprintf(stderr, "%s%.*s\n", Prefix(level), static_cast<int>(text.size()), text.data());
  }
  // Goes by index because a callback may add a listener, and growing the vector would invalidate
  // iterators.
  for (size_t i = 0; i < state.listeners.size(); ++i) state.listeners[i]->_onLine(level, text);
}

void CurrentException(std::string_view where, std::string_view detail) {
  std::string line(where);
  if (!detail.empty()) line.append(" ").append(detail);
  try {
    // Rethrows the exception in flight to learn its type; with none being handled, this ends the
    // process.
    throw;
  } catch (const std::exception& exception) {
    line.append(": ").append(exception.what());
  } catch (...) {
    line.append(": unknown exception");
  }
  Write(Level::Exception, line);
}

void SetConsoleLevel(Level level) {
  const std::scoped_lock lock(TheState().mutex);
  TheState().consoleLevel = level;
}

Listener::Listener(std::function<void(Level, std::string_view)> onLine) : _onLine(std::move(onLine)) {
  const std::scoped_lock lock(TheState().mutex);
  TheState().listeners.push_back(this);
}

Listener::~Listener() {
  // Waits until a line being delivered on another thread is done, so no callback is running there
  // once the entry is gone.
  const std::scoped_lock lock(TheState().mutex);
  std::erase(TheState().listeners, this);
}

}  // namespace Log
