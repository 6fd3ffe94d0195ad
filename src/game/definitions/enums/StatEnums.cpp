/*
 * Holds the rules for stats and ability parameters: their limits, names, display formats and the
 * stat that a parameter changes. `eActorStatParam` joins both enumerations in one number space,
 * and its methods convert a value back to its own enumeration before asking that one for the
 * answer. A failed conversion gives `Max`, which the called rules accept as matching nothing. Many
 * rules test ranges or positions, so the order of members matters as much as their names.
 */
#include "game/definitions/enums/StatEnums.h"

#include <limits>

#include "base/Format.h"
#include "base/Math.h"
#include "framework/core/locale/QvLocaleTable.h"
#include "game/definitions/GameTable_EnvVars.h"
#include "game/definitions/enums/EnumLookup.h"

using namespace EnumLookup;

namespace {

// Names the setting that caps a stat; `Max` means that the stat has no cap.
eGameEnvVar::e UpperBoundOf(eActorStatType::e stat) {
  switch (stat) {
    case eActorStatType::CRI: return eGameEnvVar::ACTOR_CRIHIT_MAX_VALUE;
    case eActorStatType::CRIDAM: return eGameEnvVar::ACTOR_CRIDMG_MAX_VALUE;
    case eActorStatType::DODGE: return eGameEnvVar::ACTOR_MAX_DODGERATE;
    case eActorStatType::BLOCKRATE: return eGameEnvVar::ACTOR_MAX_BLOCKRATE;
    case eActorStatType::PENETRATE: return eGameEnvVar::ACTOR_PENET_DAMAGE_MAX_VALUE;
    case eActorStatType::ACCURACY: return eGameEnvVar::ACTOR_MAX_HIT_RATE;
    default:
      // The five resistances share one cap, which needs them to stay adjacent in the enumeration.
      const bool isResistance = stat >= eActorStatType::REGIST_STUN && stat <= eActorStatType::REGIST_BLEED;
      return isResistance ? eGameEnvVar::ACTOR_MAX_REGISTDEBUFF : eGameEnvVar::Max;
  }
}

bool HasThreeDecimals(eActorStatParam::e param) {
  return param == eActorStatParam::MOVESPEED || param == eActorStatParam::REGIST_DEBUFF_FIX_MODIFY;
}

// Undoes `eActorStatParam::Parse`: `ATK_RATE_MODIFY` is 30 in the joint space, and 30 - 24 gives
// 6, its number in `eAbilParameter`. Both lists must keep the same order, since the header's
// `static_assert` compares only where they end.
eAbilParameter::e ToAbilParameter(eActorStatParam::e param) {
  if (!eActorStatParam::IsAbilParam(param)) return eAbilParameter::Max;
  return static_cast<eAbilParameter::e>(param - eActorStatParam::HP_FIX_MODIFY);
}

}  // namespace

// These stats hold fractions, so 0.25 is shown as 25%. The range runs from `COOLTIME` through the
// resistances and gather bonuses to `HPRECOVER`; a stat inserted between them becomes a percentage
// too.
bool eActorStatType::IsPercentageValue(e eType) {
  return IsOneOf(eType, {CRI, CRIDAM, ATKSPEED}) || (eType >= COOLTIME && eType <= HPRECOVER);
}

// A stat without a cap gets the largest float, so callers can clamp without a special case.
float eActorStatType::GetMaxValue(e eType) {
  const eGameEnvVar::e bound = UpperBoundOf(eType);
  return bound == eGameEnvVar::Max ? std::numeric_limits<float>::max() : GameTable_EnvVars::GetVarFloat(bound);
}

