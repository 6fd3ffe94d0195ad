#pragma once

#include "framework/presentation/popup/UIPopup.h"

struct ServerData_Item_Rune;

/// A rune.
class UIPopup_ItemInfoRune : public Qv::UIPopup {
  COMPONENT(UIPopup_ItemInfoRune, Qv::UIPopup)

  void Set(Ptr<ServerData_Item_Rune> pRune, bool bShowOnly);
};
