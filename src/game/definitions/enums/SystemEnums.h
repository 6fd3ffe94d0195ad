#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "game/definitions/enums/IGameEnum.h"

/// The game modes.
struct eGameRuleType {
  GAME_ENUM(GameTitle, Lobby, Scenario, HuntMode, Weekly, Arena, Preview, Event, Raid, TimeAttack, IdleMode, ClanBattle,
            All, Max);

  /// Empty for a value that has no scene of its own.
  static std::string GetSceneNameByType(e eType);
};

struct eGameContinueState {
  GAME_ENUM(ToLobbyDefault, ToLobbyNextStage, Max);
};

struct eGameContinueParam {
  GAME_ENUM(ShowPopup_Char, ShowPopup_Store, Max);
};

struct eAutoPlayState {
  GAME_ENUM(Manual, HalfAuto, FullAuto, Max);
};

struct eInGameResult {
  GAME_ENUM(draw, win, lose, Max);
};

struct eChangeScene {
  GAME_ENUM(Character_Lobby, Character_Awake, Character_Training, Character_DNA, Character_Rune,
            Character_BookInfo_Spine, Character_BookInfo_Illust, Character_Info, Character_ChangeEquipment,
            Character_CharGatchaResult, Max);
};

struct eLobbyBGMType {
  GAME_ENUM(Main, Challenge, Stage, Store, Summon, Max);
};

struct eServiceState {
  GAME_ENUM(None, ServiceNotOpened, ServiceClosed, Updating, Max);
};

struct ePushType {
  GAME_ENUM(Ontime, Condition, EventTime, Max);
};

/// Sunday comes first, unlike in `eWeekType`. `Max` stands for every day.
struct ePushWeek {
  GAME_ENUM(Sun, Mon, Tue, Wed, Thur, Fri, Sat, Max);
};

struct ePushOnOffType {
  GAME_ENUM(AllTimeAll, DayTimeAll, AllTimeSystem, DayTimeSystem, AllTimeCondition, DayTimeCondition, None, Max);
};

struct eSoundOnOffType {
  GAME_ENUM(All, BGM, SE, None, Max);
};

struct eQualityType {
  GAME_ENUM(Low, Middle, High, Max);

  /// The text key of the option's button.
  static std::string ToString(e eType);
  /// `Max` for a text that names no member.
  static e ToType(std::string_view szType) { return Enums::Parse<e>(szType).value_or(Max); }
};

struct eGraphicOption {
  GAME_ENUM(DynamicShadow, Max);
};

struct ePlatformAchievement {
  PLAIN_ENUM(e, MISSION_ACCOUNT_LEVEL, MISSION_CHAR_WAKEUP_COUNT, MISSION_CHAR_TRAINING_COUNT,
             MISSION_CHAR_DECOMPOSITION_COUNT, MISSION_CHAR_DNA_COUNT, MISSION_CHAIN_SKILL_USE,
             MISSION_LEADER_EFFECT_COUNT, MISSION_PRIVATE_EQUIPMENT_COUNT, MISSION_EQUIPMENT_ENCHANT_COUNT,
             MISSION_ACCOUNT_CHAR_GACHA_COUNT, MISSION_CLEAR_NORMAL_CH2ST8, MISSION_CLEAR_NORMAL_CH4ST8,
             MISSION_CLEAR_NORMAL_CH6ST8, MISSION_CLEAR_NORMAL_CH8ST8, MISSION_CELAR_SRANK_COUNT,
             MISSION_CLEAR_HUNT_DUNGEON, MISSION_CLEAR_ALENA_WIN, MISSION_CLEAR_ALENA_PLAY,
             MISSION_CLEAR_DAILY_DUNGEON_COUNT, MISSION_STRIKER_USE);

  static std::string ToString(e eType) { return Enums::ToString(eType); }
};

struct ePlatformLeaderBoard {
  GAME_ENUM(MISSION_CLEAR_ALENA_WIN, TEST, Max);

  static std::string ToString(e eType) { return Enums::ToString(eType); }
};

/// The codes of room events.
struct eRaiseEvent {
  PLAIN_ENUM(e, RAID_LOBBY_START_SYNC);
};

struct NetworkPlayerSessionState {
  GAME_ENUM(notConnected, connecting, failed, disconnected, connected, joined, Max);
};

/// The properties of a live room and its players.
struct CustomProp {
  GAME_ENUM(IS_READY, USER_DATA, OBJECT_MANAGER_VIEWID, RAIDROOM_INFO, LEFT_PLAYER_SYNC, Max);

  /// Empty for a value that is no property.
  static std::string GetKey(e eType);
  static constexpr uint8_t GetTypeCode(e eType) { return static_cast<uint8_t>(eType); }
};
