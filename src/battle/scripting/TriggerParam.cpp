/*
 * Holds the parameter classes behind `TriggerParam` and the factory that picks one by kind. Each
 * object stores a plain number, flag, text or id, and only that goes through JSON; the region,
 * group, variable, sprite and particle classes look up what it names when a getter is called.
 * `CreateParam` builds the object and then gives it the parent region, which decides where a
 * region id is looked up. A getter or setter that a class does not override ends in the base,
 * which logs an error.
 */
#include "battle/scripting/TriggerParam.h"

#include "battle/scripting/LevelRegion.h"
#include "battle/scripting/ScriptWorld.h"
#include "battle/scripting/TriggerContainer.h"
#include "battle/scripting/TriggerPrefabInstance.h"
#include "battle/world/GameLevel.h"
#include "battle/world/GameLevelGVar.h"
#include "battle/world/ObjectManager.h"
#include "framework/core/data/JSONUtils.h"
#include "game/definitions/presentation/GameTable_Icon.h"
#include "game/definitions/presentation/GameTable_Particle.h"

namespace {

// Has to lie below zero: a new group's `lastRUID` is -1 and `CreateRUID` increments first, so 0 is
// a real region id.
constexpr int kNoId = -1;

/// A parameter of some kind that stores a `T`.
template <class T>
class StoredParam : public TriggerParam {
 public:
  // The kind is passed in rather than fixed by the class, because one class can serve several
  // kinds. Without a value, the parameter starts as zero, false or an empty text.
  explicit StoredParam(eTriggerParam::e kind, T value = {}) : _value(std::move(value)), _kind(kind) {}

  eTriggerParam::e GetParamType() const final { return _kind; }
  // Both JSON methods are final and handle `_value` alone, so a field that a subclass adds is not
  // saved.
  void ParseJSON(const Json& node, std::string_view szName) final { Qv::JSONUtils::GetValue(node, szName, _value); }
  void ToJSON(Json& node, std::string_view szName) const final { Qv::JSONUtils::AddValue(node, szName, _value); }

 protected:
  T _value;

 private:
  eTriggerParam::e _kind;
};

class TriggerParam_Int : public StoredParam<int> {
  using StoredParam::StoredParam;
  std::string ToString() const override { return Format("{0}", _value); }
  void SetValue(int value) override { _value = value; }
  int GetInt() const override { return _value; }
};

class TriggerParam_Float : public StoredParam<float> {
  using StoredParam::StoredParam;
  // Rounds only the text: 1.5 reads "1.50", while `GetFloat` and the JSON use the stored value.
  std::string ToString() const override { return Format("{0:F2}", _value); }
  void SetValue(float value) override { _value = value; }
  float GetFloat() const override { return _value; }
};

class TriggerParam_Bool : public StoredParam<bool> {
  using StoredParam::StoredParam;
  std::string ToString() const override { return _value ? "TRUE" : "FALSE"; }
  void SetValue(bool value) override { _value = value; }
  bool GetBool() const override { return _value; }
};

/// Serves every kind that is a plain text: ids of table rows, text keys and names of enumeration members.
class TriggerParam_String : public StoredParam<std::string> {
  using StoredParam::StoredParam;
  std::string ToString() const override { return _value; }
  void SetValue(std::string value) override { _value = std::move(value); }
  std::string GetString() const override { return _value; }
};

class TriggerParam_Sprite : public TriggerParam_String {
  using TriggerParam_String::TriggerParam_String;
  Ptr<Sprite> GetSprite() const override { return GameTable_Icon::Instance()->FindIconData(_value)->LoadedSprite(); }
};

class TriggerParam_ParticleEffect : public TriggerParam_String {
  using TriggerParam_String::TriggerParam_String;
  Ptr<ParticleTableData> GetParticle() const override {
    return GameTable_Particle::Instance()->FindParticleData(_value);
  }
};

/// Inside a trigger group, the id counts among the group's own regions.
class TriggerParam_Region : public StoredParam<int> {
  using StoredParam::StoredParam;
  std::string ToString() const override { return GetRegion() ? GetRegion()->GetName() : ""; }
  void SetValue(const Ptr<LevelRegion>& region) override { _value = region ? region->Ruid() : kNoId; }

