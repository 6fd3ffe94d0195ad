#include "tools/drive/ErrorWatch.h"

#include "base/Text.h"

void ErrorWatch::Announce(std::string text, std::string place) {
  const std::lock_guard lock(_mutex);
  _announcements.push_back({std::move(text), std::move(place)});
}

void ErrorWatch::ThrowIfUnannounced() {
  const std::lock_guard lock(_mutex);
  if (!_firstUnannounced.empty()) throw std::runtime_error(_firstUnannounced);
}

void ErrorWatch::ThrowIfAnnouncedInVain() {
  const std::lock_guard lock(_mutex);
  for (const auto& [text, place, seen] : _announcements) {
    if (!seen) throw std::runtime_error(place + ": the error \"" + text + "\" never came");
  }
}

void ErrorWatch::Hear(Log::Level level, std::string_view text) {
  if (level < Log::Level::Error) return;
  const std::lock_guard lock(_mutex);
  bool announced = false;
  for (Announcement& announcement : _announcements) {
    if (Strings::Contains(text, announcement.text)) announced = announcement.seen = true;
  }
  if (announced || !_firstUnannounced.empty()) return;
  _firstUnannounced = level == Log::Level::Error ? "the game logged an error: " : "the game caught an exception: ";
  _firstUnannounced += text;
}
