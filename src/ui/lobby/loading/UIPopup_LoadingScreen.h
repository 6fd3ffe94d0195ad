#pragma once

#include "framework/presentation/popup/UIPopup.h"

/// Covers the screen while a battle is prepared.
class UIPopup_LoadingScreen : public Qv::UIPopup {
  COMPONENT(UIPopup_LoadingScreen, Qv::UIPopup)

  void Init(bool bIsInGame, Callback<> pOnOpenComplete);
  void SetFadeIn(bool bShowBlackMask);
  void SetProgress(float fRatio);
  void SetComplete(bool bInstant);

 private:
  Callback<> _onOpenComplete;
};
