/*
 * Ties the manager to the room client's events and deals with a lost or refused connection. Listen
 * subscribes the handlers, and StopListening drops them before either way out, Disconnect or
 * Finish. A disconnect after the sync is done starts a routine that calls Recover until one try
 * works or the tries run out. A refused join instead opens a notice whose callback disconnects
 * and, in network play, returns to the raid screen.
 */
#include "battle/modes/RuleManager.h"
#include "battle/world/rooms/PhotonObjectManager.h"
#include "battle/world/rooms/RoomSync.h"
#include "framework/core/time/TimeUtils.h"
#include "framework/presentation/popup/QvUIManager.h"
#include "game/definitions/GameConstants.h"
#include "ui/lobby/dialogs/UIPopup_Notice.h"

using namespace RoomSync;

namespace {

// Sixty tries with half a second after each give up after about 30 seconds, plus the time the
// calls take.
constexpr int kRecoveryAttempts = 60;
constexpr float kRecoveryPause = 0.5f;

}  // namespace

void PhotonObjectManager::Listen() {
  RoomClient& client = Client();
  client.onPlayerEntered.Add(this, &PhotonObjectManager::OnPlayerEnteredRoom);
  client.onPlayerLeft.Add(this, &PhotonObjectManager::OnPlayerLeftRoom);
  client.onPlayerPropertiesChanged.Add(this, &PhotonObjectManager::OnPlayerPropertiesUpdate);
  client.onMasterClientSwitched.Add(this, &PhotonObjectManager::OnMasterClientSwitched);
  client.onConnected.Add(this, &PhotonObjectManager::OnConnected);
  client.onDisconnected.Add(this, &PhotonObjectManager::OnDisconnected);
  client.onJoinRoomFailed.Add(this, &PhotonObjectManager::OnJoinRoomFailed);
}

// Has to name every event that Listen adds to, since one left out could go on calling this object
// after Disconnect or Finish.
void PhotonObjectManager::StopListening() {
  RoomClient& client = Client();
  for (EventBase* event : std::initializer_list<EventBase*>{
           &client.onPlayerEntered, &client.onPlayerLeft, &client.onPlayerPropertiesChanged,
           &client.onMasterClientSwitched, &client.onConnected, &client.onDisconnected, &client.onJoinRoomFailed})
    event->RemoveAll(this);
}

void PhotonObjectManager::Disconnect() {
  // Comes first, so that a disconnect event raised by the client's own Disconnect cannot reach
  // OnDisconnected and start recovery.
  StopListening();
  // Nothing may reconnect, or send the player back to the raid screen, once they have left.
  StopAllRoutines();
  Client().Disconnect();
}

void PhotonObjectManager::Finish() {
  Report(None, "Finish network gameplay.");
  StopListening();
  StopAllRoutines();
  Client().LeaveRoom();
  mySyncState = SyncState::NotInitialized;
  Report(None, "Done  Finish network gameplay.");
}

// Relies on the enumerators' order: both ends are included, and a cause added between them counts
// as recoverable.
bool PhotonObjectManager::CanRecoverFromDisconnect(RoomDisconnectCause cause) {
  return cause >= RoomDisconnectCause::Exception && cause <= RoomDisconnectCause::ByServerReasonUnknown;
}

void PhotonObjectManager::OnConnected() {
  Report(None, "Connected succeeded...");
  _recoverCoroutine.Stop();
}

// Before the sync is done, a drop is only reported. After it, any running recovery is stopped
// first, so that two never overlap, and the count starts again from 1.
void PhotonObjectManager::OnDisconnected(RoomDisconnectCause cause) {
  if (!_isSyncDone) return ConnectionRecoveryFailed();
  _recoverCoroutine.Stop();
  _recoverCoroutine = StartRoutine(RecoverInternal(cause));
}

Routine PhotonObjectManager::RecoverInternal(RoomDisconnectCause cause) {
  co_await NextFrame();
  Report(None, "Disconnected...cause={0}", Enums::ToString(cause));
  for (int attempt = 1; attempt <= kRecoveryAttempts; ++attempt) {
    Report(None, "Recovering... try={0}", attempt);
    if (Recover()) co_return;
    co_await Seconds(kRecoveryPause);
  }
  Report(None, "Recovering time over. Can't recover connection...");
  ConnectionRecoveryFailed();
}

bool PhotonObjectManager::Recover() {
  struct Way {
    const char* name;
    bool (RoomClient::*attempt)();
    const char* afterFailure;
  };
  static constexpr Way kWays[] = {
      {"ReconnectAndRejoin", &RoomClient::ReconnectAndRejoin, ", trying Reconnect"},
      {"Reconnect", &RoomClient::Reconnect, ", trying Connect"},
      {"Connect", &RoomClient::Connect, ""},
  };
  // Tried in table order; the first to return true ends the search, so Connect is reached only
  // after both reconnects have returned false.
  for (const Way& way : kWays) {
    if ((Client().*way.attempt)()) {
      Report(Warning, "{0} succeeded...", way.name);
      return true;
    }
    Log::Error(Format("{0} failed{1}", way.name, way.afterFailure));
  }
  return false;
}

void PhotonObjectManager::ConnectionRecoveryFailed() { Report(Warning, "Connection recovery finally failed!!!"); }

void PhotonObjectManager::OnJoinRoomFailed(int /*code*/, const std::string& /*message*/) {
  const auto leave = [this] {
    Disconnect();
    if (!RuleManager::IsNetworkPlay()) return;
    ReturnToRaidScreen([] { Qv::TimeUtils::SetTimeScale(1, GameConstants::TIMELAYER_UI); });
  };
  if (const auto notice = Qv::QvUIManager::OpenPopup<UIPopup_Notice>())
    notice->Set("Raid_RooJoin_Error", {this, leave});
}
