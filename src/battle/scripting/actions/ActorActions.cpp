// Commands to a single actor, which a level variable holds.

#include "battle/actors/ActorData.h"
#include "battle/actors/EventManager.h"
#include "battle/actors/GameActor_ENPC.h"
#include "battle/actors/GameActor_PC.h"
#include "battle/actors/skills/GameActorSkillInfo.h"
#include "battle/modes/RuleManager.h"
#include "battle/scripting/LevelRegion.h"
#include "battle/scripting/ScriptWorld.h"
#include "battle/scripting/actions/Action.h"
#include "battle/world/ObjectManager.h"
#include "engine/ui/UI.h"
#include "framework/core/util/ObjectUtils.h"
#include "game/definitions/GameDefine.h"
#include "game/definitions/actors/ActorTableData.h"
#include "game/definitions/skills/GameTable_Buff.h"
#include "ui/hud/UIElement_GameActorInfo.h"

namespace {

/// Commands the actor of its first parameter, and does nothing when there is none.
template <bool MustBeAlive>
class CommandAction : public InstantTriggerAction {
  // Called only with an existing actor, and with a living one if `MustBeAlive` is set, so an
  // override need not test for either.
  virtual void Command(GameActor& actor) = 0;
  void Run() final {
    // A variable that does not exist logs an error in this call, while one that merely holds no
    // actor ends the action silently.
    const Ref<GameActor> actor = _actor->GetActorInGVar();
    if (actor && !(MustBeAlive && actor->IsDead())) Command(*actor);
  }
  // Members of a base are initialized before those of the derived class, so the actor comes ahead
  // of the parameters that each command adds.
  Param _actor = InitParam(GVAR_ACTOR, "actor");
};

// For commands that reach dead actors too, such as a teleport or a change of HP.
// `LivingActorAction` skips the dead without an error.
template <eTriggerAction::e Kind>
using AnyActorAction = Action<Kind, CommandAction<false>>;
template <eTriggerAction::e Kind>
using LivingActorAction = Action<Kind, CommandAction<true>>;

void Teleport(GameActor& actor, Vector3 position) {
  actor.SetPosition(position);
  // Only the controlled character takes the camera along; moving another actor leaves the view
  // where it is.
  if (ScriptWorld::ControlTarget() == &actor) ScriptWorld::SnapCamera();
}

// The direction keeps its difference in height, so a point above or below gives a pitch as well as
// a turn.
void Face(GameActor& actor, Vector3 point) {
  actor.SetRotation(Quaternion::LookRotation((point - actor.Position()).Normalized()).EulerAngles());
}

// Takes 25 for a quarter: with a maximum of 2000 HP, 25 gives 500. Nothing is clamped, so 150
// gives 3000 and a negative percentage a negative amount, which `TriggerAction_Actor_SetDamage`
// uses for healing.
float PercentOfMaxHP(GameActor& actor, float percent) { return actor.GetStat_MaxHP() * percent * 0.01f; }

class TriggerAction_Actor_Enable : public AnyActorAction<eTriggerAction::ACTOR_ENABLE> {
  Param _active = InitParam(BOOL, "active");
  void Command(GameActor& actor) override { Qv::Utils::SafeActive(&actor, _active->GetBool()); }
};

// Sends the actor to the region's position and, if told to wait, holds the script until the move
// reports back or the actor is dead or gone.
class TriggerAction_Actor_Move : public Action<eTriggerAction::ACTOR_MOVE> {
  Param _actor = InitParam(GVAR_ACTOR, "actor");
  Param _region = InitParam(REGION, "region");
  Param _wait = InitParam(BOOL, "wait");

