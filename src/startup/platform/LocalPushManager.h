#pragma once

#include "base/NotYetBuilt.h"
#include "framework/core/shell/Singleton.h"
#include "game/definitions/enums/SystemEnums.h"

/// Schedules the device's local notifications.
class LocalPushManager : public Qv::Singleton<LocalPushManager> {
 public:
  void Refresh(ePushOnOffType::e eType) { NOT_YET_BUILT(); }
};
