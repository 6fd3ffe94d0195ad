#pragma once

#include "base/NotYetBuilt.h"
#include "framework/presentation/popup/UIPopup.h"

/// The check-in boards.
class UIPopup_Attendance : public Qv::UIPopup {
  COMPONENT(UIPopup_Attendance, Qv::UIPopup)

  void Init(bool bEffect) { NOT_YET_BUILT(); }
  void OpenPopupOnGain(int nIndex) { NOT_YET_BUILT(); }
};
