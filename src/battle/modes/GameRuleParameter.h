/*
 * Describes a battle, or the return to the lobby, before it starts: one plain record for each
 * mode, held through a common base. Code that has only the base can ask GetRuleType() for the mode
 * and GetSubStageIndex() for the round, which is a field in some modes and a table lookup in
 * others. FriendChoice and ConcentrateChoice are mixed into the modes that offer these choices.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/Ptr.h"
#include "game/definitions/enums/EconomyEnums.h"
#include "game/definitions/enums/SystemEnums.h"

class EventDungeonData;
class UserData;
struct ServerData_Actor_Client;
struct ServerData_PvPSquad;
struct ServerData_PvPTeamState;
struct UserSquadState;

/// What the player chose before a mode starts. A difficulty or week of `Max` means that nothing was chosen.
struct GameRuleParameter {
  // Stands for a round that was not chosen or not found. Modes without such a choice, like Arena
  // and Preview, return 0 instead.
  static constexpr int kNoSubStage = -1;

  // Records are held through the base, so their strings and lists have to be released through it
  // too.
  virtual ~GameRuleParameter() = default;
  virtual eGameRuleType::e GetRuleType() const = 0;
  virtual int GetSubStageIndex() const = 0;
};

/// The buff items that were switched on for a battle.
struct ConcentrateChoice {
  std::vector<std::string> activatedConcentrates;
};

/// The player whose head character joins a battle as the striker.
struct FriendChoice {
  Ptr<UserData> friendUser;
};

// Leaves both questions of the base open, so it serves only as a base for records that carry these
// stage fields.
struct GameRuleParameter_Stage : GameRuleParameter {
  int mainStage = 0;
  int subStage = 0;
  eDifficulty::e difficulty = eDifficulty::Max;
  bool isNuclear = false;
};

/// Names what the lobby opens again when the player comes back to it.
struct GameRuleParameter_Lobby : GameRuleParameter_Stage {
  eGameRuleType::e GetRuleType() const override { return eGameRuleType::Lobby; }
  // Not the inherited subStage, which has to be read from its field.
  int GetSubStageIndex() const override { return 0; }

  bool showStagesFirst = false;
  bool showStageInfo = false;
  // Empty while no popup is named; GameRule_Arena fills it in only then.
  std::string showUIPopup;
  std::string showUIPopupParam;
};

// The two mix-ins do not derive from GameRuleParameter, so the base is inherited just once.
struct GameRuleParameter_Scenario : GameRuleParameter_Stage, FriendChoice, ConcentrateChoice {
  eGameRuleType::e GetRuleType() const override { return eGameRuleType::Scenario; }
  int GetSubStageIndex() const override { return subStage; }
};

// Reports itself as Weekly, so a search by rule type has to use that value.
struct GameRuleParameter_DailyDungeon : GameRuleParameter, FriendChoice, ConcentrateChoice {
  eGameRuleType::e GetRuleType() const override { return eGameRuleType::Weekly; }
  int GetSubStageIndex() const override { return round; }

  eWeekType::e week = eWeekType::Max;
  eDifficulty::e difficulty = eDifficulty::Max;
  int stageGroup = 0;
  int round = 0;
};

struct GameRuleParameter_HuntMode : GameRuleParameter, FriendChoice, ConcentrateChoice {
  // The largest value of the type, which leaves 0 to 254 for real places.
  static constexpr uint8_t kNoStage = 255;

  eGameRuleType::e GetRuleType() const override { return eGameRuleType::HuntMode; }
  int GetSubStageIndex() const override;

  /// A place in the list of hunt stages.
  uint8_t stageIndex = kNoStage;
};

// GetSubStageIndex() needs both ids: with an empty raidTid it gives kNoSubStage even if stageTid
// names a stage.
struct GameRuleParameter_Raid : GameRuleParameter, ConcentrateChoice {
  eGameRuleType::e GetRuleType() const override { return eGameRuleType::Raid; }
  int GetSubStageIndex() const override;

  std::string raidTid;
  std::string stageTid;
  bool useTicket = false;
  Ptr<ServerData_PvPSquad> mySquad;
  std::vector<Ptr<ServerData_PvPSquad>> otherSquad;
};

struct GameRuleParameter_Arena : GameRuleParameter {
  eGameRuleType::e GetRuleType() const override { return eGameRuleType::Arena; }
  int GetSubStageIndex() const override { return 0; }

  // True makes the match a league match, with its own scene, stage data and result request; the
  // rule type stays Arena.
  bool isAIpvp = false;
  // GameRule_Arena::CheckValid() holds only when both this and opponent are set.
  Ptr<UserSquadState> mySquad;
  Ptr<ServerData_PvPTeamState> opponent;
};

struct GameRuleParameter_Preview : GameRuleParameter {
  eGameRuleType::e GetRuleType() const override { return eGameRuleType::Preview; }
  int GetSubStageIndex() const override { return 0; }

  std::string actorTid;
};

struct GameRuleParameter_EventDungeon : GameRuleParameter, FriendChoice, ConcentrateChoice {
  eGameRuleType::e GetRuleType() const override { return eGameRuleType::Event; }
  int GetSubStageIndex() const override { return stageIndex; }

  Ptr<EventDungeonData> eventDungeonData;
  int stageIndex = 0;
};

// As with a raid, an empty timeAttackTid gives kNoSubStage whatever stageTid says.
struct GameRuleParameter_TimeAttack : GameRuleParameter, ConcentrateChoice {
  eGameRuleType::e GetRuleType() const override { return eGameRuleType::TimeAttack; }
  int GetSubStageIndex() const override;

  std::string timeAttackTid;
  std::string stageTid;
  eDifficulty::e difficulty = eDifficulty::Max;
  std::vector<Ptr<ServerData_Actor_Client>> squadData;
};

struct GameRuleParameter_IdleMode : GameRuleParameter, ConcentrateChoice {
  eGameRuleType::e GetRuleType() const override { return eGameRuleType::IdleMode; }
  int GetSubStageIndex() const override;

  std::string stageTid;
  eDifficulty::e difficulty = eDifficulty::Max;
};

struct GameRuleParameter_ClanBattleMode : GameRuleParameter, ConcentrateChoice {
  eGameRuleType::e GetRuleType() const override { return eGameRuleType::ClanBattle; }
  int GetSubStageIndex() const override;

  bool useTicket = false;
  std::string stageTid;
  eDifficulty::e difficulty = eDifficulty::Max;
};
