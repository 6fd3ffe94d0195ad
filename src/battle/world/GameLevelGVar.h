#pragma once

#include <string>

#include "base/Event.h"
#include "base/Json.h"
#include "game/definitions/enums/ScriptEnums.h"

class GameActor;
namespace Qv {
class QvEntity;
}

/// A named variable of a level. It holds one type of value: the other setters do nothing and the other getters answer
/// zero. A level document stores the name and the type, never a value.
class GameLevelGVar : public Tracked, public std::enable_shared_from_this<GameLevelGVar> {
 public:
  /// Null for a value that is no type.
  static Ptr<GameLevelGVar> CreateByType(eLevelGVarType::e eType);

  bool ParseJSON(const Json& node);
  Json ToJSON() const;

  virtual eLevelGVarType::e GetGVarType() const = 0;
  virtual void SetInt(int nValue) {}
  virtual void SetFloat(float fValue) {}
  virtual void SetBool(bool bValue) {}
  virtual void SetActor(Ref<GameActor> pActor) {}
  virtual int GetInt() const { return 0; }
  virtual float GetFloat() const { return 0; }
  virtual bool GetBool() const { return false; }
  virtual Ref<GameActor> GetActor() const { return nullptr; }
  virtual std::string GetString() const = 0;

  /// Raised by every write, also of the same value.
  Event<Ptr<GameLevelGVar>> onGVarValueChanged;
  std::string varName;

 protected:
  template <class T>
  void Store(T& field, T value) {
    field = value;
    onGVarValueChanged(PtrTo(this));
  }
};

class GameLevelGVar_Int : public GameLevelGVar {
 public:
  eLevelGVarType::e GetGVarType() const override { return eLevelGVarType::INT; }
  void SetInt(int nValue) override { Store(_value, nValue); }
  int GetInt() const override { return _value; }
  std::string GetString() const override { return std::to_string(_value); }

 private:
  int _value = 0;
};

class GameLevelGVar_Float : public GameLevelGVar {
 public:
  eLevelGVarType::e GetGVarType() const override { return eLevelGVarType::FLOAT; }
  void SetFloat(float fValue) override { Store(_value, fValue); }
  float GetFloat() const override { return _value; }
  std::string GetString() const override;

 private:
  float _value = 0;
};

class GameLevelGVar_Bool : public GameLevelGVar {
 public:
  eLevelGVarType::e GetGVarType() const override { return eLevelGVarType::BOOL; }
  void SetBool(bool bValue) override { Store(_value, bValue); }
  bool GetBool() const override { return _value; }
  std::string GetString() const override { return _value ? "TRUE" : "FALSE"; }

 private:
  bool _value = false;
};

/// Empties itself when its actor is destroyed. The one named "DefaultActor_ControlTarget" always answers the character
/// that the player steers.
class GameLevelGVar_Actor : public GameLevelGVar {
 public:
  eLevelGVarType::e GetGVarType() const override { return eLevelGVarType::ACTOR; }
  void SetActor(Ref<GameActor> pActor) override;
  Ref<GameActor> GetActor() const override;
  std::string GetString() const override;

 private:
  void OnActorDestroy(Ref<Qv::QvEntity> pEntity) { SetActor(nullptr); }

  Ref<GameActor> _value;
};
