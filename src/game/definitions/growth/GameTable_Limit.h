#pragma once

#include <map>
#include <vector>

#include "base/OrderedMap.h"
#include "framework/core/shell/Singleton.h"
#include "game/definitions/enums/CombatEnums.h"
#include "game/definitions/loading/GameTableData.h"

class IconTableData;
class SheetRow;

ENUM(ApplyType, None = -1, BUFF, PASSIVE, Max);

/// When a limit ability works.
class LimitCondition : public GameTableData {
 public:
  using GameTableData::GameTableData;

  eConditionType::e conditionType = eConditionType::Empty;
  eTriggerType triggerType = eTriggerType::None;
  int IntValue = 0;
  float floatValue = 0;
  float cooltime = 0;
  bool showIcon = false;
};

/// What a limit ability does.
class LimitAbility : public GameTableData {
 public:
  using GameTableData::GameTableData;

  eAbilParameter::e abilityParam = eAbilParameter::Max;
  ApplyType applyType = ApplyType::Max;
  eSkillTargetType::e targetType = eSkillTargetType::Max;
  Ptr<IconTableData> iconData;
  float value = 0;
  float buffTime = 0;
  std::string particleName;
  std::string particleDummy;
};

/// What one limit-break step unlocks.
class LimitListData : public GameTableData {
 public:
  using GameTableData::GameTableData;

  std::string localName;
  std::string localDesc;
  bool IsEquipLimitList = false;
  Ptr<LimitCondition> condition;
  std::vector<Ptr<LimitAbility>> abilityList;
};

/// What each further limit level of a piece of equipment adds to one ability.
struct EquipAbilityParemeter {
  float ValueIncrement = 0;
  float BuffTimeIncrement = 0;
};

/// An equipment's step, whose numbers grow with the piece's limit level.
class EquipLimitListData : public LimitListData {
 public:
  explicit EquipLimitListData(std::string szTid) : LimitListData(std::move(szTid)) { IsEquipLimitList = true; }

  float conditionValueIncrement = 0;
  float conditionCoolTimeIncrement = 0;
  /// One for each entry of `abilityList`.
  std::vector<EquipAbilityParemeter> equipAbilityIncrementList;
};

class LimitGroupData : public GameTableData {
 public:
  using GameTableData::GameTableData;

  OrderedMap<int, Ptr<LimitListData>> limitList;
};

class EquipLimitGroupData : public GameTableData {
 public:
  using GameTableData::GameTableData;

  OrderedMap<int, Ptr<EquipLimitListData>> equiplimitList;
};

/// The pieces that it takes to reach one step.
class LimitBreakData : public GameTableData {
 public:
  using GameTableData::GameTableData;

  int characterLimit = 0;
  int requirePieceCount = 0;
};

/// The limit breaks of characters and equipment. Its ids mind letter case.
class GameTable_Limit : public Qv::Singleton<GameTable_Limit> {
 public:
  ENUM(eVarType, INT, FLOAT, MAX);
  template <class Group>
  using Groups = std::map<std::string, Ptr<Group>, std::less<>>;

  Ptr<LimitGroupData> FindLimitGroupData(std::string_view szGroupTid) const;
  Ptr<EquipLimitGroupData> FindEquipLimitGroupData(std::string_view szGroupTid) const;
  /// Empty for a group that is not there.
  std::vector<Ptr<LimitListData>> GetLimitListData(std::string_view szGroupTid) const;
  Ptr<LimitListData> GetStepLimitListData(std::string_view szGroupTid, int nStep) const;
  Ptr<EquipLimitListData> GetEquipStepLimitListData(std::string_view szGroupTid, int nStep) const;
  Ptr<LimitCondition> FindLimitConditionData(std::string_view szTid) const;
  Ptr<LimitAbility> FindLimitAbilityData(std::string_view szTid) const;
  int GetLimitBreakReqPieceCount(int nNextStep) const;

  // The values at a piece's limit level, which counts from 1; 0 below that.
  static int GetEquipLimitCondition_IntValue(const Ptr<EquipLimitListData>& pStep,
                                             const Ptr<LimitCondition>& pCondition, int nLevel);
  static float GetEquipLimitCondition_FloatValue(const Ptr<EquipLimitListData>& pStep,
                                                 const Ptr<LimitCondition>& pCondition, int nLevel);
  /// Grows by whole seconds only.
  static float GetEquipLimitCondtion_CoolTime(const Ptr<EquipLimitListData>& pStep,
                                              const Ptr<LimitCondition>& pCondition, int nLevel);
  static float GetEquipLimitAbility_Value(const Ptr<EquipLimitListData>& pStep, const Ptr<LimitAbility>& pAbility,
                                          int nLevel, int nIndex);
  static float GetEquipLimitAbility_BuffTime(const Ptr<EquipLimitListData>& pStep, const Ptr<LimitAbility>& pAbility,
                                             int nLevel, int nIndex);

  const Groups<LimitGroupData>& LimitTableData() const { return m_limitTableData; }
  const Groups<EquipLimitGroupData>& EquipLimitTableData() const { return m_equipLimitTableData; }

 protected:
  void Initialize() override;

 private:
  void LoadConditions();
  void LoadAbilities();
  void LoadCharacterSteps();
  void LoadEquipmentSteps();
  /// Answers the numbers of the ability columns that named one.
  std::vector<int> ReadStep(const SheetRow& row, LimitListData& step) const;

  Groups<LimitGroupData> m_limitTableData;
  Groups<EquipLimitGroupData> m_equipLimitTableData;
  std::vector<Ptr<LimitCondition>> m_conditionDataList;
  std::vector<Ptr<LimitAbility>> m_abilityDataList;
  std::vector<Ptr<LimitBreakData>> m_limitBreakTableData;
};
