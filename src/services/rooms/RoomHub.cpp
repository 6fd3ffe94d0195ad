/*
 * Runs the room server's rules as a single state machine that is driven by calls and has no timer
 * of its own. Handle sends each message to the lobby or the in-room rules, depending on whether
 * the peer sits in a room, and answers wait in each peer's queue until TakeOutgoing fetches them.
 * Both calls clear expired places and rooms first. A peer points at its room while the room's
 * member holds the peer's connection id; Seat and Unseat change the two together. Rooms live in a
 * list, so those pointers stay valid while other rooms come and go.
 */
#include "services/rooms/RoomHub.h"

#include <algorithm>

#include "base/Clock.h"
#include "base/Log.h"
#include "base/Text.h"
#include "services/rooms/RoomCodec.h"

using Kind = RoomMessage::Kind;

namespace {

constexpr double kMillisPerSecond = 1000;

RoomMessage Refusal(Kind kind, RoomError error, std::string reason) {
  return {.kind = kind, .number = static_cast<int>(error), .text = std::move(reason)};
}

// A time-to-live of 0 has expired as soon as it is asked about, because the comparison includes
// equality. With since at 100.0 and the time at 102.5, 2500 ms have passed, so a limit of 2000 has
// expired and one of 3000 has not.
bool HasExpired(double since, int ttlMillis) { return (RoomHub::Time() - since) * kMillisPerSecond >= ttlMillis; }

// A negative request becomes 0, which keeps nothing.
int ClampedTtl(int millis) { return std::clamp(millis, 0, RoomHub::kMostTtlMillis); }

}  // namespace

double RoomHub::Time() { return static_cast<double>(Clock::UnixMilliseconds()) / kMillisPerSecond; }

int RoomHub::Accept() {
  // Ids count up from 1, which leaves 0 free to mark an inactive member and a transport that was
  // never opened.
  const int id = ++_lastConnection;
  _peers[id].id = id;
  return id;
}

void RoomHub::Drop(int connection) {
  const auto found = _peers.find(connection);
  if (found == _peers.end()) return;
  // Must come before the erase: Broadcast looks up each active member's connection with at(),
  // which would throw if a member still named a peer that is gone.
  if (found->second.room) Unseat(found->second, true);
  _peers.erase(found);
}

bool RoomHub::HasGreeted(int connection) const {
  const auto found = _peers.find(connection);
  return found != _peers.end() && found->second.greeted;
}

bool RoomHub::IsInRoom(int connection) const {
  const auto found = _peers.find(connection);
  return found != _peers.end() && found->second.room;
}

bool RoomHub::NamesPlayer(int connection) const {
  const auto found = _peers.find(connection);
  return found != _peers.end() && found->second.greeted && !found->second.userId.empty();
}

// A line that was replaced by a newer greeting of the same player still counts as greeted and as
// naming that player, so only this tells it apart from a live one.
bool RoomHub::WasRefused(int connection) const {
  const auto found = _peers.find(connection);
  return found != _peers.end() && found->second.refused;
}

RoomHub::Holdings RoomHub::Count() const {
  Holdings holdings{.rooms = _rooms.size()};
  for (const Room& room : _rooms) {
    holdings.members += room.members.size();
    holdings.bufferedMessages += room.buffered.size();
    holdings.bufferedBytes += room.bufferedBytes;
  }
  return holdings;
}

std::optional<RoomMessage> RoomHub::TakeOutgoing(int connection) {
  // Done before the queue is looked at, so that a departure announced by the expiry can be taken
  // in this same call.
  ForgetExpired();
  const auto found = _peers.find(connection);
  if (found == _peers.end() || found->second.outgoing.empty()) return std::nullopt;
  RoomMessage message = std::move(found->second.outgoing.front());
  found->second.outgoing.pop_front();
  return message;
}

void RoomHub::Handle(int connection, RoomMessage message) {
  ForgetExpired();
  const auto found = _peers.find(connection);
  if (found == _peers.end() || found->second.refused) return;
  if (found->second.room) {
    HandleInRoom(found->second, std::move(message));
  } else {
    HandleInLobby(found->second, std::move(message));
  }
}

