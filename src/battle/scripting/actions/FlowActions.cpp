// Branches and loops. They are only marks in a flat list, found by their kind as the script runs, so they do not nest.

#include <unordered_set>

#include "battle/actors/GameActor_PC.h"
#include "battle/modes/RuleManager.h"
#include "battle/scripting/LevelRegion.h"
#include "battle/scripting/ScriptWorld.h"
#include "battle/scripting/TriggerContainer.h"
#include "battle/scripting/actions/Action.h"
#include "battle/scripting/actions/SharedSeed.h"
#include "battle/world/GameLevel.h"
#include "battle/world/GameLevelGVar.h"
#include "framework/core/util/RandomUtils.h"
#include "game/definitions/GameTable_EnvVars.h"
#include "startup/OptionManager.h"

namespace {

/// Opens a block that ends at the next `LOGIC_IF_END`. A test that lacks what it asks about lets its block run.
class BranchAction : public TriggerAction {
 protected:
  // A test that holds leaves the focus alone, and the script runs on into the block. One that
  // fails moves the focus forward to the first end mark, whichever test that mark was written for.
  void SkipBlockUnless(bool holds) {
    if (!holds) Container()->TriggerFocusMoveTo_FindNext(eTriggerAction::LOGIC_IF_END);
  }
};

/// A branch whose answer is known at once.
class TestAction : public BranchAction {
  // Asked once each time the action runs. A test that must wait before it can answer derives from
  // `BranchAction` instead and calls `SkipBlockUnless` itself.
  virtual bool Holds() const = 0;
  Routine Set() final {
    SkipBlockUnless(Holds());
    co_return;
  }
};

class TriggerAction_Logic_If_IsIn : public Action<eTriggerAction::LOGIC_IF_ISIN, TestAction> {
  Param _actor = InitParam(GVAR_ACTOR, "actor");
  Param _region = InitParam(REGION, "region");

  // The region reports only comings and goings, so listening starts here and not when the test
  // runs. Otherwise an object that entered earlier would be missed.
  void OnInit() override {
    const Ptr<LevelRegion> region = _region->GetRegion();
    if (!region) return;
    region->onEnter.Add(this, [this](Ref<SceneObject> object) { _insideObjects.insert(object); });
    region->onExit.Add(this, [this](Ref<SceneObject> object) { _insideObjects.erase(object); });
  }

  bool Holds() const override {
    // A character who is tagged out inside the region leaves it without a report.
    constexpr float kBodyReach = 1.5f;
    const Ref<GameActor> actor = _actor->GetActorInGVar();
    if (!actor) return true;
    // The set may still hold an object whose exit was never reported, so the actor's position has
    // to agree. Without a region nothing fills the set, and the `&&` stops before the region is
    // used.
    return _insideObjects.contains(actor->Object()) && _region->GetRegion()->Covers(actor->Position(), kBodyReach);
  }

  // Holds whatever objects the region reports, not just the actor asked about, because the actor
  // is read from its variable only when the test runs.
  std::unordered_set<Ref<SceneObject>> _insideObjects;
};

class TriggerAction_Logic_If_Bool : public Action<eTriggerAction::LOGIC_IF_BOOL, TestAction> {
  Param _variable = InitParam(GVAR_BOOL, "variable");
  Param _value = InitParam(BOOL, "value");
  // The value is what the variable must equal, so a value of false runs the block while the
  // variable is false.
  bool Holds() const override { return !_variable->GetGVar() || _variable->GetBool() == _value->GetBool(); }
};

class TriggerAction_Logic_If_Int : public Action<eTriggerAction::LOGIC_IF_INT, TestAction> {
  Param _variable = InitParam(GVAR_INT, "variable");
  Param _value = InitParam(INT, "value");
  Param _compare = InitParam(ENUM_COMPARE, "compare");
  bool Holds() const override {
    // The variable goes in first and the constant second. Swapping them would turn round a
    // comparison such as "less than".
    return !_variable->GetGVar() || _compare->Compare(_variable->GetInt(), _value->GetInt());
  }
};

class TriggerAction_Logic_If_IntVar : public Action<eTriggerAction::LOGIC_IF_INTVAR, TestAction> {
  Param _variable = InitParam(GVAR_INT, "variable");
  Param _other = InitParam(GVAR_INT, "other");
  Param _compare = InitParam(ENUM_COMPARE, "compare");
  bool Holds() const override {
    // Both variables are looked up before either is read, and one missing is enough to let the
    // block run.
    return !_variable->GetGVar() || !_other->GetGVar() || _compare->Compare(_variable->GetInt(), _other->GetInt());
  }
};

/// A chance of 50 holds for 51 seeds in 100.
class TriggerAction_Logic_If_Random : public Action<eTriggerAction::LOGIC_IF_RANDOM, BranchAction> {
  Param _chance = InitParam(INT, "chance");

