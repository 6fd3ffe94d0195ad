#pragma once

#include "battle/modes/GameRule_InGame.h"

struct GameRuleParameter_Preview;

/// Lets the player try one character, owned or not, in a practice stage. Nothing is reported to the server and no
/// result screen opens: winning and losing both lead straight back to the lobby.
class GameRule_Preview : public GameRule_InGame {
  COMPONENT(GameRule_Preview, GameRule_InGame)

  eGameRuleType::e GetGameRuleType() const override { return eGameRuleType::Preview; }
  /// The character is tried out without buffs.
  std::vector<std::string> ActivatedRuleBuffs() const override { return {}; }
  Ptr<UserSquadState> GetUserSquad() const override;
  /// No stage row: no stage drama and no drop box.
  Ptr<SubStageTableData> GetSubStageData() const override { return nullptr; }
  void CallToLobby(Ptr<GameRuleParameter_Lobby> pParam) override;
  void ChangeToLobby(bool bShowLinkedUI) override;

  /// The level of the character tried out: the low eight bits of the setting.
  static uint8_t PreviewLevel();

 protected:
  bool CheckValid() const override { return true; }
  std::optional<LevelNode> LoadLevelNode() const override;
  bool ContinueEnabled() const override { return false; }
  Routine ScenarioGame_Victory_Internal(std::vector<bool> vAliveState, ContinueCallback pCallback) override;
  Routine ScenarioGame_Defeat(Callback<bool, eGameContinueParam::e> pCallback) override;
  void DoContinueProcess(eGameContinueState::e eState, eGameContinueParam::e eParam) override;

 private:
  Ptr<GameRuleParameter_Preview> Param() const;
  std::string ActorTid() const;
  /// A lobby that opens no screen, carrying the character tried out.
  Ptr<GameRuleParameter_Lobby> LobbyCarryingActor() const;
};
