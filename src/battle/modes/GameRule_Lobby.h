#pragma once

#include <string>
#include <vector>

#include "base/DateTime.h"
#include "battle/modes/GameRule.h"

namespace Qv {
class UIPopup;
}
struct ServerData_AIRankEndInfo;

/// The rule of the lobby. It runs no battle: it shows the notices that have piled up, one after another, and then
/// reopens the screens that the player left for a battle.
class GameRule_Lobby : public GameRule {
  COMPONENT(GameRule_Lobby, GameRule)

  class GameRuleSet_Lobby : public GameRuleSet_Default {
   public:
    eAutoPlayState::e ControlEnabled() const override { return eAutoPlayState::FullAuto; }
  };

  /// When finished seasons were last asked for, here or by the league's screen.
  static inline DateTime lastDateTime;

  static DateTime GetLeagueLastTime() { return lastDateTime; }

  /// The finished seasons that the server has handed over and no lobby has shown yet, and whose they are. The server
  /// gives each once, and a lobby can be left while its settlements wait for a lesson to end, so they outlive it.
  struct UntoldSeasons {
    std::string player;
    std::vector<Ptr<ServerData_AIRankEndInfo>> seasons;
  };
  static inline UntoldSeasons untoldSeasons;

  /// The server closes seasons on the hour, so finished seasons are asked for once in each hour of the clock,
  /// a few minutes after it begins. `now` is the server's time.
  static bool IsSeasonCheckDue(DateTime last, DateTime now);
  /// Asks whether to quit the game.
  static void OpenCloseNotice();

  Ptr<GameRuleSet> RuleSet() const override { return _lobbyRuleSet; }
  eGameRuleType::e GetGameRuleType() const override { return eGameRuleType::Lobby; }
  eDifficulty::e CurrentDifficulty() const override { return eDifficulty::Normal; }
  bool IsNuclearMode() const override { return false; }
  bool IsNetworkPlay() const override { return false; }
  std::vector<std::string> ActivatedRuleBuffs() const override { return {}; }

 protected:
  void OnInit(Ptr<GameRuleParameter> pParam, Callback<float> pOnProc, Callback<bool> pOnComplete) override;

 private:
  Routine OnInit_Internal(Ptr<GameRuleParameter> pParam, Callback<float> pOnProc, Callback<bool> pOnComplete);
  Routine LobbyStart_CheckTutorial();

  static inline const Ptr<GameRuleSet> _lobbyRuleSet = New<GameRuleSet_Lobby>();

  bool _isProgressTutorial = false;
};
