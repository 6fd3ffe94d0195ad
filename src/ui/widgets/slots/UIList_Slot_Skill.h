#pragma once

#include "ui/widgets/slots/UIList_Slot.h"

class SkillTableData;
struct AffiliationData;
struct LeaderSkillData;
struct ServerData_Actor;
struct SkillRawData;
struct TranscedenceSkillData;

/// One skill of a character at its level, or a bonus that is described like one.
class UIList_Slot_Skill : public UIList_Slot {
  COMPONENT(UIList_Slot_Skill, UIList_Slot)

  using ClickCallback = Callback<Ref<UIList_Slot_Skill>>;

  /// The offset is added to the skill's level: 1 previews the next, and -1 is for a chain skill, which has none.
  void Init(Ptr<ServerData_Actor> pActorState, Ptr<SkillTableData> pSkillData, ClickCallback pOnClick,
            int nShowLevelOffset = 0);
  void Init(Ptr<SkillRawData> pRawSkillData, ClickCallback pOnClick = {});
  void Init(const Ptr<LeaderSkillData>& pLeaderSkill, int nGrade, ClickCallback pOnClick);
  void Init(const Ptr<TranscedenceSkillData>& pTransSkillData, int nTrans, ClickCallback pOnClick);
  void Init(const Ptr<AffiliationData>& pAffiliationData, int nTrans, ClickCallback pOnClick);

  const Ptr<ServerData_Actor>& CurActor() const { return _curActor; }
  const Ptr<SkillTableData>& CurSkill() const { return _curSkill; }
  const Ptr<SkillRawData>& RawSkill() const { return _rawSkill; }

  void Describe(Fields& f) override;

 protected:
  void OnClickButton() override { _onClick(this); }

 private:
  int SkillLevel() const;

  Ref<Text> _coolTimeDesc;
  Ptr<ServerData_Actor> _curActor;
  Ptr<SkillTableData> _curSkill;
  Ptr<SkillRawData> _rawSkill;
  ClickCallback _onClick;
};
