#pragma once

#include <atomic>
#include <thread>

#include "services/rooms/EnetRoomTransport.h"

struct _ENetHost;

namespace Server {

/// The game's live rooms: a room hub served over UDP on a loopback port, on a thread of its own.
class RoomHost {
 public:
  /// Port 0 means any. Throws when the port cannot be had.
  explicit RoomHost(int port, RoomLineTimes times = RoomLineTimes());
  ~RoomHost();
  RoomHost(const RoomHost&) = delete;

  int Port() const { return _port; }

 private:
  void Serve();

  _ENetHost* _host = nullptr;
  int _port = 0;
  RoomLineTimes _times;
  std::atomic<bool> _stopping = false;
  std::thread _thread;
};

}  // namespace Server
