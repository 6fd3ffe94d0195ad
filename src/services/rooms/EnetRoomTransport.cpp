/*
 * Carries room messages over one ENet connection to a host. `Open` blocks until connected or out
 * of time; after that nothing runs in the background, so the caller must keep calling `Receive`,
 * which services the socket and hands out queued messages one by one. The Welcome message also
 * sets the clock offset behind `ServerTime`.
 */
#include "services/rooms/EnetRoomTransport.h"

#include <enet/enet.h>

#include <mutex>

#include "base/Log.h"
#include "services/rooms/RoomCodec.h"
#include "services/rooms/RoomHub.h"

namespace {

// The steady clock ignores changes to the system time. Its starting point is arbitrary, so
// readings mean something only as differences.
double SteadySeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace

void EnsureEnet() {
  static std::once_flag once;
  // If this throws, the flag stays unset and the next call tries again.
  std::call_once(once, [] {
    if (enet_initialize() != 0) throw std::runtime_error("the network library cannot start");
    std::atexit(enet_deinitialize);
  });
}

EnetRoomTransport::EnetRoomTransport(std::string host, int port, RoomLineTimes times)
    : _hostName(std::move(host)), _port(port), _times(times) {}

EnetRoomTransport::~EnetRoomTransport() { Close(); }

bool EnetRoomTransport::Open() {
  Close();
  EnsureEnet();
  _lossCause = RoomDisconnectCause::None;
  _clockOffset.reset();
  // No address to listen on, one peer, one channel and no bandwidth limits.
  _host = enet_host_create(nullptr, 1, 1, 0, 0);
  if (!_host) return false;
  ENetAddress address{};
  // Tries the name as a numeric address first, which needs no lookup.
  if (enet_address_set_host_ip(&address, _hostName.c_str()) != 0 &&
      enet_address_set_host(&address, _hostName.c_str()) != 0) {
    Close();
    return false;
  }
  address.port = static_cast<enet_uint16>(_port);
  ENetPeer* peer = enet_host_connect(_host, &address, 1, 0);
  if (!peer) {
    Close();
    return false;
  }
  // Zero keeps ENet's default retry limit. With equal minimum and maximum, the line drops once
  // `timeoutMillis` pass without an acknowledgement.
  enet_peer_timeout(peer, 0, static_cast<enet_uint32>(_times.timeoutMillis),
                    static_cast<enet_uint32>(_times.timeoutMillis));
  // A host on this machine answers at once; one that does not answer in time is not there.
  ENetEvent event;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(_times.connectMillis);
  while (std::chrono::steady_clock::now() < deadline) {
    // Each call waits up to 20 ms, so the deadline can be overrun by about that much. `_peer` is
    // set on success alone, and the other methods take it as the sign of a live line.
    if (enet_host_service(_host, &event, 20) > 0 && event.type == ENET_EVENT_TYPE_CONNECT) {
      _peer = peer;
      return true;
    }
  }
  Close();
  return false;
}

void EnetRoomTransport::Close() {
  if (_peer) {
    // Sends the notice at once and must precede destroying the host, which frees the peer.
    enet_peer_disconnect_now(_peer, 0);
    _peer = nullptr;
  }
  if (_host) {
    enet_host_destroy(_host);
    _host = nullptr;
  }
  _received.clear();
}

// Unlike `Close`, sends no notice, as the line is already gone, and keeps `_received` so that
// messages that came before the loss can still be read.
void EnetRoomTransport::Lose(RoomDisconnectCause cause) {
  _peer = nullptr;
  _lossCause = cause;
  if (_host) {
    enet_host_destroy(_host);
    _host = nullptr;
  }
}

void EnetRoomTransport::Send(RoomMessage message) {
  if (!_peer) return;
  const Bytes bytes = RoomCodec::Encode(message);
  ENetPacket* packet = enet_packet_create(bytes.data(), bytes.size(), ENET_PACKET_FLAG_RELIABLE);
  // ENet owns the packet once it is queued; after a failure it is still ours to destroy. Queued
  // packets leave at the next flush or service call.
  if (enet_peer_send(_peer, 0, packet) != 0) enet_packet_destroy(packet);
}

void EnetRoomTransport::Flush() {
  if (_host && !IsCut()) enet_host_flush(_host);
}

// While `IsCut()` holds, `Flush` and `Receive` leave the socket alone, but messages already queued
// are still handed out.
void EnetRoomTransport::Cut(std::chrono::milliseconds length) { _cutUntil = std::chrono::steady_clock::now() + length; }

void EnetRoomTransport::Pump() {
  ENetEvent event;
  while (_host && enet_host_service(_host, &event, 0) > 0) {
    switch (event.type) {
      case ENET_EVENT_TYPE_RECEIVE: {
        try {
          RoomMessage message = RoomCodec::Decode({event.packet->data, event.packet->dataLength});
          if (message.kind == RoomMessage::Kind::Welcome) {
            // Half the round trip has passed since the host read its clock.
            const double transit = _peer ? _peer->roundTripTime / 2000.0 : 0;
            // With a host time of 100 s, a round trip of 80 ms and a local reading of 30 s, the
            // offset is 100 + 0.04 - 30 = 70.04. At a local 35 s `ServerTime` then gives 105.04.
            _clockOffset = message.sentTime + transit - SteadySeconds();
          }
          _received.push_back(std::move(message));
        } catch (const DataError& error) {
          Log::Warning(std::string("[Rooms] A message from the room host was dropped: ") + error.what());
        }
        // Reached after a decoding error too, since that is caught above; a received packet is the
        // receiver's to free.
        enet_packet_destroy(event.packet);
        break;
      }
      case ENET_EVENT_TYPE_DISCONNECT: {
        // The host says why it closed the line; a line that fell silent closes with no reason.
        const auto said = static_cast<RoomDisconnectCause>(event.data);
        switch (said) {
          case RoomDisconnectCause::ServerTimeout:
          case RoomDisconnectCause::ByServerLogic:
          case RoomDisconnectCause::ByDisconnectMessage: Lose(said); break;
          default:
            Lose(event.data == 0 ? RoomDisconnectCause::ClientTimeout : RoomDisconnectCause::ByServerReasonUnknown);
        }
        // `Lose` has destroyed the host, so there is nothing left to service.
        return;
      }
      default: break;
    }
  }
}

std::optional<RoomMessage> EnetRoomTransport::Receive() {
  if (_received.empty() && !IsCut()) Pump();
  if (_received.empty()) return std::nullopt;
  RoomMessage message = std::move(_received.front());
  _received.pop_front();
  return message;
}

// Until a Welcome has arrived on this line, the time comes from the hub in this process.
double EnetRoomTransport::ServerTime() const {
  return _clockOffset ? SteadySeconds() + *_clockOffset : RoomHub::Time();
}
