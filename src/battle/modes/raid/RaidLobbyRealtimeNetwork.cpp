/*
 * Takes the player through a raid room session, from connecting to the moment the party is ready.
 * ConnectAndJoin resets the old session and connects; from there the client's events lead on:
 * OnConnectedToMaster creates or joins a room by type, OnJoinedRoom publishes the player's record,
 * and FinishJoin calls success or failure. `state` decides what a lost line or a retry does.
 * Changes go into NetworkPlayerManager first and then out as snapshots through PlayerUpdated. The
 * raid and stage that the master publishes replace those of the other members.
 */
#include "battle/modes/raid/RaidLobbyRealtimeNetwork.h"

#include "base/Format.h"
#include "base/JsonMapping.h"
#include "base/Log.h"
#include "base/Math.h"
#include "base/Text.h"
#include "battle/modes/raid/NetworkPlayerManager.h"
#include "battle/modes/raid/RaidRoom.h"
#include "battle/world/rooms/PhotonObjectManager.h"
#include "framework/core/debug/QvDebug.h"
#include "framework/presentation/popup/QvGlobalUI.h"
#include "framework/presentation/popup/QvUIManager.h"
#include "game/content/stages/GameTable_Raid.h"
#include "net/NetworkManager.h"
#include "player/FullUserData.h"
#include "player/UserDataManager.h"
#include "player/records/RankingRecords.h"
#include "ui/lobby/dialogs/UIPopup_Notice.h"
#include "ui/screens/raid/UIPopup_RaidWaitingRoom.h"
#include "ui/screens/raid/UIpopup_RoomCodeJoin.h"

using namespace Qv;
using State = NetworkPlayerSessionState;

DEFINE_COMPONENT(RaidLobbyRealtimeNetwork)

namespace {

void Note(eMessageType level, const std::string& text) { QvDebug::PrintLog(level, text); }

constexpr float kDummyExpShare = 0.7f;
constexpr int kDummyGrade = 6;

// These causes count as a wanted end of the line, so OnDisconnected neither retries nor tells the
// owner.
bool IsOnPurpose(RoomDisconnectCause cause) {
  return cause == RoomDisconnectCause::ByClient || cause == RoomDisconnectCause::ByServerLogic ||
         cause == RoomDisconnectCause::ByDisconnectMessage;
}

/// The texts of a published "ri", or nothing while it has not arrived or is not two texts.
std::optional<NetworkRoomInfo> RoomInfoOf(const Ptr<RoomPlayer>& player) {
  if (!player) return std::nullopt;
  const auto info = NetworkPlayerManager::GetProperty<RoomValues>(CustomProp::RAIDROOM_INFO, player);
  if (info.size() < 2) return std::nullopt;
  // An entry that holds no text comes out as an empty string.
  return NetworkRoomInfo{info[0].Or<std::string>({}), info[1].Or<std::string>({})};
}

void HideBusy() {
  // The overlay may not exist, for instance when the interface is already gone.
  if (const auto overlay = QvGlobalUI::Instance()) overlay->HideIndicator(false);
}

void DisconnectQuietly() {
  // A failure to disconnect is only logged, so that the caller can go on with its cleanup or its
  // next connection.
  try {
    RoomClient::Current().Disconnect();
  } catch (const std::exception& error) {
    Note(eMessageType::Warning, Format("[RaidLobby] Disconnect failed: {0}", error.what()));
  }
}

}  // namespace

void RaidLobbyRealtimeNetwork::Describe(Fields& f) { FIELDS(f, retryLeft, forceSwitchRoom); }

