#include "server/player/StateCache.h"

#include <algorithm>

namespace Server {
namespace {

// A large account's state takes a megabyte or two in memory; computer players and visitors come and go.
constexpr size_t kMostEntries = 64;

}  // namespace

std::shared_ptr<const ServerData_UserFull> StateCache::Find(int64_t account, int64_t revision) const {
  const auto found = _entries.find(account);
  if (revision == 0 || found == _entries.end() || found->second.revision != revision) return nullptr;
  return found->second.state;
}

void StateCache::Keep(int64_t account, int64_t revision, std::shared_ptr<const ServerData_UserFull> state) {
  if (!_entries.contains(account)) MakeRoom();
  _entries[account] = {revision, std::move(state)};
}

// The entry written longest ago goes, which is the one with the lowest revision.
void StateCache::MakeRoom() {
  if (_entries.size() < kMostEntries) return;
  _entries.erase(std::ranges::min_element(_entries, {}, [](const auto& entry) { return entry.second.revision; }));
}

}  // namespace Server
