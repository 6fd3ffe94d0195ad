/*
 * Checks the passives a character gains from limit steps: which steps count, how long a
 * conditional bonus lasts, cooldowns, and who receives a bonus meant for allies. IvanAtStep builds
 * the hero at a chosen step and lets the game run briefly, so whatever should affect him from the
 * start must be arranged before calling it.
 */
#include "battle/actors/DuelTest.h"
#include "game/content/boxes/RandomBoxProcessResult.h"
#include "game/content/items/GameTable_Item.h"
#include "game/definitions/growth/GameTable_Limit.h"
#include "player/records/ActorRecords.h"
#include "server/player/Player.h"
#include "startup/OptionManager.h"

/// Ivan's steps: 8% attack, haste on a blow, 6% health for a kill every 8 seconds, ..., a critical bonus while healthy.
class ActorLimitTest : public DuelTest {
 protected:
  Ref<GameActor_PC> IvanAtStep(uint8_t step) {
    const auto record = New<ServerData_Actor>();
    record->charTid = "PC_001_Ivan";
    record->grade = 1;
    // The step has to be in the record before the actor data is built from it.
    record->limit = step;
    const auto definition = GameTable_Actor::Instance()->FindActorData<ActorTableData_PC>(record->charTid);
    const auto ivan =
        Tame(World()->CreatePCActor(New<PCActorData>(definition, nullptr, record), nullptr, {}, {}, false));
    GameController::Sets().SetSquadList({ivan});
    Step(5);
    return ivan;
  }
};

TEST_F(ActorLimitTest, OnlyTheStepsReachedGrantTheirPassives) {
  EXPECT_EQ(IvanAtStep(0)->ActorDatas()->GetStatValue(eActorStatType::ATK), 100);
  const Ref<GameActor> ivan = IvanAtStep(1);
  // The extra time gives the passive a chance to be applied again; a second 8% would lift attack
  // above 108.
  StepFor(1);
  EXPECT_NEAR(ivan->ActorDatas()->GetStatValue(eActorStatType::ATK), 108, 0.001f) << "once, however often it is found";
}

TEST_F(ActorLimitTest, APassiveAndItsIconLastWhileTheConditionHolds) {
  const Ref<GameActor> ivan = IvanAtStep(6);
  // Held by reference, so the check after the health drop sees the current value of the same stat.
  const ActorStatValue& critical = ivan->ActorDatas()->GetStat(eActorStatType::CRI);
  EXPECT_NEAR(critical.modifyConstant, 0.1f, 1e-6f);
  EXPECT_EQ(ivan->LimitAbilityBuffIconList().size(), 1u);
  ivan->SetStat_CurHP(kHitPoints / 2);
  Step(5);
  EXPECT_NEAR(critical.modifyConstant, 0, 1e-6f);
  EXPECT_TRUE(ivan->LimitAbilityBuffIconList().empty());
}

TEST_F(ActorLimitTest, AStepRestsForItsCooldownWithoutRestartingIt) {
  const Ref<GameActor> ivan = IvanAtStep(3);
  const auto healOfAKillAfter = [&](float seconds) {
    const Ref<GameActor> enemy = Tame(WildEnemy("ENPC_002_Thug", {9, 0, 9}));
    StepFor(seconds);
    // Lowered before each kill so that there is room to heal and the gain can be read as a
    // difference. 600 is 6% of a maximum of 10000.
    ivan->SetStat_CurHP(1000);
    Kill(enemy, ivan);
    Step(5);
    return ivan->GetStat_CurHP() - 1000;
  };
  EXPECT_NEAR(healOfAKillAfter(0), 600, 0.01f);
  // Six seconds is within the cooldown of eight, so nothing is healed. Two more complete it; had
  // the refused kill restarted the rest, the third kill would heal nothing either.
  EXPECT_EQ(healOfAKillAfter(6), 0);
  EXPECT_NEAR(healOfAKillAfter(2), 600, 0.01f);
}

TEST_F(ActorLimitTest, APassiveForAlliesGoesToTheCastersSide) {
  const auto definition = GameTable_Actor::Instance()->FindActorData<ActorTableData_PC>("PC_001_Ivan");
  const auto firstStep = GameTable_Limit::Instance()->GetStepLimitListData(definition->characterLimit, 1);
  // Changes the definition held in the table, so it must come before Ivan is created. The enemy
  // also exists by then, which shows that the bonus passes it by.
  firstStep->abilityList.at(0)->targetType = eSkillTargetType::ALLY;
  const Ref<GameActor> enemy = Enemy();
  EXPECT_NEAR(IvanAtStep(1)->ActorDatas()->GetStatValue(eActorStatType::ATK), 108, 0.001f);
  EXPECT_EQ(enemy->ActorDatas()->GetStatValue(eActorStatType::ATK), 100);
}

TEST_F(ActorLimitTest, AHealthTonicRaisesTheMaximumOnce) {
  Arrange([](Server::Player& player) {
    RandomBoxProcessResult gains;
    gains.AddItem(*GameTable_Item::Instance()->FindItemData("Buff_HPMAX"), 1);
    player.Grant(gains);
  });
  RuleManager::RunningRule().As<SparringRule>()->type = eGameRuleType::Scenario;
  // The tonic is both owned by the player and switched on before Ivan appears. His maximum is then
  // 12000 instead of 10000, and he starts with it full.
  OptionManager::Instance()->SetComsumableBuffState("Buff_HPMAX", true);
  const Ref<GameActor> ivan = IvanAtStep(0);
  EXPECT_NEAR(ivan->GetStat_MaxHP(), 12000, 0.01f);
  EXPECT_NEAR(ivan->GetStat_CurHP(), 12000, 0.01f);
}