  // The name contains the chance, so a chance of 30 registers as
  // `TriggerAction_Logic_If_Random_30`, and actions with equal chances use the same name.
  void OnInit() override { _seed.Register(Format("TriggerAction_Logic_If_Random_{0}", _chance->GetInt())); }
  Routine Set() override {
    // The seed has to be in place before the number is drawn. The chance itself still counts as a
    // hit: with a chance of 30, a drawn 30 runs the block and a 31 skips it.
    co_await _seed.Apply();
    SkipBlockUnless(Qv::RandomUtils::Range(100, false) <= _chance->GetInt());
  }
  SharedSeed _seed;
};

class TriggerAction_Logic_If_SubStageIndex : public Action<eTriggerAction::LOGIC_IF_SUBSTAGEINDEX, TestAction> {
  Param _compare = InitParam(ENUM_COMPARE, "compare");
  Param _index = InitParam(INT, "index");
  bool Holds() const override {
    const Ref<GameRule> rule = RuleManager::RunningRule();
    // The index in play goes in first and the script's second. With no rule running there is no
    // index to ask for, and the block runs.
    return !rule || _compare->Compare(rule->RuleParam()->GetSubStageIndex(), _index->GetInt());
  }
};

class TriggerAction_Logic_If_StopWatch : public Action<eTriggerAction::LOGIC_IF_STOPWATCH, TestAction> {
  Param _seconds = InitParam(INT, "seconds");
  Param _compare = InitParam(ENUM_COMPARE, "compare");
  bool Holds() const override {
    // The time becomes a whole number before it is compared, so a test for equality can hold over
    // a span of time and not just at one exact instant.
    return _compare->Compare(Math::ToInt(ScriptWorld::Level()->LevelStopWatchTime()), _seconds->GetInt());
  }
};

class TriggerAction_Logic_If_RegistKey : public Action<eTriggerAction::LOGIC_IF_REGISTKEY, TestAction> {
  Param _key = InitParam(STRING, "key");
  Param _registered = InitParam(BOOL, "registered");
  bool Holds() const override {
    // A key that is in the list twice counts the same as one that is there once. With `registered`
    // false the answer turns round, and the block runs while the key is absent.
    const bool isRegistered = std::ranges::count(OptionManager::State()->inGameRegistedKey, _key->GetString()) > 0;
    return isRegistered == _registered->GetBool();
  }
};

class TriggerAction_Logic_If_Difficulty : public Action<eTriggerAction::LOGIC_IF_DIFFICULTY, TestAction> {
  Param _compare = InitParam(ENUM_COMPARE, "compare");
  Param _difficulty = InitParam(ENUM_DIFFICULTY, "difficulty");
  bool Holds() const override {
    const Ref<GameRule> rule = RuleManager::RunningRule();
    return !rule || _compare->Compare(rule->CurrentDifficulty(), _difficulty->GetEnum(eDifficulty::Normal));
  }
};

class TriggerAction_Logic_If_IsNuclear : public Action<eTriggerAction::LOGIC_IF_ISNUCLEAR, TestAction> {
  Param _nuclear = InitParam(BOOL, "nuclear");
  bool Holds() const override {
    const Ref<GameRule> rule = RuleManager::RunningRule();
    // With `nuclear` false the block runs only outside that mode, unless no rule is running, when
    // it runs either way.
    return !rule || rule->IsNuclearMode() == _nuclear->GetBool();
  }
};

/// Waits until some enemy's skill is about to land, so that a counter would succeed.
class TriggerAction_Logic_If_enableCounter : public Action<eTriggerAction::LOGIC_IF_ENABLECOUNTER, BranchAction> {
  // Read after the wait, and then it alone decides whether the block runs. With false, the script
  // still waits for the moment but goes on behind the block.
  Param _runBlock = InitParam(BOOL, "runBlock");

