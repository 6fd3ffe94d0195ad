/*
 * Declares a popup whose Init takes two lists of names and a squad selection flag, all by value.
 */
#pragma once

#include <string>
#include <vector>

#include "base/NotYetBuilt.h"
#include "framework/presentation/popup/UIPopup.h"
#include "game/definitions/enums/EconomyEnums.h"

/// The synergies, and who they need.
class UIPopup_DeckBuff : public Qv::UIPopup {
  COMPONENT(UIPopup_DeckBuff, Qv::UIPopup)
  void Init(std::vector<std::string> vAcquired, std::vector<std::string> vEquiped, bool bInSquadSelect) {
    NOT_YET_BUILT();
  }
};
