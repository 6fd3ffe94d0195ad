#pragma once

#include "base/Enum.h"
#include "base/NotYetBuilt.h"
#include "framework/core/shell/Singleton.h"

struct eRedDotRefreshType {
  PLAIN_ENUM(e, Lobby, Invoked, PacketRecieved);
};

/// The notification badges.
class RedDotManager : public Qv::Singleton<RedDotManager> {
 public:
  void Refresh(eRedDotRefreshType::e eType) { NOT_YET_BUILT(); }
  void RefreshRedDotScenario() { NOT_YET_BUILT(); }
  void SetRedDotPost(bool bOn) { NOT_YET_BUILT(); }
};
