#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/definitions/loading/GameTableData.h"
#include "game/definitions/skills/AbilData.h"
#include "game/definitions/skills/SkillEffectData.h"

class GameActor;
class ProjectileTableData;
class SkillDirectTableData;

/// The numbers of a skill at one level, or what each level adds to them.
class SkillValueData : public DefinitionRecord {
 public:
  void Transfer(RecordIO& io) override;
  /// Takes the cool time and copies of the abilities from the skill's first level.
  void CopyFromSkillData(const SkillTableData& pSkill);

  float coolTime = 0;
  /// When it is greater, the cool time is drawn between the two.
  float coolTimeMax = 0;
  std::vector<Ptr<AbilTableData>> abils;
};

/// One skill of an actor, embedded in that actor's record.
class SkillTableData : public GameTableData,
                       public DefinitionRecord,
                       public std::enable_shared_from_this<SkillTableData> {
 public:
  using GameTableData::GameTableData;

  void Transfer(RecordIO& io) override;
  Ptr<SkillValueData> GetSkillValue(int nLevel);
  /// The two ready effects, then the two casting effects; any may be null.
  std::array<Ptr<SkillEffectData>, 4> Effects() const {
    return {skillEffectData1, skillEffectData2, skillEffectData3, skillEffectData4};
  }

  /// The description with the level's numbers in place of "[SV:ability:parameter:V1:format]", of "[BV:...]" for the
  /// ability's buff, both counting from 1, and of "[BT:ability:format]" for that buff's duration, counting from 0.
  std::string ParseDescriptionLocalstring(int nLevel, bool bDetail);
  /// The first placeholder that begins in this way, brackets included; empty when there is none.
  static std::string GetLocalstringParameter(std::string_view szText, std::string_view szStart);
  static std::string GetLocalstringParamValue(const Ptr<AbilParamData>& pParam, std::string_view szValueKind,
                                              std::string_view szFormat);
  static std::string GetLocalstringParamFormat(float fValue, std::string_view szFormat);

  Routine Precache(Callback<> pOnComplete);
  void KillPrecache();

  /// Starts the presentation: all of it for the cast (`bPresentEvent`), the shakes again for a channeling step.
  void ActivateSkillDirect(Ref<GameActor> pCaster, bool bPresentEvent, int nIndex);

  eSkillType::e skillType = eSkillType::ACTIVE;
  eSkillCastType::e castType = eSkillCastType::DELAY;
  int skillCost = 0;
  Ptr<IconTableData> iconData;
  std::string nameTid;
  std::string descTid;
  std::string descDetailTid;
  bool canCancel = false;
  bool hitReaction = false;
  bool hitEmission = false;
  int maxHitCount = 0;
  /// The share of its cool time that the skill starts a battle with.
  float firstCoolTime = 0;
  float castingTime = 0;
  bool showAttackGuide = false;
  float showAttackGuidExtraTime = 0;
  bool isChanneling = false;
  int channelingCount = 0;
  bool isEnableRotation = false;
  bool canCastWithoutRange = false;

  bool delayProcEnabled = false;
  float delayProcMaxTime = 0;
  int delayProcStep = 6;
  eSkillDelayedProcType::e delayProcType = eSkillDelayedProcType::Max;
  eSkillDelayedProcPoint::e delayProcPoint = eSkillDelayedProcPoint::Max;
  bool delayProcCW = false;

  Ptr<SkillValueData> skillValue = New<SkillValueData>();
  Ptr<SkillValueData> skillValuePerLv;
  /// Added against a target that carries the debuff which the ability asks for.
  Ptr<SkillValueData> skillValueExtra;
  /// The levels worked out so far.
  std::map<int, Ptr<SkillValueData>> overrideData;

  Ptr<SkillEffectData> skillEffectData1;
  Ptr<SkillEffectData> skillEffectData2;
  Ptr<SkillEffectData> skillEffectData3;
  Ptr<SkillEffectData> skillEffectData4;
  Ptr<SFXTableData> sfxReady;
  Ptr<SFXTableData> sfxCast;
  Ptr<SkillDirectTableData> directInfo;
  /// A cast plays one of these animator parameters, picked at random.
  std::vector<std::string> aniParamName;
  Ptr<ProjectileTableData> projectileData;
  /// How far from its target the skill may be started.
  float maxCastDistance = 0;

 private:
  float CalculateMaxCastDistance() const;
};
