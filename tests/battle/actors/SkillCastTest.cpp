/*
 * Checks the rules of casting in a duel: cooldowns and holds, combos and chains, the shapes and
 * sides an ability reaches, delayed sweeps, counters, markers, a boss's rotation, strikers and
 * projectiles. Some tests send a hand-built ability straight through the buff event, where damage
 * can be read at once; others cast a skill from the tables and step frames until its effect has
 * come. The times expected of those skills rest on their table data, so a change there can move
 * them.
 */
#include "battle/actors/DuelTest.h"
#include "battle/actors/effects/DynEntity_Projectile.h"
#include "battle/actors/skills/SkillEventProcessor.h"
#include "battle/world/control/GameController.h"
#include "battle/world/control/GameControllerSets.h"
#include "engine/animation/Animator.h"
#include "engine/render/RunningList.h"
#include "engine/render/particles/ParticleSystem.h"
#include "framework/core/time/TimeUtils.h"
#include "game/definitions/GameConstants.h"
#include "game/definitions/GameDefine.h"
#include "game/definitions/presentation/GameTable_Particle.h"
#include "game/definitions/skills/GameTable_Buff.h"
#include "game/definitions/skills/GameTable_Projectile.h"

using enum eAbilParameter::e;

namespace {

constexpr float kGlobalCoolTime = 0.4f;

/// Takes 100 hit points, less defence.
Ptr<AbilTableData> Blow(eAbilRangeType::e shape, float range, float degree,
                        eSkillTargetType::e side = eSkillTargetType::ENEMY) {
  const auto ability = New<AbilTableData>();
  ability->targetType = side;
  ability->abilRangeType = shape;
  ability->skillRange = range;
  ability->skillDegree = degree;
  ability->abilParam.push_back(New<AbilParamData>(ability));
  ability->abilParam[0]->abilParam = HP_FIX_MODIFY;
  // Negative, because the value is a change to hit points and Reached looks for a loss.
  ability->abilParam[0]->abilValue = -100;
  return ability;
}

}  // namespace

class SkillCastTest : public DuelTest {
 protected:
  float CoolTime(int place) const { return hero->Skills_Active()[place]->leastTime; }

  /// A "y" for each of the actors that the hero's ability hurts.
  std::string Reached(const Ptr<AbilTableData>& ability, const std::vector<Ref<GameActor>>& actors, int maxHits = 99) {
    const auto buff = New<BuffTableData>("Blow");
    buff->abils = {ability};
    // No cast or frame is needed: the effect is applied inside this call, so the losses can be
    // read right after it. The default limit of 99 is far above the number of actors these tests
    // place.
    EventManager::OnBuffEffect(buff, maxHits, hero, hero->Object(), eSkillAbilEnableType::SkillEvent);
    std::string hurt;
    for (const Ref<GameActor> actor : actors) {
      hurt += Lost(actor) > 0 ? 'y' : '-';
      // Full health lets the next call start from a loss of zero. Only the listed actors are
      // restored, so one left out of the list keeps its loss.
      actor->SetStat_CurHP(kHitPoints);
    }
    return hurt;
  }

  const Ref<GameActor_PC> hero = Character();
};

TEST_F(SkillCastTest, ASkillHoldsTheOthersButNeitherUltimateNorCounter) {
  // The ultimate is slot 3 and the counter slot 4. Starting both at zero makes a hold on either
  // one visible.
  hero->Skills_Active()[3]->SetNewCoolTime(0);
  hero->Skills_Active()[4]->SetNewCoolTime(0);
  ASSERT_TRUE(Cast(hero, hero->Skills_DefAtk()[0]));
  EXPECT_EQ(CoolTime(1), 0) << "a default attack holds nothing";
  WaitUntilIdle(hero);

  ASSERT_TRUE(Cast(hero, hero->Skills_Active()[0]));
  // 6 is the cast skill's own cooldown. The other skill and the dash are held for 0.4, the
  // ultimate and the counter not at all.
  EXPECT_THAT((std::array{CoolTime(0), CoolTime(1), CoolTime(3), CoolTime(4), hero->Skill_Drag()->leastTime}),
              testing::ElementsAre(6, kGlobalCoolTime, 0, 0, kGlobalCoolTime));
  WaitUntilIdle(hero);
  ASSERT_TRUE(Cast(hero, hero->Skill_Drag()));
  EXPECT_EQ(CoolTime(4), kGlobalCoolTime) << "a dash holds the counter too";
}