  Routine Set() override {
    const Ref<GameActor> actor = _actor->GetActorInGVar();
    const Ptr<LevelRegion> region = _region->GetRegion();
    if (!actor || !region) co_return;
    // Shared between this routine and the callback, because the routine can end first, for
    // instance when the actor dies on the way. A plain local would then be gone when the callback
    // writes to it.
    const Ptr<bool> isWaiting = New<bool>(_wait->GetBool());
    // The flag is set before the order is given, so a callback that came at once would still end
    // the wait. Its argument is ignored: a move that reports back ends the wait whatever the
    // outcome. Without waiting, the flag starts as false, the loop never runs and the script goes
    // on while the actor moves.
    actor->SetExternalMoveByTrigger(region->GetPosition(), [isWaiting](bool) { *isWaiting = false; });
    while (*isWaiting && actor && !actor->IsDead()) co_await EndOfFrame();
  }
};

class TriggerAction_Actor_Teleport : public AnyActorAction<eTriggerAction::ACTOR_TELEPORT> {
  Param _region = InitParam(REGION, "region");
  void Command(GameActor& actor) override {
    if (const auto region = _region->GetRegion()) Teleport(actor, region->GetPosition());
  }
};

// The target's position is read once, when the action runs, and a dead target counts as well.
class TriggerAction_Actor_TeleportToTarget : public AnyActorAction<eTriggerAction::ACTOR_TELEPORT_TO_TARGET> {
  Param _target = InitParam(GVAR_ACTOR, "target");
  void Command(GameActor& actor) override {
    if (const auto target = _target->GetActorInGVar()) Teleport(actor, target->Position());
  }
};

class TriggerAction_Actor_Look_Actor : public LivingActorAction<eTriggerAction::ACTOR_LOOK_ACTOR> {
  Param _target = InitParam(GVAR_ACTOR, "target");
  void Command(GameActor& actor) override {
    const Ref<GameActor> target = _target->GetActorInGVar();
    // Unlike the teleport to a target, this ignores a dead one.
    if (target && !target->IsDead()) Face(actor, target->Position());
  }
};

class TriggerAction_Actor_Look_Region : public LivingActorAction<eTriggerAction::ACTOR_LOOK_REGION> {
  Param _region = InitParam(REGION, "region");
  void Command(GameActor& actor) override {
    if (const auto region = _region->GetRegion()) Face(actor, region->GetPosition());
  }
};

/// Casts the skill whatever its cooldown.
class TriggerAction_Actor_Skill : public LivingActorAction<eTriggerAction::ACTOR_SKILL> {
  Param _type = InitParam(ENUM_SKILLTYPE, "type");
  Param _skill = InitParam(STRING, "skill");

  // A type other than these three gives null, which the caller reports in the same way as an id
  // the actor lacks.
  static Ptr<GameActorSkillInfo> FindSkill(const GameActor& actor, eSkillType::e type, const std::string& id) {
    if (type == eSkillType::ATTACK) return actor.GetAttackSkillInfo(id);
    if (type == eSkillType::ACTIVE) return actor.GetActiveSkillInfo(id);
    return type == eSkillType::DRAG ? actor.GetDragSkillInfo(id) : nullptr;
  }

