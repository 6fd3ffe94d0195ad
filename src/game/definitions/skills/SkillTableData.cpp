/*
 * Moves a skill's record in and out through one Transfer, and works out from it the values for a
 * given level. Transfer handles the first level, the gain per level and the effects; when reading,
 * it ends by deriving maxCastDistance from the abilities or the projectile. GetSkillValue builds
 * higher levels on demand from the first level plus the gain and keeps them in overrideData.
 * Precache and KillPrecache walk the same abilities, effects and sounds.
 */
#include "game/definitions/skills/SkillTableData.h"

#include <algorithm>
#include <limits>

#include "game/definitions/GameConstants.h"
#include "game/definitions/GameTable_EnvVars.h"
#include "game/definitions/loading/Precache.h"
#include "game/definitions/loading/RecordIO.h"
#include "game/definitions/presentation/GameTable_SFX.h"
#include "game/definitions/skills/GameTable_Projectile.h"
#include "game/definitions/skills/SkillDirectTableData.h"

namespace {

constexpr float kAnyDistance = std::numeric_limits<float>::max();

void TransferEffect(RecordIO& io, std::string_view flagKey, Ptr<SkillEffectData>& effect, bool isReady,
                    std::string_view suffix) {
  // When writing, an effect with neither a particle nor a decal leaves nothing in the record, not
  // even its flag. When reading, the flag decides whether an effect is made.
  bool present = effect && (effect->particle || effect->decal);
  if (io.IsReading() || present) io.Value(flagKey, present);
  if (!present) return;
  if (io.IsReading()) effect = New<SkillEffectData>();
  effect->Transfer(io, isReady, suffix);
}

/// An ability on the caster itself needs no target near, unless it teleports to one.
float ReachOf(const AbilTableData& ability) {
  if (ability.targetType != eSkillTargetType::SELF) return ability.skillRange;
  for (const Ptr<AbilParamData>& parameter : ability.abilParam) {
    // The first teleport parameter decides, and its value stands in for skillRange.
    if (parameter->abilParam == eAbilParameter::TELEPORT_TO_TARGET) return parameter->abilValue;
  }
  // The largest float never wins a min, so such an ability does not shorten the distance of the
  // whole skill.
  return kAnyDistance;
}

// Changes the parameters of `values` in place, so it must be a copy of its own. Abilities and
// parameters pair up by position, and a surplus on either side is ignored: with three abilities
// and gains for two, the third keeps its numbers.
void AddLevels(SkillValueData& values, const SkillValueData& perLevel, float levels) {
  values.coolTime += perLevel.coolTime * levels;
  values.coolTimeMax += perLevel.coolTimeMax * levels;
  for (size_t i = 0; i < std::min(values.abils.size(), perLevel.abils.size()); ++i) {
    const auto& parameters = values.abils[i]->abilParam;
    const auto& steps = perLevel.abils[i]->abilParam;
    for (size_t j = 0; j < std::min(parameters.size(), steps.size()); ++j) parameters[j]->AddValues(*steps[j], levels);
  }
}

}  // namespace

void SkillValueData::Transfer(RecordIO& io) {
  io.Value("CLT", coolTime);
  io.Value("CLTM", coolTimeMax);
  io.Children("ATC", "AT", abils);
}

void SkillValueData::CopyFromSkillData(const SkillTableData& pSkill) {
  // The copies gather in a separate list, so the loop stays valid even when this object is the
  // skill's own skillValue.
  std::vector<Ptr<AbilTableData>> copies;
  for (const Ptr<AbilTableData>& ability : pSkill.skillValue->abils) copies.push_back(ability->Copy());
  coolTime = pSkill.skillValue->coolTime;
  abils = std::move(copies);
}

