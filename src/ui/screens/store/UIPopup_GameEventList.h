#pragma once

#include "base/NotYetBuilt.h"
#include "framework/presentation/popup/UIPopup.h"

class EventListData;

/// The events that are running.
class UIPopup_GameEventList : public Qv::UIPopup {
  COMPONENT(UIPopup_GameEventList, Qv::UIPopup)

  void Init(std::vector<Ptr<EventListData>> vEvents) { NOT_YET_BUILT(); }
};
