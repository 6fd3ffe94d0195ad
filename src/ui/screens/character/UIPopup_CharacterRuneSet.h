#pragma once

#include "base/NotYetBuilt.h"
#include "framework/presentation/popup/UIPopup.h"
#include "game/definitions/enums/EconomyEnums.h"

struct ServerData_Actor_Client;

/// Fills one rune socket.
class UIPopup_CharacterRuneSet : public Qv::UIPopup {
  COMPONENT(UIPopup_CharacterRuneSet, Qv::UIPopup)
  void Init(Ptr<ServerData_Actor_Client> pActor, int nSlot, Callback<> pOnRefresh) { NOT_YET_BUILT(); }
};
