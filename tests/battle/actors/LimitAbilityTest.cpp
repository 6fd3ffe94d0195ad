/*
 * Checks when conditional abilities hold and how their buffs come and go on the player. SetUp
 * starts a real scenario on open ground with one enemy. Condition and Entry build table data by
 * hand, Holds evaluates a condition directly, and other tests feed entries to a
 * LimitAbilityProcessor and tick it themselves. The last test does the same for ExtraBuffManager,
 * which offers a skill while a debuff lasts. The chance test at the top needs no battle.
 */
#include "base/Random.h"
#include "battle/actors/ActorData.h"
#include "battle/actors/limit/ExtraBuffManager.h"
#include "battle/actors/limit/GameUtils.h"
#include "battle/actors/limit/LimitAbilityProcessor.h"
#include "battle/world/GameManager.h"
#include "game/definitions/skills/SkillTableData.h"
#include "support/game/BattleTest.h"

namespace {

using Type = eConditionType;
using enum eTriggerType;

Ptr<LimitCondition> Condition(eTriggerType trigger, Type::e type, float share = 1, int number = 0) {
  const auto condition = New<LimitCondition>("Condition");
  condition->triggerType = trigger;
  condition->conditionType = type;
  condition->floatValue = share;
  condition->IntValue = number;
  return condition;
}

// The share is cut down to whole percent, so 0.579 counts as 57, while 0.57 must not slip to 56
// through float error.
TEST(LimitChanceTest, AShareIsThatManyDrawsInAHundred) {
  for (const auto& [share, percent] : {std::pair{0.0f, 0}, {0.3f, 30}, {0.57f, 57}, {0.579f, 57}, {1.0f, 100}}) {
    // Both generators start from the same seed, so ApplyPercentage has to make the same single
    // draw per call as the twin, or the two sequences drift apart.
    RandomGenerator twin(7);
    Random::Seed(7);
    for (int i = 0; i < 1000; ++i) ASSERT_EQ(GameUtils::ApplyPercentage(share), twin.Range(1, 101) <= percent) << share;
  }
}

class LimitAbilityTest : public BattleTest {
 protected:
  void SetUp() override {
    // The level must be known before the mode change asks for it. The enemy is spawned last, once
    // the rule is initialized.
    ProvideLevel("Stage_1_1", OpenGround().Dump());
    const auto stage = New<GameRuleParameter_Scenario>();
    stage->difficulty = eDifficulty::Normal;
    GameManager::Instance()->GameModeChange(eGameRuleType::Scenario, stage, nullptr);
    ASSERT_TRUE(PlayUntil([] { return Rule() && Rule()->Initialized(); }));
    enemy = SpawnEnemy({0, 0, 12});
  }
  static bool Holds(const Ptr<LimitCondition>& condition, Ref<GameActor> target,
                    const Ptr<GameActorSkillCastInfo>& cast = nullptr) {
    // The condition's own trigger is passed as the current one, so the trigger always matches and
    // only the condition type is judged.
    return GameUtils::CheckLimitConditionValid(condition, condition->triggerType, cast, Player()->Skills_Active(),
                                               target, nullptr);
  }
  void Stun(float seconds) {
    // Goes straight to the actor's data, past the checks with which an actor can refuse an effect.
    enemy->ActorDatas()->ApplyAbilParam(Player(), "", eBuffType::Stun, false, nullptr, {.param = eAbilParameter::STUN},
                                        seconds, 0, true);
  }
  // The player is both caster and target, so results are read from the player's stats. A null
  // condition is allowed when only the ability inside is wanted.
  static LimitAbilityProcessor::Entry Entry(Ptr<LimitCondition> condition, eAbilParameter::e parameter, float value) {
    const auto ability = New<LimitAbility>("Ability");
    ability->abilityParam = parameter;
    ability->value = value;
    ability->buffTime = 5;
    return New<RegistedLimitAbilityParam>(RegistedLimitAbilityParam{.limityAbilityCondition = condition,
                                                                    .limitAbility = ability,
                                                                    .limitAbilityCaster = Player(),
                                                                    .limitAbilityApplyTarget = Player(),
                                                                    .isOn = true});
  }

