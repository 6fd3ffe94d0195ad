/*
 * Runs one client's side of the room protocol as a state machine driven by `Service`. Requests
 * check the state, send a message and return; the answer is taken from the transport in a later
 * `Service`, which changes the state and raises the event. On the way into a room, roster messages
 * gather in `_roster` until `Joined` turns them into a `Room`; from then on messages are matched
 * to a player by actor number and to a view by view id. The process-wide client is made on the
 * first use of `Current`, from whatever server or hub is set by then.
 */
#include "services/rooms/RoomClient.h"

#include "base/Clock.h"
#include "base/Log.h"
#include "base/Text.h"
#include "engine/scene/FrameLoop.h"
#include "services/rooms/EnetRoomTransport.h"
#include "services/rooms/NetworkView.h"
#include "services/rooms/RoomHub.h"
#include "services/rooms/RoomProof.h"

using Kind = RoomMessage::Kind;

namespace {

/// Each master hands out view ids from a range of its own, so a new master never repeats one.
constexpr int kViewIdsPerActor = 100000;
// Bounds the queue of held calls over all views together; past it the oldest call gives way.
constexpr size_t kMostHeldCalls = 4096;
const TimeSpan kCallWaitLimit = TimeSpan::FromSeconds(60);

std::unique_ptr<RoomClient> current;
std::string serverHost;
int serverPort = 0;
Ptr<RoomHub> localHub;
std::string gameSession;

// Services the client only if something has already asked for it; a game that never touches rooms
// makes none.
const FrameSystem rooms(FramePhase::Begin, [] {
  if (current) current->Service();
});

// A value of none deletes its key, so a set of changes can also take properties away.
void Merge(RoomProperties& properties, const RoomProperties& changes) {
  for (const auto& [key, value] : changes) {
    if (value.IsNone()) {
      properties.erase(key);
    } else {
      properties[key] = value;
    }
  }
}

}  // namespace

RoomClient& RoomClient::Current() {
  if (current) return *current;
  if (serverPort > 0) {
    current = std::make_unique<RoomClient>(New<EnetRoomTransport>(serverHost, serverPort));
  } else {
    // Without a hub from `UseHub` the client gets a new one that nobody else holds, and so plays
    // alone.
    current = std::make_unique<RoomClient>(New<InProcessRoomTransport>(localHub ? localHub : New<RoomHub>()));
  }
  return *current;
}

bool RoomClient::IsCurrentConnected() { return current && current->IsConnected(); }

void RoomClient::UseHub(Ptr<RoomHub> hub) {
  // A client of an earlier hub would stay in its rooms, among players who are no longer there.
  current = nullptr;
  localHub = std::move(hub);
}

void RoomClient::UseSession(std::string_view token) { gameSession = token; }

void RoomClient::UseServer(std::string_view address) {
  serverHost.clear();
  serverPort = 0;
  std::string_view rest = address.substr(address.find("://") == std::string_view::npos ? 0 : address.find("://") + 3);
  rest = rest.substr(0, rest.find('/'));
  const size_t colon = rest.rfind(':');
  if (colon == std::string_view::npos) return;
  const std::optional<int> port = Strings::ParseInt(rest.substr(colon + 1));
  if (!port || *port <= 0 || *port > 65535) return;
  serverHost = rest.substr(0, colon);
  serverPort = *port;
}

RoomClient::RoomClient(Ptr<RoomTransport> transport)
    : _transport(std::move(transport)), _local(New<RoomPlayer>(RoomPlayer{.isLocal = true})) {}

void RoomClient::SetIgnoredCallErrors(std::string_view names) {
  _ignoredCallErrors.clear();
  for (const std::string& name : Strings::Split(names, ',')) _ignoredCallErrors.insert(Strings::Trim(name));
}

bool RoomClient::Connect() {
  if (IsConnected()) return false;
  // Whoever disconnects in order to connect afresh is not waiting to hear that the old line has closed.
  _unreportedDisconnect.reset();
  _rejoinWhenConnected = false;
  if (!_transport->Open()) {
    // The state stays `Disconnected`; the next `Service` reports the cause through
    // `onDisconnected`, as it does for a line lost later.
    _unreportedDisconnect = RoomDisconnectCause::ServerUnreachable;
    return false;
  }
  _state = State::Connecting;
  // Made afresh at each greeting, so that a login since the last one counts.
  const std::string& session = sessionToken.empty() ? gameSession : sessionToken;
  const std::string proof =
      _local->userId.empty() || session.empty() ? std::string() : RoomProof::FromSession(_local->userId, session);
  _transport->Send({.kind = Kind::Hello, .text = appVersion, .values = {_local->nickname, _local->userId, proof}});
  // At once: until the host has heard who it is, a line is the first to give way to newcomers.
  _transport->Flush();
  return true;
}

