/*
 * Checks what a blow costs its victim: defence, elements, blocks, shields, hit point floors,
 * healing, death and damage over time. DuelTest strips both actors of chance and gives them 10000
 * hit points, so each expected number can be worked out by hand. Tests then set the few stats they
 * need and read the loss through Blow or Lost. The third argument of OnDamageEvent marks pure
 * damage, which skips the defence formula.
 */
#include "battle/actors/DuelTest.h"

using enum eAbilParameter::e;
using Stat = eActorStatType;

// The formula's variables: damage x (1 - 0.75 tanh(DEF / 900)) + 1, halved by a block.
class DamageTest : public DuelTest {
 protected:
  float Blow(float damage) {
    // Refilled first, so that each call measures one blow alone.
    victim->SetStat_CurHP(kHitPoints);
    victim->OnDamageEvent(damage, false, false, attacker);
    return Lost(victim);
  }

  const Ref<GameActor_PC> attacker = Character();
  const Ref<GameActor_ENPC> victim = Enemy();
};

TEST_F(DamageTest, DefenceAndPenetrationFollowTheFormula) {
  EXPECT_NEAR(Blow(1000), 1000.167f, 0.01f) << "no defence counts as 1";
  SetStat(victim, Stat::DEF, 900);
  // tanh(1) = 0.7616, so 1000 x (1 - 0.5712) + 1 = 429.8.
  EXPECT_NEAR(Blow(1000), 429.804f, 0.01f);
  SetStat(attacker, Stat::PENETRATE, 0.5f);
  // Half the defence is ignored: tanh(450 / 900) = 0.4621 gives 653.412 + 1.
  EXPECT_NEAR(Blow(1000), 654.412f, 0.01f);
  attacker->SetIsStriker(true);
  // A striker deals 1.2 times as much, applied before the 1 is added: 653.412 x 1.2 + 1.
  EXPECT_NEAR(Blow(1000), 785.095f, 0.01f);

  victim->SetStat_CurHP(kHitPoints);
  victim->OnDamageEvent(1000, false, true, attacker);
  EXPECT_EQ(Lost(victim), 1000) << "pure damage";
}

TEST_F(DamageTest, ElementBonusesCountOnlyWhereOneElementBeatsTheOther) {
  using enum eActorElementType::e;
  SetStat(attacker, Stat::PROPEDAM_INC, 0.2f);
  SetStat(victim, Stat::PROPEDAM_DEC, 0.1f);
  victim->SetActorElementType(Fire);
  const float neutral = 999.1667f;
  // The attacker's bonus of 0.2 counts only when his element wins, the victim's reduction of 0.1
  // only when it loses; equal elements use neither. The closing 1 is not scaled.
  for (const auto& [element, factor] : {std::pair{Fire, 1.0f},
                                        {Water, eActorElementType::GetDamageRatio(Water, Fire) * 1.2f},
                                        {Wood, eActorElementType::GetDamageRatio(Wood, Fire) * 0.9f}}) {
    attacker->SetActorElementType(element);
    EXPECT_NEAR(Blow(1000), neutral * factor + 1, 0.01f) << element;
  }
}

TEST_F(DamageTest, ABlockHalvesTheBlowButOnePointAlwaysLands) {
  // 0.5 x (1 + 2) = 1.5, a chance above 1, so the block is certain.
  victim->ActorDatas()->GetStat(Stat::BLOCKRATE) = {.statValue = 0.5f, .modifyRatio = 2};
  EXPECT_NEAR(Blow(1000), 500.083f, 0.01f);
  // (0.1 + 1) / 2 is about 0.55 and is raised to 1, whereas a blow of 0 stays 0.
  EXPECT_EQ(Blow(0.1f), 1);
  EXPECT_EQ(Blow(0), 0);
}

