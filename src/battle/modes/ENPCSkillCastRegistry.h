#pragma once

#include "base/Enum.h"
#include "base/Ptr.h"
#include "base/Ref.h"

class GameActorSkillInfo;
class GameActor_ENPC;
class SkillTableData;

ENUM(ActiveSkillType, NormalSkill, CounterSkillSuccess, CounterSkillFailed);

/// One skill cast. The rule keeps those that enemies aim at the player, to tell a dodge and to prompt a counter.
struct ENPCSkillCastRegistry {
  Ref<GameActor_ENPC> actor;
  Ptr<SkillTableData> skillData;
  Ptr<GameActorSkillInfo> skillInfo;
  ActiveSkillType activeSkillType = ActiveSkillType::NormalSkill;
};
