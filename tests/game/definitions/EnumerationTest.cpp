/*
 * Pins the numbers of enumerations and checks their conversions to names, text, bytes and related
 * enumerations. The numbers are tested at compile time, the conversions at run time. Damage ratios
 * are the one part that also needs a row in a sheet.
 */
#include "game/definitions/enums/CombatEnums.h"
#include "game/definitions/enums/MissionEnums.h"
#include "game/definitions/enums/ScriptEnums.h"
#include "game/definitions/enums/TutorialEnums.h"
#include "support/game/ContentTest.h"

namespace {

using EnumerationTest = ContentTest;

// Level documents, saves and peers hold these numbers.
static_assert(eGameEnvVar::Max == 415 && eGameEnvVar::GAME_PACKET_PASSWORD_KEY == 357);
// A member inserted further up shifts those after it, and the build then stops here instead of
// misreading stored numbers.
static_assert(eConditionType::Empty == -1 && eConditionType::Max == 47);
// None is not 0 in these two enumerations, so a zeroed value does not mean None.
static_assert(eTutorialCondition::None == 156 && eTutorialSequence::None == 42 && eTriggerAction::Max == 116);
static_assert(eMissionType::MISSION_Ivan_S_SKILL_UP == 99 && eMissionType::MISSION_Ivan_LEVEL_CUMULATIVE == 353);

TEST_F(EnumerationTest, GeneratedMissionsHaveTheirNames) {
  EXPECT_EQ(Enums::Parse<eMissionType::e>("MISSION_CLEAR_HELL_CH8ST8"), 25);
  EXPECT_EQ(Enums::Name(eMissionType::MISSION_Jessica_GET), "MISSION_Jessica_GET");
  // The in-game enumeration numbers its missions separately and needs this conversion; a cast
  // would not do.
  EXPECT_EQ(eMissionIngameData::ToMissionType(eMissionIngameData::MISSION_CLEAR_EPISORD_COUNT), 55);
}

TEST_F(EnumerationTest, ElementsBeatEachOtherInARingAndAPair) {
  // The value is added to 1 for an advantage and taken from 1 for a disadvantage, which gives 1.5
  // and 0.5.
  AddRows("dataEnvVar", {{{"Tid", "GAME_PROPERTIES_DAMAGE_PERCENT_VALUE"}, {"Type", "FLOAT"}, {"Value", "0.5"}}});
  // Water, Wood, Fire, Light, Dark, None, Max.
  const float expected[7][7] = {{1, .5, 1.5, 1, 1, 1, 1}, {1.5, 1, .5, 1, 1, 1, 1}, {.5, 1.5, 1, 1, 1, 1, 1},
                                {1, 1, 1, 1, 1.5, 1, 1},  {1, 1, 1, 1.5, 1, 1, 1},  {1, 1, 1, 1, 1, 1, 1},
                                {1, 1, 1, 1, 1, 1, 1}};
  for (const auto attacker : Enums::Values<eActorElementType::e>()) {
    for (const auto target : Enums::Values<eActorElementType::e>()) {
      EXPECT_EQ(eActorElementType::GetDamageRatio(attacker, target), expected[attacker][target]) << attacker << target;
    }
  }
}

TEST_F(EnumerationTest, StatsAreShownAsPercentagesDecimalsOrWholeNumbers) {
  using Stat = eActorStatParam;
  EXPECT_EQ(Stat::GetDescstring(Stat::CRI, 0.125f, true, false), "+12.50%");
  // A percentage below one loses its leading zero.
  EXPECT_EQ(Stat::GetDescstring(Stat::CRI, -0.005f, true, false), "-.50%");
  EXPECT_EQ(Stat::GetDescstring(Stat::MAXHP_RATE_MODIFY, 0.2f, false, false), "20.00%");
  EXPECT_EQ(Stat::GetDescstring(Stat::MOVESPEED, 1.5f, false, false), "1.500");
  // Whole numbers drop their fraction, so 1234.9 shows as 1,234, yet a value just short of the
  // next whole number, as 0.9999 below, is shown as that number.
  EXPECT_EQ(Stat::GetDescstring(Stat::ATK, 1234.9f, false, false), "1,234");
  EXPECT_EQ(Stat::ParseStatString(Stat::ATK, false, 0.9999f), "1");
  EXPECT_EQ(Stat::GetName(Stat::CRIDAM_FIX_MODIFY), "UI_CriticalAttack");
  // A stat without a display name of its own answers with the name of its enumeration member.
  EXPECT_EQ(Stat::GetName(Stat::CRI_FIX_MODIFY), "CRI_FIX_MODIFY");
}

TEST_F(EnumerationTest, ClearRanksFollowTimeAndDeathsAndSurviveStorage) {
  using Rank = eGameClearRank;
  // A death and a late finish each cost a rank at first. In time the rank stays at C even with 40
  // deaths, but late with two deaths it is F.
  const std::tuple<bool, int, Rank::e> cases[] = {{true, 0, Rank::S}, {true, 1, Rank::A},  {false, 0, Rank::A},
                                                  {true, 2, Rank::B}, {false, 1, Rank::C}, {true, 40, Rank::C},
                                                  {false, 2, Rank::F}};
  for (const auto& [inTime, dead, rank] : cases)
    EXPECT_EQ(Rank::CalculateGameRank(inTime, dead), rank) << inTime << dead;

  for (const Rank::e rank : Enums::Values<Rank::e>())
    EXPECT_EQ(Rank::ParseByte(Rank::ToByte(rank)), std::min(rank, Rank::Max));
  EXPECT_EQ(Rank::ToByte(Rank::F), 1);
  EXPECT_EQ(Rank::ParseByte(7), Rank::Ignored);
}

TEST_F(EnumerationTest, RelatedEnumerationsConvertByMeaningRatherThanValue) {
  EXPECT_EQ(eCostType::ToCostType(eMoneyType::RUNEDUST), eCostType::RUNEDUST);
  // Cash has no counterpart among the money types, and Max stands for that.
  EXPECT_EQ(eCostType::ToMoneyType(eCostType::CASH), eMoneyType::Max);
  EXPECT_EQ(eWeekType::ConvertFromDayOfWeek(DayOfWeek::Sunday), eWeekType::Sun);
  EXPECT_EQ(eWeekType::ConvertFromDayOfWeek(DayOfWeek::Thursday), eWeekType::Thur);

  const auto grades = [](eRuneCreateType::e tier) {
    // Both ends start at 0, which is also the range expected for Max, a tier without grades.
    std::pair<int, int> range;
    eRuneCreateType::GetRuneCreateGradeRange(tier, range.first, range.second);
    return range;
  };
  EXPECT_EQ(grades(eRuneCreateType::Low), std::pair(1, 2));
  EXPECT_EQ(grades(eRuneCreateType::Highest), std::pair(7, 8));
  EXPECT_EQ(grades(eRuneCreateType::Max), std::pair(0, 0));
}

}  // namespace
