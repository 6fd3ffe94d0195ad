#pragma once

#include "base/NotYetBuilt.h"
#include "framework/presentation/popup/UIPopup.h"

class EventListData;

/// One event and its games.
class UIPopup_GameEvent : public Qv::UIPopup {
  COMPONENT(UIPopup_GameEvent, Qv::UIPopup)

  void Init(Ptr<EventListData> pEvent, bool prevEvent) { NOT_YET_BUILT(); }
};
