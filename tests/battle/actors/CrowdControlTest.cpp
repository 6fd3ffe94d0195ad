/*
 * Plays out stuns, throws, launches and scripted moves between one tamed character at the origin
 * and one tamed enemy two units ahead of it. Each test applies an effect through the fixture's
 * Apply, steps the battle and then reads positions, action state or lost hit points. Apply returns
 * whether the target accepted the effect, so refusals are tested as directly as results.
 */
#include "battle/actors/DuelTest.h"

using enum eAbilParameter::e;

class CrowdControlTest : public DuelTest {
 protected:
  // Launches lift this child and not the actor itself, so the height is read here.
  float Height() const { return enemy->FindDummyObject("ROOT_PIVOT")->LocalPosition().y; }

  const Ref<GameActor_PC> hero = Character();
  const Ref<GameActor_ENPC> enemy = Enemy();
};

TEST_F(CrowdControlTest, BodiesAndBossesRefuseWhatIsTooWeakForThem) {
  const Ref<GameActor> boss = Enemy("ENPC_101_Harbormaster", {8, 0, 0}, true);
  const Ref<GameActor> heavy = Enemy("ENPC_101_Harbormaster", {-8, 0, 0});
  const Ref<GameActor> crate = Enemy("ENPC_201_Crate", {0, 0, -8});
  hero->SetIsInvincible(true);
  const Ref<GameActor> targets[] = {enemy, heavy, boss, crate, hero};
  const std::pair<eAbilParameter::e, std::string> cases[] = {
      {STUN, "yy---"}, {KNOCKBACK_SPEED, "y----"}, {KNOCKBACK_HIGHPOW_SPEED, "yyy--"}, {SLIDING_SPEED, "yyy-y"}};
  for (const auto& [parameter, expected] : cases) {
    std::string accepted;
    // A true result means the target refuses. Each letter stands for one target in the order of
    // the array, so "y----" says that only the ordinary enemy can be knocked back.
    for (const Ref<GameActor> target : targets) accepted += target->CheckAvailableAbilityEnum(parameter) ? '-' : 'y';
    EXPECT_EQ(accepted, expected) << parameter;
  }
}

TEST_F(CrowdControlTest, AStunBreaksOffAWindUpAndKeepsTheEnemyStill) {
  // The hero stands at the origin and the enemy at z = 2, so it has to turn round for its skill to
  // point at him.
  enemy->SetForward({0, 0, -1});
  ASSERT_TRUE(Cast(enemy, enemy->Skills_Active()[0]));
  StepFor(0.5f);
  EXPECT_FALSE(Apply(enemy, hero, {KNOCKBACK_SPEED, 5})) << "a wind-up stands firm against throws";
  ASSERT_TRUE(Apply(enemy, hero, {STUN}, 6, eBuffType::Stun));
  // With its AI running again, the stun is all that keeps the enemy from attacking. 5.9 seconds
  // stops just short of the stun's 6.
  enemy->SetAIEnabled(true);
  StepFor(5.9f);
  EXPECT_EQ(Lost(hero), 0);
  EXPECT_TRUE(StepUntil([&] { return Lost(hero) > 0; }, 8));
}

TEST_F(CrowdControlTest, ACharacterIsUntouchableOnlyWhileItPerformsASkill) {
  ASSERT_TRUE(Cast(hero, hero->Skills_Active()[0]));
  EXPECT_FALSE(Apply(hero, enemy, {STUN}, 1, eBuffType::Stun));
  WaitUntilIdle(hero);
  EXPECT_TRUE(Apply(hero, enemy, {SILENT}, 1, eBuffType::Silent));
  // Cast clears the cooldown first, so this refusal can only come from the silence.
  EXPECT_FALSE(Cast(hero, hero->Skills_Active()[0]));
  Apply(hero, hero, {.param = REMOVE_DEBUFF, .isPositive = true});
  EXPECT_TRUE(Cast(hero, hero->Skills_Active()[0]));
}

TEST_F(CrowdControlTest, AWardResistsDebuffsAndDamageWakesASleeper) {
  Apply(enemy, hero, {SLEEP}, 9, eBuffType::Stun);
  EXPECT_TRUE(enemy->IsDazed());
  enemy->OnDamageEvent(1, false, false, hero);
  EXPECT_FALSE(enemy->IsDazed());
  Apply(enemy, enemy, {REGIST_DEBUFF_FIX_MODIFY, 1, 0, 0, 0, true}, 9);
  EXPECT_FALSE(Apply(enemy, hero, {SLEEP}, 9, eBuffType::Stun));
}