// Each event added here has to be in the list of OnDisable as well, or the client would keep a
// handler of a component that is no longer enabled.
void RaidLobbyRealtimeNetwork::OnEnable() {
  RoomClient& client = Client();
  client.onConnectedToMaster.Add(this, &RaidLobbyRealtimeNetwork::OnConnectedToMaster);
  client.onDisconnected.Add(this, &RaidLobbyRealtimeNetwork::OnDisconnected);
  client.onJoinedRoom.Add(this, &RaidLobbyRealtimeNetwork::OnJoinedRoom);
  client.onLeftRoom.Add(this, &RaidLobbyRealtimeNetwork::OnLeftRoom);
  client.onCreateRoomFailed.Add(this, &RaidLobbyRealtimeNetwork::OnCreateRoomFailed);
  client.onJoinRoomFailed.Add(this, &RaidLobbyRealtimeNetwork::OnJoinRoomFailed);
  client.onJoinRandomFailed.Add(this, &RaidLobbyRealtimeNetwork::OnJoinRandomFailed);
  client.onPlayerEntered.Add(this, &RaidLobbyRealtimeNetwork::OnPlayerEnteredRoom);
  client.onPlayerLeft.Add(this, &RaidLobbyRealtimeNetwork::OnPlayerLeftRoom);
  client.onMasterClientSwitched.Add(this, &RaidLobbyRealtimeNetwork::OnMasterClientSwitched);
  client.onPlayerPropertiesChanged.Add(this, &RaidLobbyRealtimeNetwork::OnPlayerPropertiesUpdate);
}

void RaidLobbyRealtimeNetwork::OnDisable() {
  RoomClient& client = Client();
  // The events carry different arguments, so they are walked through their common base, which is
  // enough to remove this component's handlers.
  for (EventBase* event : std::initializer_list<EventBase*>{
           &client.onConnectedToMaster, &client.onDisconnected, &client.onJoinedRoom, &client.onLeftRoom,
           &client.onCreateRoomFailed, &client.onJoinRoomFailed, &client.onJoinRandomFailed, &client.onPlayerEntered,
           &client.onPlayerLeft, &client.onMasterClientSwitched, &client.onPlayerPropertiesChanged})
    event->RemoveAll(this);
}

std::string RaidLobbyRealtimeNetwork::RoomName() const {
  const Ptr<Room> room = Client().CurrentRoom();
  // Empty while the player is in no room.
  return room ? room->name : std::string();
}

// Connecting

void RaidLobbyRealtimeNetwork::StoreCallbacks(Callback<> success, Callback<> failure, Callback<> disconnected,
                                              PlayersCallback playerUpdated) {
  successCallback = std::move(success);
  failureCallback = std::move(failure);
  disconnectedCallback = std::move(disconnected);
  playerUpdatedCallback = std::move(playerUpdated);
}

bool RaidLobbyRealtimeNetwork::SetMyInfo(Ptr<ServerData_PvPSquad> squad, Callback<> success, Callback<> failure,
                                         Callback<> disconnected, PlayersCallback playerUpdated) {
  // A running session is refused before anything is changed. Callers that want a new one have to
  // disconnect and reset `state` first.
  if (state == State::connecting || state == State::connected || state == State::joined) {
    Note(eMessageType::Warning, "Can't try to connect on this state=" + Enums::ToString(state));
    return false;
  }
  RoomProperties cleared;
  for (int key = 0; key < CustomProp::Max; ++key) cleared[CustomProp::GetKey(CustomProp::e(key))] = RoomValue();
  Client().SetLocalProperties(cleared);
  // The table is emptied as well. It stays without a local player until OnJoinedRoom fills it
  // again.
  NetworkPlayerManager::Init();

  forceSwitchRoom = false;
  retryLeft = kRetries;
  state = State::connecting;
  _awaitingRoomInfo = false;

  const Ptr<FullUserData> me = UserDataManager::MyUserData();
  myPlayer = New<NetworkPlayerData>();
  myPlayer->nickname = me ? me->UserNickName() : std::string();
  myPlayer->uid = me ? me->UniqueID() : std::string();
  if (squad) myPlayer->squad = squad;
  StoreCallbacks(std::move(success), std::move(failure), std::move(disconnected), std::move(playerUpdated));
  // PlayerUpdated falls back on this nickname for a player whose record has not arrived.
  Client().LocalPlayer()->nickname = myPlayer->nickname;
  Client().LocalPlayer()->userId = myPlayer->uid;
  return true;
}

