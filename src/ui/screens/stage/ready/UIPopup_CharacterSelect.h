#pragma once

#include "base/NotYetBuilt.h"
#include "battle/modes/GameRuleParameter.h"
#include "framework/presentation/popup/UIPopup.h"

class SubStageTableData;
class UserData;

/// The last look at the squad before a battle.
class UIPopup_CharacterSelect : public Qv::UIPopup {
  COMPONENT(UIPopup_CharacterSelect, Qv::UIPopup)

  void SetStageData(Ptr<SubStageTableData> pStage, eGameRuleType::e eRule,
                    Callback<bool, std::vector<std::string>, Ptr<UserData>> onStart, Callback<> onSweep) {
    NOT_YET_BUILT();
  }
};
