#pragma once

#include "framework/presentation/popup/UIPopup.h"

class SkillDirectTableData;

/// Shows a skill's cut-in while game time stands still.
class UIPopup_SkillPresent : public Qv::UIPopup {
  COMPONENT(UIPopup_SkillPresent, Qv::UIPopup)

 public:
  void Init(Ptr<SkillDirectTableData> pData, Callback<> pOnClose);
};