void SkillTableData::Transfer(RecordIO& io) {
  io.Value("ST", skillType, eSkillType::ATTACK);
  io.Value("CT", castType, eSkillCastType::DELAY);
  io.Value("SC", skillCost);
  io.IconOrEmpty("ICN", iconData);
  io.Value("NM", nameTid);
  io.Value("DC", descTid);
  io.Value("DCDT", descDetailTid);
  io.Value("CC", canCancel);
  io.Value("HR", hitReaction);
  io.Value("HE", hitEmission);
  io.Value("HC", maxHitCount);
  io.Value("FCLT", firstCoolTime);
  io.Value("CSTT", castingTime);
  io.Value("SAG", showAttackGuide);
  io.Value("SAGET", showAttackGuidExtraTime);
  io.Value("CNL", isChanneling);
  io.Value("CNLC", channelingCount);
  io.Value("IER", isEnableRotation);
  io.Value("CCWR", canCastWithoutRange);

  // The first level lies in the skill's own record, where its longest cool time has another key.
  io.Value("CLT", skillValue->coolTime);
  io.Value("CLTMX", skillValue->coolTimeMax);
  io.Children("ATC", "AT", skillValue->abils);
  io.Child("SKPLV", skillValuePerLv);
  io.Child("SKEXT", skillValueExtra);

  // All four effects go through the same record, so isReady and the suffix together tell them
  // apart.
  TransferEffect(io, "SER1", skillEffectData1, true, "");
  TransferEffect(io, "SER2", skillEffectData2, true, "2");
  TransferEffect(io, "SEC1", skillEffectData3, false, "");
  TransferEffect(io, "SEC2", skillEffectData4, false, "2");
  io.Row("SFXR", sfxReady);
  io.Row("SFXC", sfxCast);
  io.Values("APC", "AP", aniParamName);

  io.Value("DP_ENB", delayProcEnabled);
  io.Value("DP_TM", delayProcMaxTime);
  io.Value("DP_ST", delayProcStep);
  io.Value("DP_TP", delayProcType, eSkillDelayedProcType::Max);
  io.Value("DP_PT", delayProcPoint, eSkillDelayedProcPoint::Max);
  io.Value("DP_CW", delayProcCW);
  io.Child("PRJTL", projectileData, TId());
  io.Child("SDI", directInfo);

  // The distance has no key of its own. It is derived last because it needs skillValue and
  // projectileData as read above.
  if (io.IsReading()) maxCastDistance = CalculateMaxCastDistance();
}

float SkillTableData::CalculateMaxCastDistance() const {
  const float share = GameTable_EnvVars::GetVarFloat(eGameEnvVar::GAME_AUTO_SKILL_RANGE_MAX_PERCENT);
  // A projectile reaches as far as it flies, whatever the abilities say. With a share of 0.8, a
  // velocity of 10 and a lifetime of 2 give 16, unless the constant is lower.
  if (projectileData) {
    return std::min(share * projectileData->velocity * projectileData->lifeTime,
                    GameConstants::GAME_SKILL_PROJECTILE_CAST_RANGE);
  }
  float shortest = kAnyDistance;
  for (const Ptr<AbilTableData>& ability : skillValue->abils) {
    // A reach of zero or less is passed over, as it would otherwise bring the whole skill down to
    // it. Reaches of 5, 0 and 3 give 3.
    if (const float reach = ReachOf(*ability); reach > 0) shortest = std::min(shortest, reach);
  }
  return shortest * share;
}

Ptr<SkillValueData> SkillTableData::GetSkillValue(int nLevel) {
  // These cases return the first level's own object, and later calls for a level return the same
  // cached one, so a caller must not change what it gets.
  if (nLevel <= 1 || !skillValuePerLv) return skillValue;
  // A new level gets a null entry here. `values` refers to that entry, so the assignment below
  // also fills the cache.
  Ptr<SkillValueData>& values = overrideData[nLevel];
  if (values) return values;

  values = New<SkillValueData>();
  // Going through JSON gives the new level its own abilities and parameters, so AddLevels leaves
  // the first level untouched.
  values->ParseJSON(skillValue->ToJSON());
  // The first level carries no gain, so level 5 adds it four times: a cool time of 10 with a gain
  // of -0.5 becomes 8.
  AddLevels(*values, *skillValuePerLv, static_cast<float>(nLevel - 1));
  return values;
}

// Each awaited load ends before the next begins, and pOnComplete runs after them all.
Routine SkillTableData::Precache(Callback<> pOnComplete) {
  for (const Ptr<AbilTableData>& ability : skillValue->abils) co_await ability->Precache(nullptr);
  for (const Ptr<SkillEffectData>& effect : Effects()) {
    if (effect) co_await effect->Precache(nullptr);
  }
  if (sfxReady) sfxReady->Precache();
  if (sfxCast) sfxCast->Precache();
  pOnComplete();
}

void SkillTableData::KillPrecache() {
  for (const Ptr<AbilTableData>& ability : skillValue->abils) ability->KillPrecache();
  for (const Ptr<SkillEffectData>& effect : Effects()) {
    if (effect) effect->KillCache();
  }
  KillPrecacheOf(sfxReady, sfxCast);
}