  void Command(GameActor& actor) override {
    // An empty text means an attack skill. A text that names no type does too, but logs an error.
    const eSkillType::e type = _type->GetEnum(eSkillType::ATTACK);
    // Leaves without the error that a missing skill gets.
    if (type == eSkillType::Max) return;
    const Ptr<GameActorSkillInfo> skill = FindSkill(actor, type, _skill->GetString());
    if (!skill) {
      return ScriptWorld::LogError(Format("[Trigger] Actor {0} is havn't skill {1} in type {2}",
                                          actor.GetTableData()->TId(), _skill->GetString(), Enums::Name(type)));
    }
    // Has to come before the cast, which a running cooldown could otherwise hold back.
    skill->SetNewCoolTime(0);
    actor.CastSkill(skill, true);
  }
};

class TriggerAction_Actor_Skill_ChangeCoolTime : public LivingActorAction<eTriggerAction::ACTOR_SKILL_CHANGE_COOLTIME> {
  Param _skill = InitParam(STRING, "skill");
  Param _seconds = InitParam(FLOAT, "seconds");
  void Command(GameActor& actor) override { actor.SetSkillCoolTime(_skill->GetString(), _seconds->GetFloat()); }
};

/// Always for the controlled character.
class TriggerAction_Actor_Skill_Ultimate_Charge : public InstantAction<eTriggerAction::ACTOR_SKILL_ULTIMATE_CHARGE> {
  Param _amount = InitParam(FLOAT, "amount");
  void Run() override {
    // There is no actor parameter, so this does not build on `CommandAction` and makes the tests
    // for a missing or dead character itself.
    const Ref<GameActor_PC> player = ScriptWorld::ControlTarget();
    if (player && !player->IsDead()) player->AddStamina(_amount->GetFloat());
  }
};

class TriggerAction_Actor_AddBuff : public LivingActorAction<eTriggerAction::ACTOR_ADDBUFF> {
  Param _buff = InitParam(GLOBALBUFF, "buff");
  void Command(GameActor& actor) override {
    constexpr int kMaxHitCount = 99;
    const Ptr<BuffTableData> buff = GameTable_Buff::Instance()->FindTableData(_buff->GetString());
    // The buff is looked up by id at each run; an unknown id is logged and the actor stays as it
    // was.
    if (!buff) return ScriptWorld::LogError(Format("[Trigger] Global buff {0} is ignored!", _buff->GetString()));
    EventManager::OnBuffEffect(buff, kMaxHitCount, &actor, actor.Object(), eSkillAbilEnableType::SkillEvent);
  }
};

/// An essential actor can be hurt, but not killed.
class TriggerAction_Actor_SetEssential : public AnyActorAction<eTriggerAction::ACTOR_SET_ESSENTIAL> {
  Param _essential = InitParam(BOOL, "essential");
  void Command(GameActor& actor) override { actor.SetIsEssential(_essential->GetBool()); }
};

class TriggerAction_Actor_SetInvincible : public AnyActorAction<eTriggerAction::ACTOR_SET_INVINCIBLE> {
  Param _invincible = InitParam(BOOL, "invincible");
  void Command(GameActor& actor) override { actor.SetIsInvincible(_invincible->GetBool()); }
};

class TriggerAction_Actor_SetHP : public AnyActorAction<eTriggerAction::ACTOR_SET_HP> {
  Param _percent = InitParam(FLOAT, "percent");
  // Sets the HP rather than adding to it: 50 with a maximum of 2000 gives 1000, whatever the actor
  // had before.
  void Command(GameActor& actor) override { actor.SetStat_CurHP(PercentOfMaxHP(actor, _percent->GetFloat())); }
};

/// Adds another bar each time.
class TriggerAction_Actor_AlwaysShowHp : public AnyActorAction<eTriggerAction::ACTOR_ALWAYS_SHOW_HP> {
  Param _always = InitParam(BOOL, "always");
  void Command(GameActor& actor) override {
    const Ref<UIElement_GameActorInfo> bar = GameDefine::CreateActorPvPHPElement(false);
    if (!bar) return;
    bar->SetTargetActor(&actor);
    bar->Object()->SetParent(ObjectManager::Instance()->ObjectCanvas()->Object(), false);
    bar->SetAlwaysShowGage(_always->GetBool());
  }
};

/// A negative amount heals. Nothing happens once the battle is decided.
class TriggerAction_Actor_SetDamage : public InstantAction<eTriggerAction::ACTOR_SET_DAMAGE> {
  Param _actor = InitParam(GVAR_ACTOR, "actor");
  Param _amount = InitParam(FLOAT, "amount");
  Param _percent = InitParam(BOOL, "percent");

