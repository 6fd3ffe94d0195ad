/*
 * Sets up a running battle on bare ground and supplies the helpers with which the duel tests
 * spawn, tame, hit and observe actors. The constructor brings the rule to the point where AI is
 * allowed, and only then do tests create actors. Character and Enemy return actors with fixed
 * stats and no will of their own, while the Wild versions leave them as the game tables define
 * them. Apply and Cast act through the actors themselves, so their refusals are seen in the
 * result.
 */
#pragma once

#include "base/Clock.h"
#include "base/Random.h"
#include "battle/actors/ActorData.h"
#include "battle/actors/EventManager.h"
#include "battle/actors/GameActor_ENPC.h"
#include "battle/actors/GameActor_PC.h"
#include "battle/actors/SparringRule.h"
#include "battle/modes/RuleManager.h"
#include "battle/world/ObjectManager.h"
#include "battle/world/control/GameControllerSets.h"
#include "game/definitions/actors/GameTable_Actor.h"
#include "game/definitions/skills/SkillTableData.h"
#include "support/engine/Ground.h"
#include "support/game/BattleTest.h"

/// A battle on open ground between actors that do only what the test tells them, and never roll a die.
class DuelTest : public BattleTest {
 protected:
  static constexpr float kHitPoints = 10000, kAttack = 100;
  /// Actors face +z.
  static constexpr Vector3 kAhead{0, 0, 2};

  DuelTest() {
    SpawnGround();
    const Ref<GameRule> rule = SceneObject::Create("Rule")->AddComponent<SparringRule>();
    // The rule is made the current one before Init, and the wait lets its opening finish before a
    // test spawns anybody.
    RuleManager::Instance()->SetCurrentGameRule(rule);
    rule->Init(New<GameRuleParameter_Scenario>(), nullptr, nullptr);
    StepUntil([] { return GameController::Sets().AIEnabled(); });
    // Seeded last, so that the random numbers drawn while waiting do not shift the sequence a test
    // sees.
    Random::Seed(1);
  }

  static void SetStat(Ref<GameActor> actor, eActorStatType::e stat, float value) {
    // Replaces the whole entry, so the fixed change and the ratio return to 0 along with the new
    // base value.
    actor->ActorDatas()->GetStat(stat) = {value};
  }

  template <class Actor>
  static Ref<Actor> Tame(Ref<Actor> actor) {
    using enum eActorStatType::e;
    actor->SetAIEnabled(false);
    actor->SetActorElementType(eActorElementType::None);
    // With these at 0 and ACCURACY at 1, no blow is dodged, blocked or critical unless a test
    // raises the stat again.
    for (const auto stat :
         {DEF, CRI, DODGE, BLOCKRATE, PENETRATE, PROPEDAM_INC, PROPEDAM_DEC, REGIST_STUN, REGIST_BLEED})
      SetStat(actor, stat, 0);
    SetStat(actor, ACCURACY, 1);
    SetStat(actor, ATK, kAttack);
    SetStat(actor, HP, kHitPoints);
    // Changing the HP stat is not relied on to fill the actor up; maximum and current hit points
    // are set here.
    actor->SetStat_HP(kHitPoints, kHitPoints, false);
    return actor;
  }

  static Ref<GameActor_PC> WildCharacter(std::string_view tid, Vector3 position) {
    const auto data = New<PCActorData>(GameTable_Actor::Instance()->FindActorData<ActorTableData_PC>(tid), 1);
    return ObjectManager::Instance()->CreatePCActor(data, nullptr, position, {}, false);
  }

  static Ref<GameActor_ENPC> WildEnemy(std::string_view tid, Vector3 position, bool isBoss = false) {
    const auto data = New<ENPCActorData>(GameTable_Actor::Instance()->FindActorData<ActorTableData_ENPC>(tid), 1);
    return ObjectManager::Instance()->CreateENPCActor(data, nullptr, position, {}, eActorElementType::Max, isBoss);
  }

  static Ref<GameActor_PC> Character(std::string_view tid = "PC_001_Ivan", Vector3 position = {}) {
    return Tame(WildCharacter(tid, position));
  }

  /// It has finished its entrance.
  static Ref<GameActor_ENPC> Enemy(std::string_view tid = "ENPC_002_Thug", Vector3 position = kAhead,
                                   bool isBoss = false) {
    // Tamed before the wait, or its AI could start a new action and keep it from becoming idle.
    const Ref<GameActor_ENPC> enemy = Tame(WildEnemy(tid, position, isBoss));
    WaitUntilIdle(enemy);
    return enemy;
  }

  static bool WaitUntilIdle(Ref<GameActor> actor) {
    // Skills and throws are tracked apart, so both must be over. The result is false if that takes
    // more than 10 seconds.
    return StepUntil([actor] { return !actor->IsActionNow(true) && !actor->SubActionInfo().IsActivated(); }, 10);
  }

  static bool Apply(Ref<GameActor> target, Ref<GameActor> source, CalculatedAbilParam values, float seconds = -1,
                    eBuffType::e type = eBuffType::Max) {
    return target->ApplyAbilParam(source, {}, values, type, nullptr, seconds, 0, false);
  }

  /// Whatever its cooldown.
  static bool Cast(Ref<GameActor> caster, const Ptr<GameActorSkillInfo>& slot) {
    slot->SetNewCoolTime(0);
    // The second argument is false for basic attacks and true for the other skill types.
    return caster->CastSkill(slot, slot->tableData->skillType != eSkillType::ATTACK);
  }

  static float Lost(Ref<GameActor> actor) { return actor->GetStat_MaxHP() - actor->GetStat_CurHP(); }
};
