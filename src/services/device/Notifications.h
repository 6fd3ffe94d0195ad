#pragma once

#include <string>
#include <vector>

#include "base/DateTime.h"
#include "base/Event.h"

/// The notifications that the device shows by itself. The stand-in lists its schedule in "notifications.txt" in the
/// save folder, and delivers what falls due while the game runs.
namespace Notifications {

enum class Importance { Low = 2, Default, High };

/// Badges, lights, vibration and the do-not-disturb bypass are always off, and the lock screen shows no content.
struct Channel {
  std::string id, name, description;
  Importance importance = Importance::Default;
};

struct Notification {
  int id = 0;
  std::string channel, title, text;
  /// Local time.
  DateTime fireTime;
  bool bigText = false, groupSummary = false, showTimestamp = false;
};

inline Event<Notification> onReceived;

void RegisterChannel(const Channel& channel);
/// One for a channel that is not registered is dropped.
void Schedule(const Notification& notification);
/// Both the scheduled and the displayed ones.
void CancelAll();
void CancelDisplayed(int id);

const std::vector<Notification>& Scheduled();
const std::vector<Notification>& Displayed();

}  // namespace Notifications