// `_wasConnected` is set by the first welcome, so before one there is nothing to reconnect to.
bool RoomClient::Reconnect() { return _wasConnected && Connect(); }

bool RoomClient::ReconnectAndRejoin() {
  if (_lastRoomName.empty() || !Reconnect()) return false;
  // Set after `Reconnect`, because `Connect` clears the flag.
  _rejoinWhenConnected = true;
  return true;
}

void RoomClient::Disconnect() {
  if (IsConnected()) EndConnection(RoomDisconnectCause::ByClient);
}

// The cause is only noted here and raised by `Service`, so handlers do not run inside the caller
// of `Disconnect`.
void RoomClient::EndConnection(RoomDisconnectCause cause) {
  _transport->Close();
  _state = State::Disconnected;
  _unreportedDisconnect = cause;
  ForgetRoom();
}

bool RoomClient::RequestRoom(RoomMessage request) {
  if (_state != State::Connected) return false;
  // Allows one request at a time: until the room is entered or refused, another returns false.
  _state = State::Joining;
  request.properties = _local->properties;
  _transport->Send(std::move(request));
  return true;
}

bool RoomClient::CreateRoom(std::string name, RoomOptions options) {
  return RequestRoom({.kind = Kind::Create, .text = std::move(name), .options = options});
}
bool RoomClient::JoinRoom(std::string name) { return RequestRoom({.kind = Kind::Join, .text = std::move(name)}); }
bool RoomClient::RejoinRoom(std::string name) { return RequestRoom({.kind = Kind::Rejoin, .text = std::move(name)}); }
bool RoomClient::JoinRandomRoom() { return RequestRoom({.kind = Kind::JoinRandom}); }

bool RoomClient::SendInRoom(RoomMessage message) {
  if (InRoom()) _transport->Send(std::move(message));
  return InRoom();
}

bool RoomClient::LeaveRoom(bool becomeInactive) {
  if (!SendInRoom({.kind = Kind::Leave, .number = becomeInactive})) return false;
  // `InRoom` is false from here on, so what the room still sends before `Left` arrives is passed
  // over.
  _state = State::Leaving;
  return true;
}

void RoomClient::SetRoomAccess(bool isOpen, bool isVisible) {
  SendInRoom({.kind = Kind::SetOptions, .options = {.isOpen = isOpen, .isVisible = isVisible}});
}

void RoomClient::SetLocalProperties(const RoomProperties& changes) {
  // The local copy changes first, even outside a room; `RequestRoom` sends it whole with the next
  // request.
  Merge(_local->properties, changes);
  SendInRoom({.kind = Kind::SetProperties, .properties = changes});
}

bool RoomClient::RaiseEvent(uint8_t code, RoomValues content, RoomReceivers receivers) {
  return SendInRoom({.kind = Kind::Event, .number = code, .values = std::move(content), .receivers = receivers});
}

Ptr<RoomPlayer> RoomClient::FindPlayer(int actorNumber) const {
  if (!_room || !_room->players.contains(actorNumber)) return nullptr;
  return _room->players.at(actorNumber);
}

bool RoomClient::AllocateViewId(Ref<NetworkView> view) {
  // Actor 3 hands out 300001 up to 399999 and is then refused, so its ids never reach those of
  // actor 4. The counter is not reset between rooms.
  if (!IsMasterClient() || _viewsAllocated + 1 >= kViewIdsPerActor) return false;
  view->SetViewId(_local->actorNumber * kViewIdsPerActor + ++_viewsAllocated);
  return true;
}

Ref<NetworkView> RoomClient::FindView(int viewId) const {
  // An entry whose view is gone can still be listed here until `StreamViews` sweeps it out, so
  // callers must test the result even for a known id.
  const auto found = _views.find(viewId);
  return found == _views.end() ? nullptr : found->second;
}

int RoomClient::OwnerOf(int viewId) const {
  const auto found = _viewOwners.find(viewId);
  return found == _viewOwners.end() ? 0 : found->second;
}

