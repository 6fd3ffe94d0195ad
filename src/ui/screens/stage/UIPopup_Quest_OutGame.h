#pragma once

#include "base/NotYetBuilt.h"
#include "framework/presentation/popup/UIPopup.h"

/// The daily and weekly missions and the achievements.
class UIPopup_Quest_OutGame : public Qv::UIPopup {
  COMPONENT(UIPopup_Quest_OutGame, Qv::UIPopup)

  ENUM(eMissionTag, Daily, Weekly, Achievement);

  void SetTab(eMissionTag eTag) { NOT_YET_BUILT(); }
  void SetData(Ref<class UIList_Quest> pRow, int nIndex) { NOT_YET_BUILT(); }
};
