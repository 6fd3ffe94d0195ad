/*
 * Holds the clan battle to its rules: where the squad starts, how hits on the target become score,
 * and what remains when the squad falls. Both level tests prepare an account on the server, start
 * the mode and wait for its rule to be initialised. They then read the score from the shared
 * GameController while the battle runs by itself. One fight is ended by the clock, the other by
 * the death of the lone character.
 */
#include <gtest/gtest.h>

#include "battle/modes/GameRule_ClanBattle.h"
#include "battle/modes/RuleManager.h"
#include "battle/world/GameManager.h"
#include "framework/presentation/popup/QvUIManager.h"
#include "game/content/stages/GameTable_Stage.h"
#include "game/content/stages/SubStageTableData.h"
#include "game/definitions/GameTable_EnvVars.h"
#include "server/community/Clans.h"
#include "server/player/Player.h"
#include "support/game/BattleTest.h"
#include "ui/screens/stage/results/UIPopup_GameResult_Finish.h"
#include "ui/widgets/Drawing.h"

namespace {

TEST(ClanBattleRule, PlacesTheSquadInAWedgeBehindTheStartAndLeavesFurtherPlacesAlone) {
  const Vector3 start{10, 0, 5};
  EXPECT_EQ(GameRule_ClanBattle::StartPosition(start, 0), (Vector3{10, 0, 5}));
  // Places 1 and 2 share the shift of +1 in x and lie 2.5 to either side in z, with place 0 on the
  // start as the tip. Place 3 has no position, so the caller gets an empty optional.
  EXPECT_EQ(GameRule_ClanBattle::StartPosition(start, 1), (Vector3{11, 0, 2.5f}));
  EXPECT_EQ(GameRule_ClanBattle::StartPosition(start, 2), (Vector3{11, 0, 7.5f}));
  EXPECT_EQ(GameRule_ClanBattle::StartPosition(start, 3), std::nullopt);
}

class ClanBattleLevelTest : public BattleTest, public Tracked {};

TEST_F(ClanBattleLevelTest, TheClansTargetStandsThroughTheWholeFightAndTurnsEveryHitIntoScore) {
  Arrange([](Server::Player& player) {
    player.state.userExp = GameTable_EnvVars::GetUserExpByUserLv(30);
    const char* squad[] = {"PC_001_Ivan", "PC_019_Jessica", "PC_003_Bram"};
    for (size_t slot = 0; slot < 3; ++slot) {
      const auto character = player.AddCharacter(ServerData_Actor::Create(squad[slot], 30, 3));
      player.state.squadData.at(0)->characters.at(slot) = character->uniqueID;
    }
  });
  const auto param = New<GameRuleParameter_ClanBattleMode>();
  param->stageTid = GameTable_Stage::Instance()->ClanBattleModeStages().at(0)->tid;
  GameManager::Instance()->GameModeChange(eGameRuleType::ClanBattle, param, nullptr);
  ASSERT_TRUE(PlayUntil([] { return RuleManager::IsRunning(eGameRuleType::ClanBattle) && Rule()->Initialized(); }));
  Rule()->SetScenarioStart();
  // The squad cannot fall, so the fight has to run until the stopwatch ends it.
  for (const auto& member : GameController::Sets().SquadList()) member->pcActor->SetIsInvincible(true);

  const auto target = [] { return World()->GetBossOnScreen(); };
  ASSERT_TRUE(PlayUntil([&] { return target() != nullptr; }));
  const Ref<GameActor_ENPC> boss = target();
  // The health is taken as soon as the boss appears. Finding the same value at the end shows that
  // hits raise the score without costing the target anything.
  const float fullHP = boss->GetStat_CurHP();

  bool won = false;
  EventManager::RuleTrigger.onGameVictory.Add(this, [&won](eInGameResult::e, bool) { won = true; });
  ASSERT_TRUE(PlayUntil([&] { return won; }, 150)) << "the stopwatch never ended the fight";
  // Its entrance alone, while it cannot be hurt, is worth some ten thousand.
  EXPECT_GT(GameController::Instanced()->ClanBattleScore(), 100'000);
  EXPECT_FALSE(boss->IsDead());
  EXPECT_EQ(boss->GetStat_CurHP(), fullHP);
}

TEST_F(ClanBattleLevelTest, AFallenSquadReportsItsDamageAndThenTheFinishedScoreWhichTheScreenShows) {
  OnServer([](Server::Call& call) {
    Server::Player& player = call.LoadPlayer(std::stoll(Me()->UniqueID()));
    player.state.userExp = GameTable_EnvVars::GetUserExpByUserLv(30);
    const auto character = player.AddCharacter(ServerData_Actor::Create("PC_001_Ivan", 30, 3));
    player.state.squadData.at(0)->characters.at(0) = character->uniqueID;
    Server::Clans::Found(call, player, "Lanterns", "Welcome", true);
  });
  // The clan and the character were added on the server after the client had read its records, so
  // a new login is needed to bring them over.
  LogInAgain();
  const std::string stage = GameTable_Stage::Instance()->ClanBattleModeStages().at(0)->tid;
  const int plays = Me()->Challange_Clan()->arenaInfo->playCount;
  GameManager::Instance()->GameModeChange_ClanBattle(stage, true, nullptr);
  ASSERT_TRUE(PlayUntil([] { return RuleManager::IsRunning(eGameRuleType::ClanBattle) && Rule()->Initialized(); }));
  // The squad may fall only after some score has been made, or the finish screen would have
  // nothing but zero to show.
  ASSERT_TRUE(PlayUntil([] { return GameController::Instanced()->ClanBattleScore() > 0; }, 60));

  Kill(Player());
  ASSERT_TRUE(PlayUntil([] { return Qv::QvUIManager::IsOpened<UIPopup_GameResult_Finish>(); }, 10));
  const Ref<UIPopup_GameResult_Finish> screen = Qv::QvUIManager::GetUIPopup<UIPopup_GameResult_Finish>();
  // The texts are read after the main tween has ended, so that the final amounts are compared.
  ASSERT_TRUE(PlayUntil([&] { return !screen->WaitForMainTween(); }, 10));
  const int64_t score = GameController::Instanced()->ClanBattleScore();
  std::vector<std::string> shown;
  for (const Ref<Text> text : screen->Object()->FindDescendant("Scores")->GetComponentsInChildren<Text>()) {
    shown.push_back(text->GetText());
  }
  EXPECT_THAT(shown, testing::Contains(Drawing::Amount(score)));
  // This playCount goes down with a battle, whereas the arena's goes up by one.
  EXPECT_EQ(Me()->Challange_Clan()->arenaInfo->playCount, plays - 1);
}

}  // namespace
