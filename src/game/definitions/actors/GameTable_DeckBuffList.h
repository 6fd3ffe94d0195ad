#pragma once

#include <array>
#include <optional>
#include <span>

#include "game/definitions/actors/GameTable_PCActorList.h"
#include "game/definitions/enums/SystemEnums.h"

class AbilParamData;
class GameActor;
class SheetRow;
struct ServerData_Actor_Client;
struct UserSquadState;

/// Something that a squad's make-up must fulfil.
class LeaderSkillConditionData {
 public:
  PLAIN_ENUM(e, Character, CharacterType, Solo, Max);
  /// A slot where nobody stands is null.
  using Squad = std::span<const Ptr<ServerData_Actor_Client>>;
  using SlotMask = std::array<bool, 3>;

  virtual ~LeaderSkillConditionData() = default;

  /// Null when the row has no condition of that number.
  static Ptr<LeaderSkillConditionData> ParseCondition(const SheetRow& row, int nIndex);
  /// The slots that fulfil it; nothing when the squad does not.
  std::optional<SlotMask> CheckCondition(Squad vSquad) const { return CheckCondition_Internal(vSquad); }

 protected:
  virtual std::optional<SlotMask> CheckCondition_Internal(Squad vSquad) const = 0;
};

/// A certain character is in the squad.
class LeaderSkillCondition_Actor : public LeaderSkillConditionData {
 public:
  explicit LeaderSkillCondition_Actor(std::string szActorTid) : reqValue(std::move(szActorTid)) {}

  std::string reqValue;

 protected:
  std::optional<SlotMask> CheckCondition_Internal(Squad vSquad) const override;
};

/// One member has a certain element.
class LeaderSkillCondition_ProbType : public LeaderSkillConditionData {
 public:
  explicit LeaderSkillCondition_ProbType(eActorElementType::e eType) : reqType(eType) {}

  eActorElementType::e reqType;

 protected:
  std::optional<SlotMask> CheckCondition_Internal(Squad vSquad) const override;
};

/// The squad holds a certain character and nobody else.
class LeaderSkillCondition_Solo : public LeaderSkillConditionData {
 public:
  explicit LeaderSkillCondition_Solo(std::string szActorTid) : reqValue(std::move(szActorTid)) {}

  std::string reqValue;

 protected:
  std::optional<SlotMask> CheckCondition_Internal(Squad vSquad) const override;
};

struct LeaderSkillBuffData {
  eAbilParameter::e skillType = eAbilParameter::Max;
  float skillValue = 0;
};

/// A synergy: a bonus for every member of a squad that meets its conditions.
struct LeaderSkillData : SkillRawData {
  /// One for each entry of `skills`, also for the unused ones, whose kind is `Max`.
  std::vector<Ptr<AbilParamData>> GetAbilParam() const;

  std::string tid;
  std::array<LeaderSkillBuffData, 5> skills;
  eSkillTargetType::e target = eSkillTargetType::Max;
  /// The game modes that it is limited to; empty for all.
  std::vector<eGameRuleType::e> applyContent;
  Ptr<LeaderSkillConditionData> conditionA;
  Ptr<LeaderSkillConditionData> conditionB;
  Ptr<LeaderSkillConditionData> conditionC;
};

/// The synergies. A squad gets the first whose conditions it meets.
class GameTable_DeckBuffList : public Qv::Singleton<GameTable_DeckBuffList> {
 public:
  const std::vector<Ptr<LeaderSkillData>>& GetAllList() const { return _tableDatas.Values(); }
  Ptr<LeaderSkillData> FindDataByTid(std::string_view szTid) const { return _tableDatas[szTid]; }
  const Qv::QvTableKeyFastHash<LeaderSkillData>& TableDatas() const { return _tableDatas; }

  Ptr<LeaderSkillData> CheckCondition(eGameRuleType::e eRule, const Ptr<UserSquadState>& pSquad) const;
  Ptr<LeaderSkillData> CheckCondition(eGameRuleType::e eRule, const std::vector<Ref<GameActor>>& vActors) const;
  Ptr<LeaderSkillData> CheckConditionOnlySquad(const Ptr<UserSquadState>& pSquad) const;

 protected:
  void Initialize() override;

 private:
  Ptr<LeaderSkillData> FirstMet(std::optional<eGameRuleType::e> rule, LeaderSkillConditionData::Squad squad) const;

  Qv::QvTableKeyFastHash<LeaderSkillData> _tableDatas;
};
