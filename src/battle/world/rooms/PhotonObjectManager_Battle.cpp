/*
 * Carries the calls that concern the whole battle and deals with players who leave or return.
 * Deaths, trigger effects and the timer go out through the manager's own view, and the matching
 * Rpc methods look the actors up by view id. What a departure does depends on _isSyncDone: after
 * the start it only marks the player's characters, before it the objects still without an id must
 * get one from the master. That path runs from OnPlayerLeftRoom to MasterHandlesLeftPlayer on each
 * client, then from the master's published ids to LeftPlayer, and ends in CheckAndStartGame.
 */
#include "battle/actors/EventManager.h"
#include "battle/actors/GameActor_PC.h"
#include "battle/world/rooms/PhotonObjectManager.h"
#include "battle/world/rooms/RoomSync.h"

using namespace RoomSync;

namespace {

// The master starts a little later than those whom it sent the late ids to.
constexpr float kMasterSettleSeconds = 2;
constexpr float kSettleSeconds = 1.8f;

}  // namespace

// Sender 2 with index 5 gives true once and false afterwards, while sender 3 with index 5 is a new
// pair. Negative numbers, or a manager that is not initialised, also give false and are not
// remembered.
bool PhotonObjectManager::CheckRpcCallIndexDuplication(int actorNum, int rpcIndex) {
  if (mySyncState == SyncState::NotInitialized || actorNum < 0 || rpcIndex < 0) return false;
  return rpcIndexMap.emplace(actorNum, rpcIndex).second;
}

void PhotonObjectManager::SetGameActor(int viewId, Ref<GameActor> actor) {
  // Ignored before the start, when EnablePhotoViews fills the map from the registered objects.
  if (_isSyncDone) localGameActorMap[viewId] = actor;
}

Ref<GameActor> PhotonObjectManager::GetGameActor(int viewId) const {
  const auto found = localGameActorMap.find(viewId);
  return found == localGameActorMap.end() ? nullptr : found->second;
}

// The index stays valid for the whole battle, since dummies are only appended until ForgetBattle
// clears them.
int PhotonObjectManager::AddRaidDummyPlayerChar(Ref<GameActor_PC> dummy) {
  dummyPlayerChars.push_back(dummy);
  return static_cast<int>(dummyPlayerChars.size()) - 1;
}

std::optional<PhotonObjectManager::ViewEntry> PhotonObjectManager::FindPhotonObjectActor(int actorNum) const {
  // Walks backwards, so the object registered last wins when a player has several.
  for (auto entry = gameObjectList.rbegin(); entry != gameObjectList.rend(); ++entry) {
    if (entry->creatorActorNumber == actorNum && entry->obj) return *entry;
  }
  return std::nullopt;
}

void PhotonObjectManager::CallDeathEvent(Ref<GameActor> actor) {
  if (!_mPhotonView || !actor || !actor->GetNetworkView()) return;
  // Buffered, unlike the other calls here, so that a player who joins later also learns of the
  // death.
  _mPhotonView->Call("CallDeathEventRpc", RpcTarget::OthersBuffered, {actor->GetNetworkView()->ViewId()});
  Client().Flush();
}

void PhotonObjectManager::CallDeathEventRpc(const RoomMessageInfo& info, int viewId) {
  if (info.sender->isLocal) return;
  if (const Ref<GameActor> actor = GetGameActor(viewId)) actor->CallDeathByRpc();
  // Recorded even if no actor is known under the id yet, so IsAlreadyDead can answer for one that
  // appears later.
  _mActorsAlreadyDead.insert(viewId);
}

void PhotonObjectManager::ShowTriggerActionResultEffect(int attackerViewId) {
  if (_mPhotonView) _mPhotonView->Call("ShowTriActUiRpc", RpcTarget::Others, {attackerViewId});
}

// Everyone else in the room receives this, but the event is raised only where the attacker's view
// is this client's own. Attackers who play on for an absent owner raise none.
void PhotonObjectManager::ShowTriActUiRpc(const RoomMessageInfo& info, int attackerViewId) {
  const Ref<GameActor_PC> attacker = GetGameActor(attackerViewId).As<GameActor_PC>();
  if (info.sender->isLocal || !attacker || attacker->IsRaidDummyPlayer() || attacker->IsOwnerDisconnected()) return;
  const Ref<NetworkView> view = attacker->GetComponent<NetworkView>();
  if (view && view->IsMine()) EventManager::CombatTrigger.onTriggerActionSkillEvent();
}

void PhotonObjectManager::SyncInGameTimer(float masterClientTime) {
  if (!IsMaster() || !_mPhotonView) return;
  _mPhotonView->Call("RPC_SyncInGameTimer", RpcTarget::Others, {masterClientTime});
  Client().Flush();
}

void PhotonObjectManager::RPC_SyncInGameTimer(const RoomMessageInfo& info, float remainingTime) {
  if (!WasMasterWhenSent(info)) return;
  // Takes off the time the message spent under way: 90 seconds sent at server time 100 and
  // received at 100.25 become 89.75.
  m_inGameSyncTime = remainingTime - static_cast<float>(std::abs(Client().ServerTime() - info.sentServerTime));
}

void PhotonObjectManager::OnPlayerEnteredRoom(Ptr<RoomPlayer> player) {
  Note(None, "Player[{0}:{1}] entered room", player->actorNumber, player->nickname);
  disconnectedUsers.erase(player->actorNumber);
  // Before the start nothing has been marked yet, so taking the player off disconnectedUsers is
  // enough.
  if (_isSyncDone) OwnerDisconnected(player->actorNumber, false);
}

