#pragma once

#include <span>

#include "base/Ref.h"
#include "game/definitions/enums/CombatEnums.h"

class GameActor;
class GameActorSkillCastInfo;
class GameActorSkillInfo;
class LimitCondition;
class SkillTableData;

/// The tests that decide whether a limit ability works at a given moment.
class GameUtils {
 public:
  using SkillList = std::span<const Ptr<GameActorSkillInfo>>;

  /// Everything but the condition may be absent. A continuous condition tests its owner, given as the target.
  static bool CheckLimitConditionValid(const Ptr<LimitCondition>& pCondition, eTriggerType eConditionTiggerType,
                                       const Ptr<GameActorSkillCastInfo>& pCastSkillInfo, SkillList pActorSkillList,
                                       Ref<GameActor> pTargetActor, const Ptr<SkillTableData>& pSkillTableData);

  /// Passes that share of the time, in whole per cent: 0.3 is 30 in 100.
  static bool ApplyPercentage(float passPercentage);

 private:
  static bool CheckConditon_Continue(const LimitCondition& condition, Ref<GameActor> actor);
  static bool CheckConditon_Activated(const LimitCondition& condition, const Ptr<GameActorSkillCastInfo>& cast,
                                      SkillList skills, const Ptr<SkillTableData>& skill);
  static bool CheckConditon_OnStart(const LimitCondition& condition);
  static bool CheckConditon_OnStriking(const LimitCondition& condition, const Ptr<GameActorSkillCastInfo>& cast,
                                       SkillList skills, Ref<GameActor> target);
  static bool CheckConditon_WhenStruck(const LimitCondition& condition);
  static bool CheckConditon_Counter(const LimitCondition& condition);
  static bool CheckConditon_OnKill(const LimitCondition& condition, Ref<GameActor> target);
  static bool CheckConditon_OnTag(const LimitCondition& condition, Ref<GameActor> target);
};
