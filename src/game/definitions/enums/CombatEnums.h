#pragma once

#include <string>
#include <string_view>

#include "base/Ptr.h"
#include "game/definitions/enums/StatEnums.h"

class ActorTableData;
class SkillTableData;

/// Water beats Fire, Fire beats Wood, Wood beats Water; Light and Dark beat each other.
struct eActorElementType {
  GAME_ENUM(Water, Wood, Fire, Light, Dark, None, Max);

  static float GetDamageRatio(e eAttacker, e eTarget);
  /// A text key, empty for `None`.
  static std::string GetLocalstring(e eType);
};

/// The factions.
struct eAffiliationType {
  GAME_ENUM(None, Nightwarden, Kartel, Noblesse, Max);
};

/// The debuffs that can be resisted. `Max` stands for any other ability.
struct eBuffType {
  GAME_ENUM(Stun, Bind, Silent, Slow, Bleed, Max);

  static eActorStatType::e GetRegistStatType(e eType);
};

/// A squad character, an allied unit or an enemy.
struct eActorType {
  GAME_ENUM(PC, NPC, ENPC, Max);

  static constexpr bool IsEnemy(e myType, e targetType) {
    return IsValid(myType) && (myType == ENPC) != (targetType == ENPC);
  }
  /// The name of the component class that plays an actor of this kind.
  static std::string_view GetActorType(e eType);
};

/// How hard an actor is to move.
struct eActorBodyType {
  GAME_ENUM(Light, Heavy, Fixed, Object, Max);
};

/// Forced movement, weakest first.
struct eActorSubActionType {
  GAME_ENUM(ForceMovement, AirBone, AirBone_HitDown, Max);

  static constexpr bool IsOverlapable(e eTarget, e eCur) { return eTarget == Max || eCur >= eTarget; }
  static constexpr bool IsPositiveInfluence(eAbilParameter::e eParam) {
    return eParam == eAbilParameter::SLIDING_SPEED || eParam == eAbilParameter::TELEPORT_TO_TARGET;
  }
  /// Seconds to rise and fall again.
  static float CalculateAirboneTime(float fHeight, float fFloatUpSpeed);
};

struct eSkillType {
  GAME_ENUM(ATTACK, PASSIVE, ACTIVE, DRAG, CHAIN, Max);
};

/// The skill slots that a character can upgrade.
struct eSkillIndexType {
  GAME_ENUM(ACTIVE_1, ACTIVE_2, ACTIVE_3, ACTIVE_4, DRAG, Max);

  /// `Max` for a skill that has no slot.
  static e GetSkillIndexType(const Ptr<ActorTableData>& pPCData, const Ptr<SkillTableData>& pSkillData);
};

struct eSkillCastType {
  GAME_ENUM(DELAY, INSTANT, Max);
};

struct eSkillTargetType {
  GAME_ENUM(SELF, ENEMY, TEAM, ALLY, Max);
};

/// `RANGE` is a circle and `FORWARD` a rectangle ahead.
struct eAbilRangeType {
  GAME_ENUM(RANGE, SECTOR, FORWARD, DIRECTION, TARGET, Max);

  /// Whether a marker can be drawn on the ground.
  static constexpr bool SkillRangeCreatable(e eType) { return eType != TARGET && eType != Max; }
};

/// The phases of a cast.
struct eSkillAbilEnableType {
  GAME_ENUM(WhenReady, EffectEvent, SkillEvent, Max);
};

struct eSkillDelayedProcType {
  GAME_ENUM(Distance, Degree, Max);
};

struct eSkillDelayedProcPoint {
  GAME_ENUM(Foward, Left, Right, Backward, Max);
};

struct eGameIndicatorType {
  GAME_ENUM(RegionRect, Arrow, Max);
};

/// The classes of stat multipliers for enemies and allies.
struct eENPCBalanceType {
  GAME_ENUM(ENPC_Type_Range_Default, ENPC_Type_Range_Attack, ENPC_Type_Range_HP, ENPC_Type_Range_Boss,
            ENPC_Type_Melee_Default, ENPC_Type_Melee_Attack, ENPC_Type_Melee_HP, ENPC_Type_Melee_Boss, ENPC_Type_Boss,
            ENPC_Type_Tutorial, ENPC_Type_Elite_RangeDef, ENPC_Type_Elite_RangeAtk, ENPC_Type_Elite_RangeHP,
            ENPC_Type_Elite_MeleeDef, ENPC_Type_Elite_MeleeAtk, ENPC_Type_Elite_MeleeHP, Escort_Type_Stage,
            ENPC_Type_Test_01, ENPC_Type_Test_02, ENPC_TYPE_Object, Max);

  static constexpr bool IsBossType(e eType) { return eType == ENPC_Type_Range_Boss || eType == ENPC_Type_Melee_Boss; }
};

/// What a limit ability waits for.
struct eConditionType {
  GAME_ENUM(Empty = -1, None, Attack, BaseAttack, SkillAttack, SkillTrigger, SkillAttackTrigger, Bleed, BleedAttack,
            Bind, BindAttack, Silent, SilentAttack, Slow, SlowAttack, Stun, StunAttack, Shield, ShieldAttack, Fear,
            FearAttack, CounterSuccess, GameStart, Repaet, Hit, HpUnder, HpUpper, ENPCKill, BleedENPCKill, BindENPCKill,
            SilentENPCKill, SlowENPCKill, StunENPCKill, FearENPCKill, TagInCharacter, TagOutCharacter, FireENPCAttack,
            WaterENPCAttack, WoodENPCAttack, LightENPCAttack, DarkENPCAttack, FireTeam, WaterTeam, WoodTeam, LightTeam,
            DarkTeam, MoveSpeedOver, MoveSpeedUnder, Max);
};

/// The moment at which a limit ability's condition is tested.
ENUM(eTriggerType, None = -1, Continue, Activated, OnStart, OnStriking, WhenStruck, Counter, OnKill, OnTag, Max);

struct eCameraEffectType {
  PLAIN_ENUM(e, Shake, Shake_Radial, Shake_Directional, RadialBlur, TimeScale, Zoom, Down, Rotation, Height, BlackOut);
};
