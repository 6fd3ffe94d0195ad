#include "server/core/RoomHost.h"

#include <enet/enet.h>

#include <map>

#include "base/Log.h"
#include "services/rooms/RoomCodec.h"
#include "services/rooms/RoomHub.h"

namespace Server {
namespace {

constexpr size_t kMaxLines = 256;
constexpr enet_uint32 kServiceMillis = 10;

}  // namespace

RoomHost::RoomHost(int port, RoomLineTimes times) : _times(times) {
  EnsureEnet();
  ENetAddress address{};
  enet_address_set_host_ip(&address, "127.0.0.1");
  address.port = static_cast<enet_uint16>(port);
  _host = enet_host_create(&address, kMaxLines, 1, 0, 0);
  if (!_host) throw std::runtime_error("the room port " + std::to_string(port) + " cannot be had");
  _port = _host->address.port;
  _thread = std::thread([this] { Serve(); });
}

RoomHost::~RoomHost() {
  _stopping = true;
  if (_thread.joinable()) _thread.join();
  enet_host_destroy(_host);
}

void RoomHost::Serve() {
  RoomHub hub;
  std::map<int, ENetPeer*> lines;
  // A line that stays silent for half the time-out is closed from here, with the reason, while its client may still
  // hear it; the place in the room is kept all the same.
  const auto silence = static_cast<enet_uint32>(_times.timeoutMillis / 2);

  const auto drop = [&](ENetPeer* peer, RoomDisconnectCause cause) {
    const int id = static_cast<int>(reinterpret_cast<intptr_t>(peer->data));
    if (id == 0) return;
    peer->data = nullptr;
    lines.erase(id);
    hub.Drop(id);
    if (cause != RoomDisconnectCause::None) enet_peer_disconnect(peer, static_cast<enet_uint32>(cause));
  };

  while (!_stopping) {
    ENetEvent event;
    int serviced = enet_host_service(_host, &event, kServiceMillis);
    while (serviced > 0) {
      switch (event.type) {
        case ENET_EVENT_TYPE_CONNECT: {
          const int id = hub.Accept();
          event.peer->data = reinterpret_cast<void*>(static_cast<intptr_t>(id));
          enet_peer_timeout(event.peer, 0, static_cast<enet_uint32>(_times.timeoutMillis),
                            static_cast<enet_uint32>(_times.timeoutMillis));
          lines[id] = event.peer;
          break;
        }
        case ENET_EVENT_TYPE_RECEIVE: {
          const int id = static_cast<int>(reinterpret_cast<intptr_t>(event.peer->data));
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
          enet_packet_destroy(event.packet);
          break;
        }
        case ENET_EVENT_TYPE_DISCONNECT: drop(event.peer, RoomDisconnectCause::None); break;
        default: break;
      }
      serviced = enet_host_check_events(_host, &event);
    }

    const enet_uint32 now = enet_time_get();
    for (const auto& [id, peer] : std::map(lines)) {
      if (static_cast<enet_uint32>(now - peer->lastReceiveTime) > silence && peer->state == ENET_PEER_STATE_CONNECTED)
        drop(peer, RoomDisconnectCause::ServerTimeout);
    }
    for (const auto& [id, peer] : lines) {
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
        if (enet_peer_send(peer, 0, packet) != 0) enet_packet_destroy(packet);
      }
    }
    enet_host_flush(_host);
  }
}

}  // namespace Server