// A cap does not imply a floor setting: `CRIDAM` and the resistances have the first but use 0
// here.
float eActorStatType::GetMinValue(e eType) {
  switch (eType) {
    case CRI: return GameTable_EnvVars::GetVarFloat(eGameEnvVar::ACTOR_CRIHIT_MIN_VALUE);
    case DODGE: return GameTable_EnvVars::GetVarFloat(eGameEnvVar::ACTOR_MIN_DODGERATE);
    case BLOCKRATE: return GameTable_EnvVars::GetVarFloat(eGameEnvVar::ACTOR_MIN_BLOCKRATE);
    case PENETRATE: return GameTable_EnvVars::GetVarFloat(eGameEnvVar::ACTOR_PENET_DAMAGE_MIN_VALUE);
    case ACCURACY: return GameTable_EnvVars::GetVarFloat(eGameEnvVar::ACTOR_MIN_HIT_RATE);
    default: return 0;
  }
}

// The keys follow the member order and end at `GATHER_TICKET`. `HPRECOVER` and `SHIELD_EXTRADAM`
// lie past the end and fall back to their member names.
std::string eActorStatType::GetName(e eType) {
  return TextAt(eType, {"UI_HP",          "UI_Attack",        "UI_Defense",     "UI_Critical",     "UI_CriticalAttack",
                        "UI_AtkSpeed",    "UI_MoveSpeed",     "UI_Cooltime",    "UI_Dodge",        "UI_Block",
                        "UI_PropertyAtk", "UI_PropertyDef",   "UI_Penetation",  "UI_HitRate",      "UI_Regist_Stun",
                        "UI_Regist_Bind", "UI_Regist_Silent", "UI_Regist_Slow", "UI_Regist_Bleed", "UI_GatherSilver",
                        "UI_GatherExp",   "UI_GatherTicket"},
                Enums::ToString(eType));
}

// The range also takes in the status effects from `INVINCIBLE` to `BIND` and `HPRECOVER_PER_HIT`,
// so the test covers more than the names ending in `RATE_MODIFY`.
bool eAbilParameter::IsRateModifier(e eType) {
  return (eType >= INVINCIBLE && eType <= HPRECOVER_RATE_MODIFY) ||
         IsOneOf(eType, {HP_RATE_MODIFY, MAXHP_RATE_MODIFY, COOLTIME_RATE_MODIFY, ATK_RATE_MODIFY, DEF_RATE_MODIFY,
                         CRI_RATE_MODIFY, CRIDAM_RATE_MODIFY, MOVE_RATE_MODIFY, ATKSPEED_RATE_MODIFY,
                         PENETRATE_RATE_MODIFY, BLOCK_RATE_MODIFY, DODGE_RATE_MODIFY, ACCURACY_RATE_MODIFY,
                         PROPDAMINC_RATE_MODIFY, PROPDAMDEC_RATE_MODIFY, SHIELD_EXTRADAM_RATE_MODIFY});
}

// A fixed change and a rate change of one stat lead to the same target. `HP_FIX_MODIFY` and
// `HP_RATE_MODIFY` give `Max`; only the `MAXHP` pair reaches the HP stat.
eActorStatType::e eAbilParameter::ApplyStatTarget(e eType) {
  switch (eType) {
    case MAXHP_FIX_MODIFY:
    case MAXHP_RATE_MODIFY: return eActorStatType::HP;
    case ATK_RATE_MODIFY: return eActorStatType::ATK;
    case DEF_RATE_MODIFY: return eActorStatType::DEF;
    case CRI_FIX_MODIFY:
    case CRI_RATE_MODIFY: return eActorStatType::CRI;
    case CRIDAM_FIX_MODIFY:
    case CRIDAM_RATE_MODIFY: return eActorStatType::CRIDAM;
    case MOVE_FIX_MODIFY:
    case MOVE_RATE_MODIFY: return eActorStatType::MOVESPEED;
    case ATKSPEED_FIX_MODIFY:
    case ATKSPEED_RATE_MODIFY: return eActorStatType::ATKSPEED;
    case PENETRATE_FIX_MODIFY:
    case PENETRATE_RATE_MODIFY: return eActorStatType::PENETRATE;
    case BLOCK_FIX_MODIFY:
    case BLOCK_RATE_MODIFY: return eActorStatType::BLOCKRATE;
    case DODGE_FIX_MODIFY:
    case DODGE_RATE_MODIFY: return eActorStatType::DODGE;
    case ACCURACY_FIX_MODIFY:
    case ACCURACY_RATE_MODIFY: return eActorStatType::ACCURACY;
    case PROPDAMINC_RATE_MODIFY: return eActorStatType::PROPEDAM_INC;
    case PROPDAMDEC_RATE_MODIFY: return eActorStatType::PROPEDAM_DEC;
    case HPRECOVER_RATE_MODIFY: return eActorStatType::HPRECOVER;
    default: return eActorStatType::Max;
  }
}

