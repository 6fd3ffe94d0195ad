/*
 * Declares a popup driven through Init, which takes a completion callback.
 */
#pragma once

#include "framework/presentation/popup/UIPopup.h"

/// Plays a story scene.
class UIPopup_DramaViewer : public Qv::UIPopup {
  COMPONENT(UIPopup_DramaViewer, Qv::UIPopup)

  void Init(const std::string& szDrama, Callback<> pOnComplete);
};
