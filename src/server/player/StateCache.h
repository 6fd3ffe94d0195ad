#pragma once

#include <map>
#include <memory>
#include <optional>

#include "player/records/ServerData_UserFull.h"

namespace Server {

/// The players' states as they were last read from or written to the file, so that a call need not read and decode
/// them again. A cached state is never changed: a call works on a deep copy. Every write of a state stores a new
/// revision number beside it, and an entry serves only while the file holds the same number: a call that is rolled back
/// leaves the file's older number behind, and with it a miss.
class StateCache {
 public:
  /// Revisions go on from the highest that the file holds, so that no number is ever given out twice.
  explicit StateCache(int64_t lastRevision) : _lastRevision(lastRevision) {}

  /// Null unless the entry was kept at that revision. 0 is no revision.
  std::shared_ptr<const ServerData_UserFull> Find(int64_t account, int64_t revision) const;
  void Keep(int64_t account, int64_t revision, std::shared_ptr<const ServerData_UserFull> state);
  int64_t NextRevision() { return ++_lastRevision; }

 private:
  struct Entry {
    int64_t revision = 0;
    std::shared_ptr<const ServerData_UserFull> state;
  };

  void MakeRoom();

  int64_t _lastRevision;
  std::map<int64_t, Entry> _entries;
};

}  // namespace Server
