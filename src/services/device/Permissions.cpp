/*
 * Answers permission questions from the preferences, where `Request` stores what the tester picked
 * in a dialog.
 */
#include "services/device/Permissions.h"

#include "base/Ptr.h"
#include "engine/assets/Preferences.h"
#include "services/standin/StandIn.h"

namespace Permissions {

static std::string KeyOf(const std::string& permission) { return "StandIn." + permission; }

int ApiLevel() { return StandIn::Settings().apiLevel; }

// Saved answers are the enum's numbers, so reordering `Status` would change their meaning.
Status StatusOf(const std::string& permission) { return static_cast<Status>(Preferences::GetInt(KeyOf(permission))); }

Routine Request(std::string permission) {
  // A plain Denied does not stop here, so it can be asked again.
  if (IsGranted(permission) || StatusOf(permission) == Status::DeniedForGood) co_return;

  // Shared by the routine and the dialog's callback; empty means no answer yet.
  const auto answer = New<std::string>();
  // The subject is what follows the last dot, such as "POST_NOTIFICATIONS", or the whole name if
  // it has no dot.
  StandIn::Ask({.title = "StandIn_Permission_Title",
                .subject = permission.substr(permission.rfind('.') + 1),
                .text = "StandIn_Permission_Text",
                .choices = {{"Allow", "StandIn_Permission_Allow"},
                            {"Deny", "StandIn_Permission_Deny"},
                            {"Never", "StandIn_Permission_Never"}}},
               [answer](std::string choice) { *answer = std::move(choice); });
  while (answer->empty()) co_await NextFrame();

  const Status refusal = *answer == "Never" ? Status::DeniedForGood : Status::Denied;
  Preferences::SetInt(KeyOf(permission), static_cast<int>(*answer == "Allow" ? Status::Granted : refusal));
}

}  // namespace Permissions
