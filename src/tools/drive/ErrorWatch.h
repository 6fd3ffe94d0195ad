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

 private:
  struct Announcement {
    std::string text, place;
    bool seen = false;
  };

  void Hear(Log::Level level, std::string_view text);

  std::mutex _mutex;
  std::vector<Announcement> _announcements;
  std::string _firstUnannounced;
  Log::Listener _listener{[this](Log::Level level, std::string_view text) { Hear(level, text); }};
};
