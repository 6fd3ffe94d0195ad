#pragma once

#include "base/Ptr.h"
#include "base/Ref.h"

class ChainSkillTableData;
class GameActor_ENPC;
class SkillTableData;

/// One skill slot of an actor, with its cooldown.
class GameActorSkillInfo {
 public:
  explicit GameActorSkillInfo(Ptr<SkillTableData> pTableData) : tableData(std::move(pTableData)) {}

  void SetNewCoolTime(float fTime);
  /// True once when a long cooldown is over.
  bool PlayCooltimeSound();

  Ptr<SkillTableData> tableData;
  /// Seconds of cooldown left.
  float leastTime = 0;
  bool playCooltimeSound = true;
};

/// The slot of the chain skill.
class GameActorChainSkillInfo : public GameActorSkillInfo {
 public:
  GameActorChainSkillInfo(Ptr<ChainSkillTableData> pChain, Ptr<SkillTableData> pTableData)
      : GameActorSkillInfo(std::move(pTableData)), chainTableData(std::move(pChain)) {}

  Ptr<ChainSkillTableData> chainTableData;
};

enum class ActiveSkillType { NormalSkill, CounterSkillSuccess, CounterSkillFailed };

/// One cast. The game rule keeps those of enemies, so that the player can counter them.
struct ENPCSkillCastRegistry {
  Ref<GameActor_ENPC> actor;
  Ptr<SkillTableData> skillData;
  Ptr<GameActorSkillInfo> skillInfo;
  ActiveSkillType activeSkillType = ActiveSkillType::NormalSkill;
};
