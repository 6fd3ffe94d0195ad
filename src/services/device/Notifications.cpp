/*
 * Holds the scheduled and displayed notifications in memory and moves them from one list to the
 * other as they fall due. `Schedule` starts a routine that does this, and a channel must be
 * registered first. The text file records what was scheduled, and delivery does not remove lines
 * from it.
 */
#include "services/device/Notifications.h"

#include <algorithm>
#include <fstream>
#include <set>

#include "base/Clock.h"
#include "base/Format.h"
#include "base/Routine.h"
#include "engine/assets/Preferences.h"

namespace Notifications {
namespace {

constexpr float kDeliverySeconds = 5;

std::set<std::string> channels;
std::vector<Notification> scheduled, displayed;
RoutineHandle delivery;

std::ofstream OpenListing(std::ios::openmode mode) { return {SaveFolder::Path() / "notifications.txt", mode}; }

Routine DeliverWhenDue() {
  const auto isDue = [](const Notification& notification) { return notification.fireTime <= Clock::Now(); };
  // Delivers at most one a pass, so three that are due together take about 15 seconds. The search
  // comes after the wait because the list may have changed meanwhile.
  while (!scheduled.empty()) {
    co_await RealSeconds(kDeliverySeconds);
    const auto due = std::ranges::find_if(scheduled, isDue);
    if (due == scheduled.end()) continue;
    // Copied, since erasing invalidates the iterator and a handler may change the lists.
    const Notification notification = *due;
    scheduled.erase(due);
    displayed.push_back(notification);
    onReceived(notification);
  }
}

}  // namespace

void RegisterChannel(const Channel& channel) { channels.insert(channel.id); }

void Schedule(const Notification& notification) {
  if (!channels.contains(notification.channel)) return;
  scheduled.push_back(notification);
  OpenListing(std::ios::app) << Format("{0}  {1}  {2}: {3}\n", notification.id, notification.fireTime,
                                       notification.title, notification.text);
  if (!delivery) delivery = Routines::Start(nullptr, DeliverWhenDue());
}

void CancelAll() {
  // Opening for truncation is enough to empty the file.
  OpenListing(std::ios::trunc);
  scheduled.clear();
  displayed.clear();
}

void CancelDisplayed(int id) {
  std::erase_if(displayed, [id](const Notification& notification) { return notification.id == id; });
}

const std::vector<Notification>& Scheduled() { return scheduled; }
const std::vector<Notification>& Displayed() { return displayed; }

}  // namespace Notifications
