#pragma once

#include "base/NotYetBuilt.h"
#include "framework/presentation/popup/UIPopup.h"

/// Finds a clan to join.
class UIPopup_ClanSearch : public Qv::UIPopup {
  COMPONENT(UIPopup_ClanSearch, Qv::UIPopup)

  void Init() { NOT_YET_BUILT(); }
};
