/*
 * Checks how an actor's data applies, times, repeats and undoes ability effects, with no actor or
 * battle around it. Apply adds one effect to _data, Frame moves time on, and onAbilEvent reports
 * amounts as they are applied or taken back; the fixture stores them in _amounts and hands them to
 * _onApplied. Two tests use _onApplied to change the effects from inside a report, so the data has
 * to cope with being altered while it advances.
 */
#include "base/Clock.h"
#include "battle/actors/ActorData.h"
#include "game/definitions/actors/GameTable_Actor.h"
#include "game/definitions/presentation/GameTable_Icon.h"
#include "support/game/ContentTest.h"

namespace {

using enum eAbilParameter::e;
using testing::ElementsAre;

class AppliedAbilityTest : public ContentTest, public Tracked {
 protected:
  // Field order matters, because tests fill this by position as well as by name: {ATK_RATE_MODIFY,
  // 8, 0} is an amount of 8 for 0 seconds.
  struct Ability {
    eAbilParameter::e parameter;
    float amount = 0;
    float seconds = 5;
    std::string id;
    float tick = 0;
    bool skipsFirstTick = false;
    eBuffType::e type = eBuffType::Max;
    bool hasIcon = false;
  };

  AppliedAbilityTest() {
    _data.onAbilEvent.Add(this, [this](Ref<GameActor>, eAbilParameter::e, bool, float amount, Ptr<AppliedAbilParam>) {
      _amounts.push_back(amount);
      _onApplied(amount);
    });
  }

  Ptr<AppliedAbilParam> Apply(const Ability& a) {
    // The sign of the amount decides whether the effect counts as positive, so an amount of 0, as
    // STUN uses, does not.
    return _data.ApplyAbilParam(nullptr, a.id, a.type, a.amount > 0, a.hasIcon ? New<IconTableData>() : nullptr,
                                {a.parameter, a.amount}, a.seconds, a.tick, a.skipsFirstTick);
  }
  float AttackRatio() const { return _data.GetStat(eActorStatType::ATK).modifyRatio; }

