#pragma once

#include "base/DateTime.h"
#include "framework/core/shell/Singleton.h"
#include "game/definitions/enums/SystemEnums.h"

class LocalPushTableData;
namespace Notifications {
struct Notification;
}

/// Schedules the timed notices of the design table on the device, four weeks ahead.
class LocalPushManager : public Qv::Singleton<LocalPushManager> {
 public:
  static constexpr int LOCAL_PUSH_ID_ONTIME = 1000;
  static constexpr const char* CHANNEL_TID = "Nightwarden";

  /// Cancels every notification and registers the game's channel.
  static void ResetNotifications();
  static bool CheckLunchTimePush(DateTime time) {
    return time.Hour() == 12 && time.Minute() == 30 && time.Second() == 0;
  }

  /// Replaces the whole schedule.
  void Refresh(ePushOnOffType::e eType);
  void Add(const LocalPushTableData& notice, DateTime time, int id);
  /// Notices that depend on the player's state are never scheduled.
  void CheckLocalPush_ConditionType() {}

 protected:
  void Initialize() override;

 private:
  void OnNotificationReceivedCallback(Notifications::Notification notification);
};
