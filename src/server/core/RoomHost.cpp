#include "server/core/RoomHost.h"

#include <enet/enet.h>

#include <array>
#include <bit>
#include <map>
#include <vector>

#include "base/Log.h"
#include "services/rooms/RoomCodec.h"

namespace Server {
namespace {

constexpr size_t kMaxLines = 256;
constexpr enet_uint32 kServiceMillis = 10;
/// Far more than a game that catches up on joining, or that builds a level for a while, is sent and has yet to take
/// in: what a room keeps for latecomers, and its players' properties, several times over.
constexpr size_t kMostUnacknowledgedBytes = size_t{16} << 20;

/// A line that the hub has accepted, and since when it has been as it is.
struct Line {
  ENetPeer* peer = nullptr;
  enet_uint32 connectedAt = 0;
  /// 0 while it is in a room.
  enet_uint32 outsideSince = 0;
  /// What it has been sent and its client has not yet acknowledged.
  size_t unacknowledgedBytes = 0;
};

/// The lines of the host whose thread this is, for ENet to tell when a line's client has acknowledged a message.
thread_local std::map<int, Line>* servedLines = nullptr;

int IdOf(const ENetPeer* peer) { return static_cast<int>(reinterpret_cast<intptr_t>(peer->data)); }

/// A message to a line is let go once its client has acknowledged it, or once the line has closed.
void LetGo(ENetPacket* packet) {
  if (!servedLines) return;
  const auto line = servedLines->find(static_cast<int>(reinterpret_cast<intptr_t>(packet->userData)));
  if (line != servedLines->end())
    line->second.unacknowledgedBytes -= std::min(line->second.unacknowledgedBytes, packet->dataLength);
}

enet_uint32 Since(enet_uint32 then, enet_uint32 now) { return static_cast<enet_uint32>(now - then); }

/// ENet has taken a place for the line, and its client has not yet finished the handshake.
bool InHandshake(const ENetPeer& peer) {
  return peer.state == ENET_PEER_STATE_ACKNOWLEDGING_CONNECT || peer.state == ENET_PEER_STATE_CONNECTION_PENDING ||
         peer.state == ENET_PEER_STATE_CONNECTION_SUCCEEDED;
}

/// The address that a line counts against. A program of this machine may speak from any address of the loopback
/// range, which is all one machine's.
enet_uint32 MachineOf(const ENetPeer* peer) {
  static const enet_uint32 loopback = [] {
    ENetAddress address{};
    enet_address_set_host_ip(&address, "127.0.0.1");
    return address.host;
  }();
  const enet_uint32 host = peer->address.host;
  return std::bit_cast<std::array<uint8_t, 4>>(host)[0] == 127 ? loopback : host;
}

}  // namespace

RoomHost::RoomHost(int port, RoomLineTimes times, Ptr<RoomWitness> witness)
    : _times(times), _witness(std::move(witness)) {
  EnsureEnet();
  ENetAddress address{};
  enet_address_set_host_ip(&address, "127.0.0.1");
  address.port = static_cast<enet_uint16>(port);
  _host = enet_host_create(&address, kMaxLines, 1, 0, 0);
  if (!_host) throw std::runtime_error("the room port " + std::to_string(port) + " (UDP) is in use or cannot be had");
  _port = _host->address.port;
  _thread = std::thread([this] { Serve(); });
}

RoomHost::~RoomHost() {
  _stopping = true;
  if (_thread.joinable()) _thread.join();
  enet_host_destroy(_host);
}

RoomHost::Holdings RoomHost::Count() const {
  const std::scoped_lock lock(_countMutex);
  return _count;
}

void RoomHost::Serve() {
  RoomHub hub(_witness);
  std::map<int, Line> lines;
  servedLines = &lines;
  // A line that stays silent for half the time-out is closed from here, with the reason, while its client may still
  // hear it; the place in the room is kept all the same.
  const auto silence = static_cast<enet_uint32>(_times.timeoutMillis / 2);

  // A line that has gone quiet is let go gently, so that its client hears why once it hears again; one that hoards a
  // place is cut at once, so that the place is free at once.
  const auto drop = [&](ENetPeer* peer, RoomDisconnectCause cause, bool atOnce = false) {
    const int id = IdOf(peer);
    if (id == 0) return;
    peer->data = nullptr;
    lines.erase(id);
    hub.Drop(id);
    if (atOnce) {
      enet_peer_disconnect_now(peer, static_cast<enet_uint32>(cause));
    } else if (cause != RoomDisconnectCause::None) {
      enet_peer_disconnect(peer, static_cast<enet_uint32>(cause));
    }
  };

  // Whether the address may have another line. The oldest of its lines that has not yet said who it is gives way to
  // it, or else the oldest that names no player; a proven player's line is never pushed out.
  const auto makeRoomFor = [&](const ENetPeer* newcomer) {
    int held = 0;
    const Line* silent = nullptr;
    const Line* nameless = nullptr;
    const auto older = [](const Line* candidate, const Line& line) {
      return !candidate || line.connectedAt < candidate->connectedAt;
    };
    for (const auto& [id, line] : lines) {
      if (MachineOf(line.peer) != MachineOf(newcomer)) continue;
      ++held;
      if (!hub.HasGreeted(id) && older(silent, line)) silent = &line;
      if (hub.HasGreeted(id) && !hub.NamesPlayer(id) && older(nameless, line)) nameless = &line;
    }
    if (held < kLinesPerAddress) return true;
    const Line* yielding = silent ? silent : nameless;
    if (!yielding) return false;
    drop(yielding->peer, RoomDisconnectCause::ByServerLogic, true);
    return true;
  };

  // Since when each place in a handshake has been so, by the handshake's id. A client that never finishes its handshake
  // would hold its place until ENet gives up on it, and a machine's many could take every place there is, leaving
  // none for a player's line to begin in: the oldest of a machine's handshakes give way beyond as many as it may have
  // lines.
  std::map<const ENetPeer*, std::pair<enet_uint32, enet_uint32>> handshakes;
  const auto limitHandshakes = [&](enet_uint32 now) {
    std::map<enet_uint32, std::vector<std::pair<enet_uint32, ENetPeer*>>> byMachine;
    for (ENetPeer* peer = _host->peers; peer < _host->peers + _host->peerCount; ++peer) {
      if (!InHandshake(*peer)) {
        handshakes.erase(peer);
        continue;
      }
      auto& [handshake, since] = handshakes.try_emplace(peer, peer->connectID, now).first->second;
      if (handshake != peer->connectID) {
        handshake = peer->connectID;
        since = now;
      }
      byMachine[MachineOf(peer)].emplace_back(since, peer);
    }
    for (auto& [machine, begun] : byMachine) {
      if (begun.size() <= size_t{kLinesPerAddress}) continue;
      std::ranges::sort(begun);
      for (size_t i = 0; i < begun.size() - kLinesPerAddress; ++i) {
        handshakes.erase(begun[i].second);
        enet_peer_disconnect_now(begun[i].second, static_cast<enet_uint32>(RoomDisconnectCause::ByServerLogic));
      }
    }
  };

  while (!_stopping) {
    ENetEvent event;
    int serviced = enet_host_service(_host, &event, kServiceMillis);
    while (serviced > 0) {
      switch (event.type) {
        case ENET_EVENT_TYPE_CONNECT: {
          if (!makeRoomFor(event.peer)) {
            enet_peer_disconnect_now(event.peer, static_cast<enet_uint32>(RoomDisconnectCause::ByServerLogic));
            break;
          }
          const int id = hub.Accept();
          event.peer->data = reinterpret_cast<void*>(static_cast<intptr_t>(id));
          enet_peer_timeout(event.peer, 0, static_cast<enet_uint32>(_times.timeoutMillis),
                            static_cast<enet_uint32>(_times.timeoutMillis));
          lines[id] = {.peer = event.peer, .connectedAt = enet_time_get()};
          break;
        }
        case ENET_EVENT_TYPE_RECEIVE: {
          const int id = IdOf(event.peer);
          try {
            RoomMessage message = RoomCodec::Decode({event.packet->data, event.packet->dataLength});
            if (id != 0) hub.Handle(id, std::move(message));
          } catch (const std::logic_error& error) {
            Log::Error(std::string("[Rooms] A message could not be handled: ") + error.what());
          } catch (const DataError& error) {
            // A client that speaks nonsense is not heard any further.
            Log::Warning(std::string("[Rooms] A line was closed for a bad message: ") + error.what());
            drop(event.peer, RoomDisconnectCause::ByServerLogic);
          }
          if (id != 0 && hub.WasRefused(id)) drop(event.peer, RoomDisconnectCause::ByServerLogic, true);
          enet_packet_destroy(event.packet);
          break;
        }
        case ENET_EVENT_TYPE_DISCONNECT: drop(event.peer, RoomDisconnectCause::None); break;
        default: break;
      }
      serviced = enet_host_check_events(_host, &event);
    }

    const enet_uint32 now = enet_time_get();
    limitHandshakes(now);
    for (auto& [id, line] : std::map(lines)) {
      ENetPeer* peer = line.peer;
      if (hub.WasRefused(id)) {
        drop(peer, RoomDisconnectCause::ByServerLogic, true);
        continue;
      }
      if (!hub.HasGreeted(id)) {
        if (Since(line.connectedAt, now) > static_cast<enet_uint32>(_times.greetingMillis))
          drop(peer, RoomDisconnectCause::ByServerLogic, true);
        continue;
      }
      Line& kept = lines.at(id);
      if (hub.IsInRoom(id)) {
        kept.outsideSince = 0;
      } else if (kept.outsideSince == 0) {
        kept.outsideSince = now;
      } else if (Since(kept.outsideSince, now) > static_cast<enet_uint32>(_times.outsideRoomsMillis)) {
        drop(peer, RoomDisconnectCause::ByServerLogic, true);
        continue;
      }
      if (Since(peer->lastReceiveTime, now) > silence && peer->state == ENET_PEER_STATE_CONNECTED)
        drop(peer, RoomDisconnectCause::ServerTimeout);
    }
    std::vector<ENetPeer*> behind;
    for (auto& [id, line] : lines) {
      while (std::optional<RoomMessage> message = hub.TakeOutgoing(id)) {
        if (message->kind == RoomMessage::Kind::Welcome) message->sentTime = RoomHub::Time();
        Bytes bytes;
        try {
          bytes = RoomCodec::Encode(*message);
        } catch (const DataError& error) {
          Log::Warning(std::string("[Rooms] A message was not passed on: ") + error.what());
          continue;
        }
        ENetPacket* packet = enet_packet_create(bytes.data(), bytes.size(), ENET_PACKET_FLAG_RELIABLE);
        packet->userData = reinterpret_cast<void*>(static_cast<intptr_t>(id));
        packet->freeCallback = LetGo;
        line.unacknowledgedBytes += packet->dataLength;
        if (enet_peer_send(line.peer, 0, packet) != 0) enet_packet_destroy(packet);
      }
      if (line.unacknowledgedBytes > kMostUnacknowledgedBytes) behind.push_back(line.peer);
    }
    // What a client does not take in piles up here, for a sender may speak to it faster than it listens: one that
    // falls so far behind is cut, and its place kept, as if it had gone silent.
    for (ENetPeer* peer : behind) {
      Log::Warning("[Rooms] A line was closed that had fallen too far behind");
      drop(peer, RoomDisconnectCause::ServerTimeout, true);
    }
    enet_host_flush(_host);

    const std::scoped_lock lock(_countMutex);
    _count = {.lines = lines.size(), .rooms = hub.Count()};
  }
  servedLines = nullptr;
}

}  // namespace Server
