/*
 * Answers the room hub's questions on the hub's own thread by running work through
 * `Dispatcher::Transact`. Results leave the transaction in captured locals that start out empty or
 * false. A standard exception is logged and leads to a refusal, so failing storage admits no peer
 * and ends no room thread.
 */
#include "server/core/RoomSessions.h"

#include "base/Crypto.h"
#include "base/Log.h"
#include "game/definitions/enums/SystemEnums.h"
#include "server/battle/RaidStarts.h"
#include "server/core/Call.h"
#include "server/core/Dispatcher.h"
#include "server/storage/Accounts.h"
#include "services/rooms/RoomProof.h"

namespace Server {

bool RoomSessions::IsGenuine(const std::string& userId, const std::string& proof) {
  std::optional<Bytes> session;
  try {
    _dispatcher.Transact([&](Call& call) {
      if (const std::optional<int64_t> account = Accounts::Find(call.db, userId))
        session = Accounts::SessionDigest(call.db, *account);
    });
  } catch (const std::exception&) {
    Log::CurrentException("checking a room peer's session");
    return false;
  }
  // An unknown player leaves `session` empty, which fails here before it is dereferenced.
  return session && Crypto::SameSecret(proof, RoomProof::FromSessionDigest(userId, *session));
}

bool RoomSessions::MasterRaised(int code, const RoomValues& content, const RoomProperties& masterProperties,
                                const std::vector<std::string>& members) {
  // The waiting room's start, with everyone ready: the raid and its stage are what the master's room shows.
  if (code != eRaiseEvent::RAID_LOBBY_START_SYNC || content.empty() || !content[0].Or(false)) return false;
  // The raid is read from the master's room properties, since the event itself carries only the
  // start flag that is checked here.
  const auto info = masterProperties.find(CustomProp::GetKey(CustomProp::RAIDROOM_INFO));
  if (info == masterProperties.end()) return false;
  const RoomValues place = info->second.Or<RoomValues>({});
  // Both the raid and the stage are indexed below, so a shorter list is turned away.
  if (place.size() < 2) return false;
  const std::string raid = place[0].Or<std::string>({});
  const std::string stage = place[1].Or<std::string>({});
  bool started = false;
  try {
    _dispatcher.Transact([&](Call& call) { started = RaidStarts::Record(call, members, raid, stage); });
  } catch (const std::exception&) {
    Log::CurrentException("noting the start of a raid");
  }
  return started;
}

}  // namespace Server
