/*
 * Turns battle events, region crossings and variable changes into checks of a region's script. A
 * condition subscribes in OnInit, notes what happened and raises onUpdateCondition; within that
 * same call the container may ask CheckCondition of the conditions in its list. Some conditions
 * remember their event, some hold only while it is delivered, and the variable ones read the
 * current value. Kinds without a subscription never cause a check and are only asked when
 * something else does.
 */
#include "battle/scripting/TriggerCondition.h"

#include <algorithm>

#include "battle/actors/EventManager.h"
#include "battle/actors/GameActor_PC.h"
#include "battle/modes/RuleManager.h"
#include "battle/scripting/CountedList.h"
#include "battle/scripting/LevelRegion.h"
#include "battle/scripting/ScriptWorld.h"
#include "battle/scripting/TriggerContainer.h"
#include "battle/world/GameLevelGVar.h"
#include "battle/world/control/GameController.h"
#include "battle/world/control/GameControllerSets.h"
#include "framework/core/util/RandomUtils.h"

namespace {

/// Completes a class of condition by giving it its kind.
template <eTriggerCondition::e Kind, class BaseCondition = TriggerCondition>
class Condition : public BaseCondition {
 public:
  // CreateByType matches this constant before an object exists, and the virtual method reports the
  // same kind afterwards, so the two cannot differ.
  static constexpr eTriggerCondition::e kKind = Kind;
  eTriggerCondition::e GetConditionType() const final { return Kind; }
};

// Fails the container's own check, so a script with this condition does not start by itself.
// IsConditionTrue(false) leaves this kind out, which lets a caller ask about the remaining
// conditions.
class TriggerCondition_NoCondition : public Condition<eTriggerCondition::NO_CONDITION> {
  bool CheckCondition() const override { return false; }
};

// Level documents have no form for the children of these two, so they answer as an empty list does.
class TriggerCondition_OR : public Condition<eTriggerCondition::OR> {
  // A container needs all of its conditions to hold, so this answer keeps it from starting on its
  // own.
  bool CheckCondition() const override { return false; }
};

class TriggerCondition_AND : public Condition<eTriggerCondition::AND> {
  // Leaves the outcome to the other conditions of the container.
  bool CheckCondition() const override { return true; }
};

/// Draws anew at every check. A chance of 50 holds 51 times in 100.
class TriggerCondition_Random : public Condition<eTriggerCondition::RANDOM> {
  Param _chance = InitParam(INT, "chance");
  // The draw runs from 0 to 99, so a chance of 0 holds once in 100, and 99 or more holds at every
  // check. Nothing here asks for a check: the draw happens when the container is initialised or
  // another condition reports, and not at all if a condition earlier in the list has failed.
  bool CheckCondition() const override { return _chance->GetInt() >= Qv::RandomUtils::Range(100, false); }
};

/// Listens to one event of the battle while its container runs.
class EventCondition : public TriggerCondition {
 protected:
  bool _triggerState = false;

 private:
  // A derived class names its event here, and decides in OnEvent how long _triggerState stays
  // true.
  virtual Event<>& Source() const = 0;
  virtual void OnEvent() = 0;

  // OnRelease has to undo this, because the events belong to EventManager and not to the region.
  void OnInit() override { Source().Add(this, &EventCondition::OnEvent); }
  void OnRelease() override { Source().RemoveAll(this); }
  bool CheckCondition() const override { return _triggerState; }
};

/// Holds from the first start on, and tells the container of every later one too.
class TriggerCondition_StartGame : public Condition<eTriggerCondition::START_GAME, EventCondition> {
  Event<>& Source() const override { return EventManager::RuleTrigger.onGameStart; }
  // The state is not taken back here, and later starts are reported as well, so a container that
  // has been armed again can run once more.
  void OnEvent() override {
    _triggerState = true;
    OnConditionUpdated();
  }
};

/// Holds only while its event is being delivered.
class PulseCondition : public EventCondition {
  Param _rearm = InitParam(BOOL, "rearm");
  void OnEvent() override {
    // The flag must be up before the report, since the container reads it back through
    // CheckCondition inside that call. Afterwards it drops, so the other conditions have to hold
    // at this very moment; if one comes true later, the check finds this one false.
    _triggerState = true;
    OnConditionUpdated(_rearm->GetBool());
    _triggerState = false;
  }
};

class TriggerCondition_DefeatGame : public Condition<eTriggerCondition::DEFREAT_GAME, PulseCondition> {
  Event<>& Source() const override { return EventManager::RuleTrigger.onGameDefeat; }
};

class TriggerCondition_ContinueGame : public Condition<eTriggerCondition::CONTINUE_GAME, PulseCondition> {
  Event<>& Source() const override { return EventManager::RuleTrigger.onGameContinue; }
};

/// Holds from its first event on, and ignores the rest.
class LatchCondition : public EventCondition {
  void OnEvent() override {
    // The old state decides: the first event finds false and reports, a later one finds true and
    // does nothing.
    if (!std::exchange(_triggerState, true)) onUpdateCondition();
  }
};

class TriggerCondition_StopWatchStart : public Condition<eTriggerCondition::STOPWATCH_START, LatchCondition> {
  Event<>& Source() const override { return EventManager::GameLevelTrigger.onStartLevelStopWatch; }
};

class TriggerCondition_StopWatchEnd : public Condition<eTriggerCondition::STOPWATCH_END, LatchCondition> {
  Event<>& Source() const override { return EventManager::GameLevelTrigger.onEndLevelStopWatch; }
};

/// Follows a level variable.
template <eTriggerParam::e VariableKind>
class VariableCondition : public TriggerCondition {
 protected:
  Param _variable = InitParam(VariableKind, "variable");

