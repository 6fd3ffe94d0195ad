#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/Callback.h"
#include "base/Routine.h"
#include "game/definitions/enums/CombatEnums.h"
#include "game/definitions/loading/DefinitionRecord.h"

class AbilData;
class IconTableData;
class ParticleTableData;
class SFXTableData;

/// The values with which one ability parameter is applied.
struct CalculatedAbilParam {
  static constexpr CalculatedAbilParam Default() { return {}; }

  eAbilParameter::e param = eAbilParameter::Max;
  /// The amount. What the other three mean depends on the parameter.
  float V1 = 0;
  float T1 = 0;
  float V2 = 0;
  float T2 = 0;
  bool isPositive = false;
};

/// One thing that an ability changes, and by how much.
class AbilParamData : public DefinitionRecord {
 public:
  explicit AbilParamData(const Ptr<AbilData>& pParent = nullptr) : _parentTableData(pParent) {}

  Ptr<AbilData> ParentTableData() const { return _parentTableData.Lock(); }
  CalculatedAbilParam CreateAbilParam(bool isPositive) const;
  /// Adds another parameter's four values, so many times, to this one's.
  void AddValues(const AbilParamData& other, float times = 1);
  void Transfer(RecordIO& io) override;

  eAbilParameter::e abilParam = eAbilParameter::Max;
  float abilValue = 0;
  float abilTime = 0;
  float abilValue2 = 0;
  float abilTime2 = 0;

 private:
  WeakPtr<AbilData> _parentTableData;
};

/// A package of parameters, with the effect and the sound that show it.
class AbilData : public DefinitionRecord, public std::enable_shared_from_this<AbilData> {
 public:
  void Transfer(RecordIO& io) override;
  virtual Routine Precache(Callback<> pOnComplete);
  virtual void KillPrecache();
  /// The id under which a new application replaces an earlier one; empty for none.
  virtual std::string GetDataTID() const { return {}; }

  std::vector<Ptr<AbilParamData>> abilParam;
  Ptr<ParticleTableData> particle;
  std::string particleDummy;
  bool particleFollowDummy = false;
  Ptr<SFXTableData> sfx;
  bool isPositive = false;
  eBuffType::e buffType = eBuffType::Max;
};

/// A buff or debuff that lasts.
class AbilBuffData : public AbilData {
 public:
  void Transfer(RecordIO& io) override;
  std::string GetDataTID() const override { return typeID; }

  std::string typeID;
  float duration = 0;
  /// Seconds between applications; 0 applies it once.
  float tick = 0;
  bool ignoreFirstTick = false;
};

/// An ability of a skill or a buff row: whom it reaches, when, and what it leaves behind.
class AbilTableData : public AbilData {
 public:
  void Transfer(RecordIO& io) override;
  Routine Precache(Callback<> pOnComplete) override;
  void KillPrecache() override;

  Ptr<AbilTableData> Copy() const;

  eSkillTargetType::e targetType = eSkillTargetType::ENEMY;
  eAbilRangeType::e abilRangeType = eAbilRangeType::FORWARD;
  float skillRange = 0;
  /// A sector's angle, or a rectangle's width.
  float skillDegree = 0;
  float indicatorDistOffset = 0;
  eSkillAbilEnableType::e abilEnableType = eSkillAbilEnableType::SkillEvent;
  bool useChanneling = false;
  /// The channeling steps on which it applies; empty for all.
  std::vector<int> useChannelingIndex;
  Ptr<IconTableData> abilIcon;
  Ptr<AbilBuffData> buffEffect = New<AbilBuffData>();

  /// The debuff that a target must already carry for the two extra buffs to apply.
  eBuffType::e extraBuffReqTid = eBuffType::Max;
  bool extraBuffReplaceOrigin = true;
  Ptr<AbilBuffData> extraBuffTarget = New<AbilBuffData>();
  Ptr<AbilBuffData> extraBuffCaster = New<AbilBuffData>();
};
