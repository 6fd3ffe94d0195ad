/*
 * Checks whom a character attacks and which skills it casts by itself, as the play mode and the
 * state of its enemies change. The fixture supplies the one character, each test places enemies
 * around it, changes a condition and looks again. The play mode lives in the shared option state,
 * so it holds for whatever follows within a test.
 */
#include "battle/actors/DuelTest.h"
#include "startup/OptionManager.h"

class TargetChoiceTest : public DuelTest {
 protected:
  Ref<GameActor> Choice() const { return hero->FindNearestEnemyActor(false); }

  const Ref<GameActor_PC> hero = Character();
};

TEST_F(TargetChoiceTest, WhatLiesAheadIsWoundedOrIsHelplessComesFirst) {
  // Scores: 30 + 180 x 0.25 for the one behind, then 50 and 49 + 90 x 0.25.
  Enemy("ENPC_002_Thug", {0, 0, -3});
  const Ref<GameActor> ahead = Enemy("ENPC_002_Thug", {0, 0, 5});
  const Ref<GameActor> aside = Enemy("ENPC_002_Thug", {4.9f, 0, 0});
  // The totals are 75 behind, 50 ahead and 71.5 aside. The lowest wins, although the enemy behind
  // is the nearest by distance.
  EXPECT_TRUE(Choice() == ahead);
  aside->SetStat_CurHP(kHitPoints * 0.8f);
  EXPECT_TRUE(Choice() == aside);
  // Health is full again before the stun, so the stun alone has to explain the next choice.
  aside->SetStat_CurHP(kHitPoints);
  Apply(aside, hero, {eAbilParameter::STUN}, 9, eBuffType::Stun);
  EXPECT_TRUE(Choice() == aside);
}

TEST_F(TargetChoiceTest, AutomaticPlayGoesForTheBossUnlessThePlayerSteers) {
  const Ref<GameActor> near = Enemy();
  const Ref<GameActor> boss = Enemy("ENPC_101_Harbormaster", {0, 0, 15}, true);
  GameController::Sets().SetControlTarget(hero);
  EXPECT_FALSE(Choice()) << "in manual play the steered character looks only when the button is pressed";
  OptionManager::State()->SetGameAutomatic(eAutoPlayState::HalfAuto);
  EXPECT_TRUE(Choice() == boss);
  hero->SetExternalMove({});
  EXPECT_TRUE(Choice() == near);
}

TEST_F(TargetChoiceTest, EachPlayModeCastsOnlyWhatItMay) {
  Enemy("ENPC_101_Harbormaster")->SetIsInvincible(true);
  hero->SetAIEnabled(true);
  std::set<std::string> cast;
  EventManager::CombatTrigger.onActorSkillCasted.Add(hero.Get(), [&](auto, Ptr<SkillTableData> skill, auto) {
    if (skill->skillType == eSkillType::ACTIVE) cast.insert(skill->TId());
  });
  // The set is not cleared between calls, so the modes must run from the one that casts least to
  // the one that casts most. A skill cast in an earlier mode would still be found in a later
  // check.
  const auto castsIn = [&](eAutoPlayState::e mode, bool withUltimate) {
    OptionManager::State()->SetGameAutomatic(mode);
    OptionManager::State()->SetGameAutomatic2Special(withUltimate);
    hero->AddStamina(100);
    StepFor(8);
    return cast;
  };
  using namespace testing;
  EXPECT_THAT(castsIn(eAutoPlayState::HalfAuto, false), IsEmpty());
  EXPECT_THAT(castsIn(eAutoPlayState::FullAuto, false),
              AllOf(Contains("Ivan_Kindle"), Not(Contains("Ivan_FirstLight"))));
  EXPECT_THAT(castsIn(eAutoPlayState::FullAuto, true),
              AllOf(Contains("Ivan_FirstLight"), Not(Contains("Ivan_Counter"))));
}