void RoomHub::Greet(Peer& peer, RoomMessage hello) {
  // Pads a short greeting with empty values, so that the reads of nickname, user id and proof at
  // 0, 1 and 2 stay in range. A value of the wrong type reads as an empty string.
  hello.values.resize(3);
  std::string userId = hello.values[1].Or<std::string>({});
  // A peer that names nobody may meet others, but it can neither take a kept place nor stand for a player.
  if (!userId.empty() && _witness && !_witness->IsGenuine(userId, hello.values[2].Or<std::string>({}))) {
    Log::Warning("[Rooms] A peer that could not prove that it is user " + Strings::OnOneLine(userId) +
                 " was turned away");
    peer.refused = true;
    return;
  }
  // A player has one line: one that greets again, as a game does that reconnects before its old line has timed out,
  // leaves the old one, whose place in a room is kept for it to take again.
  if (!userId.empty()) {
    for (auto& [id, other] : _peers) {
      if (id == peer.id || other.userId != userId) continue;
      if (other.room) Unseat(other, true);
      other.refused = true;
    }
  }
  peer.version = hello.text;
  peer.nickname = hello.values[0].Or<std::string>({});
  peer.userId = std::move(userId);
  peer.greeted = true;
  peer.outgoing.push_back({.kind = Kind::Welcome});
}

// Kind and state must differ for a message to pass: a Hello from a greeted peer (true == true) and
// a Create from an ungreeted one (false == false) are both dropped without an answer.
void RoomHub::HandleInLobby(Peer& peer, RoomMessage message) {
  // Nothing is heard from a peer before it has said who it is, and it says so once.
  if ((message.kind == Kind::Hello) == peer.greeted) return;
  switch (message.kind) {
    case Kind::Hello: return Greet(peer, std::move(message));
    case Kind::Create: return Create(peer, std::move(message));
    case Kind::Join: return Join(peer, std::move(message));
    case Kind::Rejoin: return Rejoin(peer, message);
    case Kind::JoinRandom: return JoinRandom(peer, std::move(message));
    default: return;
  }
}

void RoomHub::HandleInRoom(Peer& peer, RoomMessage message) {
  Room& room = *peer.room;
  // Receivers decide by the sender, so it is never taken from the message.
  message.actor = peer.actor;
  // Stamped before the message is kept or relayed, so a latecomer receives a kept message with its
  // original time.
  message.sentTime = Time();
  switch (message.kind) {
    // Unseating clears the member's connection first, so the leaver gets Left but not the
    // PlayerLeft that the others get.
    case Kind::Leave: Unseat(peer, message.number != 0); return peer.outgoing.push_back({.kind = Kind::Left});
    case Kind::SetOptions:
      if (peer.actor != room.master) return;
      // Only these two flags can change after creation. The full options are then copied into the
      // message, so everyone, the master included, hears the room's real limits and not the
      // sender's.
      room.options.isOpen = message.options.isOpen;
      room.options.isVisible = message.options.isVisible;
      message.options = room.options;
      return Broadcast(room, message);
    case Kind::SetProperties: return SetProperties(room, room.members.at(peer.actor), message);
    // Ownership changes are kept whether or not the sender marked them as buffered.
    case Kind::ViewOwner: Keep(room, message); return Broadcast(room, message);
    case Kind::Event:
      if (peer.actor == room.master) TellWitness(room, message);
      [[fallthrough]];
    case Kind::RemoteCall:
    case Kind::ViewState:
      if (message.buffered) Keep(room, message);
      // Actor numbers start at 1, so excluding 0 excludes nobody and the sender hears its own
      // message too.
      return Broadcast(room, message, message.receivers == RoomReceivers::All ? 0 : peer.actor);
    default: return;
  }
}

// Rooms are told apart by version and name together, so peers of two versions can each have a room
// of the same name.
RoomHub::Room* RoomHub::FindRoom(const Peer& peer, std::string_view name) {
  for (Room& room : _rooms) {
    if (room.version == peer.version && room.name == name) return &room;
  }
  return nullptr;
}

void RoomHub::Create(Peer& peer, RoomMessage request) {
  if (FindRoom(peer, request.text)) {
    return peer.outgoing.push_back(Refusal(Kind::CreateFailed, RoomError::NameTaken, "The room exists already"));
  }
  RoomOptions options = request.options;
  options.playerTtlMillis = ClampedTtl(options.playerTtlMillis);
  options.emptyRoomTtlMillis = ClampedTtl(options.emptyRoomTtlMillis);
  // Zero or less becomes 16, 40 becomes 16 and 4 stays 4, so a created room has a positive limit
  // for IsFull to compare with.
  options.maxPlayers = options.maxPlayers > 0 ? std::min(options.maxPlayers, kMostPlayers) : kMostPlayers;
  _rooms.push_back({.version = peer.version, .name = request.text, .options = options});
  AddMember(peer, _rooms.back(), std::move(request.properties));
}

