#pragma once

#include "base/NotYetBuilt.h"
#include "framework/presentation/popup/UIPopup.h"

/// The banner that announces a battle's mission.
class UIPopup_MissionPresent : public Qv::UIPopup {
  COMPONENT(UIPopup_MissionPresent, Qv::UIPopup)

 public:
  void Init(std::string szSubjectKey) { NOT_YET_BUILT(); }
};