TEST_F(DamageTest, AShieldAbsorbsUntilItIsSpentOrItsTimeIsUp) {
  float reported = 0;
  EventManager::CombatTrigger.onActorDamaged.Add(victim.Get(),
                                                 [&](auto, auto, float amount, bool) { reported = amount; });
  Apply(victim, victim, {SHIELD_FIX_MODIFY, 100, 2, 0, 0, true});
  victim->OnDamageEvent(60, false, true, attacker);
  // The event reports the full 60 although the shield took all of it.
  EXPECT_EQ(std::tuple(victim->ShieldValue(), Lost(victim), reported), std::tuple(40, 0, 60));

  // Compared with the 40 that are left, not with the original 100. The next blow of 60 then spends
  // those 40 and costs 20 hit points.
  Apply(victim, victim, {SHIELD_FIX_MODIFY, 30, 9, 0, 0, true});
  EXPECT_EQ(victim->ShieldValue(), 40) << "a weaker shield replaces nothing";
  victim->OnDamageEvent(60, false, true, attacker);
  EXPECT_EQ(std::tuple(victim->ShieldValue(), Lost(victim)), std::tuple(0, 20));

  // A tenth of 10000 hit points makes a shield of 1000, here for 1 second.
  Apply(victim, victim, {SHIELD_HPRATIO_MODIFY, 0.1f, 1, 0, 0, true});
  StepFor(0.9f);
  EXPECT_EQ(victim->ShieldValue(), 1000);
  StepFor(0.2f);
  EXPECT_EQ(victim->ShieldValue(), 0);
}

TEST_F(DamageTest, EssentialAndHiddenActorsKeepFiveHitPoints) {
  victim->SetIsEssential(true);
  victim->OnDamageEvent(kHitPoints * 2, false, true, attacker);
  EXPECT_EQ(victim->GetStat_CurHP(), 5);
  attacker->Object()->SetActive(false);
  attacker->OnDamageEvent(kHitPoints * 2, false, true, victim);
  EXPECT_EQ(attacker->GetStat_CurHP(), 5);
}

TEST_F(DamageTest, NothingHealsACorpse) {
  attacker->OnDamageEvent(kHitPoints, false, true, nullptr);
  // Hidden actors keep five hit points, but that floor must not lift a dead one from 0.
  attacker->Object()->SetActive(false);
  Apply(attacker, attacker, {HP_RATE_MODIFY, 0.5f, 0, 0, 0, true});
  attacker->OnDamageEvent(-1, false, true, attacker);
  EXPECT_EQ(attacker->GetStat_CurHP(), 0);
}

TEST_F(DamageTest, LifeStealHealsByAShareOfTheBlow) {
  attacker->SetStat_CurHP(1000);
  Apply(attacker, attacker, {HPRECOVER_PER_HIT, 0.25f, 0, 0, 0, true}, 5);
  victim->OnDamageEvent(400, false, true, attacker);
  // A quarter of 400 is 100. Starting at 1000 leaves room below the maximum for the heal to show.
  EXPECT_EQ(attacker->GetStat_CurHP(), 1100);
}

TEST_F(DamageTest, ARevivedCharacterStandsUpAndCanDieAgain) {
  // The second round shows that the reset clears the first death completely, so that dying is
  // reported again.
  for (int life = 0; life < 2; ++life) {
    attacker->OnDamageEvent(kHitPoints, false, true, victim);
    StepFor(5);
    ASSERT_TRUE(attacker) << "a fallen character stays";
    EXPECT_TRUE(attacker->DeadEventCalled());
    attacker->ResetActorState();
    EXPECT_FALSE(attacker->DeadEventCalled());
    EXPECT_EQ(Lost(attacker), 0);
    Step();
    EXPECT_TRUE(WaitUntilIdle(attacker));
  }
}

TEST_F(DamageTest, APoisonOutlastsItsCasterWhoSinksAway) {
  attacker->ApplyAbilParam(victim, "Poison", {WEAPON_RATE_MODIFY, -1}, eBuffType::Bleed, nullptr, 6.5f, 1, true);
  victim->OnDamageEvent(kHitPoints, false, true, nullptr);
  StepFor(3.3f);
  EXPECT_TRUE(victim);
  StepFor(3.7f);
  EXPECT_FALSE(victim);
  // The first tick is skipped, so 6.5 seconds hold six, at 1 to 6 seconds. Each costs 100 x
  // 0.99917 + 1 = 100.917, and they go on after the caster's death.
  EXPECT_NEAR(Lost(attacker), 6 * 100.917f, 0.1f);
}

TEST_F(DamageTest, AnyHitBreaksAnObject) {
  const Ref<GameActor> crate = Enemy("ENPC_201_Crate", {5, 0, 0});
  // One point is enough, although the crate was given 10000 like the others.
  crate->OnDamageEvent(1, false, true, attacker);
  EXPECT_TRUE(crate->IsDead());
}
