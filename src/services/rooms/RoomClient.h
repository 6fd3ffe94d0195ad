#pragma once

#include <deque>
#include <map>
#include <set>

#include "base/DateTime.h"
#include "base/Event.h"
#include "services/rooms/RoomTransport.h"

class NetworkView;
class RoomHub;

struct RoomPlayer {
  /// -1 outside a room.
  int actorNumber = -1;
  std::string nickname;
  std::string userId;
  RoomProperties properties;
  bool isLocal = false;
  bool isMaster = false;
  /// Gone from the room, with the place still reserved.
  bool isInactive = false;
};

struct Room {
  std::string name;
  RoomOptions options;
  /// By actor number, inactive players included.
  std::map<int, Ptr<RoomPlayer>> players;
};

/// Who sent a remote call or a state update, and when.
struct RoomMessageInfo {
  Ptr<RoomPlayer> sender;
  double sentServerTime = 0;
};

/// A client of the realtime room service. Operations return false when they cannot even be tried; their outcome
/// arrives later through the events, which are raised on the main thread, between frames.
class RoomClient : public Tracked {
 public:
  enum class State { Disconnected, Connecting, Connected, Joining, Joined, Leaving };

  /// The game's client, serviced every frame. It talks to the room host of the game server given to `UseServer`,
  /// or else to a hub in this process.
  static RoomClient& Current();
  /// The game server's web address, "http://HOST:PORT/": its room host listens on the same port, over UDP. The next
  /// `Current` client uses it.
  static void UseServer(std::string_view address);
  /// The game's client is made anew, to talk to this hub in this process, as unit tests do where other clients meet
  /// it.
  static void UseHub(Ptr<RoomHub> hub);
  /// Whether the game's client has a line to the room server, without making the client.
  static bool IsCurrentConnected();
  /// The session that the game's login opened. A client greets the room server with a proof made from it that it is
  /// the player of its user id, unless it has a `sessionToken` of its own.
  static void UseSession(std::string_view token);

  explicit RoomClient(Ptr<RoomTransport> transport);
  /// Delivers what has arrived and streams the views that are due.
  void Service();

  /// Clients meet only those of the same version.
  std::string appVersion;
  /// The session of the login of the local player, if another than the game's.
  std::string sessionToken;
  /// State updates of views a second.
  int serializationRate = 10;
  /// Remote calls whose delivery errors are not reported: names separated by commas.
  void SetIgnoredCallErrors(std::string_view names);

  bool Connect();
  /// Connects again after a lost connection; with `Rejoin`, also takes the reserved place in the last room.
  bool Reconnect();
  bool ReconnectAndRejoin();
  void Disconnect();
  State GetState() const { return _state; }
  bool IsConnected() const { return _state != State::Disconnected; }
  double ServerTime() const { return _transport->ServerTime(); }
  void Flush() { _transport->Flush(); }
  const Ptr<RoomTransport>& Transport() const { return _transport; }

  bool CreateRoom(std::string name, RoomOptions options);
  bool JoinRoom(std::string name);
  bool RejoinRoom(std::string name);
  bool JoinRandomRoom();
  bool LeaveRoom(bool becomeInactive = true);
  /// Only the master client may change these.
  void SetRoomAccess(bool isOpen, bool isVisible);

  bool InRoom() const { return _state == State::Joined; }
  /// Null outside a room.
  Ptr<Room> CurrentRoom() const { return _room; }
  Ptr<RoomPlayer> LocalPlayer() const { return _local; }
  Ptr<RoomPlayer> FindPlayer(int actorNumber) const;
  Ptr<RoomPlayer> MasterClient() const { return FindPlayer(_master); }
  bool IsMasterClient() const { return InRoom() && _master == _local->actorNumber; }
  /// Merges into the local player's properties; a value that is none removes its key. Works outside a room too.
  void SetLocalProperties(const RoomProperties& changes);
  bool RaiseEvent(uint8_t code, RoomValues content, RoomReceivers receivers);

  /// Gives the view an id that is new in the room. Only the master client can.
  bool AllocateViewId(Ref<NetworkView> view);
  Ref<NetworkView> FindView(int viewId) const;

  Event<> onConnected;
  Event<> onConnectedToMaster;
  Event<RoomDisconnectCause> onDisconnected;
  Event<> onJoinedRoom;
  Event<> onLeftRoom;
  /// With a `RoomError` number and its text.
  Event<int, const std::string&> onCreateRoomFailed;
  Event<int, const std::string&> onJoinRoomFailed;
  Event<int, const std::string&> onJoinRandomFailed;
  Event<Ptr<RoomPlayer>> onPlayerEntered;
  Event<Ptr<RoomPlayer>> onPlayerLeft;
  Event<Ptr<RoomPlayer>> onMasterClientSwitched;
  /// With the properties that changed.
  Event<Ptr<RoomPlayer>, const RoomProperties&> onPlayerPropertiesChanged;
  Event<uint8_t, const RoomValues&, const RoomMessageInfo&> onEvent;

 private:
  friend class NetworkView;

  bool RequestRoom(RoomMessage request);
  bool SendInRoom(RoomMessage message);
  void Receive(const RoomMessage& message);
  void ReceiveFromPlayer(const RoomMessage& message, Ptr<RoomPlayer> sender);
  void DeliverCall(const RoomMessage& message, const RoomMessageInfo& info);
  void DeliverHeldCalls();
  bool IsReadyForCalls(int viewId) const;
  void DropCall(const RoomMessage& message, const std::string& fault) const;
  Ptr<RoomPlayer> StorePlayer(const RoomMessage& message);
  void EnterRoom(const RoomMessage& message);
  void ForgetRoom();
  void SetMaster(int actorNumber);
  void EndConnection(RoomDisconnectCause cause);
  void StreamViews();
  int OwnerOf(int viewId) const;

  Ptr<RoomTransport> _transport;
  State _state = State::Disconnected;
  Ptr<RoomPlayer> _local;
  Ptr<Room> _room;
  std::map<int, Ptr<RoomPlayer>> _roster;
  int _master = 0;
  std::string _lastRoomName;
  bool _wasConnected = false;
  bool _rejoinWhenConnected = false;
  std::optional<RoomDisconnectCause> _unreportedDisconnect;
  std::map<int, Ref<NetworkView>> _views;
  std::map<int, int> _viewOwners;
  int _viewsAllocated = 0;
  double _nextStreamTime = 0;
  std::set<std::string, std::less<>> _ignoredCallErrors;
  /// Calls that came before their view was made or enabled here, in the order they came.
  struct HeldCall {
    RoomMessage message;
    RoomMessageInfo info;
    DateTime since;
  };
  std::deque<HeldCall> _heldCalls;
};