  void Run() override {
    const Ref<GameRule> rule = RuleManager::RunningRule();
    // Also leaves while no rule is running or its process has not started, so a script that fires
    // that early has no effect here.
    if (!rule || !rule->ruleProcRunning || rule->IngameEnd()) return;
    const Ref<GameActor> actor = _actor->GetActorInGVar();
    if (!actor) return;
    // A flat amount is passed on as it stands; the recovery rate below applies to percentages
    // only.
    if (!_percent->GetBool()) return actor->OnDamageEvent(_amount->GetFloat(), false, false, nullptr);

    float damage = PercentOfMaxHP(*actor, _amount->GetFloat());
    // Healing grows with the actor's recovery rate, while damage does not. With 1000 maximum HP,
    // an amount of -10 and a rate of 0.5, the damage of -100 becomes -150 and so heals 150; an
    // amount of 10 stays at 100.
    if (damage < 0) damage *= 1 + actor->ActorDatas()->GetTotalAbilParamValue(eAbilParameter::HPRECOVER_RATE_MODIFY);
    actor->OnDamageEvent(damage, false, true, nullptr);
  }
};

/// By damage, which credits the player with the kill, or else by taking the actor away without a death.
class TriggerAction_Actor_Kill : public AnyActorAction<eTriggerAction::ACTOR_KILL> {
  Param _byDamage = InitParam(BOOL, "byDamage");
  void Command(GameActor& actor) override {
    // The damage equals the HP the actor has left. Going through the damage event, instead of
    // setting the HP, is what lets the controlled character be named as its source.
    if (_byDamage->GetBool())
      return actor.OnDamageEvent(actor.GetStat_CurHP(), false, true, ScriptWorld::ControlTarget());
    // Must stay the last use of `actor`, which is being destroyed from here on.
    Qv::Utils::SafeDestroy(&actor);
  }
};

/// Breakable props are spared.
class TriggerAction_Actor_ENPC_AllKill : public InstantAction<eTriggerAction::ACTOR_ENPC_ALLKILL> {
  void Run() override {
    // Iterates over a copy, so the loop stays valid if a death takes an enemy out of the manager's
    // list. Setting the HP directly names no one as the killer, unlike `TriggerAction_Actor_Kill`
    // by damage.
    const std::vector<Ref<GameActor_ENPC>> enemies = ObjectManager::Instance()->CreatedActor_ENPC();
    for (auto enemy = enemies.rbegin(); enemy != enemies.rend(); ++enemy) (*enemy)->SetStat_CurHP(0);
  }
};

class TriggerAction_Actor_Animation_Death : public LivingActorAction<eTriggerAction::ACTOR_ANIMATION_DEATH> {
  Param _down = InitParam(BOOL, "down");
  void Command(GameActor& actor) override {
    // Ends a move that a script ordered before the pose is forced, so that the actor does not keep
    // travelling in it.
    actor.StopExternalMoveByTrigger(true);
    actor.SetAnimationDeathForced(_down->GetBool());
  }
};

// Constructing this object at program start registers the classes. Nothing outside this unnamed
// namespace can name them, so an action left out of the list still compiles but cannot be created
// by its type.
const ActionCatalogue::Family<
    TriggerAction_Actor_Enable, TriggerAction_Actor_Move, TriggerAction_Actor_Teleport,
    TriggerAction_Actor_TeleportToTarget, TriggerAction_Actor_Look_Actor, TriggerAction_Actor_Look_Region,
    TriggerAction_Actor_Skill, TriggerAction_Actor_Skill_ChangeCoolTime, TriggerAction_Actor_Skill_Ultimate_Charge,
    TriggerAction_Actor_AddBuff, TriggerAction_Actor_SetEssential, TriggerAction_Actor_SetInvincible,
    TriggerAction_Actor_SetHP, TriggerAction_Actor_AlwaysShowHp, TriggerAction_Actor_SetDamage,
    TriggerAction_Actor_Kill, TriggerAction_Actor_ENPC_AllKill, TriggerAction_Actor_Animation_Death>
    kFamily;

}  // namespace
