#pragma once

#include "framework/core/shell/SingletonBehaviour.h"

/// Asks for the runtime permissions that the device's system version calls for, at every start.
class PermissionManager : public Qv::SingletonBehaviour<PermissionManager> {
  COMPONENT(PermissionManager, Qv::SingletonBehaviour<PermissionManager>)

  /// From this API level on, notifications need a permission.
  static constexpr int CHECK_USER_SDK_VERSION_33 = 30;
  /// Up to this API level, storage does.
  static constexpr int CHECK_PERMISSION_READ_EXTERNAL_STORAGE_SDK_VERSION = 28;
  static constexpr const char* Android_Read_External_Storage = "android.permission.READ_EXTERNAL_STORAGE";

  /// Answers whether the game may go on, which it does without notifications too.
  void CheckPermissions(Callback<bool> onResult) { StartRoutine(ProcessCheckAndroidPermissions(std::move(onResult))); }

 private:
  Routine ProcessCheckAndroidPermissions(Callback<bool> onResult);
  Routine ProcessRequestPermissions(std::vector<std::string> permissions);
};