  // The parent region's script decides the scope. With a group's script the id is searched in that
  // group only, with no second try in the level: id 7 in a group with regions 0 to 2 gives null
  // even if the level has a region 7. With a level script, or with no parent at all, the level's
  // regions are searched.
  Ptr<LevelRegion> GetRegion() const override {
    if (const Ptr<LevelRegion> parent = ParentRegion()) {
      const Ref<TriggerContainer> container = parent->GetTriggerContainer();
      // A parent without a script gives no scope, so the result is null rather than a level region
      // that happens to have the same id.
      if (!container) return nullptr;
      if (const auto inGroup = container.As<TriggerContainer_Prefab>())
        return inGroup->PrefabInstance() ? inGroup->PrefabInstance()->FindRegion(_value) : nullptr;
    }
    return ObjectManager::Instance()->FindLevelRegion(_value);
  }
};

class TriggerParam_TriggerPrefab : public StoredParam<int> {
  using StoredParam::StoredParam;
  std::string ToString() const override {
    const Ptr<TriggerPrefabInstance> group = GetTriggerPrefab();
    return group && group->Prefab() ? group->Prefab()->TId() : "";
  }
  void SetValue(const Ptr<TriggerPrefabInstance>& group) override { _value = group ? group->prefabUID : kNoId; }
  Ptr<TriggerPrefabInstance> GetTriggerPrefab() const override {
    return ObjectManager::Instance()->FindPrefabInstance(_value);
  }
};

/// Names a level variable. The kinds with a value read a missing variable as zero.
class TriggerParam_GVar : public StoredParam<std::string> {
 public:
  using StoredParam::StoredParam;
  std::string ToString() const override { return _value + ":" + _vval; }
  void SetValue(const Ptr<GameLevelGVar>& variable) override {
    _value = variable ? variable->varName : "";
    _vval = variable ? variable->GetString() : "";
  }
  // Looked up by name at each call, so the result follows the current level. Null when there is no
  // level or it has no such variable.
  Ptr<GameLevelGVar> GetGVar() const override {
    const Ptr<GameLevel> level = ScriptWorld::Level();
    return level ? level->FindGVar(_value) : nullptr;
  }

 private:
  // The variable's text as `SetValue` last saw it. Only `ToString` reads it; the typed getters ask
  // the variable itself.
  std::string _vval;
};

class TriggerParam_GVar_Int : public TriggerParam_GVar {
  using TriggerParam_GVar::TriggerParam_GVar;
  int GetInt() const override { return GetGVar() ? GetGVar()->GetInt() : 0; }
};

class TriggerParam_GVar_Bool : public TriggerParam_GVar {
  using TriggerParam_GVar::TriggerParam_GVar;
  bool GetBool() const override { return GetGVar() && GetGVar()->GetBool(); }
};

class TriggerParam_GVar_Float : public TriggerParam_GVar {
  using TriggerParam_GVar::TriggerParam_GVar;
  float GetFloat() const override { return GetGVar() ? GetGVar()->GetFloat() : 0; }
};

Ptr<TriggerParam> NewParam(eTriggerParam::e kind) {
  using enum eTriggerParam::e;
  switch (kind) {
    case INT: return New<TriggerParam_Int>(kind);
    case FLOAT: return New<TriggerParam_Float>(kind);
    case BOOL: return New<TriggerParam_Bool>(kind);
    case REGION: return New<TriggerParam_Region>(kind, kNoId);
    case TRIGGERPREFAB: return New<TriggerParam_TriggerPrefab>(kind, kNoId);
    // Listed so that it does not reach the default, which would make it a text parameter.
    case GVAR: return nullptr;
    // Needs no getter of its own, since `GetActorInGVar` in the base works through `GetGVar`.
    case GVAR_ACTOR: return New<TriggerParam_GVar>(kind);
    case GVAR_INT: return New<TriggerParam_GVar_Int>(kind);
    case GVAR_BOOL: return New<TriggerParam_GVar_Bool>(kind);
    case GVAR_FLOAT: return New<TriggerParam_GVar_Float>(kind);
    case SPRITE: return New<TriggerParam_Sprite>(kind);
    case PARTICLEEFFECT: return New<TriggerParam_ParticleEffect>(kind);
    // A kind within the range but without a case becomes a text parameter without any warning, so
    // a new kind that needs another class must get its case above.
    default: return kind >= 0 && kind < Max ? New<TriggerParam_String>(kind) : nullptr;
  }
}

}  // namespace

Ptr<TriggerParam> TriggerParam::CreateParam(eTriggerParam::e eType, const Ptr<LevelRegion>& pParent) {
  Ptr<TriggerParam> param = NewParam(eType);
  if (param) param->SetParentRegion(pParent);
  return param;
}

// A variable that exists but holds no actor is no error here; only a failed lookup is logged.
Ref<GameActor> TriggerParam::GetActorInGVar() const {
  if (const Ptr<GameLevelGVar> variable = GetGVar()) return variable->GetActor();
  ScriptWorld::LogError("[Trigger] GVar param is invalid!");
  return nullptr;
}

void TriggerParam::PrintParamError() { ScriptWorld::LogError("[TriggerParam] Is not corrected param!"); }
