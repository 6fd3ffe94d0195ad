#pragma once

#include "ui/screens/stage/ready/UIPopup_CharacterSelect.h"

/// The idle mode's team-ready screen, which also shows what each won battle of the stage counts.
class UIPopup_CharacterSelect_IdleMode : public UIPopup_CharacterSelect {
  COMPONENT(UIPopup_CharacterSelect_IdleMode, UIPopup_CharacterSelect)

  void SetCoupon(int nCoupon);

  void Describe(Fields& f) override;

 private:
  Ref<Text> m_idleModeCoupon;
};