// The two extra parameters are caught first because `ApplyStatTarget` would answer `Max` for them.
eActorStatType::e eAbilParameter::ApplyLimitStatTarget(e eType) {
  if (eType == COOLTIME_RATE_MODIFY) return eActorStatType::COOLTIME;
  if (eType == SHIELD_EXTRADAM_RATE_MODIFY) return eActorStatType::SHIELD_EXTRADAM;
  return ApplyStatTarget(eType);
}

// Lists the exceptions, so a new parameter reads V by default, whereas it must be added by hand to
// the three tests below.
bool eAbilParameter::IsUseParameterV(e eType) {
  return !IsOneOf(eType, {INVINCIBLE, STUN, SLEEP, FEAR, SILENT, BIND, REMOVE_BUFF, REMOVE_DEBUFF});
}

bool eAbilParameter::IsUseParameterT(e eType) {
  return IsOneOf(
      eType, {SLIDING_SPEED, KNOCKBACK_SPEED, KNOCKBACK_HIGHPOW_SPEED, PUSH_SPEED, PUSH_HIGHPOW_SPEED, FLOAT_DISTANCE,
              FLOAT_HIGHPOW_DISTANCE, FLOAT_HIT_DOWN, SHIELD_FIX_MODIFY, SHIELD_HPRATIO_MODIFY});
}

bool eAbilParameter::IsUseParameterV2(e eType) {
  return IsOneOf(eType, {HP_FIX_MODIFY, HP_RATE_MODIFY, WEAPON_RATE_MODIFY, FLOAT_DISTANCE, FLOAT_HIGHPOW_DISTANCE,
                         TELEPORT_TO_TARGET});
}

// These two also pass the other three tests, so they read all four values.
bool eAbilParameter::IsUseParameterT2(e eType) { return eType == FLOAT_DISTANCE || eType == FLOAT_HIGHPOW_DISTANCE; }

// The cases come first because the stat's name would be missing or different: `MAXHP_RATE_MODIFY`
// would otherwise read "UI_HP", and `COOLTIME_RATE_MODIFY` has no target in `ApplyStatTarget`.
std::string eAbilParameter::GetName(e eType) {
  switch (eType) {
    case MAXHP_FIX_MODIFY:
    case MAXHP_RATE_MODIFY: return "UI_MaxHP";
    case ACCURACY_FIX_MODIFY:
    case ACCURACY_RATE_MODIFY: return "UI_Accuracy";
    case COOLTIME_RATE_MODIFY: return "UI_Cooltime";
    case INVINCIBLE: return "UI_Invincible";
    case STUN: return "UI_Stun";
    case SLEEP: return "UI_Sleep";
    case FEAR: return "UI_Fear";
    case BIND: return "UI_Bind";
    case COOLTIME_RATE_MODIFY_TAG: return "UI_TAG_Cooltime";
    case COOLTIME_RATE_MODIFY_DASH: return "UI_Dash_Cooltime";
    case HPRECOVER_PER_HIT: return "UI_HIT_HP";
    case HPRECOVER_RATE_MODIFY: return "UI_Recover_HP";
    case REGIST_DEBUFF_FIX_MODIFY: return "UI_Debuff_Regist";
    default: break;
  }
  // The rest go by the name of the stat they change, if any.
  const eActorStatType::e stat = ApplyStatTarget(eType);
  // `CRI_FIX_MODIFY` keeps its member name, although `CRI_RATE_MODIFY` takes the key of the same
  // stat.
  return stat == eActorStatType::Max || eType == CRI_FIX_MODIFY ? Enums::ToString(eType)
                                                                : eActorStatType::GetName(stat);
}

