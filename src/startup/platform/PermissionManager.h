#pragma once

#include "base/Callback.h"
#include "base/NotYetBuilt.h"
#include "framework/core/shell/Singleton.h"

class PermissionManager : public Qv::Singleton<PermissionManager> {
 public:
  void CheckPermissions(Callback<bool> callback) {
    NOT_YET_BUILT();
    callback(true);
  }
};