void RaidLobbyRealtimeNetwork::ConnectAndJoin(std::string raid, std::string stage, eRaidRoomType::e type,
                                              Ptr<ServerData_PvPSquad> squad, Callback<> success, Callback<> failure,
                                              Callback<> disconnected, PlayersCallback playerUpdated) {
  if (state != State::notConnected) {
    Note(eMessageType::Warning, "Disconnecting the last connection, state=" + Enums::ToString(state));
    Client().Disconnect();
    // Set by hand, because SetMyInfo refuses a session that still counts as connecting, connected
    // or joined.
    state = State::notConnected;
  }
  if (!SetMyInfo(std::move(squad), std::move(success), std::move(failure), std::move(disconnected),
                 std::move(playerUpdated)))
    return;
  raidTid = std::move(raid);
  stageTid = std::move(stage);
  roomType = type;
  // The version for random matching is made from raid and stage. The one for custom rooms needs
  // neither, so a player who joins by code can connect before knowing them.
  Client().appVersion = type == eRaidRoomType::RandomMatching ? RaidRoom::RandomMatchVersion(raidTid, stageTid)
                                                              : RaidRoom::CustomVersion();
  Note(eMessageType::None, "Connecting to realtime server..." + Client().appVersion);
  StartConnecting();
}

void RaidLobbyRealtimeNetwork::ConnectAndJoin(const std::string& roomCode, eRaidRoomType::e type, std::string raid,
                                              std::string stage, Ptr<ServerData_PvPSquad> squad, Callback<> success,
                                              Callback<> failure, Callback<> disconnected,
                                              PlayersCallback playerUpdated) {
  // The client is shared, so its line can be open although this component has not connected yet.
  // Both are checked here.
  if (state != State::notConnected || Client().IsConnected()) {
    DisconnectQuietly();
    state = State::notConnected;
  }
  if (!SetMyInfo(std::move(squad), std::move(success), std::move(failure), std::move(disconnected),
                 std::move(playerUpdated)))
    return;
  roomType = type;
  raidTid = std::move(raid);
  stageTid = std::move(stage);
  // Without a code, the room name from before stays.
  if (!roomCode.empty()) joinCodeRoomName = RaidRoom::NameOfCode(roomCode);
  Client().appVersion = type == eRaidRoomType::RandomMatching ? RaidRoom::RandomMatchVersion(raidTid, stageTid)
                                                              : RaidRoom::CustomVersion();
  Note(eMessageType::None, "Connecting to realtime server...");
  StartConnecting();
}

void RaidLobbyRealtimeNetwork::StartConnecting() {
  // A code join knows neither raid nor stage until it is in the room.
  const bool knowsStage = !raidTid.empty() && !stageTid.empty();
  if (!myPlayer || (!knowsStage && roomType != eRaidRoomType::CodeJoin)) return;
  Note(eMessageType::None, Format("Trying to connect... raidTid={0}, stageTid={1}, player={2}, gameVersion={3}, "
                                  "retryLeft={4}",
                                  raidTid, stageTid, myPlayer->nickname, Client().appVersion, retryLeft));
  // A line left open by a room that was left stays open until it is closed here.
  if (Client().IsConnected()) Client().Disconnect();
  // Only opens the line. Creating or joining a room follows in OnConnectedToMaster.
  Client().Connect();
}

void RaidLobbyRealtimeNetwork::StartJoining() { Client().JoinRandomRoom(); }

void RaidLobbyRealtimeNetwork::Retry() {
  Note(eMessageType::None, "Retrying...");
  // Counted down before the test: with one retry left, this call still tries and the next one
  // reports failure.
  if (--retryLeft < 0) {
    Note(eMessageType::None, "Failed.. no more retry.");
    failureCallback();
    return;
  }
  // Without a line the whole connection starts again, and OnConnectedToMaster then picks the way
  // in by room type. With the line still up only the random join is repeated. Other states do
  // nothing.
  if (state == State::notConnected || state == State::disconnected) return StartConnecting();
  if (state == State::connected) StartJoining();
}

void RaidLobbyRealtimeNetwork::CreateRandomRoom() {
  Client().CreateRoom(RaidRoom::NewRandomMatchName(), RaidRoom::Options(true));
}

