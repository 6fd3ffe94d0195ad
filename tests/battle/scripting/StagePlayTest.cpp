// The game's own levels, played by automatic play with the squad that a new player has by then.

#include "battle/world/GameLevel.h"
#include "battle/world/GameLevelGVar.h"
#include "battle/world/control/GameControllerSets.h"
#include "framework/core/data/ResourceUtils.h"
#include "server/player/Player.h"
#include "startup/OptionManager.h"
#include "support/game/BattleTest.h"

namespace {

constexpr int kRounds = 8;

class StagePlay : public BattleTest, public Tracked {
 protected:
  /// `stage` counts through both chapters from 0. The squad grows by one in each of the first stages.
  void Enter(int stage, int squadLevel, eDifficulty::e difficulty = eDifficulty::Normal) {
    Arrange([&](Server::Player& player) {
      const char* starters[] = {"PC_001_Ivan", "PC_019_Jessica", "PC_003_Bram"};
      for (int slot = 0; slot <= std::min(stage, 2); ++slot) {
        const auto character = player.AddCharacter(ServerData_Actor::Create(starters[slot], squadLevel, 1));
        player.state.squadData.at(0)->characters.at(slot) = character->uniqueID;
      }
    });
    EventManager::RuleTrigger.onGameVictory.Add(this, [this](eInGameResult::e result, bool) { _result = result; });
    EventManager::RuleTrigger.onGameDefeat.Add(this, [this] { _result = eInGameResult::lose; });

    EnterStage(stage / kRounds, stage % kRounds, difficulty);
  }

  /// `Max` when nothing was decided in that time.
  eInGameResult::e PlayOut(eAutoPlayState::e automatic, float limitSeconds = 300) {
    OptionManager::State()->SetGameAutomatic(automatic);
    _result = eInGameResult::Max;
    PlayUntil([this] { return _result != eInGameResult::Max; }, limitSeconds);
    return _result;
  }

 private:
  eInGameResult::e _result = eInGameResult::Max;
};

class EveryStage : public StagePlay, public testing::WithParamInterface<int> {};

TEST_P(EveryStage, IsWonOnNormal) {
  Enter(GetParam(), GetParam() + 1);
  EXPECT_EQ(PlayOut(eAutoPlayState::FullAuto), eInGameResult::win);
}

INSTANTIATE_TEST_SUITE_P(BothChapters, EveryStage, testing::Range(0, 2 * kRounds));

class EveryMode : public StagePlay, public testing::WithParamInterface<const char*> {};

TEST_P(EveryMode, HasALevelThatEndsInVictory) {
  ProvideLevel("Stage_1_3", Qv::ResourceUtils::LoadJsonFromResource(std::string("Scenario/") + GetParam())->Dump());
  Enter(2, 10);
  Player()->SetIsInvincible(true);
  EXPECT_EQ(PlayOut(eAutoPlayState::FullAuto), eInGameResult::win);
}

INSTANTIATE_TEST_SUITE_P(UnderTheScenarioRule, EveryMode,
                         testing::Values("Hunt", "Daily", "Idle", "Raid", "TimeAttack_1", "TimeAttack_2", "ClanBattle",
                                         "Event_1", "Event_2", "Event_3"));

TEST_F(StagePlay, TheSameSquadLosesOnHell) {
  Enter(7, 8, eDifficulty::Hell);
  EXPECT_EQ(PlayOut(eAutoPlayState::FullAuto), eInGameResult::lose);
}

TEST_F(StagePlay, TheEscortIsLostWhenOdoFallsAndGoesOnAfterAContinue) {
  Enter(4, 5);
  Play(1);
  const Ref<GameActor> odo = World()->CreatedLevel()->FindGVar("Odo")->GetActor();
  for (int attempt = 0; attempt < 2; ++attempt) {
    attempt == 0 ? Kill(odo) : odo->SetStat_CurHP(5);
    EXPECT_EQ(PlayOut(eAutoPlayState::Manual, 1), eInGameResult::lose);
    EventManager::RuleTrigger.onGameContinue();
    EXPECT_EQ(PlayOut(eAutoPlayState::Manual, 1), eInGameResult::Max);
    EXPECT_EQ(odo->GetStat_HPRatio(), 1);
  }
}

TEST_F(StagePlay, TheBurningWarehouseIsLostByDawdling) {
  Enter(5, 6);
  EXPECT_EQ(PlayOut(eAutoPlayState::Manual, 85), eInGameResult::Max);
  EXPECT_EQ(PlayOut(eAutoPlayState::Manual, 20), eInGameResult::lose);
}

}  // namespace
