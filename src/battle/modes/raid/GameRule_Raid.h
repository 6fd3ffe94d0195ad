#pragma once

#include <string>
#include <vector>

#include "battle/modes/GameRule_InGame.h"

struct RoomPlayer;
struct ServerData_Actor_Client;
struct ServerData_PvPSquad;

/// One member of a raid party as the battle sees it. A stand-in for an empty place has the uid "-1".
struct OtherPlayerInfo {
  static constexpr const char* kDummyUid = "-1";

  std::string m_otherPlayerUid;
  std::string m_otherPlayerNickName;
  std::vector<Ptr<ServerData_Actor_Client>> m_otherPlayerChar;
};

/// The rule of a raid, the one mode played together: everyone who started from the waiting room fights the same stage
/// on their own client, in the live room, each with one character, and stand-ins fill the places nobody took. Every
/// client builds the whole party in the room's order, so that each object of the stage is the same on all of them.
class GameRule_Raid : public GameRule_InGame {
  COMPONENT(GameRule_Raid, GameRule_InGame)

  /// The player's own battle, with no skill direction while the party plays together.
  class GameRuleSet_Raid : public GameRuleSet_Battle {
   public:
    GameRuleSet_Raid() : GameRuleSet_Battle(eAutoPlayState::Manual, true) {}
  };

  /// Characters each player brings.
  static constexpr int RAID_CHARACTER_NUM = 1;

  Ptr<GameRuleSet> RuleSet() const override { return _raidRuleSet; }
  eGameRuleType::e GetGameRuleType() const override { return eGameRuleType::Raid; }
  bool IsNetworkPlay() const override { return true; }
  eStageBuffType::e GetStageBuffType() const override { return eStageBuffType::RAID; }
  Ptr<UserSquadState> GetUserSquad() const override;
  Ptr<SubStageTableData> GetSubStageData() const override;
  void CallToLobby(Ptr<GameRuleParameter_Lobby> pParam) override;
  void ChangeToLobby(bool bShowLinkedUI) override;

  /// Reads the party from the room again: the players in ascending actor number, each followed by any stand-ins that
  /// their client made while places were empty. The parameter's `otherSquad` gets the other players' squads.
  void SetOtherPlayerSquad() const;
  /// The whole party, the local player included.
  const std::vector<OtherPlayerInfo>& OtherPlayerInfoList() const { return m_otherPlayerInfoList; }

 protected:
  bool CheckValid() const override;
  bool ContinueEnabled() const override;
  Routine ScenarioGame_Victory_Internal(std::vector<bool> vAliveState, ContinueCallback pCallback) override;
  Routine ScenarioGame_Defeat(Callback<bool, eGameContinueParam::e> pCallback) override;
  void DoContinueProcess(eGameContinueState::e eState, eGameContinueParam::e eParam) override;

 private:
  Ptr<GameRuleParameter_Raid> Param() const { return RuleParam().As<GameRuleParameter_Raid>(); }
  /// The raid screen of this raid, which every way out reopens.
  Ptr<GameRuleParameter_Lobby> RaidScreenLobby() const;
  std::vector<Ptr<ServerData_Actor_Client>> MyRaidCharacters() const;

  static inline const Ptr<GameRuleSet> _raidRuleSet = New<GameRuleSet_Raid>();

  // The party is read again whenever the squad is asked for, and the records point at their squads only weakly, so
  // the squads are kept here for as long as the records are.
  mutable std::vector<OtherPlayerInfo> m_otherPlayerInfoList;
  mutable std::vector<Ptr<ServerData_PvPSquad>> _partySquads;
};
