/*
 * Each frame the lobby's objects are shown or hidden according to the open popups, and a timer
 * leads to a check against the server's clock. That check may ask the server for its time, whose
 * reply sets the shared clock and passes on the maintenance notice. It also consumes the restart
 * flag held by OptionManager, which ends in a dialog and a return to the logo scene. OnWake has to
 * run first, since it fills in the time and the reset hour that the first check compares.
 */
#include "startup/Scene_Lobby.h"

#include "engine/scene/Time.h"
#include "framework/core/util/ObjectUtils.h"
#include "framework/presentation/popup/QvUIManager.h"
#include "framework/presentation/popup/UIPopup.h"
#include "game/definitions/GameTable_EnvVars.h"
#include "net/NetworkManager.h"
#include "net/ServerCall.h"
#include "net/calls/AccountCalls.h"
#include "player/FullUserData.h"
#include "player/UserDataManager.h"
#include "startup/OptionManager.h"
#include "startup/StartupDialogs.h"
#include "ui/hud/tutorial/TutorialManager.h"

DEFINE_COMPONENT(Scene_Lobby)

namespace {

constexpr int kHoursPerDay = 24;
constexpr int kMinutesPerHour = 60;
constexpr int kResetWindowMinutes = 3;

// Null entries and popups that are not yet, or no longer, in the open state don't count, so the
// lobby stays visible behind them.
bool CoversTheLobby(Ref<Qv::UIPopup> popup) {
  return popup && popup->IsFullscreenPopup() && popup->PopupState() == Qv::UIPopup::ePopupState::eOpen;
}

void RequestServerTime() {
  ServerCall(New<ServerRequest_SyncTime>()).Send([](Ptr<ServerResponse_SyncTime> reply) {
    if (!reply || !reply->IsSuccess()) return;
    NetworkManager::SyncronizeServerTime(reply->serverTime);
    if (UserDataManager::MyUserData())
      FullUserData::NoticeUpdateGlobal(reply->result.maintenanceTimeMillis, reply->result.appMessages);
  });
}

}  // namespace

int Scene_Lobby::ResetHour(int tableHour, int serverZone, int tableZone) {
  const int hour = tableHour - serverZone / kMinutesPerHour + tableZone / kMinutesPerHour;
  // In C++ the remainder of a negative number is negative, so a day is added before the second
  // remainder: -5 becomes 19, and 27 becomes 3.
  return (hour % kHoursPerDay + kHoursPerDay) % kHoursPerDay;
}

void Scene_Lobby::OnWake() {
  m_nowTime = ServerClock::Current().Now();
  m_initTime = ResetHour(GameTable_EnvVars::GetVarInt(eGameEnvVar::GAME_RESET_TIME_ATTENDANCE),
                         ServerClock::Current().utcOffsetMinutes,
                         GameTable_EnvVars::GetVarInt(eGameEnvVar::GAME_STANDRAD_TIME_ZONE));
}

void Scene_Lobby::OnFrame() {
  // This stands before the early return, so hiding goes on while the checks are held back.
  Qv::Utils::SafeActive(_popupHideObject, std::ranges::none_of(Qv::QvUIManager::OpenedPopupList(), CoversTheLobby));
  m_time += Time::Delta();
  // The timer is not reset here, so a check held back by a tutorial runs on the first free frame
  // after it.
  if (m_time <= INIT_CHECK_TERM || m_isNoitceOpen || TutorialManager::Instance()->IsProgressingSequence()) return;
  m_time = 0;
  Check();
}

bool Scene_Lobby::IsClockRequestDue() const {
  // With a reset hour of 4 this holds from 4:00 until just before 4:03.
  if (m_nowTime.Hour() == m_initTime && m_nowTime.Minute() < kResetWindowMinutes) return true;
  return m_lastCheckDateTime.Day() != m_nowTime.Day() && m_nowTime.Hour() >= m_initTime;
}

void Scene_Lobby::Check() {
  if (IsClockRequestDue()) RequestServerTime();
  m_nowTime = ServerClock::Current().Now();
  m_lastCheckDateTime = m_nowTime;
  // The flag is read and cleared in one step, so one request for a restart opens one dialog.
  if (!std::exchange(OptionManager::State()->needRestGame, false)) return;
  m_isNoitceOpen = true;
  Startup::Tell("GameText_ServerTime_Initialize", [] {
    Qv::QvUIManager::CloseAllPopup();
    Startup::RestartFromLogo();
  });
}
