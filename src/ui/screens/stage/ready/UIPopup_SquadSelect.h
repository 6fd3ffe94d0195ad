#pragma once

#include "base/NotYetBuilt.h"
#include "framework/presentation/popup/UIPopup.h"

/// Edits the squads.
class UIPopup_SquadSelect : public Qv::UIPopup {
  COMPONENT(UIPopup_SquadSelect, Qv::UIPopup)

  void Init(Callback<> onChangeSquad, bool bShowOrgCompBtn, int nOpenIndex) { NOT_YET_BUILT(); }
};
