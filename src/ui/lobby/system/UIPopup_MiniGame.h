#pragma once

#include "base/NotYetBuilt.h"
#include "framework/presentation/popup/UIPopup.h"

class UIPopup_MiniGame : public Qv::UIPopup {
  COMPONENT(UIPopup_MiniGame, Qv::UIPopup)
  void ChangeBgProgressInfo(float fProgress, const std::string& szInfo) { NOT_YET_BUILT(); }
  void ShowBgProgressInfo(bool bShow) { NOT_YET_BUILT(); }
  void EndDownload() { NOT_YET_BUILT(); }
};