TEST_F(CrowdControlTest, FearDrivesAwayAndABindHolds) {
  Apply(enemy, hero, {FEAR}, 9, eBuffType::Stun);
  StepFor(1);
  const float fledTo = enemy->Position().z;
  EXPECT_GT(fledTo, 4);
  // The fear still has 8 seconds to run, so without the bind the enemy would go on fleeing.
  Apply(enemy, hero, {BIND}, 9, eBuffType::Bind);
  StepFor(1);
  EXPECT_NEAR(enemy->Position().z, fledTo, 0.2f);
}

TEST_F(CrowdControlTest, AThrowCoversItsSpeedTimesItsTimeAtAnyFrameRate) {
  // Facing +x separates the two kinds of throw: knockback and shove send the target away from the
  // hero along z, while a push follows the hero's facing.
  hero->SetForward({1, 0, 0});
  // Speed times time: 4 x 0.5 = 2 and 6 x 0.5 = 3. The knockback gives no time and covers 5 x 0.25
  // = 1.25.
  const std::pair<CalculatedAbilParam, Vector3> cases[] = {{{KNOCKBACK_SPEED, 5, 0}, {0, 0, 1.25f}},
                                                           {{SHOVE_SPEED, 4, 0.5f}, {0, 0, 2}},
                                                           {{PUSH_SPEED, 6, 0.5f}, {3, 0, 0}}};
  // A quarter second is no whole number of 0.1 second frames. If the last frame were not cut
  // short, three of them would carry the knockback 1.5 instead of 1.25.
  for (const float frame : {kFrame, 0.1f}) {
    for (const auto& [ability, moved] : cases) {
      enemy->SetPosition(kAhead);
      ASSERT_TRUE(Apply(enemy, hero, ability));
      Step(static_cast<int>(2 / frame), frame);
      EXPECT_LT(Vector3::Distance(enemy->Position().WithY(0), kAhead + moved), 0.03f) << ability.param << " " << frame;
    }
  }
}

TEST_F(CrowdControlTest, ALaunchRisesToItsHeightAndIgnoresALowerOne) {
  // Halfway up: 2 x (1 - (1 - sin 45)^1.5).
  EXPECT_NEAR(GameActor::GetAirboneHeightByTime(1, 0.75f, 2, 4), 1.683f, 0.001f);
  EXPECT_NEAR(GameActor::GetAirboneHeightByTime(1, 0, 2, 4), 0, 0.001f);

  Apply(enemy, hero, {FLOAT_DISTANCE, 0, 4, 2, 2});
  StepFor(0.5f);
  EXPECT_NEAR(Height(), 2, 0.02f);
  const float timeLeft = enemy->SubActionInfo().subActionTime;
  Apply(enemy, hero, {FLOAT_DISTANCE, 0, 4, 1, 1});
  Apply(enemy, hero, {KNOCKBACK_SPEED, 1});
  EXPECT_EQ(enemy->SubActionInfo().curActionType, eActorSubActionType::AirBone);
  // No frame passes between the two readings, so the time must match exactly; a restarted launch
  // would change it.
  EXPECT_EQ(enemy->SubActionInfo().subActionTime, timeLeft);
  EXPECT_TRUE(WaitUntilIdle(enemy));
  EXPECT_EQ(Height(), 0);
}

TEST_F(CrowdControlTest, ASlamComesDownInAQuarterSecondAndDeathWaitsForItsEnd) {
  Apply(enemy, hero, {FLOAT_DISTANCE, 0, 4, 2, 2});
  StepFor(0.5f);
  Apply(enemy, hero, {FLOAT_HIT_DOWN});
  // The killing blow lands while the enemy is still in the air, after the slam has begun.
  enemy->OnDamageEvent(kHitPoints, false, true, hero);
  Step(6);
  // Six frames cover two fifths of the fall, from 2 down to 1.2, at an even speed.
  EXPECT_NEAR(Height(), 2 * 0.6f, 0.02f);
  StepFor(1.5f);
  EXPECT_EQ(Height(), 0);
  EXPECT_FALSE(enemy->IsDissolveProcNow());
  StepFor(0.3f);
  EXPECT_TRUE(enemy->IsDissolveProcNow());
}

TEST_F(CrowdControlTest, AScriptedMoveArrivesAndItsCallbackMayStartTheNext) {
  bool isBack = false;
  hero->SetExternalMoveByTrigger({-6, 0, 0}, [&](bool arrived) {
    EXPECT_TRUE(arrived);
    EXPECT_NEAR(hero->Position().x, -6, 0.01f);
    // Started from inside the first move's callback, so the first move must not wipe it when it
    // finishes. isBack turns true only if this second move arrives too.
    hero->SetExternalMoveByTrigger({-1, 0, -4}, [&](bool again) { isBack = again; });
  });
  StepFor(0.5f);
  EXPECT_THAT(hero->Position().x, testing::AllOf(testing::Lt(-1), testing::Gt(-5))) << "it walks";
  EXPECT_TRUE(StepUntil([&] { return isBack; }, 5));
}
