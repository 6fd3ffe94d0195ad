/*
 * Brings the clients of a raid to the same set of views and seeds, then starts the battle. Init
 * opens registration, AddGameObject and AddRandomSeed fill two lists, and SyncObjects closes
 * registration and publishes them as a player property. Lists from other players arrive through
 * OnUpdate_Internal, which merges them by position and then lets CheckAndStartGame see whether
 * anybody is still awaited. The state must go from Initiated to SyncRequested in that order, and
 * _isSyncDone marks the single start. If it does not come in time, RaidStartChecker leads back to
 * the lobby.
 */
#include "battle/world/rooms/PhotonObjectManager.h"

#include <algorithm>

#include "base/Clock.h"
#include "battle/actors/ActorData.h"
#include "battle/actors/GameActor_PC.h"
#include "battle/modes/GameRuleParameter.h"
#include "battle/modes/RuleManager.h"
#include "battle/modes/raid/NetworkPlayerManager.h"
#include "battle/world/GameManager.h"
#include "battle/world/rooms/RoomSync.h"
#include "framework/core/locale/QvLocaleTable.h"
#include "framework/presentation/popup/QvGlobalUI.h"
#include "framework/presentation/popup/QvUIManager.h"
#include "player/FullUserData.h"
#include "services/rooms/Synchronisers.h"
#include "ui/lobby/dialogs/UIPopup_BarNotice.h"

DEFINE_COMPONENT(PhotonObjectManager)

using namespace RoomSync;

namespace {

constexpr int kViewUpdatesPerSecond = 30;
constexpr int kSyncTimeoutSeconds = 20;
constexpr float kErrorNoticeSeconds = 2;

// A published list is the two counts, then three values for each object and each seed.
constexpr size_t kHeaderLength = 2, kRowLength = 3;

struct Row {
  int actorNumber, viewId;
  std::string name;
};

/// Nothing unless every row is whole and its numbers are possible.
std::optional<std::vector<Row>> ReadRows(const RoomValues& values, size_t count) {
  // Two objects and one seed need 2 + 3 * 3 = 11 values. The exact length is what lets the loop
  // read at + 1 and at + 2 without further checks.
  if (values.size() != kHeaderLength + count * kRowLength) return std::nullopt;
  std::vector<Row> rows;
  for (size_t at = kHeaderLength; at < values.size(); at += kRowLength) {
    const int* actorNumber = values[at].Find<int>();
    const int* viewId = values[at + 1].Find<int>();
    const std::string* name = values[at + 2].Find<std::string>();
    // -1 passes, since it means unknown; anything lower, or a value of the wrong type, rejects the
    // whole list.
    if (!actorNumber || !viewId || !name || *actorNumber < kUnknown || *viewId < kUnknown) return std::nullopt;
    rows.push_back({*actorNumber, *viewId, *name});
  }
  return rows;
}

template <class T>
void ReportConflict(Qv::eMessageType level, std::string_view what, const SyncObject<T>& mine, const Row& theirs) {
  Report(level, "{0} mine[{1}, {2}, {3}] received[{4}, {5}, {6}]", what, mine.creatorActorNumber, mine.viewId,
         mine.name, theirs.actorNumber, theirs.viewId, theirs.name);
}

// Fills in what the sender knows and leaves the rest alone. If the master has [-1, 1001] for a
// character and its owner has [2, -1], both end with [2, 1001] after the exchange. A number that
// was already known is reported as a conflict, yet the received one still replaces it.
void TakeOver(PhotonObjectManager::ViewEntry& entry, const Row& row) {
  if (entry.name != row.name) ReportConflict(Warning, "GameObject conflict? name wrong.", entry, row);
  if (row.actorNumber != kUnknown) {
    if (entry.creatorActorNumber >= 0) ReportConflict(Warning, "GameObject conflict? actorNum wrong.", entry, row);
    entry.creatorActorNumber = row.actorNumber;
  }
  if (row.viewId != kUnknown) {
    if (entry.viewId >= 0) ReportConflict(Warning, "GameObject conflict? viewID wrong.", entry, row);
    entry.viewId = row.viewId;
    // The entry can outlive its view, so the id is passed on only while the view exists.
    if (entry.obj) entry.obj->SetViewId(row.viewId);
  }
}

// Stricter than for objects: a seed whose creator is already known is kept and the received one
// refused. Rows without a creator, as clients other than the master publish them, are ignored.
void TakeOver(SyncObject<Ptr<RandomSeed>>& entry, const Row& row) {
  if (row.actorNumber < 0) return;
  if (entry.creatorActorNumber >= 0) return ReportConflict(Error, "RandomSeed conflict!!!", entry, row);
  if (entry.name != row.name) ReportConflict(Warning, "RandomSeed conflict?", entry, row);
  entry.creatorActorNumber = row.actorNumber;
  // The RandomSeed object is shared with whoever registered it, so writing here gives the holder
  // the master's value.
  entry.viewId = entry.obj->seed = row.viewId;
}

std::string ListKey() { return CustomProp::GetKey(CustomProp::OBJECT_MANAGER_VIEWID); }

}  // namespace

