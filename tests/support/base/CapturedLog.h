#pragma once

#include <string>
#include <vector>

#include "base/Log.h"

/// Records the log while it lives. A caught exception fails any test, unless one of these is there to expect it.
class CapturedLog {
 public:
  enum Expecting { kNoExceptions, kExceptions };

  explicit CapturedLog(Expecting expecting = kNoExceptions);
  ~CapturedLog();

  bool Contains(std::string_view fragment) const;
  /// The lines of the levels `Error` and `Exception`.
  const std::vector<std::string>& Errors() const { return _errors; }

 private:
  Expecting _expecting;
  std::vector<std::string> _lines;
  std::vector<std::string> _errors;
  Log::Listener _listener;
};
