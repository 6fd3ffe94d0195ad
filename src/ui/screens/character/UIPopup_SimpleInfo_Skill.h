#pragma once

#include "base/NotYetBuilt.h"
#include "framework/presentation/popup/UIPopup.h"
#include "game/definitions/enums/EconomyEnums.h"

class SkillTableData;
struct ServerData_Actor_Client;
struct SkillRawData;

/// A skill or a synergy at a glance.
class UIPopup_SimpleInfo_Skill : public Qv::UIPopup {
  COMPONENT(UIPopup_SimpleInfo_Skill, Qv::UIPopup)
  void Init(Ptr<ServerData_Actor_Client> pActor, Ptr<SkillTableData> pSkill, bool bChain) { NOT_YET_BUILT(); }
  void Init(Ptr<ServerData_Actor_Client> pActor, Ptr<SkillRawData> pBonus) { NOT_YET_BUILT(); }
};
