#pragma once

#include "framework/presentation/popup/UIPopup.h"

class GameItemData;

/// The choices of a select box.
class UIPopup_ItemInfo_Select : public Qv::UIPopup {
  COMPONENT(UIPopup_ItemInfo_Select, Qv::UIPopup)

  void Set(Ptr<GameItemData> pBox, bool bUse);
};
