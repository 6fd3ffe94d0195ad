/*
 * Checks log lines of error level and above against the announced texts and keeps the first
 * failure until it is asked for. Hear itself throws nothing into the code that logged: the run
 * fails only when one of the two ThrowIf methods is called afterwards. Every method holds the one
 * mutex while it touches the shared lists.
 */
#include "tools/drive/ErrorWatch.h"

#include <algorithm>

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

void ErrorWatch::TolerateErrors(bool tolerate) {
  const std::lock_guard lock(_mutex);
  _tolerating = tolerate;
}

std::vector<std::string> ErrorWatch::TakeToleratedErrors() {
  const std::lock_guard lock(_mutex);
  return std::exchange(_tolerated, {});
}

void ErrorWatch::Hear(Log::Level level, std::string_view text) {
  if (level < Log::Level::Error) return;
  const std::lock_guard lock(_mutex);
  bool announced = false;
  // The loop goes on after a hit, since one line may fulfil several announcements and each needs
  // its own mark.
  for (Announcement& announcement : _announcements) {
    if (Strings::Contains(text, announcement.text)) announced = announcement.seen = true;
  }
  if (announced || !_firstUnannounced.empty()) return;
  if (_tolerating && level == Log::Level::Error) {
    if (std::ranges::find(_tolerated, text) == _tolerated.end()) _tolerated.emplace_back(text);
    return;
  }
  // Tolerance covers the Error level alone, so anything above it ends up here.
  _firstUnannounced = level == Log::Level::Error ? "the game logged an error: " : "the game caught an exception: ";
  _firstUnannounced += text;
}