 private:
  void OnInit() override {
    // Without a variable there is nothing to listen to, and the condition is then asked only when
    // the container checks for another reason.
    if (const auto variable = _variable->GetGVar())
      variable->onGVarValueChanged.Add(this, [this](const auto&) { OnConditionUpdated(); });
  }
  void OnRelease() override {
    if (const auto variable = _variable->GetGVar()) variable->onGVarValueChanged.RemoveAll(this);
  }
};

class TriggerCondition_GVar_Actor
    : public Condition<eTriggerCondition::GVAR_ACTOR, VariableCondition<eTriggerParam::GVAR_ACTOR>> {
  Param _holdsActor = InitParam(BOOL, "holdsActor");
  bool CheckCondition() const override {
    // With holdsActor false the test turns round, and holds while the variable has no actor.
    return static_cast<bool>(_variable->GetActorInGVar()) == _holdsActor->GetBool();
  }
};

class TriggerCondition_GVar_Bool
    : public Condition<eTriggerCondition::GVAR_BOOL, VariableCondition<eTriggerParam::GVAR_BOOL>> {
  Param _value = InitParam(BOOL, "value");
  bool CheckCondition() const override { return _variable->GetBool() == _value->GetBool(); }
};

class TriggerCondition_GVar_Int
    : public Condition<eTriggerCondition::GVAR_INT, VariableCondition<eTriggerParam::GVAR_INT>> {
  Param _value = InitParam(INT, "value");
  Param _compare = InitParam(ENUM_COMPARE, "compare");
  // The variable is the left operand and the value the right, which matters for comparisons that
  // are not symmetric.
  bool CheckCondition() const override { return _compare->Compare(_variable->GetInt(), _value->GetInt()); }
};

class TriggerCondition_GVar_Float
    : public Condition<eTriggerCondition::GVAR_FLOAT, VariableCondition<eTriggerParam::GVAR_FLOAT>> {
  Param _value = InitParam(FLOAT, "value");
  // This is exact equality, tested on the value of the moment: a variable that goes straight from
  // 0.9 to 1.1 never meets a value of 1.
  bool CheckCondition() const override { return _variable->GetFloat() == _value->GetFloat(); }
};

/// The controlled character, or in a live room any member of the squad.
bool IsPlayerCharacter(Ref<SceneObject> object) {
  // An empty character matches nothing, so a missing control target or a squad member without an
  // actor is passed over.
  const auto isIt = [&](Ref<GameActor_PC> character) { return character && character->Object() == object; };
  if (!RuleManager::IsNetworkPlay()) return isIt(ScriptWorld::ControlTarget());
  return std::ranges::any_of(GameController::Sets().SquadList(),
                             [&](const auto& member) { return isIt(member->pcActor); });
}

/// Holds from when the player crosses the region's edge in one direction until they cross it in the other.
template <bool HoldsInside>
class PresenceCondition : public TriggerCondition {
  // For EnterTrigger an entry sets the state to true and an exit sets it to false; for ExitTrigger
  // it is the reverse. Both begin at false, so ExitTrigger does not hold for a player outside the
  // region until a first exit has been reported.
  void OnInit() override {
    Owner()->onEnter.Add(this, [this](Ref<SceneObject> object) {
      if (!HoldsInside || ScriptWorld::ControlTarget()) OnCrossed(object, HoldsInside);
    });
    Owner()->onExit.Add(this, [this](Ref<SceneObject> object) { OnCrossed(object, !HoldsInside); });
  }

  void OnCrossed(Ref<SceneObject> object, bool state) {
    // Reports that would not change the state are dropped, and so are crossings by anything but a
    // player's character.
    if (_triggerState == state || !IsPlayerCharacter(object)) return;
    _triggerState = state;
    // This is raised for a change to false too; the container's check then fails on this condition
    // and nothing starts.
    onUpdateCondition();
  }

