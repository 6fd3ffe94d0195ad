#pragma once

#include <string>
#include <string_view>

#include "base/Json.h"
#include "base/Ref.h"
#include "framework/core/data/Extension_String.h"
#include "game/definitions/enums/ScriptEnums.h"

class GameActor;
class GameLevelGVar;
class LevelRegion;
class ParticleTableData;
class Sprite;
class TriggerPrefabInstance;

/// A typed value of an action or a condition. It holds only a number, a flag, a text or an id, and looks up what that
/// names at every read. A getter or setter of another kind logs an error and is otherwise neutral.
class TriggerParam {
 public:
  /// Null for a kind that has no class.
  static Ptr<TriggerParam> CreateParam(eTriggerParam::e eType, const Ptr<LevelRegion>& pParent);

  virtual ~TriggerParam() = default;

  Ptr<LevelRegion> ParentRegion() const { return _parentRegion.Lock(); }
  void SetParentRegion(const Ptr<LevelRegion>& region) { _parentRegion = region; }
  virtual std::string ToString() const { return {}; }
  virtual eTriggerParam::e GetParamType() const = 0;

  virtual void SetValue(bool value) { PrintParamError(); }
  virtual void SetValue(int value) { PrintParamError(); }
  virtual void SetValue(float value) { PrintParamError(); }
  virtual void SetValue(std::string value) { PrintParamError(); }
  virtual void SetValue(const Ptr<LevelRegion>& value) { PrintParamError(); }
  virtual void SetValue(const Ptr<GameLevelGVar>& value) { PrintParamError(); }
  virtual void SetValue(const Ptr<TriggerPrefabInstance>& value) { PrintParamError(); }
  void SetValue(const char* value) { SetValue(std::string(value)); }

  virtual bool GetBool() const { return Mismatch<bool>(); }
  virtual int GetInt() const { return Mismatch<int>(); }
  virtual float GetFloat() const { return Mismatch<float>(); }
  virtual std::string GetString() const { return Mismatch<std::string>(); }
  virtual Ptr<LevelRegion> GetRegion() const { return Mismatch<Ptr<LevelRegion>>(); }
  virtual Ptr<TriggerPrefabInstance> GetTriggerPrefab() const { return Mismatch<Ptr<TriggerPrefabInstance>>(); }
  virtual Ptr<GameLevelGVar> GetGVar() const { return Mismatch<Ptr<GameLevelGVar>>(); }
  virtual Ptr<Sprite> GetSprite() const { return Mismatch<Ptr<Sprite>>(); }
  virtual Ptr<ParticleTableData> GetParticle() const { return Mismatch<Ptr<ParticleTableData>>(); }
  /// The member that the text names. An empty text gives the fallback, and any other does so with an error.
  template <class E>
  E GetEnum(E fallback) const {
    return Qv::Extension_String::ToEnum(GetString(), fallback);
  }
  /// Compares the two as this parameter says: equal, unless it names another comparison.
  bool Compare(int current, int wanted) const {
    return eValueCompare::CompareValue(GetEnum(eValueCompare::Equal), current, wanted);
  }
  /// The actor that the named variable holds, if any. A variable that does not exist is an error.
  Ref<GameActor> GetActorInGVar() const;

  virtual void ParseJSON(const Json& node, std::string_view szName) = 0;
  virtual void ToJSON(Json& node, std::string_view szName) const = 0;

 private:
  static void PrintParamError();
  template <class T>
  static T Mismatch() {
    PrintParamError();
    return {};
  }

  WeakPtr<LevelRegion> _parentRegion;
};