  Routine Set() override {
    const Ref<GameRule> rule = RuleManager::RunningRule();
    // Without a rule there is nothing to wait for, so the script enters the block at once,
    // whatever `runBlock` says.
    if (!rule) co_return;
    const float limit = GameTable_EnvVars::GetVarFloat(eGameEnvVar::GAME_SPECIALGG_COUNTER_L1_LIMITTIMESEC);
    co_await PollUntil([rule, limit, player = ScriptWorld::ControlTarget()] {
      Ref<GameActor> caster;
      const float timeLeft = rule->GetSkillCastShortestTimeLeft_OutRange(player, caster);
      // With a limit of 0.5, a cast with 0.7 seconds left keeps the script waiting, one with 0.3
      // ends the wait, and one at 0 no longer counts. The caster starts as null at each poll, so
      // one found earlier cannot answer for a later poll.
      return caster && timeLeft > 0 && timeLeft <= limit;
    });
    SkipBlockUnless(_runBlock->GetBool());
  }
};

// Does nothing when the script reaches it. It is there to be found by a test that fails.
class TriggerAction_Logic_If_End : public InstantAction<eTriggerAction::LOGIC_IF_END> {
  void Run() override {}
};

/// Only its end tests the count, so the body runs at least once.
class TriggerAction_Logic_Loop : public InstantAction<eTriggerAction::LOGIC_LOOP> {
 public:
  // With 3 passes the count reads 1, 2 and 3 at the end of the successive bodies, and the third
  // one stops the loop. With 0 passes it already reads 1 at the first end, so the body runs that
  // one time.
  bool IsLoopEnd() const { return _loopIndex >= _passes->GetInt(); }

 private:
  Param _passes = InitParam(INT, "passes");
  // Without this a script that is reset would find its loop already used up.
  void OnReset() override { _loopIndex = 0; }
  void Run() override { ++_loopIndex; }
  int _loopIndex = 0;
};

class TriggerAction_Logic_Loop_Inf : public InstantAction<eTriggerAction::LOGIC_LOOP_INF> {
  void Run() override {}
};

/// Goes back to the nearest counted loop while that has passes left, and after that to the nearest endless one.
class TriggerAction_Logic_Loop_End : public InstantAction<eTriggerAction::LOGIC_LOOP_END> {
  void Run() override {
    const Ref<TriggerContainer> container = Container();
    const auto counted = container->FindPrevTrigger(eTriggerAction::LOGIC_LOOP).As<TriggerAction_Logic_Loop>();
    if (counted && !counted->IsLoopEnd()) {
      // The focus goes to the loop's own mark and not to the first action of the body, because the
      // count grows only when that mark runs.
      container->TriggerFocusMoveTo_FindPrev(eTriggerAction::LOGIC_LOOP);
    } else if (container->FindPrevTrigger(eTriggerAction::LOGIC_LOOP_INF)) {
      container->TriggerFocusMoveTo_FindPrev(eTriggerAction::LOGIC_LOOP_INF);
    } else {
      ScriptWorld::LogWarning("[TriggerAction] Failed found loop start trigger!");
    }
  }
};

// The classes are in an unnamed namespace, so no other file can name them. A new action has to be
// added to this list as well.
const ActionCatalogue::Family<
    TriggerAction_Logic_If_IsIn, TriggerAction_Logic_If_Bool, TriggerAction_Logic_If_Int, TriggerAction_Logic_If_IntVar,
    TriggerAction_Logic_If_Random, TriggerAction_Logic_If_SubStageIndex, TriggerAction_Logic_If_StopWatch,
    TriggerAction_Logic_If_RegistKey, TriggerAction_Logic_If_Difficulty, TriggerAction_Logic_If_IsNuclear,
    TriggerAction_Logic_If_enableCounter, TriggerAction_Logic_If_End, TriggerAction_Logic_Loop,
    TriggerAction_Logic_Loop_Inf, TriggerAction_Logic_Loop_End>
    kFamily;

}  // namespace
