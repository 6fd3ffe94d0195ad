/*
 * Plays whole battles with the characters, enemies and skills in the game's tables. The roster
 * tests cast the skills of each listed character and enemy in turn at two frame lengths, while
 * handlers count the strikes and whom they reached. The squad test lets two automatic squads fight
 * from a fixed random seed and compares fights by a digest of their blows. The compared fights run
 * in forked children, so they start from the same state of the parent and leave nothing behind in
 * it.
 */
#include <sys/wait.h>
#include <unistd.h>

#include "base/Format.h"
#include "battle/actors/DuelTest.h"
#include "startup/OptionManager.h"

namespace {

std::vector<Ptr<GameActorSkillInfo>> AllSlots(Ref<GameActor> actor) {
  // A copy, so the slots appended below do not end up in the actor's own list of default attacks.
  std::vector<Ptr<GameActorSkillInfo>> slots = actor->Skills_DefAtk();
  slots.insert(slots.end(), actor->Skills_Active().begin(), actor->Skills_Active().end());
  if (actor->Skill_Drag()) slots.push_back(actor->Skill_Drag());
  if (actor->Skill_Chain()) slots.push_back(actor->Skill_Chain());
  return slots;
}

bool IsAimedAtEnemies(const SkillTableData& skill) {
  return std::ranges::count(skill.skillValue->abils, eSkillTargetType::ENEMY,
                            [](const auto& ability) { return ability->targetType; }) > 0;
}

}  // namespace

/// With the length of a frame.
class RosterTest : public DuelTest, public testing::WithParamInterface<float> {
 protected:
  // The cast drops any fraction of a step: 5 seconds come to about 300 steps of 1/60 or 50 of
  // 1/10.
  void Run(float seconds) const { Step(static_cast<int>(seconds / GetParam()), GetParam()); }

  void CastEverySkill(Ref<GameActor> caster, Ref<GameActor> target) {
    int strikes = 0, reached = 0;
    auto& events = EventManager::CombatTrigger;
    events.onActorSkillActivated.Add(caster.Get(), [&](auto, auto) { ++strikes; });
    events.onActorSkillEvented.Add(caster.Get(), [&](Ref<GameActor> hit, auto, Ptr<SkillTableData> skill) {
      // The two comparisons must agree: an attack counts when it hits the target, and a skill with
      // no ability for enemies counts when it hits somebody else. A heal on the caster gives false
      // == false, which adds 1.
      reached += (hit == target) == IsAimedAtEnemies(*skill);
    });

    const auto castAt = [&](const Ptr<GameActorSkillInfo>& slot, float distance) {
      const SkillTableData& skill = *slot->tableData;
      SCOPED_TRACE(Format("{0} at {1}", skill.TId(), distance));
      strikes = reached = 0;
      for (const Ref<GameActor> actor : {caster, target}) actor->ResetActorState();
      caster->SetPosition({});
      caster->SetRotation({});
      target->SetPosition({0, 0, distance});
      Clock::Advance(TimeSpan::FromSeconds(10));

      // A failed assertion leaves only this lambda, so the remaining slots are still tried.
      ASSERT_TRUE(Cast(caster, slot));
      Run(5);
      EXPECT_EQ(strikes, skill.isChanneling ? skill.channelingCount : 1);
      // A counter with nothing to counter goes through its motions and does nothing.
      EXPECT_EQ(reached > 0, slot != caster->GetSkillInfo(eSkillType::ACTIVE, GameActor::kCounterSlot));
      EXPECT_FALSE(caster->IsActionNow(true));
      EXPECT_FALSE(caster->SkillCastInfo()->AnySkillEventRegisted());
    };
    for (const Ptr<GameActorSkillInfo>& slot : AllSlots(caster)) {
      castAt(slot, kAhead.z);
      // The AI casts from as far away as it may.
      if (IsAimedAtEnemies(*slot->tableData)) castAt(slot, slot->tableData->maxCastDistance);
    }
    // The handlers refer to counters that are locals of this call, so the caster must not cast
    // again after it returns.
    caster->Object()->DestroyNow();
  }
};

TEST_P(RosterTest, EveryCharacterLandsEachSkillThroughItsAnimator) {
  const Ref<GameActor> target = Enemy();
  for (const auto& character : GameTable_Actor::Instance()->TableData_PC().Values())
    CastEverySkill(Character(character->TId()), target);
}

