#pragma once

#include <functional>
#include <vector>

#include "base/Event.h"
#include "framework/core/net/PacketSocket.h"

namespace Qv {

/// What the client and the server have in common.
class QvNetworkEnd {
 public:
  /// Once a frame, with the packets that were handled in it.
  Event<const std::vector<QvPacket>&> onPacketRecieved;
  Event<const QvPacket&> onEveryPacketRecieved;
  /// For each packet handed to a socket.
  Event<const QvPacket&> onEveryPacketSend;
  /// For each packet given to `SendPacket`, even when there is no connection.
  Event<const QvPacket&> onPacketSend_Hijacking;

  bool IsRunning() const { return _socket != nullptr; }

 protected:
  /// Gives each packet to `dispatch`, then announces them all. A packet that lacks its fields is passed over.
  void DispatchAll(const std::vector<QvPacket>& packets, const std::function<void(QvPacket&)>& dispatch);

  std::unique_ptr<PacketSocket> _socket;
};

}  // namespace Qv