void RaidLobbyRealtimeNetwork::CodeJoin(Ref<SceneObject> host, const std::string& roomCode, bool isRandomMatching,
                                        std::string raid, std::string stage, Callback<> success, Callback<> failure) {
  // A badly formed code ends with a notice before any component is made, and neither callback
  // runs.
  if (!UIpopup_RoomCodeJoin::CheckRoomCodeFormat(roomCode)) {
    QvUIManager::OpenPopup<UIPopup_Notice>()->Set("Raid_Room_Information_Error");
    return;
  }
  if (const auto overlay = QvGlobalUI::Instance()) overlay->ShowIndicator(false);
  // The old component goes at once rather than later, so that two of them never answer the same
  // client events on this host.
  if (const auto old = host->GetComponent<RaidLobbyRealtimeNetwork>()) old->DestroyComponentNow();
  const Ref<RaidLobbyRealtimeNetwork> network = host->AddComponent<RaidLobbyRealtimeNetwork>();
  network->codeJoinRoomCode = roomCode;
  network->codeJoinSuccess = std::move(success);
  network->codeJoinFailure = std::move(failure);
  // No squad is given yet, and no listener for player updates: the waiting room that opens on
  // success takes over from there. The three callbacks point at the new component, which passes
  // the outcome on to `success` or `failure`.
  network->ConnectAndJoin(roomCode, isRandomMatching ? eRaidRoomType::RandomMatching : eRaidRoomType::CodeJoin,
                          std::move(raid), std::move(stage), nullptr,
                          {network.Get(), &RaidLobbyRealtimeNetwork::OnCodeJoinSuccess},
                          {network.Get(), &RaidLobbyRealtimeNetwork::OnCodeJoinFailure},
                          {network.Get(), &RaidLobbyRealtimeNetwork::OnCodeJoinDisconnected}, {});
}

void RaidLobbyRealtimeNetwork::OnCodeJoinSuccess() {
  // The busy indicator shown by CodeJoin is taken down in each of the three outcomes.
  HideBusy();
  codeJoinSuccess();
  if (const auto room = QvUIManager::OpenPopup<UIPopup_RaidWaitingRoom>())
    room->Init_CodeJoin2(this, codeJoinRoomCode, eRaidRoomType::CodeJoin, eGameRuleType::Raid);
  // Comes last, because the waiting room is set up with this component just before.
  DestroyComponent();
}

void RaidLobbyRealtimeNetwork::OnCodeJoinFailure() {
  HideBusy();
  codeJoinFailure();
  QvUIManager::OpenPopup<UIPopup_Notice>()->Set("Raid_RooJoin_Error");
  // A failure can come while the player is already in the room, when the level is too low for the
  // master's raid, so the line is closed here.
  DisconnectQuietly();
  state = State::notConnected;
  DestroyComponent();
}

// The line is already lost in this case, so there is nothing to disconnect.
void RaidLobbyRealtimeNetwork::OnCodeJoinDisconnected() {
  HideBusy();
  codeJoinFailure();
  QvUIManager::OpenPopup<UIPopup_Notice>()->Set("Raid_Room_Call_Error");
  DestroyComponent();
}

// Takes over a running session without connecting again: progress, room type, raid and stage, and
// the names of rooms entered before. The callbacks are the new owner's. The code-join callbacks
// and the wait for the master's info are not carried over.
void RaidLobbyRealtimeNetwork::CopyFrom(const RaidLobbyRealtimeNetwork& other, Callback<> success, Callback<> failure,
                                        Callback<> disconnected, PlayersCallback playerUpdated) {
  retryLeft = other.retryLeft;
  forceSwitchRoom = other.forceSwitchRoom;
  state = other.state;
  raidTid = other.raidTid;
  stageTid = other.stageTid;
  roomType = other.roomType;
  joinCodeRoomName = other.joinCodeRoomName;
  // The record itself is shared, so a change of squad through one component is seen by the other.
  myPlayer = other.myPlayer;
  prevJoinRoomHash = other.prevJoinRoomHash;
  StoreCallbacks(std::move(success), std::move(failure), std::move(disconnected), std::move(playerUpdated));
}

bool RaidLobbyRealtimeNetwork::CheckEnterRaid(const std::string& raid, const std::string& stage) {
  const Ptr<FullUserData> me = UserDataManager::MyUserData();
  if (!me) return false;
  // Reaching the limit is enough: with a limit of 20, level 20 may enter and level 19 may not.
  // Without user data nobody may.
  return me->UserLevel() >= GameTable_Raid::Instance()->GetRaidLimitLevel(raid, stage);
}