TEST_F(SkillCastTest, ACurseSlowsCooldownsAndOnlyStaminaChargesTheUltimate) {
  Apply(hero, hero, {COOLTIME_RATE_MODIFY, 1}, 99);
  hero->Skills_Active()[0]->SetNewCoolTime(6);
  hero->Skills_Active()[3]->SetNewCoolTime(40);
  hero->Skill_Drag()->SetNewCoolTime(2);
  Step(60);
  // With the rate raised by 1 a running cooldown goes at half speed, so one second takes 0.5 off
  // the 6.
  EXPECT_NEAR(CoolTime(0), 5.5f, 0.001f);
  EXPECT_NEAR(hero->Skill_Drag()->leastTime, 3, 0.001f) << "doubled once, then at full speed";
  EXPECT_EQ(hero->Stamina_Ratio(), 1);
  hero->AddStamina(25);
  // The 60 frames took nothing off the 40; the 25 stamina takes off a quarter of it, 10.
  EXPECT_EQ(CoolTime(3), 30);
}

TEST_F(SkillCastTest, TheComboAdvancesWithinItsWindowAndAChainReplacesItsTarget) {
  const Ref<GameActor> enemy = Enemy();
  ASSERT_TRUE(hero->CheckDistanceAndCastAttack(enemy, 2));
  StepFor(1.1f);
  EXPECT_EQ(hero->CurrentDefAtkIndex(), 1);
  // The combo's window closes between 1.1 and 1.3 seconds after the attack, and the index then
  // falls back to the first attack.
  StepFor(0.2f);
  EXPECT_EQ(hero->CurrentDefAtkIndex(), 0);

  Cast(hero, hero->Skills_Active()[0]);
  WaitUntilIdle(hero);
  ASSERT_TRUE(Cast(hero, hero->Skills_Active()[1]));
  // Slot 1 was cast, but because slot 0 went before it, the skill that runs is the chain's.
  EXPECT_EQ(hero->SkillCastInfo()->skillEventData->TId(), "Ivan_Flashover");
}

TEST_F(SkillCastTest, EachShapeReachesWhatLiesInIt) {
  std::vector<Ref<GameActor>> enemies;
  // In the order of the letters below: ahead, to the right, behind, ahead and a little to the
  // right, and far ahead.
  for (const Vector3 place : {Vector3{0, 0, 3}, {3, 0, 0.5f}, {0, 0, -3}, {1.5f, 0, 7}, {0, 0, 15}})
    enemies.push_back(Enemy("ENPC_002_Thug", place));
  using enum eAbilRangeType::e;
  EXPECT_EQ(Reached(Blow(RANGE, 4, 0), enemies), "yyy--");
  EXPECT_EQ(Reached(Blow(RANGE, 4, 0), enemies, 2), "yy---");
  // The fourth enemy is about 12 degrees off the line and 7.2 away, inside the 30 degrees to
  // either side. The second is about 80 degrees off.
  EXPECT_EQ(Reached(Blow(SECTOR, 10, 60), enemies), "y--y-");
  // Here the last number works as a width and not as an angle: 1.5 to the side is reached and 3 is
  // not.
  EXPECT_EQ(Reached(Blow(FORWARD, 10, 2), enemies), "y--y-");
  // The roles are swapped: the 1 bounds the width, which leaves out the enemy 1.5 to the side,
  // while the one 15 away is still reached.
  EXPECT_EQ(Reached(Blow(DIRECTION, 1, 99), enemies), "y---y");
  hero->SetLastFocusTarget(enemies[2]);
  // The range of zero does not matter, as the last focus target is taken even though it stands
  // behind the hero.
  EXPECT_EQ(Reached(Blow(TARGET, 0, 0), enemies), "--y--");
}

