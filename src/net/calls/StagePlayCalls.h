/*
 * Defines the request and answer bodies for entering a battle, paying to keep playing, and
 * reporting a battle that was lost or left. The mode requests follow one shape: keys that pick the
 * stage, then the squad or character where the mode sends one, then a list naming the request's
 * own fields. Stage and squad numbers start at kUnsetIndex in nearly every mode, so a caller has
 * to fill them in before the request goes out. Reports made after the battle share
 * ServerRequest_BattleReport, which the victory reports in StageResultCalls.h build on too.
 */
#pragma once

#include "game/definitions/enums/MissionEnums.h"
#include "net/IServerOperation.h"
#include "net/Price.h"

// The calls that let the player into a battle and keep it going, and those that report a lost one.

/// The preset of a byte that names a stage, a difficulty or a squad.
inline constexpr uint8_t kUnsetIndex = 255;

// The stage is picked by mainStage, subStage, difficulty and isNuclear together, and the result
// call looks it up by the same four. The preset 255 is the top of a byte, which leaves 0 to 254 as
// usable indexes, 0 included. An int stored in one of these bytes wraps, so 256 would become 0.
struct ServerRequest_Play_Scenario : ServerRequest_UpdateProfile {
  SERVER_REQUEST(ServerRequest_Play_Scenario, ServerRequest_UpdateProfile, ServerResponse_Game)
  uint8_t mainStage = kUnsetIndex;
  uint8_t subStage = kUnsetIndex;
  uint8_t difficulty = kUnsetIndex;
  bool isNuclear = false;
  uint8_t squardIndex = kUnsetIndex;
  OptionalText friendUser;
  NullableList<std::string> concentrates;
  PACKET_FIELDS(mainStage, subStage, difficulty, isNuclear, squardIndex, friendUser, concentrates)
};

// Stands ahead of its request because SERVER_REQUEST names it there. The other Play_ requests here
// are answered with a plain ServerResponse_Game; this one adds a field to it.
struct ServerResponse_Play_HuntMode : ServerResponse_Game {
  SERVER_RESPONSE(ServerResponse_Game, Game)
  float charHPRatio = 0;
  PACKET_FIELDS(charHPRatio)
};

struct ServerRequest_Play_HuntMode : ServerRequest_UpdateProfile {
  SERVER_REQUEST(ServerRequest_Play_HuntMode, ServerRequest_UpdateProfile, ServerResponse_Play_HuntMode)
  uint8_t squardIndex = kUnsetIndex;
  // The result operation accepts a win only if the saved hunt progress equals the stage number
  // reported, so both requests have to count stages the same way.
  uint8_t huntStage = kUnsetIndex;
  PACKET_FIELDS(squardIndex, huntStage)
};

struct ServerRequest_Play_DailyDungeon : ServerRequest_UpdateProfile {
  SERVER_REQUEST(ServerRequest_Play_DailyDungeon, ServerRequest_UpdateProfile, ServerResponse_Game)
  uint8_t weekType = kUnsetIndex;
  uint8_t difficulty = kUnsetIndex;
  uint8_t stageGroup = kUnsetIndex;
  /// Counted from 1.
  uint8_t round = kUnsetIndex;
  // Among the Play_ requests here, only the two dungeon ones send this. Their result requests do
  // not repeat it.
  int utcOffset = 0;
  uint8_t squardIndex = kUnsetIndex;
  OptionalText friendUser;
  PACKET_FIELDS(weekType, difficulty, stageGroup, round, utcOffset, squardIndex, friendUser)
};

struct ServerRequest_Play_EventDungeon : ServerRequest_UpdateProfile {
  SERVER_REQUEST(ServerRequest_Play_EventDungeon, ServerRequest_UpdateProfile, ServerResponse_Game)
  OptionalText dungeonTid;
  // Has a meaning only together with dungeonTid: the result operation looks the stage up by the
  // pair.
  uint8_t stageIndex = kUnsetIndex;
  int utcOffset = 0;
  uint8_t squardIndex = kUnsetIndex;
  OptionalText friendUser;
  PACKET_FIELDS(dungeonTid, stageIndex, utcOffset, squardIndex, friendUser)
};