  Ref<GameActor> enemy;
};

TEST_F(LimitAbilityTest, ConditionsReadTheirTarget) {
  // 50 of 200 is exactly 0.25, and both HpUnder and HpUpper include their limit.
  enemy->SetStat_HP(200, 50, false);
  enemy->SetActorElementType(eActorElementType::Wood);
  Stun(5);
  const auto cast = New<GameActorSkillCastInfo>(Player());
  // The two fields name different slots on purpose. SkillAttackTrigger follows the last used
  // skill, slot 1, and SkillTrigger the event data, slot 0. Slot 99 does not exist and must simply
  // fail to match.
  cast->SetLastUsedActiveSkill(Player()->Skills_Active().at(1));
  cast->skillEventData = Player()->Skills_Active().at(0)->tableData;

  const std::pair<Ptr<LimitCondition>, bool> cases[] = {
      {Condition(Continue, Type::HpUnder, 0.25f), true},
      {Condition(Continue, Type::HpUnder, 0.24f), false},
      {Condition(Continue, Type::HpUpper, 0.25f), true},
      {Condition(Continue, Type::HpUpper, 0.26f), false},
      {Condition(Continue, Type::Stun, 0), true},
      {Condition(Continue, Type::Bleed), false},
      {Condition(Continue, Type::Shield), false},
      {Condition(Continue, Type::StunAttack), false},
      {Condition(OnStriking, Type::StunAttack), true},
      {Condition(OnStriking, Type::StunAttack, 0), false},
      {Condition(OnStriking, Type::WoodENPCAttack), true},
      {Condition(OnStriking, Type::WaterENPCAttack), false},
      {Condition(OnStriking, Type::Attack), true},
      {Condition(OnStriking, Type::BaseAttack), false},
      {Condition(OnStriking, Type::SkillAttack), true},
      {Condition(OnStriking, Type::SkillAttackTrigger, 0, 1), true},
      {Condition(OnStriking, Type::SkillAttackTrigger, 0, 0), false},
      {Condition(OnStriking, Type::SkillAttackTrigger, 0, 99), false},
      {Condition(Activated, Type::SkillTrigger, 0, 0), true},
      {Condition(Activated, Type::SkillTrigger, 0, 1), false},
      {Condition(OnKill, Type::ENPCKill), false},
      {Condition(OnTag, Type::TagOutCharacter), true},
      {Condition(OnTag, Type::TagInCharacter), false},
  };
  for (int i = 0; const auto& [condition, expected] : cases)
    EXPECT_EQ(Holds(condition, enemy, cast), expected) << i++ << " " << Enums::Name(condition->conditionType);
}

TEST_F(LimitAbilityTest, APassiveOutlastsARefreshInTheFightButNotItsActor) {
  // Holding the data keeps the reference below valid after the actor is destroyed.
  const Ptr<ActorData> data = Player()->ActorDatas();
  const float& attackRatio = data->GetStat(eActorStatType::ATK).modifyRatio;
  const auto passive = Entry(nullptr, eAbilParameter::ATK_RATE_MODIFY, 0.25f)->limitAbility;
  const float before = attackRatio;

  Player()->SetApplyStatePassiveLimitAbility(true, false, passive);
  // The passive has to survive this rebuild of the stats and must count once, not twice.
  data->RefreshAllStatus();
  EXPECT_FLOAT_EQ(attackRatio, before + 0.25f);

  // Destroying the actor takes the passive back, although its data lives on here.
  Player()->Object()->DestroyNow();
  EXPECT_EQ(attackRatio, 0);
}

TEST_F(LimitAbilityTest, OnlyWaterAsksForAnExactTeamSize) {
  const int size = static_cast<int>(World()->CreatedActor_PC().size());
  for (const auto& [element, team] :
       {std::pair{eActorElementType::Fire, Type::FireTeam}, {eActorElementType::Water, Type::WaterTeam}}) {
    for (const Ref<GameActor_PC> member : World()->CreatedActor_PC()) member->SetActorElementType(element);
    // One member more than asked for satisfies Fire, which wants at least that many, but not
    // Water. One too few fails for both.
    EXPECT_EQ(Holds(Condition(Continue, team, 0, size - 1), nullptr), team == Type::FireTeam);
    EXPECT_TRUE(Holds(Condition(Continue, team, 0, size), nullptr));
    EXPECT_FALSE(Holds(Condition(Continue, team, 0, size + 1), nullptr));
  }
}

TEST_F(LimitAbilityTest, AKillConditionSeesTheDebuffsOfTheKillingBlow) {
  // Applied before the kill, because the condition looks for the stun on an enemy that is already
  // dead.
  Stun(5);
  Kill(enemy, Player());
  EXPECT_TRUE(Holds(Condition(OnKill, Type::StunENPCKill), enemy));
  EXPECT_FALSE(Holds(Condition(OnKill, Type::BleedENPCKill), enemy));
  EXPECT_FALSE(Holds(Condition(OnKill, Type::FearENPCKill), enemy));
}

TEST_F(LimitAbilityTest, QueuedBuffsArriveOneAFrame) {
  LimitAbilityProcessor processor;
  for (int i = 0; i < 3; ++i) {
    processor.AddBuffLimitAbilParam(Entry(Condition(OnKill, Type::ENPCKill), eAbilParameter::MOVE_RATE_MODIFY, -0.1f),
                                    eActorType::PC);
  }
  processor.Tick(kFrame);
  // Three were queued and one tick takes one, leaving 2. Its negative move rate shows up on the
  // player as Slow.
  EXPECT_EQ(processor.Container(eActorType::PC).CachedRegistedBuff().size(), 2u);
  EXPECT_TRUE(Player()->ActorDatas()->CheckHasBuffType(eBuffType::Slow));
}

TEST_F(LimitAbilityTest, APassiveLapsesWithItsConditionAndReturnsOnlyWhenRegisteredAgain) {
  LimitAbilityProcessor processor;
  const float usual = Player()->GetMoveSpeed();
  // Each call builds on the state left by the one before, so the order of the checks below
  // matters.
  const auto isFasterAt = [&](float hitPoints, bool registers) {
    Player()->SetStat_HP(100, hitPoints, false);
    if (registers) {
      processor.AddPassiveLimitAbilParam(
          Entry(Condition(Continue, Type::HpUnder, 0.3f), eAbilParameter::MOVE_RATE_MODIFY, 0.2f), eActorType::PC);
    }
    processor.Tick(kFrame);
    return Player()->GetMoveSpeed() > usual + 0.01f;
  };
  EXPECT_TRUE(isFasterAt(20, true));
  // Registered a second time while still active, yet not applied twice.
  EXPECT_TRUE(isFasterAt(20, true));
  EXPECT_FALSE(isFasterAt(80, false)) << "it was applied once, so one removal undoes it";
  // The lapse also dropped the registration, so low hit points alone do not bring it back.
  EXPECT_FALSE(isFasterAt(20, false));
  EXPECT_TRUE(isFasterAt(20, true));
}

TEST_F(LimitAbilityTest, AnExtraBuffIsOfferedWhileItsDebuffLasts) {
  ExtraBuffManager extras;
  const Ptr<GameActorSkillInfo> slot = Player()->Skills_Active().at(0);
  const std::string skill = slot->tableData->TId();
  extras.AddBuff(eBuffType::Stun, "Hero", slot);
  EXPECT_FALSE(extras.CheckExtraBuffEnabled(skill));

  Stun(1);
  // Registering the buff is not enough; the offer starts once an actor carrying the debuff is
  // added.
  extras.AddActor(enemy, eBuffType::Stun, Player());
  Play(0.3f);
  EXPECT_TRUE(extras.CheckExtraBuffEnabled(skill));
  for (const float cooldown : {0.0f, 3.0f}) {
    // While the skill is cooling down, the lookup by character makes no offer even though the stun
    // still lasts.
    slot->leastTime = cooldown;
    EXPECT_EQ(extras.CheckExtraBuffEnabledByCharTid("Hero"), cooldown == 0);
  }
  // 1.3 seconds in all, past the stun's 1 second.
  Play(1);
  EXPECT_FALSE(extras.CheckExtraBuffEnabled(skill));
}

}  // namespace
