/*
 * Runs the permission round at start-up: it clears the notifications and registers the channel,
 * asks for the notification permission where the API level calls for it, then explains and
 * requests the storage permission if it is missing. The answer rests on the storage permission
 * alone, which is checked again after the requests. Each request is awaited, so the next begins
 * only when the last has ended.
 */
#include "startup/platform/PermissionManager.h"

#include <algorithm>

#include "base/Format.h"
#include "framework/presentation/popup/QvUIManager.h"
#include "services/device/Permissions.h"
#include "startup/StartupDialogs.h"
#include "startup/platform/LocalPushManager.h"
#include "ui/lobby/system/SystemPopups.h"

using Startup::Print;

DEFINE_COMPONENT(PermissionManager)

static constexpr float kPauseSeconds = 1;

Routine PermissionManager::ProcessCheckAndroidPermissions(Callback<bool> onResult) {
  const int level = Permissions::ApiLevel();
  Print(Format("[PermissionManager] User SDK Version {0}", level));
  Print("[PermissionManager] ProcessCheckAndroidPermissions");
  LocalPushManager::ResetNotifications();
  co_await Seconds(kPauseSeconds);

  if (level >= CHECK_USER_SDK_VERSION_33) co_await Permissions::Request(Permissions::kPostNotifications);

  // Only what lands in this list can block the game; a refused notification request is not
  // recorded here.
  std::vector<std::string> needed;
  if (level <= CHECK_PERMISSION_READ_EXTERNAL_STORAGE_SDK_VERSION &&
      !Permissions::IsGranted(Android_Read_External_Storage)) {
    Print(Format("[PermissionManager] {0} : Not Authorized", std::string(Android_Read_External_Storage)));
    needed.emplace_back(Android_Read_External_Storage);
  }
  if (!needed.empty()) {
    Qv::QvUIManager::OpenPopup<UIPopup_PermissionNotice>();
    while (Qv::QvUIManager::IsOpened<UIPopup_PermissionNotice>()) co_await NextFrame();
    Print(Format("[PermissionManager] Requst Permission Count ={0}", needed.size()));
    co_await ProcessRequestPermissions(needed);
  }

  // With nothing needed, the search over an empty list returns its end, and the answer is true.
  const auto refused = std::ranges::find_if_not(needed, Permissions::IsGranted);
  if (refused != needed.end()) Print("[PermissionManager] Not permitted " + *refused);
  onResult(refused == needed.end());
}

// Takes the list by value, so the routine owns its copy across every wait.
Routine PermissionManager::ProcessRequestPermissions(std::vector<std::string> permissions) {
  co_await Seconds(kPauseSeconds);
  for (const std::string& permission : permissions) {
    Print("[PermissionManager] RequestUserPermission " + permission);
    co_await Permissions::Request(permission);
    Print("[PlatformManager] RequestUserPermission Done");
  }
}
