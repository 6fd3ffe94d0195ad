#pragma once

#include "base/NotYetBuilt.h"
#include "framework/presentation/popup/UIPopup.h"

/// The summons of characters and equipment.
class UIPopup_Store_Actor : public Qv::UIPopup {
  COMPONENT(UIPopup_Store_Actor, Qv::UIPopup)

  void OnOpenEquipStore() { NOT_YET_BUILT(); }
  void OpenCategory(bool bCharacters) { NOT_YET_BUILT(); }
};