TEST_F(SkillCastTest, OnlyATeamAbilityReachesTheCasterAndThoseTaggedOut) {
  const std::vector<Ref<GameActor>> actors{hero, Character("PC_002_Seora", {3, 0, 0}),
                                           Character("PC_003_Bram", {-3, 0, 0}), Enemy()};
  // An inactive object is what makes this ally tagged out. Both allies stand 3 away, well within
  // the range of 9, so the side alone decides about them.
  actors[2]->Object()->SetActive(false);
  EXPECT_EQ(Reached(Blow(eAbilRangeType::RANGE, 9, 0, eSkillTargetType::SELF), actors), "y---");
  EXPECT_EQ(Reached(Blow(eAbilRangeType::RANGE, 9, 0, eSkillTargetType::ALLY), actors), "-y--");
  EXPECT_EQ(Reached(Blow(eAbilRangeType::RANGE, 9, 0, eSkillTargetType::TEAM), actors), "yyy-");
}

TEST_F(SkillCastTest, DodgeAndAccuracyDecideHowOftenABlowLands) {
  const Ref<GameActor> enemy = Enemy();
  SetStat(enemy, eActorStatType::DODGE, 0.3f);
  SetStat(hero, eActorStatType::ACCURACY, 0.9f);
  int hits = 0;
  for (int blow = 0; blow < 1000; ++blow) hits += Reached(Blow(eAbilRangeType::RANGE, 4, 0), {enemy}) == "y";
  // 0.9 * (1 - 0.3) = 0.63. Chance spreads the count by about 15 either way, so 50 leaves a margin
  // of more than three times that.
  EXPECT_NEAR(hits, 630, 50);
}

TEST_F(SkillCastTest, ASweepReachesEachTargetInItsTurn) {
  const Ref<GameActor> enemy = Enemy();
  const auto skill = New<SkillTableData>("Sweep");
  skill->delayProcEnabled = skill->delayProcCW = true;
  skill->delayProcMaxTime = 1;
  skill->maxHitCount = 1;
  const auto sweep = New<SkillEventProcessor_Skill>(skill, hero, eSkillAbilEnableType::SkillEvent, 0);

  skill->delayProcType = eSkillDelayedProcType::Degree;
  skill->delayProcPoint = eSkillDelayedProcPoint::Left;
  // Clockwise from the left to straight ahead is 90 of 360 degrees, a quarter of the one second.
  EXPECT_NEAR(sweep->GetAbilApplyDelayTime(Blow(eAbilRangeType::RANGE, 4, 360), enemy), 0.25f, 0.01f);
  // Straight ahead is 45 along the inner measure from a start 60 degrees to the left.
  EXPECT_NEAR(sweep->GetAbilApplyDelayTime(Blow(eAbilRangeType::SECTOR, 4, 120), enemy), 0.375f, 0.01f);
  skill->delayProcStep = 4;
  // With four steps of a quarter second, 0.375 is one and a half steps and goes down to one.
  EXPECT_EQ(sweep->GetAbilApplyDelayTime(Blow(eAbilRangeType::SECTOR, 4, 120), enemy), 0.25f);

  // Both of the frame's steps count a delay down, so this second passes in half of one.
  skill->delayProcType = eSkillDelayedProcType::Distance;
  skill->delayProcMaxTime = 2;
  sweep->OnAbilityListTrigger({Blow(eAbilRangeType::RANGE, 4, 0)}, {}, 1, hero->Object());
  // A delay of 1 second that is counted down twice a frame ends after 0.5, between the looks at
  // 0.45 and 0.55.
  StepFor(0.45f);
  EXPECT_EQ(Lost(enemy), 0);
  StepFor(0.1f);
  EXPECT_GT(Lost(enemy), 0);
}