void RoomHub::Join(Peer& peer, RoomMessage request) {
  const auto refuse = [&](RoomError error, const char* reason) {
    peer.outgoing.push_back(Refusal(Kind::JoinFailed, error, reason));
  };
  Room* room = FindRoom(peer, request.text);
  if (!room) return refuse(RoomError::NoSuchRoom, "The room does not exist");
  if (!room->options.isOpen) return refuse(RoomError::RoomClosed, "The room is closed");
  if (room->IsFull()) return refuse(RoomError::RoomFull, "The room is full");
  AddMember(peer, *room, std::move(request.properties));
}

// Neither a closed nor a full room stands in the way, since a kept place already counts among the
// members. Handle has just removed the expired places, so one found here is still within its time.
void RoomHub::Rejoin(Peer& peer, const RoomMessage& request) {
  Room* room = peer.userId.empty() ? nullptr : FindRoom(peer, request.text);
  if (room) {
    for (const auto& [actor, member] : room->members) {
      if (member.connection == 0 && member.userId == peer.userId) return Seat(peer, *room, actor);
    }
  }
  peer.outgoing.push_back(Refusal(Kind::JoinFailed, RoomError::NoPlaceKept, "No place is kept for this player"));
}

// Takes the first fitting room in order of creation, so older rooms fill up before newer ones.
void RoomHub::JoinRandom(Peer& peer, RoomMessage request) {
  for (Room& room : _rooms) {
    if (room.version != peer.version || !room.options.isOpen || !room.options.isVisible || room.IsFull()) continue;
    return AddMember(peer, room, std::move(request.properties));
  }
  peer.outgoing.push_back(Refusal(Kind::JoinRandomFailed, RoomError::NoMatch, "No match found"));
}

void RoomHub::AddMember(Peer& peer, Room& room, RoomProperties properties) {
  // Numbers are not given out again within a room: if 1 and 2 are in and 2 leaves for good, the
  // next player is 3.
  const int actor = ++room.lastActor;
  room.members[actor] = {.nickname = peer.nickname, .userId = peer.userId, .properties = std::move(properties)};
  Seat(peer, room, actor);
}

// Serves new and returning players alike. The links and the master are set first, because the
// messages below are built from them. The newcomer's queue then gets the roster, itself included,
// then Joined, then the kept messages, so that those arrive when the players they refer to are
// known.
void RoomHub::Seat(Peer& peer, Room& room, int actor) {
  peer.room = &room;
  peer.actor = actor;
  room.members.at(actor).connection = peer.id;
  if (room.master == 0) room.master = actor;

  const auto describe = [&](Kind kind, int number) {
    const Member& member = room.members.at(number);
    return RoomMessage{.kind = kind,
                       .actor = number,
                       .number = member.connection == 0,
                       .values = {member.nickname, member.userId},
                       .properties = member.properties};
  };
  for (const auto& [number, member] : room.members) peer.outgoing.push_back(describe(Kind::Roster, number));
  peer.outgoing.push_back(
      {.kind = Kind::Joined, .actor = actor, .number = room.master, .text = room.name, .options = room.options});
  peer.outgoing.insert(peer.outgoing.end(), room.buffered.begin(), room.buffered.end());
  Broadcast(room, describe(Kind::PlayerEntered, actor), actor);
}

// The peer must be in a room, which each caller checks. Its actor number stays set afterwards and
// is still used below to name the leaver.
void RoomHub::Unseat(Peer& peer, bool keepPlace) {
  Room& room = *std::exchange(peer.room, nullptr);
  // Without a time-to-live the place goes at once, and PlayerLeft then says that it was not kept.
  keepPlace = keepPlace && room.options.playerTtlMillis > 0;
  room.members.at(peer.actor).connection = 0;
  room.members.at(peer.actor).leftAt = Time();
  if (!keepPlace) room.members.erase(peer.actor);

  // The others learn who leads before they learn who left, since the new master tidies up after the leaver.
  if (room.master == peer.actor) {
    // The map is ordered by actor number, so the longest-standing active player inherits: if 1
    // leaves while 2 is inactive and 3 is active, 3 leads. With nobody active the master becomes
    // 0, which starts the room's own expiry.
    const auto heir = std::ranges::find_if(room.members, [](const auto& entry) { return entry.second.connection; });
    room.master = heir == room.members.end() ? 0 : heir->first;
    room.emptiedAt = Time();
    Broadcast(room, {.kind = Kind::MasterChanged, .actor = room.master});
  }
  // Nobody is left to hear what the room kept; whoever comes back finds the room as it stands.
  if (room.master == 0) {
    // Swapping with an empty vector gives the memory back, which clear() need not do.
    std::vector<RoomMessage>().swap(room.buffered);
    room.bufferedBytes = 0;
  }
  Broadcast(room, {.kind = Kind::PlayerLeft, .actor = peer.actor, .number = keepPlace});
}