// The order matters. Held calls go first, as they came before anything still in the transport.
// State is streamed last, after this round's changes of master and owner have been taken in.
void RoomClient::Service() {
  if (InRoom()) DeliverHeldCalls();
  // Tested again for each message, since a handler may disconnect in the middle of the queue.
  while (IsConnected()) {
    const std::optional<RoomMessage> message = _transport->Receive();
    if (!message) break;
    Guarded("a room message", [&] { Receive(*message); });
  }
  // Checked only after the queue is drained, so that messages which came before the loss are still
  // delivered.
  if (IsConnected() && !_transport->IsOpen()) EndConnection(_transport->LossCause());
  // Cleared before the handlers run, so one of them may call `Connect`; if that fails at once, its
  // cause waits for the next `Service`.
  if (const auto cause = std::exchange(_unreportedDisconnect, std::nullopt)) onDisconnected(*cause);
  if (InRoom()) StreamViews();
}

void RoomClient::StreamViews() {
  const double now = ServerTime();
  if (now < _nextStreamTime) return;
  // At 10 updates a second, one due at 5.0 and sent at 5.03 sets the next for 5.1, not 5.13, so
  // late frames do not lower the rate. If the frame comes at 6.5 instead, the next is due at 6.5,
  // and the missed updates are not made up in a burst. A rate below 1 counts as 1.
  _nextStreamTime = std::max(_nextStreamTime + 1.0 / std::max(serializationRate, 1), now);
  std::erase_if(_views, [](const auto& entry) { return !entry.second; });
  // Goes through a copy, because a component that writes its state may add or remove views.
  for (const auto& [id, view] : std::map(_views)) {
    if (view && view->IsActiveAndEnabled() && view->IsMine()) view->SendState();
  }
}

void RoomClient::Receive(const RoomMessage& message) {
  const auto refused = [&](const Event<int, const std::string&>& failure) {
    // Set before the event, so that its handler can ask for another room straight away.
    _state = State::Connected;
    failure(message.number, message.text);
  };
  switch (message.kind) {
    case Kind::Welcome: {
      _state = State::Connected;
      _wasConnected = true;
      // The flag is used up by this welcome, whether or not the request goes out. It needs the
      // `Connected` state set above. When it is sent, the state is already `Joining` and a handler
      // of `onConnectedToMaster` could not ask for a room, so that event is left out.
      const bool rejoining = std::exchange(_rejoinWhenConnected, false) && RejoinRoom(_lastRoomName);
      onConnected();
      if (!rejoining) onConnectedToMaster();
      return;
    }
    // Before `Joined` there is no room yet, and the player goes into `_roster`.
    case Kind::Roster: StorePlayer(message); return;
    case Kind::Joined: return EnterRoom(message);
    case Kind::CreateFailed: return refused(onCreateRoomFailed);
    case Kind::JoinFailed: return refused(onJoinRoomFailed);
    case Kind::JoinRandomFailed: return refused(onJoinRandomFailed);
    case Kind::Left:
      _state = State::Connected;
      ForgetRoom();
      return onLeftRoom();
    case Kind::PlayerEntered:
      if (InRoom()) onPlayerEntered(StorePlayer(message));
      return;
    default:
      if (const Ptr<RoomPlayer> player = FindPlayer(message.actor); InRoom()) ReceiveFromPlayer(message, player);
  }
}

void RoomClient::ReceiveFromPlayer(const RoomMessage& message, Ptr<RoomPlayer> sender) {
  // A buffered message may outlive its sender's place in the room.
  if (!sender) sender = New<RoomPlayer>(RoomPlayer{.actorNumber = message.actor, .isInactive = true});
  const RoomMessageInfo info{sender, message.sentTime};
  switch (message.kind) {
    case Kind::PlayerLeft:
      sender->isInactive = message.number != 0;
      // A nonzero number means that the place is reserved, and the player stays listed as
      // inactive. Otherwise the entry goes, while `sender` still holds the player for the event.
      if (!sender->isInactive) _room->players.erase(message.actor);
      return onPlayerLeft(sender);
    case Kind::MasterChanged: SetMaster(message.actor); return onMasterClientSwitched(sender);
    case Kind::SetOptions: _room->options = message.options; return;
    case Kind::SetProperties:
      // The local player's copy is ahead of the echo.
      if (!sender->isLocal) Merge(sender->properties, message.properties);
      return onPlayerPropertiesChanged(sender, message.properties);
    case Kind::Event: return onEvent(static_cast<uint8_t>(message.number), message.values, info);
    case Kind::RemoteCall: return DeliverCall(message, info);
    case Kind::ViewOwner:
      if (!message.values.empty()) _viewOwners[message.number] = message.values[0].Or(0);
      return;
    case Kind::ViewState:
      if (const Ref<NetworkView> view = FindView(message.number)) view->ReceiveState(message.values, info);
      return;
    default: return;
  }
}

