#pragma once

#include "base/NotYetBuilt.h"
#include "framework/presentation/popup/UIPopup.h"

struct ServerData_AIRankEndInfo;
struct ServerData_CoreData;

/// Tells how a season of the league or of time attack has ended.
class UIPopup_SettlementLeagueReward : public Qv::UIPopup {
  COMPONENT(UIPopup_SettlementLeagueReward, Qv::UIPopup)

  void Init(Ptr<ServerData_AIRankEndInfo> pRecord, Ptr<ServerData_CoreData> pReward) { NOT_YET_BUILT(); }
};