// The room service's news

void RaidLobbyRealtimeNetwork::OnConnectedToMaster() {
  state = State::connected;
  Note(eMessageType::None, Format("Connected... changing version info : gameVer={0}, appVer={0}", Client().appVersion));
  switch (roomType) {
    case eRaidRoomType::CodeJoin:
      // A room that this player has entered or created before is rejoined rather than joined anew.
      // The set is filled in OnJoinedRoom and below.
      if (prevJoinRoomHash.contains(joinCodeRoomName)) {
        Client().RejoinRoom(joinCodeRoomName);
      } else {
        Client().JoinRoom(joinCodeRoomName);
      }
      return;
    case eRaidRoomType::CreateRoom: {
      // A new name is made on each connection, so a retry does not ask for the same room again.
      const std::string name = RaidRoom::NewCustomName();
      prevJoinRoomHash.insert(name);
      Client().CreateRoom(name, RaidRoom::Options(false));
      return;
    }
    case eRaidRoomType::RandomMatching:
      // On the last retry it no longer looks for a room and goes straight to making one, by way of
      // the handler for a failed random join.
      if (retryLeft < 1) return OnJoinRandomFailed(0, "force create random room");
      Note(eMessageType::None, Format("Trying to join...  retryLeft={0}", retryLeft));
      StartJoining();
      return;
    default: return;
  }
}

void RaidLobbyRealtimeNetwork::OnJoinRoomFailed(int code, const std::string& message) {
  Note(eMessageType::None, Format("Joining by name failed={0}, message={1}", code, message));
  // A join by name is not retried: the code names one room, and no other would do.
  failureCallback();
}

void RaidLobbyRealtimeNetwork::OnJoinRandomFailed(int code, const std::string& message) {
  // Only random matching may answer a failed join with a room of its own. For other types the
  // notice gets a handler that ends the connection and closes the waiting room.
  if (roomType != eRaidRoomType::RandomMatching) {
    QvUIManager::OpenPopup<UIPopup_Notice>()->Set(
        "Raid_CreateRoom_Error", {this, [this] {
                                    state = State::failed;
                                    Client().Disconnect();
                                    if (const auto room = QvUIManager::GetUIPopup<UIPopup_RaidWaitingRoom>())
                                      room->ClosePopup();
                                  }});
    return;
  }
  Note(eMessageType::None, Format("Joining failed={0}, message={1}", code, message));
  // Finding no room is a normal case of random matching: the player opens one and others can find
  // it.
  CreateRandomRoom();
}

void RaidLobbyRealtimeNetwork::OnCreateRoomFailed(int code, const std::string& message) {
  Note(eMessageType::None, Format("Creating room failed={0}, message={1}", code, message));
  // Uses up one retry, and reports failure when none is left.
  Retry();
}

void RaidLobbyRealtimeNetwork::OnDisconnected(RoomDisconnectCause cause) {
  const std::string why = Enums::ToString(cause);
  if (IsOnPurpose(cause)) {
    Note(eMessageType::None, "Disconnected on purpose=" + why);
    // Ready for a new connection, with no callback, since the closing was asked for.
    state = State::notConnected;
    return;
  }
  // Once in a room, a lost line is not repaired here. The owner is told and decides what follows.
  if (state == State::joined) {
    Note(eMessageType::None, "Disconnected after joined room=" + why);
    Log::Warning("[RaidLobby] The room's line was lost after its room was joined: " + why);
    state = State::disconnected;
    disconnectedCallback();
    return;
  }
  Note(eMessageType::None, Format("state={0}, Not connected to server={1}", Enums::ToString(state), why));
  // Has to be set before Retry, which reconnects only when the state says that there is no line.
  // In the state `connecting` it would do nothing.
  state = State::disconnected;
  Retry();
}

