#pragma once

#include <functional>
#include <string_view>

/// The process's log. Lines go to standard error and to listeners. Safe to call from any thread.
namespace Log {

enum class Level { Info, Warning, Error, Exception };

void Write(Level level, std::string_view text);
inline void Info(std::string_view text) { Write(Level::Info, text); }
inline void Warning(std::string_view text) { Write(Level::Warning, text); }
inline void Error(std::string_view text) { Write(Level::Error, text); }

/// Logs the exception being handled at the level `Exception`, which fails any test. Call it from a catch block.
void CurrentException(std::string_view where, std::string_view detail = {});

/// Lines below this level reach listeners only. The default is `Warning`.
void SetConsoleLevel(Level level);

/// Hears every line for as long as it lives.
class Listener {
 public:
  explicit Listener(std::function<void(Level, std::string_view)> onLine);
  ~Listener();
  Listener(const Listener&) = delete;
  Listener& operator=(const Listener&) = delete;

 private:
  friend void Write(Level, std::string_view);
  std::function<void(Level, std::string_view)> _onLine;
};

}  // namespace Log

/// Runs `work`; an exception that escapes it is logged under `where` and goes no further.
template <class Work>
bool Guarded(std::string_view where, Work&& work) {
  try {
    work();
    return true;
  } catch (...) {
    Log::CurrentException(where);
    return false;
  }
}
