#pragma once

#include "services/rooms/RoomHub.h"

namespace Server {

class Dispatcher;

/// The game server as the room host sees it: a peer's proof is checked against the player's session, and the start of
/// a raid, which the room's master announces to its room, is noted for each player who was there and had not yet
/// started in that seat.
class RoomSessions : public RoomWitness {
 public:
  explicit RoomSessions(Dispatcher& dispatcher) : _dispatcher(dispatcher) {}

  bool IsGenuine(const std::string& userId, const std::string& proof) override;
  bool MasterRaised(int code, const RoomValues& content, const RoomProperties& masterProperties,
                    const std::vector<std::string>& members) override;

 private:
  Dispatcher& _dispatcher;
};

}  // namespace Server