// A game slower than its peers gets their calls on a view before it has made or enabled the view, and as its object
// is set up only then, the call waits for it, behind any call for the same view that came before it. One whose view
// does not come in time, or that finds too many waiting, is dropped.
void RoomClient::DeliverCall(const RoomMessage& message, const RoomMessageInfo& info) {
  // A ready view does not suffice: while an older call for it is held, a new one must queue behind
  // it or would overtake it.
  const bool waits =
      std::ranges::any_of(_heldCalls, [&](const HeldCall& held) { return held.message.number == message.number; });
  if (waits || !IsReadyForCalls(message.number)) {
    if (_heldCalls.size() >= kMostHeldCalls) {
      DropCall(_heldCalls.front().message, "too many calls wait for their views");
      _heldCalls.pop_front();
    }
    _heldCalls.push_back({message, info, Clock::UtcNow()});
    return;
  }
  const std::string fault = FindView(message.number)->ReceiveCall(message.text, message.values, info);
  if (!fault.empty()) DropCall(message, fault);
}

void RoomClient::DeliverHeldCalls() {
  std::set<int> stillWaiting;
  const DateTime now = Clock::UtcNow();
  // The queue is emptied first and refilled with what must go on waiting. `DeliverCall` therefore
  // does not find the call being delivered among the held ones and queue it again.
  for (HeldCall& held : std::exchange(_heldCalls, {})) {
    const int viewId = held.message.number;
    if (!stillWaiting.contains(viewId) && IsReadyForCalls(viewId)) {
      DeliverCall(held.message, held.info);
    } else if (now - held.since > kCallWaitLimit) {
      DropCall(held.message, FindView(viewId) ? "its view was not enabled in time" : "there is no such view");
    } else {
      // Keeps the later calls for this view waiting too, even if a call delivered further on in
      // this pass makes the view ready.
      stillWaiting.insert(viewId);
      _heldCalls.push_back(std::move(held));
    }
  }
}

bool RoomClient::IsReadyForCalls(int viewId) const {
  const Ref<NetworkView> view = FindView(viewId);
  // Calls ask only for `IsEnabled`, while state updates also need the view to be active.
  return view && view->IsEnabled();
}

void RoomClient::DropCall(const RoomMessage& message, const std::string& fault) const {
  if (_ignoredCallErrors.contains(message.text)) return;
  Log::Warning("[Rooms] " + message.text + " on view " + std::to_string(message.number) + " was dropped: " + fault);
}

Ptr<RoomPlayer> RoomClient::StorePlayer(const RoomMessage& message) {
  Ptr<RoomPlayer>& player = (_room ? _room->players : _roster)[message.actor];
  // A player already listed keeps the same object, so pointers held elsewhere see the new values.
  // Its old properties are replaced, not added to.
  if (!player) player = New<RoomPlayer>();
  RoomValues identity = message.values;
  // Pads a short list with none values, which then read as empty texts.
  identity.resize(2);
  *player = {.actorNumber = message.actor,
             .nickname = identity[0].Or<std::string>({}),
             .userId = identity[1].Or<std::string>({}),
             .isInactive = message.number != 0};
  Merge(player->properties, message.properties);
  return player;
}

void RoomClient::EnterRoom(const RoomMessage& message) {
  _room = New<Room>(Room{message.text, message.options, std::exchange(_roster, {})});
  // `merge` adds only the keys that the local player lacks, so on a rejoin the values set here win
  // over those the host remembers.
  if (const Ptr<RoomPlayer> listed = FindPlayer(message.actor)) _local->properties.merge(listed->properties);
  _local->actorNumber = message.actor;
  // Puts the local object in place of the one from the roster, before `SetMaster` marks the
  // players in the map.
  _room->players[message.actor] = _local;
  SetMaster(message.number);
  _lastRoomName = message.text;
  // Makes the first state update due at once.
  _nextStreamTime = 0;
  _heldCalls.clear();
  _state = State::Joined;
  onJoinedRoom();
}

// Views keep their ids and entries, and the last room's name and the local player's own properties
// stay for a rejoin.
void RoomClient::ForgetRoom() {
  _room = nullptr;
  _heldCalls.clear();
  _roster.clear();
  _viewOwners.clear();
  _master = 0;
  _local->actorNumber = -1;
  _local->isMaster = false;
}

void RoomClient::SetMaster(int actorNumber) {
  _master = actorNumber;
  for (const auto& [number, player] : _room->players) player->isMaster = number == actorNumber;
}
