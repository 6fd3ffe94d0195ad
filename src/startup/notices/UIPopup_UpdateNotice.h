#pragma once

#include "base/DateTime.h"
#include "base/NotYetBuilt.h"
#include "framework/presentation/popup/UIPopup.h"

/// The scrolling notice of a coming maintenance.
class UIPopup_UpdateNotice : public Qv::UIPopup {
  COMPONENT(UIPopup_UpdateNotice, Qv::UIPopup)

 public:
  void ShowUpdateNotice(DateTime startTime, const std::string& szMessage) { NOT_YET_BUILT(); }
};
