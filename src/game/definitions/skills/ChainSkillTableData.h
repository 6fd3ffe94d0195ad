#pragma once

#include "game/definitions/skills/SkillTableData.h"

class PCActorData;

/// For `chainTime` seconds after the actor casts one skill, another is replaced by a stronger copy.
class ChainSkillTableData : public GameTableData {
 public:
  explicit ChainSkillTableData(const std::string& szTid = {})
      : GameTableData(szTid), _overrideSkillData(New<SkillTableData>(szTid)) {}

  /// Answers whether the actor has the skill that the chain replaces.
  bool ParseJSON(const ActorTableData& pActor, const Json& node);
  Json ToJSON();

  /// The chain skill, built on first use with the values of level 1.
  Ptr<SkillTableData> GetSkillData(const Ptr<PCActorData>& pActorData);
  /// Builds a plain copy of the replaced skill.
  void RefreshSkillData(const ActorTableData& pActor);
  /// Builds the chain skill from the replaced skill at that level and what the chain changes.
  void RefreshSkillData(const Ptr<ActorTableData>& pActor, int nSkillLevel);

  /// What the chain changes.
  const Ptr<SkillTableData>& OverrideSkillData() const { return _overrideSkillData; }
  const Ptr<SkillTableData>& ChainCondition() const { return _chainCondition; }
  const Ptr<SkillTableData>& ChainTargetSkill() const { return _chainTargetSkill; }
  const Ptr<SkillTableData>& CreatedSkillData() const { return _createdSkillData; }

  /// The id of the skill that opens the chain.
  std::string chainCondition;
  /// The id of the skill that it replaces.
  std::string chainTarget;
  float chainTime = 0;

 private:
  void TransferLink(RecordIO& io);
  void FindSkillsOf(const ActorTableData& actor);

  Ptr<SkillTableData> _overrideSkillData;
  Ptr<SkillTableData> _chainCondition;
  Ptr<SkillTableData> _chainTargetSkill;
  Ptr<SkillTableData> _createdSkillData;
};