Ref<GameActor_PC> RoomSync::CharacterOf(Ref<NetworkView> view) {
  return view ? view->GetComponent<GameActor_PC>() : nullptr;
}

// Compares the character's unique id with the squad that the player published. If the character
// has no server record or the player has no published squad, the answer is no.
bool RoomSync::IsInSquadOf(Ref<GameActor_PC> character, const Ptr<RoomPlayer>& player) {
  const auto published = NetworkPlayerManager::GetProperty<Ptr<NetworkPlayerData>>(CustomProp::USER_DATA, player);
  const Ptr<PCActorData> data = character->ActorDatas().As<PCActorData>();
  const Ptr<ServerData_Actor> record = data ? data->ServerData() : nullptr;
  if (!record || !published || !published->squad) return false;
  return std::ranges::any_of(published->squad->characters,
                             [&](const auto& member) { return member && member->uniqueID == record->uniqueID; });
}

bool PhotonObjectManager::IsMaster() const { return RuleManager::IsNetworkPlay() && Client().IsMasterClient(); }

void PhotonObjectManager::Init() {
  Report(None, "Start initializing on enable...");
  if (!RuleManager::RunningRule()) return;
  // Comes before the network check, so that a solo battle also starts without the views, seeds and
  // players of an earlier raid.
  ForgetBattle();
  if (!RuleManager::IsNetworkPlay()) return Report(None, "Not a network play mode");

  for (const Ptr<RoomPlayer>& player : NetworkPlayerManager::GetAllPlayers()) {
    Report(None, "actor[{0}]={1}, {2}, {3}, {4}, {5}", player->actorNumber, player->nickname, player->isInactive,
           player->isLocal, player->isMaster, player->userId);
  }
  Report(None, "Start initializing on enable. check done.");

  Client().SetIgnoredCallErrors(RPC_IGNORE_ERROR_LIST);
  Client().serializationRate = kViewUpdatesPerSecond;
  Listen();
  // Must come before AddGameObject, which returns no view in any other state, while the lines
  // below use the view at once.
  mySyncState = SyncState::Initiated;

  // The manager registers its own view first, right after the lists were cleared, so it has index
  // 0 on every client.
  _mPhotonView = AddGameObject(Object(), ObjectName(), false);
  _mPhotonView->OnCall("ShowTriActUiRpc", this, &PhotonObjectManager::ShowTriActUiRpc);
  _mPhotonView->OnCall("CallDeathEventRpc", this, &PhotonObjectManager::CallDeathEventRpc);
  _mPhotonView->OnCall("RPC_SyncInGameTimer", this, &PhotonObjectManager::RPC_SyncInGameTimer);
  Report(None, "Done initializing on enable...");
}

void PhotonObjectManager::ForgetBattle() {
  // Init starts listening just before it leaves NotInitialized, so the state tells whether there
  // is anything to stop. It must be read before it is reset below.
  if (mySyncState != SyncState::NotInitialized) StopListening();
  // Routines of the old battle may still be waiting for SyncRequested or for the timeout; left
  // running, they would act on the new one.
  StopAllRoutines();
  if (_mPhotonView) _mPhotonView->DestroyComponentNow();
  mySyncState = SyncState::NotInitialized;
  gameObjectList.clear();
  randomSeedList.clear();
  localGameActorMap.clear();
  syncedUsers.clear();
  disconnectedUsers.clear();
  _mActorsAlreadyDead.clear();
  dummyPlayerChars.clear();
  rpcIndexMap.clear();
  myRpcIndex = 0;
  _isSyncDone = false;
  m_inGameSyncTime = 0;
}

