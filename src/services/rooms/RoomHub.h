#pragma once

#include <deque>
#include <list>
#include <map>
#include <memory>

#include "base/Ptr.h"
#include "services/rooms/RoomTransport.h"

/// The rules of the room server: matchmaking, membership, mastership and relaying. It knows nothing of sockets: whoever
/// hosts it passes each connection's messages in and takes the answers out.
class RoomHub {
 public:
  /// Returns the id of a new connection.
  int Accept();
  /// The connection is gone; its player keeps their place for the room's time-to-live.
  void Drop(int connection);
  bool IsConnected(int connection) const { return _peers.contains(connection); }
  void Handle(int connection, RoomMessage message);
  std::optional<RoomMessage> TakeOutgoing(int connection);
  /// Seconds on the clock that all clients share.
  static double Time();

 private:
  struct Member {
    /// 0 while the player is inactive.
    int connection = 0;
    std::string nickname;
    std::string userId;
    RoomProperties properties;
    double leftAt = 0;
  };
  struct Room {
    std::string version;
    std::string name;
    RoomOptions options;
    std::map<int, Member> members;
    std::vector<RoomMessage> buffered;
    int lastActor = 0;
    /// 0 while nobody is active.
    int master = 0;
    double emptiedAt = 0;

    bool IsFull() const { return options.maxPlayers > 0 && std::ssize(members) >= options.maxPlayers; }
  };
  struct Peer {
    int id = 0;
    std::string version;
    std::string nickname;
    std::string userId;
    Room* room = nullptr;
    int actor = 0;
    std::deque<RoomMessage> outgoing;
  };

  void HandleInLobby(Peer& peer, RoomMessage message);
  void HandleInRoom(Peer& peer, RoomMessage message);
  void Create(Peer& peer, RoomMessage request);
  void Join(Peer& peer, RoomMessage request);
  void Rejoin(Peer& peer, const RoomMessage& request);
  void JoinRandom(Peer& peer, RoomMessage request);
  void AddMember(Peer& peer, Room& room, RoomProperties properties);
  void Seat(Peer& peer, Room& room, int actor);
  void Unseat(Peer& peer, bool keepPlace);
  void Broadcast(const Room& room, const RoomMessage& message, int exceptActor = 0);
  void ForgetExpired();
  Room* FindRoom(const Peer& peer, std::string_view name);

  std::map<int, Peer> _peers;
  std::list<Room> _rooms;
  int _lastConnection = 0;
};

/// A line to a hub in the same process.
class InProcessRoomTransport : public RoomTransport {
 public:
  explicit InProcessRoomTransport(Ptr<RoomHub> hub) : _hub(std::move(hub)) {}
  ~InProcessRoomTransport() override { _hub->Drop(_connection); }

  bool Open() override;
  void Close() override { _hub->Drop(_connection); }
  bool IsOpen() const override { return _hub->IsConnected(_connection); }
  void Send(RoomMessage message) override { _hub->Handle(_connection, std::move(message)); }
  std::optional<RoomMessage> Receive() override { return _hub->TakeOutgoing(_connection); }
  double ServerTime() const override { return RoomHub::Time(); }

 private:
  Ptr<RoomHub> _hub;
  int _connection = 0;
};
