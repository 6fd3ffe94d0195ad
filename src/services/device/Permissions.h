#pragma once

#include <string>

#include "base/Enum.h"
#include "base/Routine.h"

/// The operating system's runtime permissions. The stand-in asks the tester, and remembers the answer as a device does.
namespace Permissions {

ENUM(Status, NotAsked, Granted, Denied, DeniedForGood);

inline constexpr const char* kPostNotifications = "android.permission.POST_NOTIFICATIONS";

int ApiLevel();
Status StatusOf(const std::string& permission);
inline bool IsGranted(const std::string& permission) { return StatusOf(permission) == Status::Granted; }

/// Ends when the system's dialog has closed, or at once when the matter is settled for good.
Routine Request(std::string permission);

}  // namespace Permissions