  PCActorData _data{GameTable_Actor::Instance()->FindActorData<ActorTableData_PC>("PC_001_Ivan"), 1};
  std::vector<float> _amounts;
  Callback<float> _onApplied;
};

TEST_F(AppliedAbilityTest, BoundsHoldBeforeTheRatioAndRateStatsIgnoreFixedChanges) {
  // The numbers are base value, fixed change and ratio. CRI: 0.9 + 0.3 = 1.2 is held to 1, then 1
  // x (1 + 0.5) = 1.5; without the limit it is 1.2 x 1.5 = 1.8. HP: 10 - 50 is held to 0 before
  // its ratio.
  _data.GetStat(eActorStatType::CRI) = {0.9f, 0.3f, 0.5f};
  _data.GetStat(eActorStatType::HP) = {10, -50, 1};
  _data.GetStat(eActorStatType::ATKSPEED) = {0.5f, 9, 1};

  EXPECT_EQ(_data.GetStatValue(eActorStatType::CRI), 1.5f);
  EXPECT_FLOAT_EQ(_data.GetStatValueNoneLimit(eActorStatType::CRI), 1.8f);
  EXPECT_EQ(_data.GetStatValue(eActorStatType::HP), 0);
  EXPECT_EQ(_data.GetStatValue(eActorStatType::ATKSPEED), 3);
}

TEST_F(AppliedAbilityTest, TheSameBuffReplacesItselfAndIsUndoneWhenItEnds) {
  Apply({ATK_RATE_MODIFY, 0.25f, 5, "Might"});
  _data.Frame(3);
  // The first one has 2 seconds left here. Replacing it reports -0.25 and then 0.25 and starts
  // again at 5 seconds, so 1 second remains after the next 4.
  Apply({ATK_RATE_MODIFY, 0.25f, 5, "Might"});
  _data.Frame(4);
  EXPECT_EQ(AttackRatio(), 0.25f);
  _data.Frame(1);
  EXPECT_EQ(AttackRatio(), 0);
  EXPECT_THAT(_amounts, ElementsAre(0.25f, -0.25f, 0.25f, -0.25f));
}

TEST_F(AppliedAbilityTest, APeriodicAbilityTicksToItsEndAndIsNeverUndone) {
  Apply({.parameter = HP_FIX_MODIFY, .amount = -1, .seconds = 2, .tick = 1});
  Apply({.parameter = HP_FIX_MODIFY, .amount = -2, .seconds = 2, .tick = 1, .skipsFirstTick = true});
  for (int frame = 0; frame < 8; ++frame) _data.Frame(0.5f);

  // Within a frame the newer effect goes first. -1 lands at 0, 1 and 2 seconds, while -2 skips the
  // start and lands at 1 and 2. An undo would add positive amounts.
  EXPECT_THAT(_amounts, ElementsAre(-1, -2, -1, -2, -1));
  EXPECT_THAT(_data.GetAllAppliedAbilParams(), ElementsAre());
}

TEST_F(AppliedAbilityTest, ARefreshKeepsWhatIsStillToExpire) {
  Apply({ATK_RATE_MODIFY, 0.25f});
  Apply({ATK_RATE_MODIFY, 8, 0});
  Apply({.parameter = ATK_RATE_MODIFY, .amount = 2, .tick = 100});
  // Of the three, only 0.25 is still due to be undone: 8 has no lifetime and 2 is periodic, so the
  // refresh drops both from the ratio.
  _data.RefreshAllStatus();
  EXPECT_EQ(AttackRatio(), 0.25f);
  _data.Frame(5);
  EXPECT_EQ(AttackRatio(), 0);
}

TEST_F(AppliedAbilityTest, ATickThatKillsLeavesWhatIsAppliedAfterwardsAlone) {
  Apply({ATK_RATE_MODIFY, 0.25f});
  Apply({.parameter = HP_FIX_MODIFY, .amount = -9, .seconds = 1, .tick = 1, .skipsFirstTick = true});
  _onApplied = [this](float amount) {
    // The clear below takes back 0.25 and reports it through this same callback, which must then
    // do nothing.
    if (amount != -9) return;
    _data.ClearAllAbilParam();
    Apply({INVINCIBLE});
    Apply({STUN});
  };
  _data.Frame(1);

  EXPECT_EQ(AttackRatio(), 0);
  ASSERT_EQ(_data.GetAllAppliedAbilParams().size(), 2);
  // A full 5 shows that the second being processed when it was added is not charged to it.
  EXPECT_EQ(_data.FindFirstAbilParam(INVINCIBLE)->lifeTime, 5);
}

TEST_F(AppliedAbilityTest, AReversalThatKillsHappensOnce) {
  Apply({MAXHP_FIX_MODIFY, 100});
  // Set only after Apply, or the first report would already clear the buff. The report of the
  // reversal clears again, and a second reversal would leave the constant at -100.
  _onApplied = [this](float) { _data.ClearAllAbilParam(); };
  _data.Frame(5);

  EXPECT_THAT(_amounts, ElementsAre(100, -100));
  EXPECT_EQ(_data.GetStat(eActorStatType::HP).modifyConstant, 0);
}

TEST_F(AppliedAbilityTest, AnOlderStunStillHoldsWhenANewerOneEnds) {
  const auto older = Apply({.parameter = STUN, .seconds = 5, .type = eBuffType::Stun});
  Apply({.parameter = STUN, .seconds = 1, .type = eBuffType::Stun});
  _data.Frame(2);
  EXPECT_EQ(_data.FindFirstAbilParam(STUN), older);
  EXPECT_TRUE(_data.CheckHasBuffType(eBuffType::Stun));

  std::array marks{1, 1, 0, 0, 0, 0};
  int unseen = 2;
  // The stun that still holds turns its mark from 1 to 2 and takes one off the unseen count; the
  // other mark has no matching effect and stays at 1.
  EXPECT_TRUE(_data.CheckAndGetBuffMark(marks, unseen));
  EXPECT_EQ(std::tuple(marks[0], marks[1], unseen), std::tuple(2, 1, 1));

  _data.RemoveAbilParam(STUN);
  EXPECT_FALSE(_data.CheckHasBuffType(eBuffType::Stun));
}

TEST_F(AppliedAbilityTest, AnIconListIsHandedOutOnlyWhenItHasChanged) {
  const auto buff = Apply({.parameter = ATK_RATE_MODIFY, .amount = 1, .hasIcon = true});
  Apply({DEF_RATE_MODIFY, 1});
  const auto buffs = _data.GetListWithBuffIcons(0);
  // Added after the list was taken, so it may neither appear in that list nor make the buff list
  // count as changed.
  const auto debuff = Apply({.parameter = MOVE_RATE_MODIFY, .amount = -1, .hasIcon = true});

  EXPECT_THAT(buffs->abilParams, ElementsAre(buff));
  EXPECT_FALSE(_data.GetListWithBuffIcons(buffs->newIndex));
  EXPECT_THAT(_data.GetListWithAllIcons(1)->abilParams, ElementsAre(buff, debuff));

  _data.ClearAllAbilParam(true, true);
  EXPECT_THAT(_data.GetListWithBuffIcons(buffs->newIndex)->abilParams, ElementsAre());
  EXPECT_THAT(_data.GetAllAppliedAbilParams(), ElementsAre(debuff));
}

TEST_F(AppliedAbilityTest, ASelfBuffIsRefusedForATenthOfASecond) {
  const auto buff = New<AbilParamData>();
  buff->abilParam = ATK_RATE_MODIFY;
  Clock::Set(DateTime(2030, 1, 1));
  _data.TriggerActionSelfBuff({buff});

  // The limit is inclusive: refused at exactly 100 ms, accepted at 101. Only the same ability is
  // held back, not a different one.
  Clock::Advance(TimeSpan::FromMilliseconds(100));
  EXPECT_FALSE(_data.CheckSelfBufRegist({buff}));
  EXPECT_TRUE(_data.CheckSelfBufRegist({New<AbilParamData>()}));
  Clock::Advance(TimeSpan::FromMilliseconds(1));
  EXPECT_TRUE(_data.CheckSelfBufRegist({buff}));
  Clock::Reset();
}

}  // namespace
