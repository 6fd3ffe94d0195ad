#pragma once

#include "base/NotYetBuilt.h"
#include "framework/presentation/popup/UIPopup.h"
#include "player/records/ActorRecords.h"

/// Presents what a summon has drawn.
class UIPopup_CharGatchaResult : public Qv::UIPopup {
  COMPONENT(UIPopup_CharGatchaResult, Qv::UIPopup)

  void Set(std::vector<Ptr<ServerData_Actor>> vActors, std::vector<Ptr<ServerData_Item_Equip>> vEquips) {
    NOT_YET_BUILT();
  }
  void OnAnimEvent_SceneToDoor() { NOT_YET_BUILT(); }
  void OnAnimEvent_SubwayCrashed() { NOT_YET_BUILT(); }
  void SetDoorImage(int nIndex) { NOT_YET_BUILT(); }
};
