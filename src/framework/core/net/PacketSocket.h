#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/core/net/QvPacket.h"

namespace Qv {

/// A TCP socket over IPv4 that carries whole packets. Only `Connect` ever waits, so both ends do all their work in
/// their per-frame update, on the main thread.
class PacketSocket {
 public:
  // Null on failure.
  static std::unique_ptr<PacketSocket> Connect(const std::string& address, int port, int timeoutMilliseconds);
  static std::unique_ptr<PacketSocket> Listen(const std::string& address, int port, int backlog);

  explicit PacketSocket(int descriptor) : _descriptor(descriptor) {}
  PacketSocket(const PacketSocket&) = delete;
  PacketSocket& operator=(const PacketSocket&) = delete;
  ~PacketSocket() { Close(0); }

  /// The next waiting connection of a listening socket, or null.
  std::unique_ptr<PacketSocket> Accept();
  int LocalPort() const;

  /// What the system does not take at once goes out later, in order. False once the connection is lost.
  bool Send(const QvPacket& packet);
  /// Goes on sending, and answers the packets that have arrived whole. A stream that makes no sense is closed.
  std::vector<QvPacket> Poll();

  bool IsConnected() const { return _descriptor >= 0; }
  /// The system's error number for why the connection ended; 0 for an orderly close.
  int Error() const { return _error; }

 private:
  void Flush();
  void Close(int error);

  int _descriptor;
  int _error = 0;
  Bytes _unsent;
  Bytes _unparsed;
};

}  // namespace Qv
