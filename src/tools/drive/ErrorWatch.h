#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "base/Log.h"

/// Listens to the log for errors and caught exceptions that the script did not announce.
class ErrorWatch {
 public:
  /// From now on lines that contain `text` are fine, and at least one must come.
  void Announce(std::string text, std::string place);
  void ThrowIfUnannounced();
  void ThrowIfAnnouncedInVain();
  /// While set, errors are noted instead of failing the run; caught exceptions still fail it.
  void TolerateErrors(bool tolerate);
  /// The different errors noted since the last call, in the order they first came.
  std::vector<std::string> TakeToleratedErrors();

 private:
  struct Announcement {
    std::string text, place;
    bool seen = false;
  };

  void Hear(Log::Level level, std::string_view text);

  std::mutex _mutex;
  std::vector<Announcement> _announcements;
  std::string _firstUnannounced;
  bool _tolerating = false;
  std::vector<std::string> _tolerated;
  Log::Listener _listener{[this](Log::Level level, std::string_view text) { Hear(level, text); }};
};