void PhotonObjectManager::OnPlayerLeftRoom(Ptr<RoomPlayer> player) {
  Note(None, "Player[{0}:{1}] left room", player->actorNumber, player->nickname);
  disconnectedUsers.insert(player->actorNumber);
  // Once the battle runs, the ids are settled and only the characters need marking. Earlier, the
  // leaver may owe ids that the others are waiting for.
  if (_isSyncDone) return OwnerDisconnected(player->actorNumber, true);
  Note(None, "Player[{0}:{1}] is regarded as synched user...", player->actorNumber, player->nickname);
  StartRoutine(MasterHandlesLeftPlayer(player));
}

void PhotonObjectManager::OnMasterClientSwitched(Ptr<RoomPlayer> master) {
  Note(Warning, "Master player disconnected. {0}({1}) became a new master.",
       master->isLocal ? "This client" : "client ", master->actorNumber);
}

// Marks or unmarks all characters whose creator is that player. Other objects and characters that
// already play as dummies are passed over.
void PhotonObjectManager::OwnerDisconnected(int actorNum, bool disconnected) {
  Note(None, "Player[{0}] disconnected={1}", actorNum, disconnected);
  for (const ViewEntry& entry : gameObjectList) {
    const Ref<GameActor_PC> character = entry.creatorActorNumber == actorNum ? CharacterOf(entry.obj) : nullptr;
    if (!character || character->IsRaidDummyPlayer()) continue;
    character->SetIsOwnerDisconnected(disconnected);
    // One who said goodbye will not be back, so their character plays on as a stand-in.
    character->SetRaidDummyPlayerNum(disconnected && character->IsOutRoom() ? actorNum : kUnknown);
    // On a return the master gives the view back to its player; on a departure ownership is not
    // touched here.
    if (!disconnected && IsMaster()) entry.obj->TransferOwnership(actorNum);
    Note(Warning, "Player actor[{0}] disconnected={1}", entry.name, disconnected);
  }
}

Routine PhotonObjectManager::MasterHandlesLeftPlayer(Ptr<RoomPlayer> player) {
  Note(None, "check left players");
  // The news of a new master follows that of the old one's leaving.
  co_await NextFrame();
  // Runs on every client, not only the master. Elsewhere the ids in the result are -1, and it only
  // tells whether there is something to wait for.
  const RoomValues lateIds = AllocateLateIds(player);
  Note(None, "check left players half done.");

  if (lateIds.empty()) {
    Note(None, "no unsynched player.");
  } else {
    Note(None, "unsynched player count={0}", std::ssize(lateIds));
    if (!IsMaster()) {
      // The leaver is written off here, but the start is not checked: LeftPlayer does that once
      // the master's ids have arrived and been set.
      syncedUsers.insert(player->actorNumber);
      co_return Note(None, "not master waits for server to send unsynched data.");
    }
    Note(None, "sends unsynched player info to party.");
    Client().SetLocalProperties({{CustomProp::GetKey(CustomProp::LEFT_PLAYER_SYNC), lateIds}});
    co_await Seconds(kMasterSettleSeconds);
    Note(None, "master skips left user sync check.");
  }
  syncedUsers.insert(player->actorNumber);
  CheckAndStartGame();
}

// Lists objects whose view has no id yet. A character counts only if it belongs to the leaver's
// squad, since other players still bring their own; an object that is no character always counts.
RoomValues PhotonObjectManager::AllocateLateIds(const Ptr<RoomPlayer>& leaver) {
  RoomValues pairs;
  for (int i = 0; i < std::ssize(gameObjectList); ++i) {
    const Ref<NetworkView> view = gameObjectList[i].obj;
    const Ref<GameActor_PC> character = CharacterOf(view);
    if (!view || view->ViewId() > 0 || (character && !IsInSquadOf(character, leaver))) continue;
    Note(Warning, "Found unsynched actor {0}", gameObjectList[i].name);

    const bool isAllocated = IsMaster() && Client().AllocateViewId(view);
    if (isAllocated) Note(None, "master alloc viewid[{0}]={1}", i, view->ViewId());
    if (!isAllocated) Note(None, "not master skips left user sync check[{0}].", i);
    // Each pair is a list of its own inside the outer one: index 4 with id 1007 is added as {4,
    // 1007}, which LeftPlayer takes apart again.
    pairs.emplace_back(RoomValues{i, isAllocated ? view->ViewId() : kUnknown});
  }
  return pairs;
}

Routine PhotonObjectManager::LeftPlayer(RoomValues pairs) {
  Note(Warning, "LeftPlayer sync...len={0}", std::ssize(pairs));
  for (int k = 0; k < std::ssize(pairs); ++k) {
    const RoomValues* pair = pairs[k].Find<RoomValues>();
    if (!pair || pair->size() != 2) continue;
    const int index = pair->front().Or(kUnknown), id = pair->back().Or(kUnknown);
    // The values come from another client, so a pair with an index outside the list, an id below 1
    // or a view that is gone is skipped, and the rest still apply.
    if (index < 0 || index >= std::ssize(gameObjectList) || id < 1 || !gameObjectList[index].obj) continue;

    const ViewEntry& entry = gameObjectList[index];
    // A view that already has an id keeps it, so receiving the same pairs again changes nothing.
    if (entry.obj->ViewId() >= 1) {
      Note(Warning, "viewID is not 0. [{0}] {1}=>{2}", entry.name, k, entry.obj->ViewId());
      continue;
    }
    Note(Warning, "set viewID[{0}][{1}][{2}] = {3}", entry.name, k, entry.obj->ViewId(), id);
    // Set on the view itself, where EnablePhotoViews reads the key for the actor map.
    entry.obj->SetViewId(id);
  }
  co_await Seconds(kSettleSeconds);
  // Needed even if no pair was usable, because a client that is not the master stopped in
  // MasterHandlesLeftPlayer without checking.
  CheckAndStartGame();
}
