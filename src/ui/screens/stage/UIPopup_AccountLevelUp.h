#pragma once

#include "base/NotYetBuilt.h"
#include "framework/presentation/popup/UIPopup.h"

/// Shows what a new account level brings.
class UIPopup_AccountLevelUp : public Qv::UIPopup {
  COMPONENT(UIPopup_AccountLevelUp, Qv::UIPopup)

 public:
  void Init(int nPrevLevel) { NOT_YET_BUILT(); }
};