TEST_F(SkillCastTest, BlowsStruckWhileGameTimeStandsStillEachShowTheirGlowAsTheyLand) {
  const Ref<GameActor> enemy = Enemy();
  const auto blow = Blow(eAbilRangeType::RANGE, 4, 0);
  blow->particle = GameTable_Particle::Instance()->FindParticleData("FX_Hit_Fire");
  // The ages of the hit glows that are alive.
  const auto glows = [] {
    std::vector<float> ages;
    for (const ParticleSystem* system : RunningList<ParticleSystem>::All()) {
      const Ref<SceneObject> root = system->Object()->Root();
      // The size tells the glow apart from the effect's other particle systems.
      if (root->Name().starts_with("FX_Hit_Fire") && system->Object() != root && system->size.x == 2)
        for (const ParticleSystem::Particle& glow : system->Particles()) ages.push_back(glow.age);
    }
    return ages;
  };
  // At the end the first blow is 6 + 3 = 9 frames old and the second 3, which makes their glows 8
  // and 2 frames old.
  const auto strikeTwice = [&] {
    Reached(blow, {enemy});
    Step(6);
    Reached(blow, {enemy});
    Step(3);
  };

  // As through an ultimate's cut-in: the world holds still while the striker goes on.
  Qv::TimeUtils::SetTimeScale(0, GameConstants::TIMELAYER_SKILLPRESENT);
  hero->ActorAnimator()->updateMode = Animator::UpdateMode::UnscaledTime;
  strikeTwice();
  // A glow is lit in the first frame after its blow, so it is one frame younger than the blow.
  EXPECT_THAT(glows(), testing::UnorderedElementsAre(testing::FloatNear(8 * kFrame, 1e-4f),
                                                     testing::FloatNear(2 * kFrame, 1e-4f)));
  // A second is enough for the glows to die, so the checks below see just the later blows.
  StepFor(1);
  EXPECT_THAT(glows(), testing::IsEmpty());

  // Blows in game time wait for it with the rest of the world.
  hero->ActorAnimator()->updateMode = Animator::UpdateMode::Normal;
  strikeTwice();
  EXPECT_THAT(glows(), testing::IsEmpty());
  Qv::TimeUtils::SetTimeScale(1, GameConstants::TIMELAYER_SKILLPRESENT);
  // One frame of running time brings out both of the waiting glows.
  Step();
  EXPECT_EQ(glows().size(), 2u);
}

TEST_F(SkillCastTest, ACounterWorksOnlyInTheLastMomentsOfAWindUp) {
  GameController::Sets().SetControlTarget(hero);
  const Ref<GameActor> boss = Enemy("ENPC_101_Harbormaster", kAhead, true);
  for (const bool isInTime : {true, false}) {
    hero->SetStat_CurHP(kHitPoints);
    boss->SetStat_CurHP(kHitPoints);
    ASSERT_TRUE(Cast(boss, boss->Skills_Active()[0]));
    // At 1.2 seconds the boss is in the last moments of its wind-up; at 0.1 it has barely begun.
    StepFor(isInTime ? 1.2f : 0.1f);
    ASSERT_TRUE(Cast(hero, hero->GetCounterSkill()));
    EXPECT_EQ(EventManager::Instance()->IsSuccessCounter(), isInTime);
    StepFor(5);
    // The counter can be cast in both rounds. In time, the boss is hurt and the hero is not; too
    // early, it is the other way round.
    EXPECT_EQ(Lost(boss) > 0, isInTime);
    EXPECT_EQ(Lost(hero) > 0, !isInTime);
  }
}

TEST_F(SkillCastTest, LightEnemiesTakeTurnsAtShowingMarkers) {
  const Ref<GameActor> first = Enemy(), second = Enemy("ENPC_002_Thug", {5, 0, 0});
  EXPECT_TRUE(Cast(first, first->Skills_Active()[0]));
  EXPECT_FALSE(Cast(second, second->Skills_Active()[0]));
  EXPECT_EQ(second->Skills_Active()[0]->leastTime, 2);
  // Only the clock moves here and no frame is stepped, so the turn at showing markers is timed by
  // the clock.
  Clock::Advance(TimeSpan::FromSeconds(3.6));
  EXPECT_TRUE(Cast(second, second->Skills_Active()[0]));

  // The next battle's first light enemy need not wait for the marker that this one has just shown.
  const Ref<GameRule> next = SceneObject::Create("Next")->AddComponent<SparringRule>();
  // No clock time passes between the second cast and the third, so it must be the change of rule
  // that ends the wait.
  RuleManager::Instance()->SetCurrentGameRule(next);
  next->Init(New<GameRuleParameter_Scenario>(), nullptr, nullptr);
  const Ref<GameActor> third = Enemy("ENPC_002_Thug", {-5, 0, 0});
  EXPECT_TRUE(Cast(third, third->Skills_Active()[0]));
}

TEST_F(SkillCastTest, InTheArenaAnOpponentWithFewSkillsRecoversThem) {
  RuleManager::RunningRule().As<SparringRule>()->type = eGameRuleType::Arena;
  const Ref<GameActor> thug = Enemy();
  // The test means nothing for an opponent with a full set of skills, so it stops here if the
  // table gives this one four or more.
  ASSERT_LT(thug->Skills_Active().size(), 4u);
  thug->Skills_Active()[0]->SetNewCoolTime(3);
  StepFor(1);
  EXPECT_NEAR(thug->Skills_Active()[0]->leastTime, 2, 0.05f);
}