void RaidLobbyRealtimeNetwork::OnJoinedRoom() {
  Note(eMessageType::None, "Created or Joined rooom!!!");
  const std::string name = RoomName();
  if (roomType == eRaidRoomType::RandomMatching) {
    // The part after the last underscore is read as a time in milliseconds, for the log only. A
    // name ending in _1700000000000 gives that number, and a name without a readable number is
    // passed over.
    const size_t mark = name.rfind('_');
    const std::optional<int64_t> made =
        mark == std::string::npos ? std::nullopt : Strings::ParseLong(std::string_view(name).substr(mark + 1));
    if (made)
      Note(eMessageType::None, Format("Room made at {0}, now {1}", *made, NetworkManager::GetSyncronizedTimeMillis()));
  }
  state = State::joined;
  // The players must be in the table before the properties are set. SetPlayer finds the local
  // player's entry, and without it the values below would not read back at once.
  for (const auto& [number, player] : Client().CurrentRoom()->players) NetworkPlayerManager::SetPlayer(player);
  // A player who joined by code may not know raid and stage yet and publishes what it has. This
  // does no harm to the others, who take these texts from the master only.
  NetworkPlayerManager::SetProperties({{CustomProp::IS_READY, false},
                                       {CustomProp::USER_DATA, NetworkPlayerData::ToRoomValue(myPlayer)},
                                       {CustomProp::RAIDROOM_INFO, RoomValues{raidTid, stageTid}}});
  // Custom rooms are remembered so that a later join by the same code becomes a rejoin. Random
  // rooms are not.
  if (roomType == eRaidRoomType::CodeJoin || roomType == eRaidRoomType::CreateRoom) prevJoinRoomHash.insert(name);
  if (roomType == eRaidRoomType::CodeJoin && !IsMaster()) {
    // The master has published its raid and stage when it joined; until they are here nothing is decided.
    _awaitingRoomInfo = !ReadMastersRoomInfo();
    if (_awaitingRoomInfo) {
      Note(eMessageType::None, "Waiting for the master's room info...");
      // The list of players is shown already, but neither success nor failure is called.
      // OnPlayerPropertiesUpdate finishes the join once the info is here.
      PlayerUpdated();
      return;
    }
  } else if (roomType == eRaidRoomType::CreateRoom) {
    ReadMastersRoomInfo();
  }
  FinishJoin();
}

bool RaidLobbyRealtimeNetwork::ReadMastersRoomInfo() {
  const std::optional<NetworkRoomInfo> info = RoomInfoOf(Client().MasterClient());
  // Raid and stage keep their values until the master's info can be read.
  if (!info) return false;
  raidTid = info->raidTid;
  stageTid = info->stageTid;
  return true;
}

void RaidLobbyRealtimeNetwork::FinishJoin() {
  // Cleared first, so that a later change of the master's properties does not finish the join a
  // second time.
  _awaitingRoomInfo = false;
  // The level is checked here for code joins only, because only now is it known which raid the
  // code led to.
  const bool admitted = roomType != eRaidRoomType::CodeJoin || CheckEnterRaid(raidTid, stageTid);
  // Goes before the outcome: the callbacks of a code join destroy this component, so nothing may
  // follow them.
  PlayerUpdated();
  if (admitted) {
    successCallback();
  } else {
    failureCallback();
  }
}

void RaidLobbyRealtimeNetwork::OnPlayerEnteredRoom(Ptr<RoomPlayer> player) {
  NetworkPlayerManager::SetPlayer(player);
  const std::string key = CustomProp::GetKey(CustomProp::USER_DATA);
  // Null when the newcomer's record has not come with the player. It then arrives through
  // OnPlayerPropertiesUpdate.
  const Ptr<NetworkPlayerData> data =
      NetworkPlayerManager::GetProperty<Ptr<NetworkPlayerData>>(CustomProp::USER_DATA, player);
  if (data && data->dummySquad) {
    // Only the master's dummies count, and only once the waiting phase is over.
    data->dummySquad = nullptr;
    player->properties[key] = NetworkPlayerData::ToRoomValue(data);
  }
  Note(eMessageType::None, Format("new player joined... name={0}, number={1}, data={2}", player->nickname,
                                  player->actorNumber, data ? JsonMapping::ToJson(*data).Dump() : std::string()));
  PlayerUpdated();
}

void RaidLobbyRealtimeNetwork::OnPlayerLeftRoom(Ptr<RoomPlayer> player) {
  Note(eMessageType::None, Format("[RaidLobby] Player left [{0}][{1}]", player->nickname, player->actorNumber));
  // Removed before the update goes out, so the snapshot no longer holds the player.
  NetworkPlayerManager::RemovePlayer(player);
  PlayerUpdated();
}

