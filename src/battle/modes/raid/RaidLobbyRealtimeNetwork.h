#pragma once

#include <set>
#include <string>
#include <vector>

#include "base/Callback.h"
#include "battle/modes/raid/NetworkPlayer.h"
#include "engine/scene/Component.h"
#include "game/definitions/enums/SystemEnums.h"
#include "services/rooms/RoomClient.h"

struct ServerData_PvPSquad;

/// The kinds of raid room: random matching for one raid stage, a hidden room that its maker shares by its code, and
/// the join of such a room by that code.
struct eRaidRoomType {
  GAME_ENUM(RandomMatching, CreateRoom, CodeJoin, Max);
};

/// Takes the player from the raid lobby into a live raid room and keeps the waiting room told of it until the battle
/// starts: connects, joins or creates a room of its kind, publishes the player's data and readiness, keeps the player
/// registry in step with the room, retries failed steps and, on the master client, fills empty places with dummies.
class RaidLobbyRealtimeNetwork : public Component {
  COMPONENT(RaidLobbyRealtimeNetwork, Component)

  using PlayersCallback = Callback<std::vector<NetworkPlayer>>;

  static constexpr int kRetries = 3;
  static constexpr const char* kFirstDummyTid = "PC_001_Ivan";
  static constexpr const char* kOtherDummyTid = "PC_019_Jessica";

  /// Refused, with a warning, while a connection is under way.
  bool SetMyInfo(Ptr<ServerData_PvPSquad> squad, Callback<> success, Callback<> failure, Callback<> disconnected,
                 PlayersCallback playerUpdated);
  /// The waiting room's way in.
  void ConnectAndJoin(std::string raidTid, std::string stageTid, eRaidRoomType::e roomType,
                      Ptr<ServerData_PvPSquad> squad, Callback<> success, Callback<> failure, Callback<> disconnected,
                      PlayersCallback playerUpdated);
  /// The way in by a room's code.
  void ConnectAndJoin(const std::string& roomCode, eRaidRoomType::e roomType, std::string raidTid, std::string stageTid,
                      Ptr<ServerData_PvPSquad> squad, Callback<> success, Callback<> failure, Callback<> disconnected,
                      PlayersCallback playerUpdated);
  /// Joins by code on a network of its own on `host`; once in, the waiting room opens and takes that network over.
  static void CodeJoin(Ref<SceneObject> host, const std::string& roomCode, bool isRandomMatching, std::string raidTid,
                       std::string stageTid, Callback<> success, Callback<> failure);
  void CopyFrom(const RaidLobbyRealtimeNetwork& other, Callback<> success, Callback<> failure, Callback<> disconnected,
                PlayersCallback playerUpdated);

  /// Whether the player's account level opens that raid stage.
  static bool CheckEnterRaid(const std::string& raidTid, const std::string& stageTid);

  void Ready(bool ready);
  bool IsReady() const;
  /// The squad that the local player has published, or null.
  Ptr<ServerData_PvPSquad> GetMySquad() const;
  Ptr<ServerData_PvPSquad> GetMyDummySquad() const;
  void ChangeSquad(const ServerData_PvPSquad& squad);
  void SetDummyPlayers(Ptr<ServerData_PvPSquad> squad);
  bool IsMaster() const;
  void Leave();
  void ResetState() { state = NetworkPlayerSessionState::notConnected; }
  /// On the master client when the waiting phase is over: closes a created room to strangers for good and fills the
  /// places still empty with dummies.
  void OnReadyFinished();
  /// Copies of the squad's first character, weakened, for `count` empty places.
  Ptr<ServerData_PvPSquad> CreateDummyCharacter(int count) const;
  static void SendStartSync(bool allReady);
  /// Builds the snapshot of the room and hands it to the waiting room.
  void PlayerUpdated();

  NetworkPlayerSessionState::e State() const { return state; }
  const std::string& RaidTid() const { return raidTid; }
  const std::string& StageTid() const { return stageTid; }
  eRaidRoomType::e RoomType() const { return roomType; }
  const Ptr<NetworkPlayerData>& MyPlayer() const { return myPlayer; }
  /// The name of the room joined, empty outside one.
  std::string RoomName() const;

  void Describe(Fields& f) override;
  void OnStart() override { prevJoinRoomHash.clear(); }
  void OnEnable() override;
  void OnDisable() override;

 private:
  static RoomClient& Client() { return RoomClient::Current(); }
  void StoreCallbacks(Callback<> success, Callback<> failure, Callback<> disconnected, PlayersCallback playerUpdated);
  void StartConnecting();
  void StartJoining();
  void Retry();
  void CreateRandomRoom();
  /// Takes raid and stage from the master's published room info, when it has arrived.
  bool ReadMastersRoomInfo();
  void FinishJoin();

  void OnConnectedToMaster();
  void OnJoinRoomFailed(int code, const std::string& message);
  void OnJoinRandomFailed(int code, const std::string& message);
  void OnCreateRoomFailed(int code, const std::string& message);
  void OnDisconnected(RoomDisconnectCause cause);
  void OnJoinedRoom();
  void OnPlayerEnteredRoom(Ptr<RoomPlayer> player);
  void OnPlayerLeftRoom(Ptr<RoomPlayer> player);
  void OnMasterClientSwitched(Ptr<RoomPlayer> master);
  void OnPlayerPropertiesUpdate(Ptr<RoomPlayer> player, const RoomProperties& changed);
  void OnLeftRoom();

  void OnCodeJoinSuccess();
  void OnCodeJoinFailure();
  void OnCodeJoinDisconnected();

  int retryLeft = 0;
  bool forceSwitchRoom = false;
  NetworkPlayerSessionState::e state = NetworkPlayerSessionState::notConnected;
  std::string raidTid;
  std::string stageTid;
  eRaidRoomType::e roomType = eRaidRoomType::Max;
  std::string joinCodeRoomName;
  Ptr<NetworkPlayerData> myPlayer;
  Callback<> successCallback, failureCallback, disconnectedCallback;
  PlayersCallback playerUpdatedCallback;
  std::set<std::string, std::less<>> prevJoinRoomHash;
  std::string codeJoinRoomCode;
  Callback<> codeJoinSuccess, codeJoinFailure;
  /// A code join waits in the room until its master's room info has arrived.
  bool _awaitingRoomInfo = false;
};
