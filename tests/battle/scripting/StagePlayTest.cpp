// The game's own levels, played by automatic play with the squad that a new player has by then.

#include "battle/modes/RuleManager.h"
#include "battle/world/GameLevel.h"
#include "battle/world/GameLevelGVar.h"
#include "battle/world/GameManager.h"
#include "battle/world/control/GameControllerSets.h"
#include "framework/core/data/ResourceUtils.h"
#include "game/content/stages/GameTable_Stage.h"
#include "game/content/stages/SubStageTableData.h"
#include "player/UserDataManager.h"
#include "server/player/Player.h"
#include "startup/OptionManager.h"
#include "support/game/BattleTest.h"

namespace {

// Rounds in a chapter. It splits a running stage number into chapter and round: stage 7 is chapter
// 0, round 7, and stage 8 is chapter 1, round 0.
constexpr int kRounds = 8;

// A test calls Enter, or Prepare with its own way into the battle, and then PlayOut as often as it
// needs. The event handlers write `_result`, and PlayOut clears and reads it.
class StagePlay : public BattleTest, public Tracked {
 protected:
  /// `stage` counts through both chapters from 0. The squad grows by one in each of the first stages.
  void Enter(int stage, int squadLevel, eDifficulty::e difficulty = eDifficulty::Normal) {
    // The squad and the result handlers have to be in place before the battle starts, so Prepare
    // comes first.
    Prepare(stage, squadLevel);
    EnterStage(stage / kRounds, stage % kRounds, difficulty);
  }

  /// The squad that a new player has by that stage, and the ears for the result.
  void Prepare(int stage, int squadLevel) {
    Arrange([&](Server::Player& player) {
      const char* starters[] = {"PC_001_Ivan", "PC_019_Jessica", "PC_003_Bram"};
      // Stage 0 gives one character, stage 1 two, and every later stage three. The cap of 2 also
      // keeps `slot` within `starters`.
      for (int slot = 0; slot <= std::min(stage, 2); ++slot) {
        const auto character = player.AddCharacter(ServerData_Actor::Create(starters[slot], squadLevel, 1));
        player.state.squadData.at(0)->characters.at(slot) = character->uniqueID;
      }
    });
    // Victory brings its own result value. Defeat brings none, so its handler writes `lose`
    // itself.
    EventManager::RuleTrigger.onGameVictory.Add(this, [this](eInGameResult::e result, bool) { _result = result; });
    EventManager::RuleTrigger.onGameDefeat.Add(this, [this] { _result = eInGameResult::lose; });
  }

  /// `Max` when nothing was decided in that time.
  eInGameResult::e PlayOut(eAutoPlayState::e automatic, float limitSeconds = 300) {
    OptionManager::State()->SetGameAutomatic(automatic);
    // Clears what an earlier call left, or the wait below would end at once with the old result.
    // This lets one test call PlayOut several times on the same battle.
    _result = eInGameResult::Max;
    PlayUntil([this] { return _result != eInGameResult::Max; }, limitSeconds);
    return _result;
  }

