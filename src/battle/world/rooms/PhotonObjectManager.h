#pragma once

#include <map>
#include <optional>
#include <set>

#include "framework/core/shell/SingletonBehaviour.h"
#include "services/rooms/RoomClient.h"

class GameActor;
class GameActor_PC;

ENUM(SyncState, NotInitialized, Initiated, SyncRequested, Synced);

/// The seed of a scripted random draw, which every client of a room must share. -1 until the master's has arrived.
struct RandomSeed {
  int seed = 0;
};

/// A registered object or seed. Either number is -1 while unknown; for a seed, `viewId` is its value.
template <class T>
struct SyncObject {
  int creatorActorNumber = -1;
  int viewId = -1;
  std::string name;
  T obj;
};

/// Makes the battle objects of a raid the same objects on every client. All clients register them in one order while
/// they build the stage, publish their lists, take over the master's ids and seeds, and start together. After that it
/// carries the calls that concern the whole battle and looks after players who leave or come back.
/// Outside network play it does nothing.
class PhotonObjectManager : public Qv::SingletonBehaviour<PhotonObjectManager> {
  COMPONENT(PhotonObjectManager, Qv::SingletonBehaviour<PhotonObjectManager>)

  using ViewEntry = SyncObject<Ref<NetworkView>>;

  static constexpr int MAX_PLAYER_NUM = 3;
  static constexpr const char* RPC_IGNORE_ERROR_LIST = "AniTrgRPC,";

  /// Tests give each of their managers a client; the game's uses `RoomClient::Current`.
  void SetClient(RoomClient& client) { _client = &client; }

  // Building the stage

  void Init();
  /// The object's new view, which stays disabled until the battle starts; empty unless a raid is being built.
  Ref<NetworkView> AddGameObject(Ref<SceneObject> go, std::string name, bool syncTransform,
                                 std::optional<bool> isMine = std::nullopt);
  void AddRandomSeed(Ptr<RandomSeed> randomSeed, std::string name);
  /// Calls back when the battle may start: at once when playing alone.
  void SyncObjects(Callback<> syncDoneCallback);

  // During the battle

  bool IsMaster() const;
  bool IsSyncDone() const { return _isSyncDone; }
  /// The raid's remaining time as the master last told it.
  float InGameSyncTime() const { return m_inGameSyncTime; }
  /// For a call that is being delivered. Messages and changes of master arrive in the order they happened, so whoever
  /// is master now was so when they sent it.
  static bool WasMasterWhenSent(const RoomMessageInfo& info) { return info.sender && info.sender->isMaster; }

  int RequestRpcCallIndex() { return myRpcIndex++; }
  /// True the first time that it sees the pair.
  bool CheckRpcCallIndexDuplication(int actorNum, int rpcIndex);

  void SetGameActor(int viewId, Ref<GameActor> actor);
  Ref<GameActor> GetGameActor(int viewId) const;
  /// Answers its index.
  int AddRaidDummyPlayerChar(Ref<GameActor_PC> dummy);
  /// The last of that player's objects that still exists.
  std::optional<ViewEntry> FindPhotonObjectActor(int actorNum) const;
  bool IsAlreadyDead(int viewId) const { return _mActorsAlreadyDead.contains(viewId); }

  void CallDeathEvent(Ref<GameActor> actor);
  void ShowTriggerActionResultEffect(int attackerViewId);
  void SyncInGameTimer(float masterClientTime);

  void Disconnect();
  /// Leaves the room, keeping the player's place.
  void Finish();
  static bool CanRecoverFromDisconnect(RoomDisconnectCause cause);

 private:
  using SeedEntry = SyncObject<Ptr<RandomSeed>>;

  RoomClient& Client() const { return _client ? *_client : RoomClient::Current(); }
  int LocalNumber() const { return Client().LocalPlayer()->actorNumber; }
  void ForgetBattle();
  void Listen();
  void StopListening();

  void AdoptAbsentPlayersCharacters();
  RoomValues DescribeLists() const;
  void OnPlayerPropertiesUpdate(Ptr<RoomPlayer> sender, const RoomProperties& changed);
  Routine OnUpdate_Internal(Ptr<RoomPlayer> sender, RoomProperties changed);
  bool TakeOverLists(const RoomValues& published);
  void CheckAndStartGame();
  /// Whether the start must wait for that player. One who has gone is written off.
  bool IsAwaited(const RoomPlayer& player);
  void EnablePhotoViews();
  Routine RaidStartChecker();
  Routine Error_BackToLobby();
  void ReturnToRaidScreen(Callback<> onComplete);

  void OnPlayerEnteredRoom(Ptr<RoomPlayer> player);
  void OnPlayerLeftRoom(Ptr<RoomPlayer> player);
  void OnMasterClientSwitched(Ptr<RoomPlayer> master);
  void OwnerDisconnected(int actorNum, bool disconnected);
  Routine MasterHandlesLeftPlayer(Ptr<RoomPlayer> player);
  /// A pair of index and id for each object that the leaver would have given an id.
  RoomValues AllocateLateIds(const Ptr<RoomPlayer>& leaver);
  Routine LeftPlayer(RoomValues pairs);

  void ShowTriActUiRpc(const RoomMessageInfo& info, int attackerViewId);
  void CallDeathEventRpc(const RoomMessageInfo& info, int viewId);
  void RPC_SyncInGameTimer(const RoomMessageInfo& info, float remainingTime);

  void OnConnected();
  void OnDisconnected(RoomDisconnectCause cause);
  void OnJoinRoomFailed(int code, const std::string& message);
  Routine RecoverInternal(RoomDisconnectCause cause);
  bool Recover();
  static void ConnectionRecoveryFailed();

  Ref<RoomClient> _client;
  Callback<> _mSyncDoneCallback;
  SyncState mySyncState = SyncState::NotInitialized;
  Ref<NetworkView> _mPhotonView;
  /// An index names the same object or seed on every client.
  std::vector<ViewEntry> gameObjectList;
  std::vector<SeedEntry> randomSeedList;
  std::map<int, Ref<GameActor>> localGameActorMap;
  /// Players whose lists have been taken over, or who have been written off.
  std::set<int> syncedUsers;
  std::set<int> disconnectedUsers;
  std::set<int> _mActorsAlreadyDead;
  std::vector<Ref<GameActor_PC>> dummyPlayerChars;
  /// The trigger calls seen so far, as sender and index.
  std::set<std::pair<int, int>> rpcIndexMap;
  int myRpcIndex = 0;
  bool _isSyncDone = false;
  float m_inGameSyncTime = 0;
  RoutineHandle _recoverCoroutine;
};