  bool CheckCondition() const override { return _triggerState; }

  bool _triggerState = false;
};

class TriggerCondition_EnterTrigger : public Condition<eTriggerCondition::ENTER_TRIGGER, PresenceCondition<true>> {};
class TriggerCondition_ExitTrigger : public Condition<eTriggerCondition::EXIT_TRIGGER, PresenceCondition<false>> {};

/// Holds only while an event about an actor of one type is being delivered.
class ActorCondition : public TriggerCondition {
 protected:
  void OnActorEvent(Ref<GameActor> actor) {
    // The actor is kept just for the length of the report, so CheckCondition fails at any other
    // time. An actor of another type fails it too, and then neither the report nor the rearming
    // takes place.
    _deliveredActor = actor;
    OnConditionUpdated(_rearm->GetBool());
    _deliveredActor = nullptr;
  }

 private:
  bool CheckCondition() const override {
    return _deliveredActor && _deliveredActor->GetCreatedActorType() == _type->GetEnum(eActorType::PC);
  }

  Param _type = InitParam(ENUM_ACTORTYPE, "type");
  Param _rearm = InitParam(BOOL, "rearm");
  Ref<GameActor> _deliveredActor;
};

class TriggerCondition_ActorSpawn : public Condition<eTriggerCondition::ACTOR_SPAWNED, ActorCondition> {
  void OnInit() override {
    EventManager::GlobalTrigger.onCreateActor.Add(this, [this](Ref<GameActor> actor) { OnActorEvent(actor); });
  }
  void OnRelease() override { EventManager::GlobalTrigger.onCreateActor.RemoveAll(this); }
};

class TriggerCondition_ActorKilled : public Condition<eTriggerCondition::ACTOR_KILLED, ActorCondition> {
  void OnInit() override {
    EventManager::CombatTrigger.onActorDead.Add(this, [this](Ref<GameActor> actor, auto&) { OnActorEvent(actor); });
  }
  void OnRelease() override { EventManager::CombatTrigger.onActorDead.RemoveAll(this); }
};

// Walks the list of classes and makes the first whose kKind matches, or returns null at the end of
// the list. A new class of condition can be created only once it is added to the list in
// CreateByType.
template <class First, class... Rest>
Ptr<TriggerCondition> NewOfKind(eTriggerCondition::e kind) {
  if (kind == First::kKind) return New<First>();
  if constexpr (sizeof...(Rest) > 0) return NewOfKind<Rest...>(kind);
  return nullptr;
}

}  // namespace

Ptr<TriggerCondition> TriggerCondition::CreateByType(eTriggerCondition::e eType, const Ptr<LevelRegion>& pParent) {
  Ptr<TriggerCondition> condition =
      NewOfKind<TriggerCondition_NoCondition, TriggerCondition_StartGame, TriggerCondition_DefeatGame,
                TriggerCondition_ContinueGame, TriggerCondition_OR, TriggerCondition_AND, TriggerCondition_Random,
                TriggerCondition_GVar_Actor, TriggerCondition_GVar_Bool, TriggerCondition_GVar_Int,
                TriggerCondition_GVar_Float, TriggerCondition_EnterTrigger, TriggerCondition_ExitTrigger,
                TriggerCondition_StopWatchStart, TriggerCondition_StopWatchEnd, TriggerCondition_ActorSpawn,
                TriggerCondition_ActorKilled>(eType);
  // The owner is set before CreateByJSON reads the parameters and before Init, where
  // PresenceCondition subscribes to the owner's events.
  if (condition) condition->SetOwner(pParent);
  return condition;
}

Ptr<TriggerCondition> TriggerCondition::CreateByJSON(const Json& pNode, const Ptr<LevelRegion>& pParent) {
  if (pNode.IsNull()) return nullptr;
  Ptr<TriggerCondition> condition = CreateByType(ValueAt<eTriggerCondition::e>(pNode, "TP"), pParent);
  if (condition) condition->ReadNode(pNode);
  return condition;
}

Json TriggerCondition::ToJSON() const { return WriteNode(Enums::Name(GetConditionType())); }

void TriggerCondition::OnConditionUpdated(bool rearm) {
  if (!CheckCondition()) return;
  onUpdateCondition();
  // This comes after the report, which may just have set the activated flag; clearing it lets the
  // next event start the script again. The actions begin with a wait for the end of the frame, so
  // the flag is cleared before the first of them. It is cleared even if another condition kept the
  // script from starting.
  if (rearm && Container()) Container()->SetIsActivated(false);
}
