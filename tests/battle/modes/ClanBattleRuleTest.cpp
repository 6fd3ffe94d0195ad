#include <gtest/gtest.h>

#include "battle/modes/GameRule_ClanBattle.h"
#include "battle/modes/RuleManager.h"
#include "battle/world/GameManager.h"
#include "game/content/stages/GameTable_Stage.h"
#include "game/content/stages/SubStageTableData.h"
#include "game/definitions/GameTable_EnvVars.h"
#include "server/player/Player.h"
#include "support/game/BattleTest.h"

namespace {

TEST(ClanBattleRule, PlacesTheSquadInAWedgeBehindTheStartAndLeavesFurtherPlacesAlone) {
  const Vector3 start{10, 0, 5};
  EXPECT_EQ(GameRule_ClanBattle::StartPosition(start, 0), (Vector3{10, 0, 5}));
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
  for (const auto& member : GameController::Sets().SquadList()) member->pcActor->SetIsInvincible(true);

  const auto target = [] { return World()->GetBossOnScreen(); };
  ASSERT_TRUE(PlayUntil([&] { return target() != nullptr; }));
  const Ref<GameActor_ENPC> boss = target();
  const float fullHP = boss->GetStat_CurHP();

  bool won = false;
  EventManager::RuleTrigger.onGameVictory.Add(this, [&won](eInGameResult::e, bool) { won = true; });
  ASSERT_TRUE(PlayUntil([&] { return won; }, 150)) << "the stopwatch never ended the fight";
  // Its entrance alone, while it cannot be hurt, is worth some ten thousand.
  EXPECT_GT(GameController::Instanced()->ClanBattleScore(), 100'000);
  EXPECT_FALSE(boss->IsDead());
  EXPECT_EQ(boss->GetStat_CurHP(), fullHP);
}

}  // namespace
