#pragma once

#include "base/NotYetBuilt.h"
#include "framework/presentation/popup/UIPopup.h"
#include "game/definitions/enums/EconomyEnums.h"

class SkillTableData;
struct ServerData_Actor_Client;

/// Raises a skill.
class UIPopup_SkillLevelup : public Qv::UIPopup {
  COMPONENT(UIPopup_SkillLevelup, Qv::UIPopup)
  void Init(Ptr<ServerData_Actor_Client> pActor, Ptr<SkillTableData> pSkill) { NOT_YET_BUILT(); }
};