void RoomHub::SetProperties(const Room& room, Member& member, const RoomMessage& change) {
  // Works on a copy, so a change that proves too large leaves the player as they were. An empty
  // value deletes its key: {a:1, b:2} changed by {a:none, c:3} gives {b:2, c:3}.
  RoomProperties changed = member.properties;
  for (const auto& [key, value] : change.properties) {
    if (value.IsNone()) {
      changed.erase(key);
    } else {
      changed[key] = value;
    }
  }
  // A player who joins later is sent each player's properties in one message, so they may hold no more than it can.
  try {
    RoomCodec::Encode({.kind = Kind::Roster, .values = {member.nickname, member.userId}, .properties = changed});
  } catch (const DataError&) {
    // The exchange returns the old flag, so the warning is logged once per member.
    if (!std::exchange(member.hasWarnedOfProperties, true))
      Log::Warning("[Rooms] A player of the room " + Strings::OnOneLine(room.name) + " may hold no more properties");
    return;
  }
  member.properties = std::move(changed);
  Broadcast(room, change);
}

void RoomHub::Broadcast(const Room& room, const RoomMessage& message, int exceptActor) {
  for (const auto& [actor, member] : room.members) {
    if (member.connection != 0 && actor != exceptActor) _peers.at(member.connection).outgoing.push_back(message);
  }
}

// Refuses the new message when a bound is reached and does not evict older ones. After a refusal
// for size, a smaller message may still fit.
void RoomHub::Keep(Room& room, const RoomMessage& message) {
  const size_t bytes = RoomCodec::Encode(message).size();
  if (room.buffered.size() >= kMostBufferedMessages || room.bufferedBytes + bytes > kMostBufferedBytes) {
    if (!std::exchange(room.hasWarnedOfBuffer, true))
      Log::Warning("[Rooms] The room " + Strings::OnOneLine(room.name) + " keeps no more messages for latecomers");
    return;
  }
  room.buffered.push_back(message);
  room.bufferedBytes += bytes;
}

void RoomHub::TellWitness(Room& room, const RoomMessage& event) {
  if (!_witness) return;
  // Pointers to map entries remain valid here, as nothing is inserted or erased before the flags
  // are set.
  std::vector<Member*> seats;
  std::vector<std::string> members;
  for (auto& [actor, member] : room.members) {
    if (member.connection == 0 || member.userId.empty() || member.started) continue;
    seats.push_back(&member);
    members.push_back(member.userId);
  }
  if (!_witness->MasterRaised(event.number, event.values, room.members.at(room.master).properties, members)) return;
  // The mark sits on the member, so it survives a rejoin, while a player who joins afresh gets an
  // unmarked seat.
  for (Member* seat : seats) seat->started = true;
}

// Only rooms without a master are removed, and no peer points at those, so no peer is left with a
// dangling room.
void RoomHub::ForgetExpired() {
  _rooms.remove_if(
      [](const Room& room) { return room.master == 0 && HasExpired(room.emptiedAt, room.options.emptyRoomTtlMillis); });
  // A line may create room after room and leave each as it goes, so the empty ones that are kept are bounded too.
  std::vector<std::list<Room>::iterator> empty;
  for (auto room = _rooms.begin(); room != _rooms.end(); ++room) {
    if (room->master == 0) empty.push_back(room);
  }
  if (empty.size() > kMostEmptyRooms) {
    const auto oldest = empty.begin() + static_cast<std::ptrdiff_t>(empty.size() - kMostEmptyRooms);
    // Partial ordering is enough: with 35 empty rooms, the three that emptied first end up before
    // the dividing position and are erased.
    std::ranges::nth_element(empty, oldest, {}, [](const auto& room) { return room->emptiedAt; });
    for (auto room = empty.begin(); room != oldest; ++room) _rooms.erase(*room);
  }
  for (Room& room : _rooms) {
    for (auto entry = room.members.begin(); entry != room.members.end();) {
      if (entry->second.connection != 0 || !HasExpired(entry->second.leftAt, room.options.playerTtlMillis)) {
        ++entry;
        continue;
      }
      // The second notice for a kept place: the first said it was kept, and this one, with number
      // 0, says it is gone.
      Broadcast(room, {.kind = Kind::PlayerLeft, .actor = entry->first});
      entry = room.members.erase(entry);
    }
  }
}

bool InProcessRoomTransport::Open() {
  // Drops any earlier connection first, which would otherwise stay in the hub. The new one has a
  // new id and must greet again.
  Close();
  _connection = _hub->Accept();
  return true;
}
