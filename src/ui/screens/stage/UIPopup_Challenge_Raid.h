#pragma once

#include "base/NotYetBuilt.h"
#include "framework/presentation/popup/UIPopup.h"

/// The way into a raid.
class UIPopup_Challenge_Raid : public Qv::UIPopup {
  COMPONENT(UIPopup_Challenge_Raid, Qv::UIPopup)

  void Init(const std::string& szRaidTid) { NOT_YET_BUILT(); }
};