// Adds a view to the object and appends it to the list. The position in the list is its identity
// between clients, so each of them must register the same objects in the same order. The master
// allocates the id, while isMine decides whether this client enters itself as creator; without it
// the master is the creator. A client that registers its own character thus enters its number and
// -1 for the id.
Ref<NetworkView> PhotonObjectManager::AddGameObject(Ref<SceneObject> go, std::string name, bool syncTransform,
                                                    std::optional<bool> isMine) {
  if (!RuleManager::IsNetworkPlay() || mySyncState != SyncState::Initiated) return nullptr;
  const Ref<NetworkView> view = go->AddComponent<NetworkView>();
  view->SetClient(Client());
  // EnablePhotoViews turns it on once the ids are settled.
  view->SetEnabled(false);
  if (syncTransform) view->Observe(go->AddComponent<NetworkTransformView>());

  // -1 stands both for a client that is not the master and for a failed allocation; the id then
  // has to come with another player's list.
  const int viewId = IsMaster() && Client().AllocateViewId(view) ? view->ViewId() : kUnknown;
  gameObjectList.push_back({isMine.value_or(IsMaster()) ? LocalNumber() : kUnknown, viewId, std::move(name), view});
  return view;
}

void PhotonObjectManager::AddRandomSeed(Ptr<RandomSeed> randomSeed, std::string name) {
  if (!RuleManager::IsNetworkPlay()) return;
  if (mySyncState != SyncState::Initiated) return Report(None, "SyncState is not Initiated mode. name={0}", name);
  Report(None, "Adding RandomSeed name={0}", name);
  // The master draws 0 to 999 from the clock: 1234567 milliseconds give 567. The others hold -1
  // until TakeOver writes the master's value.
  randomSeed->seed = IsMaster() ? static_cast<int>(Clock::UnixMilliseconds() % 1000) : kUnknown;
  randomSeedList.push_back({IsMaster() ? LocalNumber() : kUnknown, randomSeed->seed, std::move(name), randomSeed});
}

// Ends registration and publishes this client's lists. In network play the callback is stored and
// called by CheckAndStartGame; if the battle never starts, it is not called.
void PhotonObjectManager::SyncObjects(Callback<> syncDoneCallback) {
  if (!RuleManager::RunningRule()) return;
  if (!RuleManager::IsNetworkPlay()) {
    Report(None, "Not a network play mode");
    return syncDoneCallback();
  }
  if (mySyncState != SyncState::Initiated) return Report(Error, "SyncState is not Initiated mode.");

  const Ptr<Room> room = Client().CurrentRoom();
  Report(None, "Sync object...{0}", room ? room->name : "");
  // Has to precede DescribeLists, so that the ids allocated here for absent players are in the
  // published list.
  if (IsMaster()) AdoptAbsentPlayersCharacters();
  // Closes registration and releases the OnUpdate_Internal routines that have been waiting for
  // this state. From here on the lengths of both lists are fixed, which TakeOverLists relies on
  // when it compares them.
  mySyncState = SyncState::SyncRequested;
  _mSyncDoneCallback = std::move(syncDoneCallback);
  Client().SetLocalProperties({{ListKey(), DescribeLists()}});
  Report(None, "Sync done");
  StartRoutine(RaidStartChecker());

  if (!room) return;
  // Players who were faster have already published, so their stored properties are handled as if
  // they had just arrived. Handling a player twice does no harm because of syncedUsers. The loop
  // walks a copy, so a change to the room's players cannot upset it.
  for (const auto& [number, player] : std::map(room->players)) {
    if (number == LocalNumber() || !player->properties.contains(ListKey())) continue;
    Note(Warning, "OnPlayerPropertiesUpdate internalley.");
    StartRoutine(OnUpdate_Internal(player, player->properties));
  }
}

void PhotonObjectManager::AdoptAbsentPlayersCharacters() {
  for (const auto& [number, player] : Client().CurrentRoom()->players) {
    if (!player->isInactive) continue;
    for (ViewEntry& entry : gameObjectList) {
      const Ref<GameActor_PC> character = CharacterOf(entry.obj);
      // Only characters from the inactive player's own squad are adopted; other objects keep the
      // id they have.
      if (!character || !IsInSquadOf(character, player)) continue;
      // The others must learn the id that the view really has.
      if (Client().AllocateViewId(entry.obj)) entry.viewId = entry.obj->ViewId();
      character->SetIsOwnerDisconnected(true);
    }
  }
}

