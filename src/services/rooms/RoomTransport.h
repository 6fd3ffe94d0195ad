#pragma once

#include <optional>
#include <string>

#include "base/Enum.h"
#include "services/rooms/RoomValue.h"

ENUM(RoomDisconnectCause, None = 0, ServerUnreachable = 1, Exception = 4, ServerTimeout = 5, ClientTimeout = 6,
     ByServerLogic = 7, ByServerReasonUnknown = 8, ByClient = 9, ByDisconnectMessage = 10);

struct RoomOptions {
  /// 0 for the most that the server allows.
  int maxPlayers = 0;
  /// How long the place of a player who dropped out stays reserved.
  int playerTtlMillis = 0;
  int emptyRoomTtlMillis = 0;
  bool isOpen = true;
  /// Whether random matching may choose the room.
  bool isVisible = true;
};

enum class RoomReceivers { All, Others };

/// One message between a client and the room server. Each kind lists the fields that it uses.
struct RoomMessage {
  enum class Kind {
    // To the server
    Hello,       ///< text: application version; values: nickname, user id
    Create,      ///< text: room name; options; properties
    Join,        ///< text: room name; properties
    Rejoin,      ///< text: room name
    JoinRandom,  ///< properties
    Leave,       ///< number: 1 to keep the place
    // Both ways; the server fills in `actor` and `sentTime`
    SetOptions,     ///< options
    SetProperties,  ///< properties
    Event,          ///< number: code; values; receivers
    RemoteCall,     ///< number: view id; text: name; values; receivers; buffered
    ViewState,      ///< number: view id; values
    ViewOwner,      ///< number: view id; values: the new owner
    // To the client
    Welcome,  ///< sentTime: the server's clock
    Roster,   ///< actor; number: 1 when inactive; values: nickname, user id; properties. One a player, before Joined
    Joined,   ///< actor: the client's own number; number: the master; text: room name; options
    CreateFailed,      ///< number: a `RoomError`; text
    JoinFailed,        ///< as CreateFailed
    JoinRandomFailed,  ///< as CreateFailed
    Left,
    PlayerEntered,  ///< as Roster
    PlayerLeft,     ///< actor; number: 1 when the place is kept
    MasterChanged,  ///< actor
  };

  Kind kind;
  int actor = 0;
  int number = 0;
  std::string text;
  RoomValues values;
  RoomProperties properties;
  RoomOptions options;
  RoomReceivers receivers = RoomReceivers::Others;
  /// Kept by the room for players who join later.
  bool buffered = false;
  /// Seconds on the server's clock.
  double sentTime = 0;
};

enum class RoomError { NameTaken = 1, NoSuchRoom, RoomFull, RoomClosed, NoPlaceKept, NoMatch };

/// A client's line to the room server. Messages arrive whole and in the order they were sent.
class RoomTransport {
 public:
  virtual ~RoomTransport() = default;

  /// False when the server cannot be reached.
  virtual bool Open() = 0;
  virtual void Close() = 0;
  /// False once the line has been closed or lost.
  virtual bool IsOpen() const = 0;
  virtual void Send(RoomMessage message) = 0;
  /// Sends what is queued now, not at the next send tick.
  virtual void Flush() {}
  virtual std::optional<RoomMessage> Receive() = 0;
  virtual double ServerTime() const = 0;
  /// Why the line was lost, once `IsOpen` is false without a `Close`.
  virtual RoomDisconnectCause LossCause() const { return RoomDisconnectCause::ClientTimeout; }
};
