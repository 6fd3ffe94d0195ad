#pragma once

#include "base/NotYetBuilt.h"
#include "framework/presentation/popup/UIPopup.h"

/// A clan's home.
class UIPopup_ClanLobby : public Qv::UIPopup {
  COMPONENT(UIPopup_ClanLobby, Qv::UIPopup)

  void Init(int64_t nClanID, bool bViewInfo) { NOT_YET_BUILT(); }

  /// Cleared by an opener that wants the lobby drawn anew for another clan.
  bool m_isInitDone = false;
};
