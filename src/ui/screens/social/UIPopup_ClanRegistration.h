#pragma once

#include "ui/screens/social/UIPopup_ClanSetting.h"

struct ServerResponse_RegisterClan;

/// Founds a clan, for a price, with the settings' name, notice and sign-up type.
class UIPopup_ClanRegistration : public UIPopup_ClanSetting {
  COMPONENT(UIPopup_ClanRegistration, UIPopup_ClanSetting)

  void Init(Callback<> pSuccessCallback);
  bool CheckConditionForUpdateClan() override;
  void OnClick_Registration();

  void Describe(Fields& f) override;

 protected:
  void OnAwake() override;

 private:
  void OnResponse_RegisterClan(Ptr<ServerResponse_RegisterClan> reply);

  Ref<Button> m_registerClanBtn;
  Ref<Text> m_needGold;
};