// Flattens both lists into the layout that ReadRows expects, objects before seeds. One object [1,
// 1001, "Boss"] and one seed [1, 567, "Draw"] become 1, 1, 1, 1001, "Boss", 1, 567, "Draw".
RoomValues PhotonObjectManager::DescribeLists() const {
  RoomValues values{static_cast<int>(gameObjectList.size()), static_cast<int>(randomSeedList.size())};
  const auto describe = [&](const auto& entry) {
    values.insert(values.end(), {entry.creatorActorNumber, entry.viewId, entry.name});
  };
  std::ranges::for_each(gameObjectList, describe);
  std::ranges::for_each(randomSeedList, describe);
  return values;
}

void PhotonObjectManager::OnPlayerPropertiesUpdate(Ptr<RoomPlayer> sender, const RoomProperties& changed) {
  Note(Warning, "OnPlayerPropertiesUpdate by network");
  if (!RuleManager::IsNetworkPlay()) return Report(None, "Not a network play mode");
  StartRoutine(OnUpdate_Internal(sender, changed));

  const auto lateIds = changed.find(CustomProp::GetKey(CustomProp::LEFT_PLAYER_SYNC));
  // Late ids count only when they come from the master, the one client that allocates them.
  if (lateIds != changed.end() && sender->isMaster) StartRoutine(LeftPlayer(lateIds->second.Or(RoomValues())));
}

// Takes its parameters by value, because it may wait many frames for this client to finish its own
// stage, and the caller's references may be gone by then.
Routine PhotonObjectManager::OnUpdate_Internal(Ptr<RoomPlayer> sender, RoomProperties changed) {
  const std::string route = Format("from={0}:{1}, to={2}:{3}", sender->actorNumber, sender->nickname, LocalNumber(),
                                   Client().LocalPlayer()->nickname);
  Report(None, "Sync request received... {0}", route);
  while (mySyncState != SyncState::SyncRequested) co_await NextFrame();

  // Checked after the wait, since another player's update may have started the battle in the
  // meantime.
  if (_isSyncDone) {
    if (LocalNumber() < 0) StartRoutine(Error_BackToLobby());
    co_return Report(None, "Sync request received1 exit1... {0}", route);
  }

  if (sender->actorNumber == LocalNumber()) {
    Report(None, "skip sync... sender=owner");
  } else if (syncedUsers.contains(sender->actorNumber)) {
    Report(None, "skip sync... already synced user={0}:{1}", sender->actorNumber, sender->nickname);
  } else {
    NetworkPlayerManager::UpdatePropertiesOnCache(sender, changed);
    if (const auto lists = changed.find(ListKey()); lists != changed.end()) {
      // A refused list leaves the sender out of syncedUsers, so the start keeps waiting for that
      // player until a good list comes, the player leaves or the time runs out.
      if (!TakeOverLists(lists->second.Or(RoomValues()))) co_return;
      syncedUsers.insert(sender->actorNumber);
    }
  }
  Report(None, "Sync request receive done... {0}", route);
  // Reached for an update about this client too, so the check also runs when there is nobody else
  // whose list could trigger it.
  CheckAndStartGame();
}

// Checks both lengths and every row before it changes anything, so a refused list leaves no entry
// half merged.
bool PhotonObjectManager::TakeOverLists(const RoomValues& published) {
  const auto refuse = [](std::string_view reason) {
    Report(Error, reason);
    return false;
  };
  // A missing value or one that is not a number reads as -1, which no list length can equal.
  const auto countAt = [&](size_t at) { return at < published.size() ? published[at].Or(kUnknown) : kUnknown; };
  if (countAt(0) != std::ssize(gameObjectList)) return refuse("GameObject list length is different!!!!");
  if (countAt(1) != std::ssize(randomSeedList)) return refuse("RandomSeed list length is different!!!!");
  const auto rows = ReadRows(published, gameObjectList.size() + randomSeedList.size());
  if (!rows) return refuse("The received list is malformed.");

  auto row = rows->begin();
  // One iterator runs through both loops, so they must keep the order of DescribeLists. ReadRows
  // has made sure that there are enough rows.
  for (ViewEntry& entry : gameObjectList) TakeOver(entry, *row++);
  for (SeedEntry& entry : randomSeedList) TakeOver(entry, *row++);
  return true;
}

