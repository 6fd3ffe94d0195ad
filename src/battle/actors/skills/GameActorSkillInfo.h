#pragma once

#include "base/Ptr.h"
#include "base/Ref.h"
#include "battle/modes/ENPCSkillCastRegistry.h"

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
