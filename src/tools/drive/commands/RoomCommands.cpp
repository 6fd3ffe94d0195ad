// The commands for games that meet in live rooms.

#include <chrono>

#include "services/rooms/EnetRoomTransport.h"
#include "services/rooms/RoomClient.h"
#include "tools/drive/PlayCommand.h"

namespace {

using Line = const PlayLine&;

/// The game's room line carries nothing for so many seconds, both ways, as if the network had gone.
void CutRoomLine(Driver&, Line line) {
  const auto enet =
      RoomClient::IsCurrentConnected() ? RoomClient::Current().Transport().As<EnetRoomTransport>() : nullptr;
  if (!enet) throw std::runtime_error("the game has no line to a room server");
  enet->Cut(std::chrono::milliseconds(static_cast<int64_t>(line.Number(0) * 1000)));
}

const PlayCommandTable kCommands{
    {"cut-room-line SECONDS", CutRoomLine},
};

}  // namespace
