#pragma once

#include <deque>
#include <list>
#include <map>
#include <memory>

#include "base/Ptr.h"
#include "services/rooms/RoomTransport.h"

/// What a hub asks of the game server that hosts it: who a peer is, and what the rooms' masters announce. A hub without
/// one takes each peer at its word, as a hub inside one game's process may.
class RoomWitness {
 public:
  virtual ~RoomWitness() = default;
  /// Whether the proof shows that the peer is the player of that user id. Called on the hub's thread.
  virtual bool IsGenuine(const std::string& userId, const std::string& proof) = 0;
  /// A room's master raised an event. `members` are the user ids of the room's active players, each proven, who have
  /// not yet been in a start of the room's game. Returns whether the event started it: a player's seat starts once,
  /// so that a master who raises the start again while the others play cannot move their start past their entry.
  virtual bool MasterRaised(int code, const RoomValues& content, const RoomProperties& masterProperties,
                            const std::vector<std::string>& members) = 0;
};

/// The rules of the room server: matchmaking, membership, mastership and relaying. It knows nothing of sockets: whoever
/// hosts it passes each connection's messages in and takes the answers out.
class RoomHub {
 public:
  /// The longest that a room keeps an empty place or itself once empty, whatever its creator asks for.
  static constexpr int kMostTtlMillis = 5 * 60 * 1000;
  /// The most places of a room, kept ones included, whatever its creator asks for; a room of no limit has as many.
  static constexpr int kMostPlayers = 16;
  /// The most rooms that are kept with nobody in them. Beyond it, those that have been empty longest go first.
  static constexpr size_t kMostEmptyRooms = 32;
  /// What a room keeps for players who join later. Beyond either bound a message is still passed on, but not kept.
  static constexpr size_t kMostBufferedMessages = 2000;
  static constexpr size_t kMostBufferedBytes = size_t{2} << 20;

  /// What the rooms hold, all together.
  struct Holdings {
    size_t rooms = 0;
    size_t members = 0;
    size_t bufferedMessages = 0;
    size_t bufferedBytes = 0;
  };

  RoomHub() = default;
  explicit RoomHub(Ptr<RoomWitness> witness) : _witness(std::move(witness)) {}

  /// Returns the id of a new connection.
  int Accept();
  /// The connection is gone; its player keeps their place for the room's time-to-live.
  void Drop(int connection);
  bool IsConnected(int connection) const { return _peers.contains(connection); }
  /// It has said who it is, and was believed.
  bool HasGreeted(int connection) const;
  bool IsInRoom(int connection) const;
  /// It has said who it is, and named a player.
  bool NamesPlayer(int connection) const;
  /// It said it was a player that it could not prove to be, or its player has greeted the hub again on another line;
  /// whoever hosts the hub closes its line.
  bool WasRefused(int connection) const;
  Holdings Count() const;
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
    /// The room's game has started with this seat in it.
    bool started = false;
    bool hasWarnedOfProperties = false;
  };
  struct Room {
    std::string version;
    std::string name;
    RoomOptions options;
    std::map<int, Member> members;
    std::vector<RoomMessage> buffered;
    size_t bufferedBytes = 0;
    bool hasWarnedOfBuffer = false;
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
    /// Empty unless proven, or taken at its word by a hub without a witness.
    std::string userId;
    bool greeted = false;
    bool refused = false;
    Room* room = nullptr;
    int actor = 0;
    std::deque<RoomMessage> outgoing;
  };

  void Greet(Peer& peer, RoomMessage hello);
  void HandleInLobby(Peer& peer, RoomMessage message);
  void HandleInRoom(Peer& peer, RoomMessage message);
  void Create(Peer& peer, RoomMessage request);
  void Join(Peer& peer, RoomMessage request);
  void Rejoin(Peer& peer, const RoomMessage& request);
  void JoinRandom(Peer& peer, RoomMessage request);
  void AddMember(Peer& peer, Room& room, RoomProperties properties);
  void Seat(Peer& peer, Room& room, int actor);
  void Unseat(Peer& peer, bool keepPlace);
  /// Changes the player's properties and tells the room, unless they would then be more than one message holds.
  void SetProperties(const Room& room, Member& member, const RoomMessage& change);
  void Broadcast(const Room& room, const RoomMessage& message, int exceptActor = 0);
  void Keep(Room& room, const RoomMessage& message);
  void TellWitness(Room& room, const RoomMessage& event);
  void ForgetExpired();
  Room* FindRoom(const Peer& peer, std::string_view name);

  std::map<int, Peer> _peers;
  std::list<Room> _rooms;
  int _lastConnection = 0;
  Ptr<RoomWitness> _witness;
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
