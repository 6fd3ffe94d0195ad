/*
 * Declares a popup component that adds no fields of its own and leaves its opening and closing to
 * the base popup.
 */
#pragma once

#include <string>
#include <vector>

#include "base/NotYetBuilt.h"
#include "framework/presentation/popup/UIPopup.h"
#include "game/definitions/enums/EconomyEnums.h"

/// The joint actions that characters have.
class UIPopup_TriggerActionV2 : public Qv::UIPopup {
  COMPONENT(UIPopup_TriggerActionV2, Qv::UIPopup)
  void Init(std::vector<std::string> vAcquired, std::vector<std::string> vEquiped) { NOT_YET_BUILT(); }
};
