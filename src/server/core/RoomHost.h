#pragma once

#include <atomic>
#include <mutex>
#include <thread>

#include "services/rooms/EnetRoomTransport.h"
#include "services/rooms/RoomHub.h"

struct _ENetHost;

namespace Server {

/// The game's live rooms: a room hub served over UDP on a loopback port, on a thread of its own. Lines are a scarce
/// thing that a client could hoard, so a line must say who it is at once and then go into a room, and one address
/// holds only a few of them.
class RoomHost {
 public:
  /// Enough for a party of three on one machine, each with a line that is still closing as it reconnects.
  static constexpr int kLinesPerAddress = 16;

  /// What the host holds now, for those who watch it.
  struct Holdings {
    size_t lines = 0;
    RoomHub::Holdings rooms;
  };

  /// Port 0 means any. Throws, naming the port, when it cannot be had. Without a witness every peer is taken at its
  /// word.
  explicit RoomHost(int port, RoomLineTimes times = RoomLineTimes(), Ptr<RoomWitness> witness = nullptr);
  ~RoomHost();
  RoomHost(const RoomHost&) = delete;

  int Port() const { return _port; }
  Holdings Count() const;

 private:
  void Serve();

  _ENetHost* _host = nullptr;
  int _port = 0;
  RoomLineTimes _times;
  Ptr<RoomWitness> _witness;
  std::atomic<bool> _stopping = false;
  mutable std::mutex _countMutex;
  Holdings _count;
  std::thread _thread;
};

}  // namespace Server
