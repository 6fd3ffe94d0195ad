#pragma once

#include <string>

#include "game/definitions/enums/IGameEnum.h"

/// The live stats of a fighting unit.
struct eActorStatType {
  GAME_ENUM(HP, ATK, DEF, CRI, CRIDAM, ATKSPEED, MOVESPEED, COOLTIME, DODGE, BLOCKRATE, PROPEDAM_INC, PROPEDAM_DEC,
            PENETRATE, ACCURACY, REGIST_STUN, REGIST_BIND, REGIST_SILENT, REGIST_SLOW, REGIST_BLEED, GATHER_SILVER,
            GATHER_EXP, GATHER_TICKET, HPRECOVER, SHIELD_EXTRADAM, Max);

  static bool IsPercentageValue(e eType);
  /// False for the rate stats, which stand for 1 plus their value and ignore fixed changes.
  static constexpr bool IsUseConstantValue(e eType) {
    return eType != ATKSPEED && eType != COOLTIME && eType != HPRECOVER;
  }
  static float GetMaxValue(e eType);
  static float GetMinValue(e eType);
  /// A text key.
  static std::string GetName(e eType);
};

/// What an ability does to its target.
struct eAbilParameter {
  GAME_ENUM(HP_FIX_MODIFY, HP_RATE_MODIFY, WEAPON_RATE_MODIFY, MAXHP_FIX_MODIFY, MAXHP_RATE_MODIFY,
            COOLTIME_RATE_MODIFY, ATK_RATE_MODIFY, DEF_RATE_MODIFY, CRI_FIX_MODIFY, CRI_RATE_MODIFY, CRIDAM_FIX_MODIFY,
            CRIDAM_RATE_MODIFY, MOVE_FIX_MODIFY, MOVE_RATE_MODIFY, ATKSPEED_FIX_MODIFY, ATKSPEED_RATE_MODIFY,
            PENETRATE_FIX_MODIFY, PENETRATE_RATE_MODIFY, BLOCK_FIX_MODIFY, BLOCK_RATE_MODIFY, DODGE_FIX_MODIFY,
            DODGE_RATE_MODIFY, ACCURACY_FIX_MODIFY, ACCURACY_RATE_MODIFY, PROPDAMINC_RATE_MODIFY,
            PROPDAMDEC_RATE_MODIFY, SLIDING_SPEED, KNOCKBACK_SPEED, KNOCKBACK_HIGHPOW_SPEED, PUSH_SPEED,
            PUSH_HIGHPOW_SPEED, SHOVE_SPEED, SHOVE_HIGHPOW_SPEED, FLOAT_DISTANCE, FLOAT_HIGHPOW_DISTANCE,
            FLOAT_HIT_DOWN, TELEPORT_TO_TARGET, INVINCIBLE, STUN, SLEEP, FEAR, SILENT, BIND, COOLTIME_RATE_MODIFY_TAG,
            COOLTIME_RATE_MODIFY_DASH, HPRECOVER_PER_HIT, HPRECOVER_RATE_MODIFY, REMOVE_BUFF, REMOVE_DEBUFF,
            REGIST_DEBUFF_FIX_MODIFY, SHIELD_FIX_MODIFY, SHIELD_HPRATIO_MODIFY, SHIELD_EXTRADAM_RATE_MODIFY, Max);

  static bool IsRateModifier(e eType);
  /// The stat that the parameter changes while it is applied, or `Max`.
  static eActorStatType::e ApplyStatTarget(e eType);
  /// The same for limit abilities, which reach two more stats.
  static eActorStatType::e ApplyLimitStatTarget(e eType);
  static bool IsRequireUpdateInstantly(e eType) { return eType == MAXHP_FIX_MODIFY || eType == MAXHP_RATE_MODIFY; }
  // Which of an ability's four values the parameter reads.
  static bool IsUseParameterV(e eType);
  static bool IsUseParameterT(e eType);
  static bool IsUseParameterV2(e eType);
  static bool IsUseParameterT2(e eType);
  /// A text key.
  static std::string GetName(e eType);
};