// The cast needs no offset because the joint space begins with the stats in the same order: `CRI`
// is 3 in both.
eActorStatType::e eActorStatParam::ToStatType(e eType) {
  return IsActorStat(eType) ? static_cast<eActorStatType::e>(eType) : eActorStatType::Max;
}

void eActorStatParam::ParseStatus(e eType, eActorStatType::e& eStat, eAbilParameter::e& eParam) {
  eStat = ToStatType(eType);
  eParam = ToAbilParameter(eType);
}

std::string eActorStatParam::GetName(e eType) {
  if (IsActorStat(eType)) return eActorStatType::GetName(ToStatType(eType));
  return IsAbilParam(eType) ? eAbilParameter::GetName(ToAbilParameter(eType)) : "";
}

// At most one conversion succeeds; the other yields `Max`, which is false in its test.
bool eActorStatParam::IsPercentageValue(e eType) {
  return eActorStatType::IsPercentageValue(ToStatType(eType)) || eAbilParameter::IsRateModifier(ToAbilParameter(eType));
}

// False does not imply a whole number: `CRI` is false here yet is shown as a percentage.
bool eActorStatParam::IsFloatValue(e eType) {
  return HasThreeDecimals(eType) || eType == MAXHP_RATE_MODIFY || eType == ATKSPEED_RATE_MODIFY;
}

// Only these eight rates scale full stats; `DODGE_RATE_MODIFY`, for one, gives `Max`. The limit
// variant is needed to resolve `COOLTIME_RATE_MODIFY`.
eActorStatType::e eActorStatParam::GetEffectiveStat(e eType) {
  const bool scales = IsOneOf(eType, {MAXHP_RATE_MODIFY, COOLTIME_RATE_MODIFY, ATK_RATE_MODIFY, DEF_RATE_MODIFY,
                                      CRI_RATE_MODIFY, CRIDAM_RATE_MODIFY, MOVE_RATE_MODIFY, ATKSPEED_RATE_MODIFY});
  return scales ? eAbilParameter::ApplyLimitStatTarget(ToAbilParameter(eType)) : eActorStatType::Max;
}

// Picks one of three forms: 0.125 of `CRI` reads "12.50%", or "+12.50%" with a forced sign, a
// `MOVESPEED` of 1.25 reads "1.250", and other values become whole numbers.
std::string eActorStatParam::GetDescstring(e eType, float fValue, bool bForcedSign, bool bIncludeName) {
  const std::string name = bIncludeName ? Qv::QvLocaleTable::GetLocalstring(GetName(eType)) + " " : "";
  if (IsPercentageValue(eType)) return name + Format(bForcedSign ? "{0:+0.00;-#.00}%" : "{0:F2}%", fValue * 100);
  if (HasThreeDecimals(eType)) return name + Format(bForcedSign ? "{0:+0.000;-#.000}" : "{0:F3}", fValue);
  return name + Format(bForcedSign ? "{0:+0;-#}" : "{0:N0}", Math::ToInt(fValue));
}

std::string eActorStatParam::ParseStatString(e eType, bool bForcedSign, float fStatValue) {
  // A sum that should be 100 but came out as 99.9998 is lifted to 100.0001 before the conversion
  // to a whole number. The other two forms do not use the slack.
  constexpr float kRoundingSlack = 0.0003f;
  if (IsPercentageValue(eType)) return Format(bForcedSign ? "{0:+0.00;-0.00}%" : "{0:F2}%", fStatValue * 100);
  if (HasThreeDecimals(eType)) return Format(bForcedSign ? "{0:+0.000;-0.000}" : "{0:F3}", fStatValue);
  return Format(bForcedSign ? "{0:+0;-0}" : "{0:N0}", Math::ToInt(fStatValue + kRoundingSlack));
}