TEST_F(SkillCastTest, ABossCastsItsSkillsInRotation) {
  const Ref<GameActor> boss = Enemy("ENPC_101_Harbormaster", kAhead, true);
  std::vector<std::string> cast;
  EventManager::CombatTrigger.onActorSkillCasted.Add(boss.Get(), [&](auto, Ptr<SkillTableData> skill, auto) {
    // Default attacks would break up the sequence, so they are not recorded.
    if (skill->skillType == eSkillType::ACTIVE) cast.push_back(skill->TId());
  });
  boss->SetAIEnabled(true);
  StepUntil([&] { return cast.size() == 4; }, 90);
  // A fourth cast equal to the first shows the rotation starting over.
  EXPECT_THAT(cast, testing::ElementsAre("Harbormaster_DropAnchor", "Harbormaster_ChainSweep", "Harbormaster_Keelhaul",
                                         "Harbormaster_DropAnchor"));
}

TEST_F(SkillCastTest, InManualPlayAnAttackRunsUpToATargetOutOfReach) {
  const Ref<GameActor> enemy = Enemy("ENPC_002_Thug", {0, 0, 10.5f});
  // The longest run-up lies between 9 and 10.5: from here the attack is refused, from 9 it is
  // accepted.
  EXPECT_FALSE(hero->CheckDistanceAndCastAttack(enemy, 10.5f));
  enemy->SetPosition({0, 0, 9});
  ASSERT_TRUE(hero->CheckDistanceAndCastAttack(enemy, 9));
  EXPECT_TRUE(hero->ApproachProcesssNow());
  EXPECT_TRUE(StepUntil([&] { return Lost(enemy) > 0; }, 1));
  EXPECT_FALSE(hero->ApproachProcesssNow());
}

TEST_F(SkillCastTest, TheStrikerJumpsInCastsItsUltimateAndLeaves) {
  GameController::Sets().SetControlTarget(hero);
  const Ref<GameActor> enemy = Enemy("ENPC_002_Thug", {0, 0, 4});
  const Ref<GameActor_PC> striker = Character("PC_001_Ivan", {9, 0, 9});
  striker->SetIsStriker(true);
  striker->Object()->SetActive(false);
  striker->StartStrikerSkillSequence();
  // The jump goes from (9, 0, 9) to a place 2.5 short of the enemy, which stands at z 4.
  EXPECT_NEAR(striker->Position().z, 1.5f, 0.01f);
  // Leaving means that its object is switched off again, as it was before the sequence.
  EXPECT_TRUE(StepUntil([&] { return !striker->Object()->IsActiveSelf(); }, 10));
  EXPECT_GT(Lost(enemy), 0);
}

TEST_F(SkillCastTest, AShotThatEndsGoesBackToThePoolAndTheNextFliesFromItsOwnStart) {
  const auto data = New<ProjectileTableData>("Dart");
  data->velocity = 10;
  data->lifeTime = 0.5f;
  std::vector<Vector3> ends;
  const auto fire = [&](Vector3 from, Vector3 toward) {
    return GameDefine::CreateProjectileInstance(
        data, hero, from, toward,
        [&](Ref<SceneObject> at, Ptr<GameActorSkillInfo>) { ends.push_back(at->Position()); });
  };
  const Ref<DynEntity_Projectile> first = fire({0, 0, 3}, Vector3::Right());
  ASSERT_TRUE(first);
  StepFor(1);
  ASSERT_EQ(ends.size(), 1u);
  // 10 a second for 0.5 seconds carries the shot 5 to the right.
  EXPECT_NEAR(ends[0].x, 5, 0.01f);
  ASSERT_TRUE(first) << "kept in the pool";
  EXPECT_FALSE(first->Object()->IsActiveSelf());

  const Ref<DynEntity_Projectile> second = fire({0, 0, 4}, -Vector3::Right());
  // The same object flies again, so its start, direction and callback must all be those of the
  // second shot.
  EXPECT_EQ(second, first);
  StepFor(1);
  ASSERT_EQ(ends.size(), 2u) << "the first flight's end is not reported again";
  EXPECT_NEAR(ends[1].x, -5, 0.01f);
  EXPECT_NEAR(ends[1].z, 4, 0.01f);
}