/// One number space for stats and ability parameters: all of `eActorStatType`, then all of `eAbilParameter`.
struct eActorStatParam {
  GAME_ENUM(HP, ATK, DEF, CRI, CRIDAM, ATKSPEED, MOVESPEED, COOLTIME, DODGE, BLOCKRATE, PROPEDAM_INC, PROPEDAM_DEC,
            PENETRATE, ACCURACY, REGIST_STUN, REGIST_BIND, REGIST_SILENT, REGIST_SLOW, REGIST_BLEED, GATHER_SILVER,
            GATHER_EXP, GATHER_TICKET, HPRECOVER, SHIELD_EXTRADAM, HP_FIX_MODIFY, HP_RATE_MODIFY, WEAPON_RATE_MODIFY,
            MAXHP_FIX_MODIFY, MAXHP_RATE_MODIFY, COOLTIME_RATE_MODIFY, ATK_RATE_MODIFY, DEF_RATE_MODIFY, CRI_FIX_MODIFY,
            CRI_RATE_MODIFY, CRIDAM_FIX_MODIFY, CRIDAM_RATE_MODIFY, MOVE_FIX_MODIFY, MOVE_RATE_MODIFY,
            ATKSPEED_FIX_MODIFY, ATKSPEED_RATE_MODIFY, PENETRATE_FIX_MODIFY, PENETRATE_RATE_MODIFY, BLOCK_FIX_MODIFY,
            BLOCK_RATE_MODIFY, DODGE_FIX_MODIFY, DODGE_RATE_MODIFY, ACCURACY_FIX_MODIFY, ACCURACY_RATE_MODIFY,
            PROPDAMINC_RATE_MODIFY, PROPDAMDEC_RATE_MODIFY, SLIDING_SPEED, KNOCKBACK_SPEED, KNOCKBACK_HIGHPOW_SPEED,
            PUSH_SPEED, PUSH_HIGHPOW_SPEED, SHOVE_SPEED, SHOVE_HIGHPOW_SPEED, FLOAT_DISTANCE, FLOAT_HIGHPOW_DISTANCE,
            FLOAT_HIT_DOWN, TELEPORT_TO_TARGET, INVINCIBLE, STUN, SLEEP, FEAR, SILENT, BIND, COOLTIME_RATE_MODIFY_TAG,
            COOLTIME_RATE_MODIFY_DASH, HPRECOVER_PER_HIT, HPRECOVER_RATE_MODIFY, REMOVE_BUFF, REMOVE_DEBUFF,
            REGIST_DEBUFF_FIX_MODIFY, SHIELD_FIX_MODIFY, SHIELD_HPRATIO_MODIFY, SHIELD_EXTRADAM_RATE_MODIFY, Max);

  static constexpr e GetActorStatLastParam() { return SHIELD_EXTRADAM; }
  static constexpr bool IsActorStat(e eType) { return eType >= HP && eType <= GetActorStatLastParam(); }
  static constexpr bool IsAbilParam(e eType) { return eType >= HP_FIX_MODIFY && eType < Max; }
  static constexpr e Parse(eActorStatType::e eStat) { return static_cast<e>(eStat); }
  static constexpr e Parse(eAbilParameter::e eParam) { return static_cast<e>(int{eParam} + HP_FIX_MODIFY); }
  static eActorStatType::e ToStatType(e eType);
  /// Sets the one of the two that the value stands for, and the other to its `Max`.
  static void ParseStatus(e eType, eActorStatType::e& eStat, eAbilParameter::e& eParam);
  /// A text key.
  static std::string GetName(e eType);
  static bool IsPercentageValue(e eType);
  static bool IsFloatValue(e eType);
  /// The stat that a rate parameter scales in a character's full stats, or `Max`.
  static eActorStatType::e GetEffectiveStat(e eType);
  static std::string GetDescstring(e eType, float fValue, bool bForcedSign, bool bIncludeName);
  /// Like `GetDescstring` without a name, but forgiving of a whole number that fell just short in a sum.
  static std::string ParseStatString(e eType, bool bForcedSign, float fStatValue);
};

static_assert(eActorStatParam::Parse(eAbilParameter::Max) == eActorStatParam::Max);