// Starts the battle once nobody is awaited. It may be called any number of times, after each
// merged list and after each player who left, because _isSyncDone lets only one call through.
void PhotonObjectManager::CheckAndStartGame() {
  Report(Good, "check all players status... local[{0}]={1}", LocalNumber(), Client().LocalPlayer()->nickname);
  if (_isSyncDone) return Report(Good, "sync is already done.");

  const std::vector<Ptr<RoomPlayer>> players = NetworkPlayerManager::GetAllPlayers();
  // Every player has to be visited, not just the first who is awaited, because IsAwaited also
  // records the absent ones in disconnectedUsers, which is read below.
  const auto awaited = std::ranges::count_if(players, [this](const auto& player) { return IsAwaited(*player); });
  if (awaited > 0) {
    return Report(None, "{0} out of {1} players synched!  Gameplay start!!!!!", std::ssize(players) - awaited,
                  std::ssize(players));
  }
  if (mySyncState != SyncState::SyncRequested && mySyncState != SyncState::Synced)
    return Report(Good, "All players synched! but sync state is noy ready={0}", Enums::ToString(mySyncState));

  Report(Good, "All players synched!  Gameplay start!!!!!");
  // Players who left before the start were only noted down; their characters are marked now that
  // the objects are complete.
  for (const int actorNumber : disconnectedUsers) OwnerDisconnected(actorNumber, true);
  EnablePhotoViews();
  // Set before the callback, so that code called from there already sees the sync as done and
  // SetGameActor accepts actors.
  _isSyncDone = true;
  _mSyncDoneCallback.CallOnce();
}

bool PhotonObjectManager::IsAwaited(const RoomPlayer& player) {
  const auto found = [&](std::string_view state, bool awaited) {
    Report(Good, "check... {0} [{1}]={2}", state, player.actorNumber, player.nickname);
    return awaited;
  };
  if (player.actorNumber == LocalNumber()) return found("owner", false);
  // Comes before the look at the room, so a player whose list was merged or who was written off
  // does not hold up the start, present or not.
  if (syncedUsers.contains(player.actorNumber)) return found("synched", false);
  const Ptr<RoomPlayer> present = Client().FindPlayer(player.actorNumber);
  if (present && !present->isInactive) return found("unsynched", true);
  disconnectedUsers.insert(player.actorNumber);
  return found("doesn't exist.. maybe left", false);
}

void PhotonObjectManager::EnablePhotoViews() {
  for (const ViewEntry& entry : gameObjectList) {
    const Ref<NetworkView> view = entry.obj;
    if (!view) continue;
    view->SetEnabled(true);
    const Ref<GameActor> actor = view->GetComponent<GameActor>();
    if (!actor) continue;
    Note(Warning, "Adding to map num={0}({1}), name={2}", view->ViewId(), entry.viewId, actor->ObjectName());
    // The key is the id that the view really has, since calls from other clients name actors by
    // it.
    localGameActorMap[view->ViewId()] = actor;
    const bool isAnothers = entry.creatorActorNumber != kUnknown && entry.creatorActorNumber != LocalNumber();
    // Only the master hands views over, and only to a known creator other than itself. Entries
    // with creator -1 stay as they are.
    if (IsMaster() && isAnothers) view->TransferOwnership(entry.creatorActorNumber);
  }
}

// Looks once a second, for at most 20 seconds counted from SyncObjects, and gives up if the battle
// has not started by then.
Routine PhotonObjectManager::RaidStartChecker() {
  for (int waited = 0; waited < kSyncTimeoutSeconds && !_isSyncDone; ++waited) co_await Seconds(1);
  if (!_isSyncDone) co_await Error_BackToLobby();
}

Routine PhotonObjectManager::Error_BackToLobby() {
  if (const auto notice = Qv::QvUIManager::OpenPopup<UIPopup_BarNotice>()) {
    // The loading screen is still up, and would cover it.
    if (const auto overlay = Qv::QvGlobalUI::Instance()) notice->Object()->SetParent(overlay->Object());
    notice->AutoCloseSet(Qv::QvLocaleTable::GetLocalstring("Cmn_Pop_Text_Response_Error"));
  }
  // The room is left and the mode changed only after this wait.
  co_await Seconds(kErrorNoticeSeconds);
  Disconnect();
  ReturnToRaidScreen(nullptr);
}

void PhotonObjectManager::ReturnToRaidScreen(Callback<> onComplete) {
  const Ref<GameRule> rule = RuleManager::RunningRule();
  const auto raid = rule ? rule->RuleParam().As<GameRuleParameter_Raid>() : nullptr;
  const auto lobby = New<GameRuleParameter_Lobby>();
  lobby->showUIPopup = "UIPopup_Challenge_Raid";
  // Only a raid's parameter has an id to hand on; for any other rule the popup is named without
  // one.
  if (raid) lobby->showUIPopupParam = raid->raidTid;
  GameManager::Instance()->GameModeChange_Lobby(lobby, [onComplete](Ref<GameRule>) { onComplete(); });
}
