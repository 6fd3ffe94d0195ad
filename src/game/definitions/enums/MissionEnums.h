/*
 * Declares the enumerations that sort quests, missions and battle pass goals, with small
 * conversions to text keys and to `eMissionType`. Two of these conversions work through the
 * spelling of the member names, and the tab titles depend on member order. Renaming or moving a
 * member can therefore change results without a compile error.
 */
#pragma once

#include <string>

#include "game/definitions/enums/IGameEnum.h"
#include "game/definitions/enums/eMissionType.h"

// The text key is built from the member's name, so `Hunt_Count` gives "Quest_Hunt_Count" and a
// renamed member needs a matching key in the text table.
struct eQuestType {
  GAME_ENUM(Hunt_Count, Combo_Count, Combo_Damage, OverKill_Count, SpecialSkill_Count, Char_Level_Target,
            Char_Level_Count, Char_Wake_Target, Char_Wake_Count, Char_Train_Count, Char_Enchant_Target,
            Char_Enchant_Count, Char_Transcend_Target, Char_Transcend_Count, Skill_Level_Target, Skill_Level_Count,
            Weapon_Level_Target, Weapon_Level_Count, Weapon_Wake_Target, Weapon_Wake_Count, Armor_Level_Target,
            Armor_Level_Count, Armor_Wake_Target, Armor_Wake_Count, Accessory_Level_Target, Accessory_Level_Count,
            Accessory_Wake_Target, Accessory_Wake_Count, CostumeWeapon_Level_Target, CostumeWeapon_Level_Count,
            CostumeDress_Level_Target, CostumeDress_Level_Count, Char_Get_Count, Item_Get_Count, Friend_Count,
            Play_Stage_Count, Gatcha_Special_Count, Gatcha_Normal_Count, Max);

  /// A text key.
  static std::string GetLocalstring(e eType) { return "Quest_" + Enums::ToString(eType); }
};

// `GetLocalizeString` reads the first four members by position and the three battle pass members
// as one range, so both groups must stay together and in order.
struct eMissionCategory {
  PLAIN_ENUM(e, DAILY, WEEKLY, ACHIEVEMENT, QUEST, BATTLEPASSDAY, BATTLEPASSWEEK, BATTLEPASSSEOSON, MAX);

  /// The text key of the tab's title.
  static std::string GetLocalizeString(e eType);
};

struct eMissionCategoryType {
  GAME_ENUM(MISSION_CATEGORY_BATTLE, MISSION_CATEGORY_GROWTH, MISSION_CATEGORY_SOCIAL, MISSION_CATEGORY_EQUIPMENT,
            MISSION_CATEGORY_ITEM, MISSION_CATEGORY_ACCOUNT, Max);
};

/// Where a mission's shortcut leads.
struct eMissionLocationType {
  GAME_ENUM(EMPTY, ADVENTURE, CHALLENGE, CHARACTER, GACHA, EQUIPMENTS, ARENA, Max);
};

/// The counters kept during a battle.
struct eMissionIngameData {
  GAME_ENUM(MISSION_KILL_ENPC, MISSION_KILL_BOSS, MISSION_OVERKILL_COUNT, MISSION_COMBO_DAMAGE_COUNT,
            MISSION_SPECIAL_SKILL_USE_KILL, MISSION_CHAIN_SKILL_USE, MISSION_LEADER_EFFECT_COUNT,
            MISSION_CLEAR_EPISORD_COUNT, Max);

  // Matches by name, not by number, so the two enumerations may be ordered differently. A name
  // that `eMissionType` lacks gives its `Max`.
  static eMissionType::e ToMissionType(e eType) {
    return Enums::Parse<eMissionType::e>(Enums::Name(eType)).value_or(eMissionType::Max);
  }
};

struct eMissionRewardType {
  GAME_ENUM(Daily, Weekly, Max);
};

// Numbered apart from `eMissionCategory`: `DAILY` is 0 here, while `BATTLEPASSDAY` is 4 there, so
// a plain cast between them picks the wrong member.
struct eBattlePassMissiontype {
  GAME_ENUM(DAILY, WEEKLY, SEASON, Max);
};

struct eBattlePassConditionType {
  GAME_ENUM(LifeTimeLimit, TimeLimit, Max);
};

struct eBattlePassRewardConditionType {
  GAME_ENUM(Level, Chapter_normal, Chapter_hard, Chapter_hell, Point, Max);
};