void RaidLobbyRealtimeNetwork::OnMasterClientSwitched(Ptr<RoomPlayer> master) {
  Note(eMessageType::None,
       Format("Master is changed to -> {0} (actorNumber={1})", master->nickname, master->actorNumber));
  // Each member publishes the raid and stage it knows, which it has been taking from the old
  // master. The new master's info is therefore there for the rest and for later code joins.
  NetworkPlayerManager::SetProperties({{CustomProp::RAIDROOM_INFO, RoomValues{raidTid, stageTid}}});
  PlayerUpdated();
}

void RaidLobbyRealtimeNetwork::OnPlayerPropertiesUpdate(Ptr<RoomPlayer> player, const RoomProperties& changed) {
  // The table has to be updated first, because ReadMastersRoomInfo reads from it.
  NetworkPlayerManager::UpdatePropertiesOnCache(player, changed);
  // FinishJoin sends the player update itself, so this path returns without a second one.
  if (_awaitingRoomInfo && player->isMaster && ReadMastersRoomInfo()) return FinishJoin();
  PlayerUpdated();
}

void RaidLobbyRealtimeNetwork::OnLeftRoom() {
  // A forced switch of rooms costs one retry, which brings random matching closer to opening its
  // own room.
  if (forceSwitchRoom) --retryLeft;
  Note(eMessageType::None, "left room.");
  // Leaving the room also closes the line to the service, and the next session connects afresh.
  Client().Disconnect();
}

// Within the room

void RaidLobbyRealtimeNetwork::PlayerUpdated() {
  std::vector<NetworkPlayer> players;
  const int me = Client().LocalPlayer()->actorNumber;
  for (const Ptr<RoomPlayer>& entry : NetworkPlayerManager::GetAllPlayers()) {
    NetworkPlayer& player = players.emplace_back();
    player.data = NetworkPlayerManager::GetProperty<Ptr<NetworkPlayerData>>(CustomProp::USER_DATA, entry);
    if (!player.data) {
      Note(eMessageType::None, Format("player[{0}] is joined, but didn't received data yet... ", entry->nickname));
      player.data = New<NetworkPlayerData>();
      player.data->nickname = entry->nickname;
    }
    player.state = {.isMine = entry->actorNumber == me,
                    .isMaster = entry->isMaster,
                    .isReady = NetworkPlayerManager::GetProperty<bool>(CustomProp::IS_READY, entry),
                    .actorNumber = entry->actorNumber};
    const std::optional<NetworkRoomInfo> info = RoomInfoOf(entry);
    if (entry->isMaster) {
      // Only the master's snapshot carries the room's info. For the other players it stays empty.
      if (info) player.roomInfo = *info;
    } else if (const std::optional<NetworkRoomInfo> masters = RoomInfoOf(Client().MasterClient())) {
      // A master who has not published yet changes nothing.
      raidTid = masters->raidTid;
      stageTid = masters->stageTid;
    }
  }
  // Listeners get the players in ascending actor number, as a list built anew for this call.
  playerUpdatedCallback(players);
}

void RaidLobbyRealtimeNetwork::Ready(bool ready) {
  NetworkPlayerManager::SetProperties({{CustomProp::IS_READY, ready}});
  // The flag reads back at once, so the player's own screen changes without waiting for the room.
  PlayerUpdated();
}

bool RaidLobbyRealtimeNetwork::IsReady() const { return NetworkPlayerManager::GetProperty<bool>(CustomProp::IS_READY); }

Ptr<ServerData_PvPSquad> RaidLobbyRealtimeNetwork::GetMySquad() const {
  // Read from the published record, which is parsed anew on each call. Changing the returned squad
  // changes nothing in the room; ChangeSquad does that.
  const auto data = NetworkPlayerManager::GetProperty<Ptr<NetworkPlayerData>>(CustomProp::USER_DATA);
  return data ? data->squad : nullptr;
}

Ptr<ServerData_PvPSquad> RaidLobbyRealtimeNetwork::GetMyDummySquad() const {
  return myPlayer ? myPlayer->dummySquad : nullptr;
}

