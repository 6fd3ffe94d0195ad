// Actions that write the level's variables, stop a script on their value, or register a key that outlasts the battle.

#include <algorithm>

#include "battle/scripting/TriggerContainer.h"
#include "battle/scripting/actions/Action.h"
#include "battle/scripting/actions/SharedSeed.h"
#include "battle/world/GameLevelGVar.h"
#include "framework/core/util/RandomUtils.h"
#include "startup/OptionManager.h"

namespace {

/// Works on the variable that its first parameter names. One that is missing or of another type is passed over.
template <eTriggerAction::e Kind, eTriggerParam::e VariableKind>
class VariableAction : public Action<Kind> {
 protected:
  // Finishes without waiting a frame. The type is checked here once, so an Apply can use the
  // getter and setter of its own type without a test.
  Routine Set() override {
    const Ptr<GameLevelGVar> variable = _variable->GetGVar();
    if (variable && variable->GetGVarType() == eLevelGVarType::GetGVarType(VariableKind)) Apply(*variable);
    co_return;
  }

 private:
  virtual void Apply(GameLevelGVar& variable) = 0;
  // The base class depends on a template argument, so InitParam is found only through this->. As a
  // base member the variable is initialised before the parameters of the derived actions.
  const Ptr<TriggerParam> _variable = this->InitParam(VariableKind, "variable");
};

template <eTriggerAction::e Kind>
using IntAction = VariableAction<Kind, eTriggerParam::GVAR_INT>;
template <eTriggerAction::e Kind>
using BoolAction = VariableAction<Kind, eTriggerParam::GVAR_BOOL>;

class TriggerAction_Logic_SetVar_Actor_LastCreate
    : public VariableAction<eTriggerAction::LOGIC_SET_VAR_ACTOR_LASTCREATE, eTriggerParam::GVAR_ACTOR> {
  // Takes whatever the container created last at this moment, so the action belongs straight after
  // the spawn it refers to. After a wave that is the last enemy placed.
  void Apply(GameLevelGVar& variable) override { variable.SetActor(Container()->LastCreatedActor()); }
};

class TriggerAction_Logic_SetVar_Int : public IntAction<eTriggerAction::LOGIC_SET_VAR_INT> {
  Param _value = InitParam(INT, "value");
  void Apply(GameLevelGVar& variable) override { variable.SetInt(_value->GetInt()); }
};

class TriggerAction_Logic_SetVar_IntRandom : public IntAction<eTriggerAction::LOGIC_SET_VAR_INT_RANDOM> {
  Param _from = InitParam(INT, "from");
  Param _below = InitParam(INT, "below");

  // The name is built from the bounds: from 1 and below 7 it ends in _1_7. Registering at level
  // build gives the master's value time to arrive before the script gets here.
  void OnInit() override {
    _seed.Register(Format("TriggerAction_Logic_SetVar_IntRandom_{0}_{1}", _from->GetInt(), _below->GetInt()));
  }
  // Holds the script until the seed is known, then seeds, then lets the base check the variable
  // and call Apply. The generator is reseeded even if the variable turns out to be missing.
  Routine Set() override {
    co_await _seed.Apply();
    // The qualified name calls the base version. A plain Set() would call this override again
    // without end.
    co_await VariableAction::Set();
  }
  void Apply(GameLevelGVar& variable) override {
    // The upper bound is left out: from 1 and below 4 gives 1, 2 or 3. When playing alone the seed
    // is the same on every run, so running the action again gives the same number.
    variable.SetInt(Qv::RandomUtils::Range(_from->GetInt(), _below->GetInt()));
  }
  SharedSeed _seed;
};

class TriggerAction_Logic_AddVar_Int : public IntAction<eTriggerAction::LOGIC_ADD_VAR_INT> {
  Param _amount = InitParam(INT, "amount");
  // A negative amount subtracts: 5 with an amount of -2 becomes 3.
  void Apply(GameLevelGVar& variable) override { variable.SetInt(variable.GetInt() + _amount->GetInt()); }
};

class TriggerAction_Logic_SetVar_Float
    : public VariableAction<eTriggerAction::LOGIC_SET_VAR_FLOAT, eTriggerParam::GVAR_FLOAT> {
  Param _value = InitParam(FLOAT, "value");
  void Apply(GameLevelGVar& variable) override { variable.SetFloat(_value->GetFloat()); }
};

class TriggerAction_Logic_SetVar_Bool : public BoolAction<eTriggerAction::LOGIC_SET_VAR_BOOL> {
  Param _value = InitParam(BOOL, "value");
  void Apply(GameLevelGVar& variable) override { variable.SetBool(_value->GetBool()); }
};

class TriggerAction_Logic_InvVar_Bool : public BoolAction<eTriggerAction::LOGIC_INV_VAR_BOOL> {
  void Apply(GameLevelGVar& variable) override { variable.SetBool(!variable.GetBool()); }
};

class TriggerAction_Logic_StopAction_Var_Int : public IntAction<eTriggerAction::LOGIC_STOPACTION_VAR_INT> {
  Param _value = InitParam(INT, "value");
  Param _compare = InitParam(ENUM_COMPARE, "compare");
  void Apply(GameLevelGVar& variable) override {
    // The variable is the left operand and the parameter the right, which matters for greater and
    // less. With 3 in the variable and 5 as the value, the test is Compare(3, 5). A missing
    // variable never gets here, so the script runs on.
    if (_compare->Compare(variable.GetInt(), _value->GetInt())) Container()->StopTriggerProcess();
  }
};

class TriggerAction_Logic_StopAction_Var_Bool : public BoolAction<eTriggerAction::LOGIC_STOPACTION_VAR_BOOL> {
  Param _value = InitParam(BOOL, "value");
  void Apply(GameLevelGVar& variable) override {
    // Stops on equality, so a value of false stops the script while the variable is false. If the
    // variable is missing, the script goes on whatever the value.
    if (variable.GetBool() == _value->GetBool()) Container()->StopTriggerProcess();
  }
};

/// The key reaches the disk when the settings are next saved.
class TriggerAction_Logic_RegistKey : public InstantAction<eTriggerAction::LOGIC_SET_REGISTKEY> {
  Param _key = InitParam(STRING, "key");
  void Run() override {
    // A reference, so that the new key lands in the settings themselves and not in a copy.
    std::vector<std::string>& keys = OptionManager::State()->inGameRegistedKey;
    // Running the action again adds nothing, and the keys keep the order in which they were first
    // registered.
    if (std::ranges::count(keys, _key->GetString()) == 0) keys.push_back(_key->GetString());
  }
};

// Nothing else here mentions these classes to the outside, so a new action must also be entered in
// this list.
const ActionCatalogue::Family<TriggerAction_Logic_SetVar_Actor_LastCreate, TriggerAction_Logic_SetVar_Int,
                              TriggerAction_Logic_SetVar_IntRandom, TriggerAction_Logic_AddVar_Int,
                              TriggerAction_Logic_SetVar_Float, TriggerAction_Logic_SetVar_Bool,
                              TriggerAction_Logic_InvVar_Bool, TriggerAction_Logic_StopAction_Var_Int,
                              TriggerAction_Logic_StopAction_Var_Bool, TriggerAction_Logic_RegistKey>
    kFamily;

}  // namespace
