#include "ui/lobby/loading/UIPopup_LoadingScreen.h"

#include "base/NotYetBuilt.h"

DEFINE_COMPONENT(UIPopup_LoadingScreen)

void UIPopup_LoadingScreen::Init(bool bIsInGame, Callback<> pOnOpenComplete) {
  NOT_YET_BUILT();
  _onOpenComplete = std::move(pOnOpenComplete);
}

void UIPopup_LoadingScreen::SetFadeIn(bool bShowBlackMask) {
  NOT_YET_BUILT();
  _onOpenComplete.CallOnce();
}

void UIPopup_LoadingScreen::SetProgress(float fRatio) { NOT_YET_BUILT(); }

void UIPopup_LoadingScreen::SetComplete(bool bInstant) {
  NOT_YET_BUILT();
  DoCloseInstant();
}