 private:
  eInGameResult::e _result = eInGameResult::Max;
};

class EveryStage : public StagePlay, public testing::WithParamInterface<int> {};

TEST_P(EveryStage, IsWonOnNormal) {
  // The squad's level keeps pace with the stage: stage 0 is played by one character of level 1,
  // stage 15 by three of level 16.
  Enter(GetParam(), GetParam() + 1);
  EXPECT_EQ(PlayOut(eAutoPlayState::FullAuto), eInGameResult::win);
}

// Range leaves out its upper end, so the stages are 0 to 15.
INSTANTIATE_TEST_SUITE_P(BothChapters, EveryStage, testing::Range(0, 2 * kRounds));

class EveryMode : public StagePlay, public testing::WithParamInterface<const char*> {};

TEST_P(EveryMode, HasALevelThatEndsInVictory) {
  // The mode's scenario takes the place of an ordinary level, and it must do so before Enter goes
  // to that level. Stage 2 is chapter 0, round 2, which the level's name counts from 1.
  ProvideLevel("Stage_1_3", Qv::ResourceUtils::LoadJsonFromResource(std::string("Scenario/") + GetParam())->Dump());
  Enter(2, 10);
  // With the player unable to fall, the test asks whether the level can be finished, not whether
  // this squad is strong enough.
  Player()->SetIsInvincible(true);
  EXPECT_EQ(PlayOut(eAutoPlayState::FullAuto), eInGameResult::win);
}

INSTANTIATE_TEST_SUITE_P(UnderTheScenarioRule, EveryMode,
                         testing::Values("Raid", "ClanBattle", "Event_1", "Event_2", "Event_3"));

/// A mode's own rule, on the first stage of its table.
class EveryChallenge : public StagePlay, public testing::WithParamInterface<eGameRuleType::e> {
 protected:
  // Builds the parameter that GameModeChange needs for the mode. Only the time attack branch uses
  // `squad`.
  static Ptr<GameRuleParameter> FirstStageOf(eGameRuleType::e mode,
                                             const std::vector<Ptr<ServerData_Actor_Client>>& squad) {
    switch (mode) {
      case eGameRuleType::HuntMode: {
        const auto hunt = New<GameRuleParameter_HuntMode>();
        hunt->stageIndex = 0;
        return hunt;
      }
      case eGameRuleType::Weekly: {
        const auto daily = New<GameRuleParameter_DailyDungeon>();
        daily->week = eWeekType::Mon;
        daily->difficulty = eDifficulty::Normal;
        daily->round = 1;
        return daily;
      }
      case eGameRuleType::IdleMode: {
        const auto idle = New<GameRuleParameter_IdleMode>();
        idle->stageTid = GameTable_Stage::Instance()->IdleModeStages().at(0)->tid;
        return idle;
      }
      // Takes both TimeAttack and Max, the latter being this test's mark for the second time
      // attack level.
      default: {
        const auto timeAttack = New<GameRuleParameter_TimeAttack>();
        const auto& stages = GameTable_Stage::Instance()->TimeAttackStages();
        // The first Normal stage of each of the two levels.
        timeAttack->stageTid = stages.at(mode == eGameRuleType::TimeAttack ? 0 : 3)->tid;
        timeAttack->difficulty = eDifficulty::Normal;
        timeAttack->squadData = squad;
        return timeAttack;
      }
    }
  }
};

TEST_P(EveryChallenge, HasALevelThatEndsInVictoryUnderItsOwnRule) {
  Prepare(2, 10);
  const auto& squad = UserDataManager::MyUserData()->CurrentSquardState()->actors;
  // The second time attack level plays under the same rule.
  const eGameRuleType::e rule = GetParam() == eGameRuleType::Max ? eGameRuleType::TimeAttack : GetParam();
  // The rule and the stage are chosen apart: for Max the rule is TimeAttack, while FirstStageOf
  // still receives Max and so picks entry 3 instead of 0.
  GameManager::Instance()->GameModeChange(rule, FirstStageOf(GetParam(), {squad.begin(), squad.end()}), nullptr);
  // The mode change takes frames to complete. Rule() is asked only once the wanted rule is
  // running, and the assertion stops the test before the lines below use a rule that never came.
  ASSERT_TRUE(PlayUntil([&] { return RuleManager::IsRunning(rule) && Rule()->Initialized(); })) << "no battle started";
  Rule()->SetScenarioStart();
  // Here the whole squad is made invincible, not just the player's current character.
  for (const auto& member : GameController::Sets().SquadList()) member->pcActor->SetIsInvincible(true);
  EXPECT_EQ(PlayOut(eAutoPlayState::FullAuto), eInGameResult::win);
}

INSTANTIATE_TEST_SUITE_P(Challenges, EveryChallenge,
                         testing::Values(eGameRuleType::HuntMode, eGameRuleType::Weekly, eGameRuleType::IdleMode,
                                         eGameRuleType::TimeAttack, eGameRuleType::Max));

TEST_F(StagePlay, TheSameSquadLosesOnHell) {
  // Stage 7 at level 8 is what EveryStage wins with on Normal, so the difficulty alone turns the
  // result.
  Enter(7, 8, eDifficulty::Hell);
  EXPECT_EQ(PlayOut(eAutoPlayState::FullAuto), eInGameResult::lose);
}

TEST_F(StagePlay, TheEscortIsLostWhenOdoFallsAndGoesOnAfterAContinue) {
  Enter(4, 5);
  Play(1);
  // The same reference serves both attempts, so a continue has to restore this very actor and not
  // put another in its place.
  const Ref<GameActor> odo = World()->CreatedLevel()->FindGVar("Odo")->GetActor();
  for (int attempt = 0; attempt < 2; ++attempt) {
    // The first loss comes from killing him outright, the second from leaving him 5 HP among his
    // enemies.
    attempt == 0 ? Kill(odo) : odo->SetStat_CurHP(5);
    EXPECT_EQ(PlayOut(eAutoPlayState::Manual, 1), eInGameResult::lose);
    EventManager::RuleTrigger.onGameContinue();
    // PlayOut has cleared the defeat, so `Max` shows that the continued battle runs for a second
    // without being lost again.
    EXPECT_EQ(PlayOut(eAutoPlayState::Manual, 1), eInGameResult::Max);
    EXPECT_EQ(odo->GetStat_HPRatio(), 1);
  }
}

TEST_F(StagePlay, TheBurningWarehouseIsLostByDawdling) {
  Enter(5, 6);
  EXPECT_EQ(PlayOut(eAutoPlayState::Manual, 85), eInGameResult::Max);
  // This goes on with the same battle, so the defeat must fall between 85 and 105 seconds after
  // the first call.
  EXPECT_EQ(PlayOut(eAutoPlayState::Manual, 20), eInGameResult::lose);
}

}  // namespace