struct ServerRequest_Play_Raid : ServerRequest_UpdateProfile {
  SERVER_REQUEST(ServerRequest_Play_Raid, ServerRequest_UpdateProfile, ServerResponse_Game)
  std::string raidTid;
  std::string stageTid;
  // A raid names one character by uid where other modes name a squad by index. The result request
  // has no such field; its operation takes the character from the saved raid state instead.
  int64_t raidEnterCharUid = 0;
  PACKET_FIELDS_KEEPING_EMPTY(raidTid, stageTid, raidEnterCharUid)
};

struct ServerRequest_Play_TimeAttack : ServerRequest_UpdateProfile {
  SERVER_REQUEST(ServerRequest_Play_TimeAttack, ServerRequest_UpdateProfile, ServerResponse_Game)
  OptionalText timeAttackTid;
  // Preset to 0 and not to kUnsetIndex, so a difficulty that was never set cannot be told from
  // difficulty 0.
  uint8_t difficulty = 0;
  PACKET_FIELDS(timeAttackTid, difficulty)
};

struct ServerRequest_Play_IdleMode : ServerRequest_UpdateProfile {
  SERVER_REQUEST(ServerRequest_Play_IdleMode, ServerRequest_UpdateProfile, ServerResponse_Game)
  OptionalText stageTid;
  PACKET_FIELDS(stageTid)
};

struct ServerRequest_Play_ClanBattle : ServerRequest_UpdateProfile {
  SERVER_REQUEST(ServerRequest_Play_ClanBattle, ServerRequest_UpdateProfile, ServerResponse_Game)
  OptionalText stageTid;
  PACKET_FIELDS(stageTid)
};

// Holds no count itself. PriceOf is static, so a price can be worked out before any request
// exists, from the count the caller passes.
struct ServerRequest_FoodRecharge : ServerRequest_UpdateProfile {
  SERVER_REQUEST(ServerRequest_FoodRecharge, ServerRequest_UpdateProfile, ServerResponse_Game)
  /// Of the next recharge, after so many were bought today.
  static Price PriceOf(int boughtCount);
};

// Adds no field and, unlike ServerRequest_FoodRecharge, declares no price.
struct ServerRequest_FoodRechargeAD : ServerRequest_UpdateProfile {
  SERVER_REQUEST(ServerRequest_FoodRechargeAD, ServerRequest_UpdateProfile, ServerResponse_Game)
};

struct ServerRequest_IdleMode_ExchangeStamina : ServerRequest_UpdateProfile {
  SERVER_REQUEST(ServerRequest_IdleMode_ExchangeStamina, ServerRequest_UpdateProfile, ServerResponse_Game)
};

// PriceOf takes no count here, so the price cannot rise with a number passed by the caller as it
// can for a food recharge.
struct ServerRequest_PlayContinue_Scenario : ServerRequest_UpdateProfile {
  SERVER_REQUEST(ServerRequest_PlayContinue_Scenario, ServerRequest_UpdateProfile, ServerResponse_Game)
  static Price PriceOf();
};

/// Base of the requests that close a battle, won or lost, with what was counted in it.
struct ServerRequest_BattleReport : ServerRequest_UpdateProfile {
  using Base = ServerRequest_UpdateProfile;
  // Written out because this base has no SERVER_REQUEST line. ServerRequest_PlayFailed inherits it
  // with a using declaration, while ServerRequest_PlayResult declares its own and forwards to this
  // one.
  explicit ServerRequest_BattleReport(const Ptr<ServerData_UserFull>& snapshot) : Base(snapshot) {}
  Records<ServerData_QuestProgress> questProg;
  PACKET_FIELDS(questProg)

  Ptr<ServerData_QuestProgress> FindQuestProc(std::string_view szID) const {
    return FindRecord(questProg, &ServerData_QuestProgress::id, szID);
  }
  // Turns the enumerator into its name and searches by that text. The ids in questProg therefore
  // have to match the enumerator names, and renaming an enumerator changes which record is found.
  Ptr<ServerData_QuestProgress> FindQuestProc(eMissionIngameData::e eData) const {
    return FindQuestProc(Enums::Name(eData));
  }
};

// Adds no field to ServerResponse_Game, but gives lost battles an answer type of their own.
struct ServerResponse_PlayFailed : ServerResponse_Game {};