void RaidLobbyRealtimeNetwork::ChangeSquad(const ServerData_PvPSquad& squad) {
  if (!myPlayer) return;
  // A new squad is filled with a copy, because the old one may belong to whoever passed it in, and
  // the given one stays the caller's.
  myPlayer->squad = New<ServerData_PvPSquad>();
  myPlayer->squad->CopyFrom(squad);
  NetworkPlayerManager::SetProperties({{CustomProp::USER_DATA, NetworkPlayerData::ToRoomValue(myPlayer)}});
}

void RaidLobbyRealtimeNetwork::SetDummyPlayers(Ptr<ServerData_PvPSquad> squad) {
  if (!myPlayer) return;
  myPlayer->dummySquad = std::move(squad);
  NetworkPlayerManager::SetProperties({{CustomProp::USER_DATA, NetworkPlayerData::ToRoomValue(myPlayer)}});
}

bool RaidLobbyRealtimeNetwork::IsMaster() const { return Client().IsMasterClient(); }

void RaidLobbyRealtimeNetwork::Leave() {
  Note(eMessageType::None, "leave room...");
  Client().LeaveRoom(true);
  state = State::notConnected;
  // Sent before the properties are cleared, so this last snapshot still shows the players with
  // their values.
  PlayerUpdated();
  for (int key = 0; key < CustomProp::Max; ++key)
    NetworkPlayerManager::SetProperties({{CustomProp::e(key), RoomValue()}});
}

void RaidLobbyRealtimeNetwork::OnReadyFinished() {
  if (!IsMaster()) return;
  const bool custom = roomType != eRaidRoomType::RandomMatching;
  // Both access flags are switched off for a random room, and on for rooms that were created or
  // joined by code.
  Client().SetRoomAccess(custom, custom);
  const int missing = PhotonObjectManager::MAX_PLAYER_NUM - NetworkPlayerManager::GetPlayerCount();
  if (missing > 0) SetDummyPlayers(CreateDummyCharacter(missing));
}

Ptr<ServerData_PvPSquad> RaidLobbyRealtimeNetwork::CreateDummyCharacter(int count) const {
  const auto squad = New<ServerData_PvPSquad>();
  // Without a first character to copy, the result is an empty squad rather than null.
  if (!myPlayer || !myPlayer->squad || myPlayer->squad->characters.empty() || !myPlayer->squad->characters[0])
    return squad;
  const ServerData_PvPSquad& mine = *myPlayer->squad;
  squad->userExp = mine.userExp;
  // The copies carry no equipment or runes, so the squad's lists of them start empty.
  squad->mountedEquipments = Records<ServerData_Item_Equip>::Empty();
  squad->mountedRunes = Records<ServerData_Item_Rune>::Empty();
  squad->characters = Records<ServerData_Actor>::Empty();
  const ServerData_Actor& source = *mine.characters[0];
  for (int i = 0; i < count; ++i) {
    const Ptr<ServerData_Actor> dummy = source.Copy();
    dummy->uniqueID = -1;
    dummy->charTid = i == 0 ? kFirstDummyTid : kOtherDummyTid;
    dummy->exp = static_cast<uint32_t>(Math::ToInt64(static_cast<float>(source.exp) * kDummyExpShare));
    // Set to a fixed grade whatever the source has, so only the experience follows the player's
    // own progress.
    dummy->grade = kDummyGrade;
    dummy->trans = dummy->reinforce = dummy->limit = 0;
    dummy->equipment = nullptr;
    dummy->rune = nullptr;
    for (const Ptr<ServerData_ActorTraining>& training : dummy->trainLv) {
      // The training entries stay in the list and are only set back to zero, level and end time
      // alike. Gaps are passed over.
      if (training) training->level = 0, training->trainEndStp = 0;
    }
    dummy->dnaState = nullptr;
    for (const Ptr<ServerData_ActorSkill>& skill : dummy->skillState) {
      // Skills keep their entries as well and lose only their grade.
      if (skill) skill->grade = 0;
    }
    squad->characters.push_back(dummy);
  }
  return squad;
}

void RaidLobbyRealtimeNetwork::SendStartSync(bool allReady) { RaidRoom::SendStartSync(allReady); }
