#pragma once

#include "framework/presentation/popup/UIPopup.h"

class SkillTableData;
class UIList_Slot_Skill;
struct AffiliationData;
struct LeaderSkillData;
struct ServerData_Actor;
struct SkillRawData;
struct TranscedenceSkillData;

/// One skill, leader skill, transcendence skill or faction at a glance, of the player's character or another's.
/// The character may be null.
class UIPopup_SimpleInfo_Skill : public Qv::UIPopup {
  COMPONENT(UIPopup_SimpleInfo_Skill, Qv::UIPopup)

  /// A chain skill without a name of its own is called a chain skill, here only.
  void Init(Ptr<ServerData_Actor> pActor, Ptr<SkillTableData> pSkill, bool bisChainSkill);
  void Init(Ptr<ServerData_Actor> pActor, Ptr<LeaderSkillData> pLeaderSkill);
  void Init(Ptr<ServerData_Actor> pActor, Ptr<TranscedenceSkillData> pTransSkill);
  void Init(Ptr<ServerData_Actor> pActor, Ptr<AffiliationData> pAffiliation);
  /// A bonus of the kind that the squad view shows.
  void Init(Ptr<ServerData_Actor> pActor, Ptr<SkillRawData> pBonus);

  void Describe(Fields& f) override;

 private:
  Ref<UIList_Slot_Skill> _skillSlot;
  Ref<Text> _text_unlockInfoForTransSkill;
};