/// A battle was lost or left. Each mode has a class of its own, and they differ in nothing but the name.
struct ServerRequest_PlayFailed : ServerRequest_BattleReport {
  using ServerRequest_BattleReport::ServerRequest_BattleReport;
  using Response = ServerResponse_PlayFailed;
};

// Neither stage nor squad is named in this family of reports; what they add to the profile update
// is the quest progress inherited from ServerRequest_BattleReport.
struct ServerRequest_PlayFailed_Scenario : ServerRequest_PlayFailed {
  SERVER_REQUEST(ServerRequest_PlayFailed_Scenario, ServerRequest_PlayFailed, ServerResponse_PlayFailed)
};

struct ServerRequest_PlayFailed_HuntMode : ServerRequest_PlayFailed {
  SERVER_REQUEST(ServerRequest_PlayFailed_HuntMode, ServerRequest_PlayFailed, ServerResponse_PlayFailed)
};

struct ServerRequest_PlayFailed_DailyDungeon : ServerRequest_PlayFailed {
  SERVER_REQUEST(ServerRequest_PlayFailed_DailyDungeon, ServerRequest_PlayFailed, ServerResponse_PlayFailed)
};

struct ServerRequest_PlayFailed_EventDungeon : ServerRequest_PlayFailed {
  SERVER_REQUEST(ServerRequest_PlayFailed_EventDungeon, ServerRequest_PlayFailed, ServerResponse_PlayFailed)
};

struct ServerRequest_PlayFailed_Raid : ServerRequest_PlayFailed {
  SERVER_REQUEST(ServerRequest_PlayFailed_Raid, ServerRequest_PlayFailed, ServerResponse_PlayFailed)
};

struct ServerRequest_PlayFailed_TimeAttack : ServerRequest_PlayFailed {
  SERVER_REQUEST(ServerRequest_PlayFailed_TimeAttack, ServerRequest_PlayFailed, ServerResponse_PlayFailed)
};

struct ServerRequest_PlayFailed_IdleMode : ServerRequest_PlayFailed {
  SERVER_REQUEST(ServerRequest_PlayFailed_IdleMode, ServerRequest_PlayFailed, ServerResponse_PlayFailed)
};

// Named PlayFinish where its neighbours are named PlayFailed, yet built just like them. A search
// for the common prefix misses it, so look for both when changing the whole family.
struct ServerRequest_PlayFinish_ClanBattle : ServerRequest_PlayFailed {
  SERVER_REQUEST(ServerRequest_PlayFinish_ClanBattle, ServerRequest_PlayFailed, ServerResponse_PlayFailed)
};

struct ServerResponse_RaidInvite : IServerResponse {
  SERVER_RESPONSE(IServerResponse, Friend)
  NullableList<int64_t> invitedUids;
  PACKET_FIELDS(invitedUids)
};

// Derives from IServerRequest directly, so it has none of the profile update that the battle
// requests inherit. Its answer likewise derives from IServerResponse and not from
// ServerResponse_Game.
struct ServerRequest_RaidInvite : IServerRequest {
  SERVER_REQUEST(ServerRequest_RaidInvite, IServerRequest, ServerResponse_RaidInvite)
  PATH_WORD("raidinvite")
  NullableList<int64_t> inviteFriendUids;
  OptionalText desc;
  OptionalText message;
  bool isRandomInvite = false;
  NullableList<int64_t> alreadyInvitedUids;
  PACKET_FIELDS(inviteFriendUids, desc, message, isRandomInvite, alreadyInvitedUids)
};

struct ServerResponse_Reset_TimeAttack : IServerResponse {
  SERVER_RESPONSE(IServerResponse, PvP)
  Ptr<ServerData_TimeAttackInfo> timeattackInfo;
  PACKET_FIELDS(timeattackInfo)
};

// The request carries a profile update, but its answer is a bare IServerResponse with the time
// attack record, not a ServerResponse_Game.
struct ServerRequest_Reset_TimeAttack : ServerRequest_UpdateProfile {
  SERVER_REQUEST(ServerRequest_Reset_TimeAttack, ServerRequest_UpdateProfile, ServerResponse_Reset_TimeAttack)
  PATH_WORD("timeattackreset")
  std::string rankId;
  Records<ServerData_TimeAttackState> timeattackState;
  PACKET_FIELDS_KEEPING_EMPTY(rankId, timeattackState)
};