TEST_P(RosterTest, EveryEnemyLandsEachSkillThroughItsAnimator) {
  const Ref<GameActor> target = Character("PC_001_Ivan", kAhead);
  // Someone for a healer to heal.
  Enemy("ENPC_002_Thug", {-4, 0, -4});
  for (const auto& enemy : GameTable_Actor::Instance()->TableData_ENPC().Values())
    CastEverySkill(Enemy(enemy->TId(), {}), target);
}

INSTANTIATE_TEST_SUITE_P(FrameRates, RosterTest, testing::Values(1.0f / 60, 1.0f / 10));

class SquadFightTest : public DuelTest {
 protected:
  /// Every blow of a fight between two squads that play on their own.
  std::vector<std::string> Fight(int seed) {
    Random::Seed(seed);
    std::vector<Ref<GameActor>> ours, theirs;
    // The increment comes before the use, so the three stand at x 0, 3 and 6.
    for (float x = -3; const char* tid : {"PC_001_Ivan", "PC_002_Seora", "PC_003_Bram"})
      ours.push_back(WildCharacter(tid, {x += 3, 0, -5}));
    for (float x = -3; const char* tid : {"PC_004_Mirae", "PC_005_Corvin", "PC_006_Tilda"}) {
      const auto data = New<PCActorData>(GameTable_Actor::Instance()->FindActorData<ActorTableData_PC>(tid), 1);
      theirs.push_back(
          ObjectManager::Instance()->CreateENPCActor(data, {x += 3, 0, 5}, {0, 180, 0}, eActorElementType::Max));
    }

    // Long enough for every skill to come round.
    for (const auto& squad : {ours, theirs}) {
      for (const Ref<GameActor> actor : squad) actor->SetStat_HP(kHitPoints, kHitPoints, false);
    }

    std::vector<std::string> blows;
    int frame = 0;
    const Tracked listener;
    EventManager::CombatTrigger.onActorDamaged.Add(&listener, [&](Ref<GameActor> target, auto, float amount, bool) {
      // With the frame, the victim and the amount in the text, a change in timing, order or damage
      // alters the digest.
      blows.push_back(Format("{0} {1} {2}", frame, target->GetTableData()->TId(), amount));
    });
    const auto isBeaten = [](const auto& squad) {
      return std::ranges::all_of(squad, [](Ref<GameActor> actor) { return !actor || actor->IsDead(); });
    };
    // At most 18000 frames; a fight still undecided by then fails the check below.
    for (; frame < 60 * 300 && !isBeaten(ours) && !isBeaten(theirs); ++frame) {
      Clock::Advance(TimeSpan::FromSeconds(kFrame));
      Step();
    }
    EXPECT_TRUE(isBeaten(ours) || isBeaten(theirs));
    return blows;
  }

  /// Each fight has a process of its own, as each run of the game has.
  size_t FightApart(int seed) {
    int ends[2];
    EXPECT_EQ(pipe(ends), 0);
    size_t digest = 0;
    if (fork() == 0) {
      for (const std::string& blow : Fight(seed)) digest = digest * 31 + std::hash<std::string>()(blow);
      // _exit ends the child without returning into the test runner, and a failed expectation or a
      // short write becomes a nonzero status for the parent.
      _exit(write(ends[1], &digest, sizeof digest) != sizeof digest || HasFailure());
    }
    // With its own writing end still open, the parent's read would wait forever if the child died
    // before writing.
    close(ends[1]);
    int status = -1;
    EXPECT_EQ(read(ends[0], &digest, sizeof digest), std::ssize(std::as_bytes(std::span(&digest, 1))));
    wait(&status);
    close(ends[0]);
    EXPECT_EQ(status, 0);
    return digest;
  }
};

TEST_F(SquadFightTest, TwoSquadsFightToTheEndAndASeedRepeatsTheFight) {
  RuleManager::RunningRule().As<SparringRule>()->type = eGameRuleType::Arena;
  OptionManager::State()->SetGameAutomatic(eAutoPlayState::FullAuto);
  const size_t first = FightApart(7);
  EXPECT_EQ(FightApart(7), first);
  EXPECT_NE(FightApart(8), first);
  using namespace testing;
  // This fight comes last because it plays in the parent, and a later fork would inherit what it
  // changed. A blow names its victim, so the two names show that both sides were hit.
  EXPECT_THAT(Fight(7), AllOf(Contains(HasSubstr("Ivan")), Contains(HasSubstr("Corvin")))) << "both sides land blows";
}
