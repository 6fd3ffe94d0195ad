#pragma once

#include "framework/presentation/popup/UIPopup.h"

/// The pause screen of a battle. It stops game time, unless others are playing too.
class UIPopup_InGamePause : public Qv::UIPopup {
  COMPONENT(UIPopup_InGamePause, Qv::UIPopup)

  void Describe(Fields& f) override;
  void OnWake() override;

 protected:
  void OnOpenComplete() override;
  void OnCloseComplete() override;

 private:
  void OnClickContinue() { ClosePopup(); }
  void OnClickOption();
  void OnClickExit();

  Ref<Button> _btn_Continue, _btn_Option, _btn_Exit;
};
