#pragma once

#include <chrono>
#include <deque>

#include "services/rooms/RoomTransport.h"

struct _ENetHost;
struct _ENetPeer;

/// How long the two ends of a room line wait for each other.
struct RoomLineTimes {
  /// For the host to answer a connection.
  int connectMillis = 3000;
  /// Silence after which a line is given up: an end that hears nothing for this long closes it. The host closes a
  /// line after half of it. A game that builds a level may not service its line for seconds.
  int timeoutMillis = 20000;
  /// For the host: how long a line may go without saying who it is, and how long it may then stay outside every room.
  /// A game greets as soon as it connects, and goes into a room as soon as it is greeted.
  int greetingMillis = 5000;
  int outsideRoomsMillis = 30000;
};

/// A line to a room host over UDP, reliable and in order. It keeps the host's clock, taken when the host welcomes it.
class EnetRoomTransport : public RoomTransport {
 public:
  EnetRoomTransport(std::string host, int port, RoomLineTimes times = RoomLineTimes());
  ~EnetRoomTransport() override;
  EnetRoomTransport(const EnetRoomTransport&) = delete;

  bool Open() override;
  void Close() override;
  bool IsOpen() const override { return _peer != nullptr; }
  void Send(RoomMessage message) override;
  void Flush() override;
  std::optional<RoomMessage> Receive() override;
  double ServerTime() const override;
  RoomDisconnectCause LossCause() const override { return _lossCause; }

  /// For tests of a bad network: for this long nothing is sent or taken in, as if the line were cut.
  void Cut(std::chrono::milliseconds length);
  bool IsCut() const { return std::chrono::steady_clock::now() < _cutUntil; }

 private:
  void Pump();
  void Lose(RoomDisconnectCause cause);

  std::string _hostName;
  int _port = 0;
  RoomLineTimes _times;
  _ENetHost* _host = nullptr;
  _ENetPeer* _peer = nullptr;
  std::deque<RoomMessage> _received;
  RoomDisconnectCause _lossCause = RoomDisconnectCause::None;
  /// The host's clock less this process's steady clock, in seconds; unset until the host has welcomed the line.
  std::optional<double> _clockOffset;
  std::chrono::steady_clock::time_point _cutUntil;
};

/// ENet is set up once a process, on first use.
void EnsureEnet();
