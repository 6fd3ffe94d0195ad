/*
 * Turns the design table's notices into notifications scheduled on the device. Refresh wipes what
 * is there, then walks the table and passes the weekly repeats that fall inside a notice's date
 * window to Add, which drops times already past. Because the wipe comes first, a push setting
 * outside the four handled types leaves nothing scheduled. Once Initialize has subscribed, a
 * notice that arrives is taken off the display at once.
 */
#include "startup/platform/LocalPushManager.h"

#include "base/Clock.h"
#include "base/Format.h"
#include "framework/core/debug/QvDebug.h"
#include "framework/core/locale/QvLocaleTable.h"
#include "game/definitions/system/GameTable_LocalPush.h"
#include "services/device/Notifications.h"

static constexpr int kWeeksAhead = 4;
static constexpr int kDaysPerWeek = 7;
static constexpr int kFirstDayHour = 8, kLastDayHour = 20;

void LocalPushManager::Initialize() {
  Qv::QvDebug::PrintLog(Qv::eMessageType::Warning, "initializing local push manager...");
  Notifications::onReceived.Add(this, &LocalPushManager::OnNotificationReceivedCallback);
}

void LocalPushManager::ResetNotifications() {
  Notifications::CancelAll();
  Notifications::RegisterChannel({CHANNEL_TID, CHANNEL_TID, CHANNEL_TID, Notifications::Importance::High});
}

void LocalPushManager::Refresh(ePushOnOffType::e eType) {
  ResetNotifications();
  Qv::QvDebug::PrintLog(Qv::eMessageType::None, Format("#로그 [LocalPushManager] LocalPush Type = {0}", eType));
  const bool byDayOnly = eType == ePushOnOffType::DayTimeAll || eType == ePushOnOffType::DayTimeSystem;
  if (!byDayOnly && eType != ePushOnOffType::AllTimeAll && eType != ePushOnOffType::AllTimeSystem) return;

  int id = LOCAL_PUSH_ID_ONTIME;
  for (const Ptr<LocalPushTableData>& notice : GameTable_LocalPush::Instance()->GetPushData().Values()) {
    const int hour = notice->pushTIme.Hour();
    if (notice->pushType == ePushType::Condition || notice->localTitle.empty() || notice->localDesc.empty()) continue;
    // Both ends count by the hour alone, so by day 08:00 and 20:59 pass while 07:59 and 21:00 do
    // not.
    if (byDayOnly && (hour < kFirstDayHour || hour > kLastDayHour)) continue;
    for (int week = 0; week < kWeeksAhead; ++week) {
      const DateTime time = notice->pushTIme.AddDays(week * kDaysPerWeek);
      // The start is inclusive and the end exclusive. The id goes up even when Add then drops a
      // past time, so ids stay distinct but may have gaps: if only the first repeat is past, the
      // first one scheduled is 1001.
      if (time >= notice->startDate && time < notice->endDate) Add(*notice, time, id++);
    }
  }
}

void LocalPushManager::Add(const LocalPushTableData& notice, DateTime time, int id) {
  if (time <= Clock::Now()) return;
  Notifications::Schedule({.id = id,
                           .channel = CHANNEL_TID,
                           .title = Qv::QvLocaleTable::GetLocalstring(notice.localTitle),
                           .text = Qv::QvLocaleTable::GetLocalstring(notice.localDesc),
                           .fireTime = time,
                           .bigText = true,
                           .groupSummary = true,
                           .showTimestamp = true});
}

// A player who is in the game needs no call to come back.
void LocalPushManager::OnNotificationReceivedCallback(Notifications::Notification notification) {
  Notifications::CancelDisplayed(notification.id);
}
