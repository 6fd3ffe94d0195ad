/*
 * Checks the game variables and the level and cost rules computed from them, and scans the source
 * code for reads of the wrong type. The getters are static and work on one loaded table, so each
 * test adds its rows before the first read. Experience sheets are replaced by a few rows to keep
 * the limits within reach.
 */
#include <regex>

#include "base/Files.h"
#include "player/records/ActorRecords.h"
#include "support/game/ContentTest.h"

namespace {

using Vars = GameTable_EnvVars;
using testing::ElementsAre;

class EnvVarsTest : public ContentTest {
 protected:
  static Row Variable(const char* name, const char* type, const char* value) {
    return {{"Tid", name}, {"Type", type}, {"Value", value}};
  }
};

TEST_F(EnvVarsTest, AVariableAnswersOnlyAsItsOwnTypeAndOnlyOnceLoaded) {
  AddRows("dataEnvVar", {Variable("MAX_FOOD_VALUE", "float", "2.5"), Variable("GAME_TAG_BUFFNAME", "", "gone")});
  const CapturedLog log;

  EXPECT_EQ(Vars::GetVarFloat(eGameEnvVar::MAX_FOOD_VALUE), 2.5f);
  EXPECT_EQ(Vars::GetVarString(eGameEnvVar::GAME_TAG_BUFFNAME), "");
  // Max is no variable, and asking for it gives 0 without an error; reading a float as an int also
  // gives 0 but is logged.
  EXPECT_EQ(Vars::GetVarInt(eGameEnvVar::Max), 0);
  EXPECT_THAT(log.Errors(), ElementsAre());
  EXPECT_EQ(Vars::GetVarInt(eGameEnvVar::MAX_FOOD_VALUE), 0);
  EXPECT_THAT(log.Errors(), ElementsAre("[EnvVarData] Is not correct format!"));

  Vars::DestroyInstance();
  // Once the table is destroyed a getter answers 0 and does not load it again, as the next line
  // shows.
  EXPECT_EQ(Vars::GetVarInt(eGameEnvVar::ACTOR_MAX_LEVEL), 0);
  EXPECT_FALSE(Vars::Instanced());
}

// The wrong getter compiles, and then reads 0 in some rarely played corner.
TEST_F(EnvVarsTest, TheCodeReadsEachVariableAsTheTypeThatTheSheetGivesIt) {
  // The numbers are the positions of the types in the variant that holds a value. A cost type is
  // stored as text, hence the second 3.
  const std::map<std::string, size_t> typeOfGetter{
      {"Int", 0}, {"Float", 1}, {"Bool", 2}, {"String", 3}, {"CostType", 3}};
  // Matches only at the start of the text it is given. The name may follow the enumeration's
  // prefix or stand alone, and white space before it may include a line break.
  const std::regex call(
      R"(^GetVar(Int|Float|Bool|String|CostType)\(\s*(?:eGameEnvVar::(?:e::)?)?([A-Z][A-Z_0-9]+)\s*[,)])");
  int calls = 0;
  for (const Files::Path& file : Files::List("src")) {
    const std::string text = Files::ReadText(file).value();
    for (size_t at = text.find("GetVar"); at != std::string::npos; at = text.find("GetVar", at + 1)) {
      // The match refers into this string, so it must be a named variable that lives as long as
      // the match. 160 characters leave room for a call that is wrapped onto a second line.
      const std::string start = text.substr(at, 160);
      std::smatch match;
      if (!std::regex_search(start, match, call)) continue;
      const auto variable = Enums::Parse<eGameEnvVar::e>(match.str(2));
      // Upper-case names that are not variables are passed over.
      if (!variable) continue;
      EXPECT_EQ(Vars::FindEnvVar(*variable)->varValue.index(), typeOfGetter.at(match.str(1)))
          << file << ": " << match.str();
      ++calls;
    }
  }
  // Fails if the folder is not found or the pattern no longer fits the calls, when the loop would
  // otherwise pass without checking anything.
  EXPECT_GT(calls, 20);
}

TEST_F(EnvVarsTest, CharactersCountFromLevelOneAndEquipmentFromZero) {
  AddRows("dataEnvVar",
          {Variable("ACTOR_MAX_LEVEL", "INT", "2"), Variable("CHAR_MAX_TRANS_VALUE", "INT", "1"),
           Variable("CHAR_TRANS_MAX_LEVEL", "INT", "1"), Variable("GAME_EQUIPMENT_MAX_LEVEL", "INT", "2")});
  const auto step = [](const char* exp) { return Row{{"Tid", exp}, {"EXP", exp}}; };
  ReplaceRows("trainExp", {{{"Tid", "A"}, {"EXP", "100"}, {"TrainingPoint", "2"}},
                           {{"Tid", "B"}, {"EXP", "300"}, {"TrainingPoint", "3"}},
                           step("600"),
                           step("900")});
  ReplaceRows("equipExp", {step("100"), step("300"), step("600")});

  // The threshold itself already gives the next level: 99 is level 1 and 100 is level 2. The last
  // value does not fit a signed 32-bit integer.
  const std::tuple<uint32_t, int, int> cases[] = {{0, 1, 0},   {99, 1, 0},  {100, 2, 1},
                                                  {299, 2, 1}, {300, 3, 2}, {4'000'000'000, 3, 2}};
  for (const auto& [exp, characterLevel, equipmentLevel] : cases) {
    EXPECT_EQ(Vars::GetLevelByExpWithoutMax(exp), characterLevel) << exp;
    EXPECT_EQ(Vars::GetEquipLevelByExp(exp), equipmentLevel) << exp;
  }
  // The second argument is a lower cap: 300 would be level 3.
  EXPECT_EQ(Vars::GetLevelByExp(300, 2), 2);
  // Beyond the top level, a character's requirement is 0, while equipment below answers with that
  // of its last level.
  EXPECT_EQ(Vars::GetReqExpByLevel(4), 0);
  EXPECT_EQ(Vars::GetEquipReqExpByLevel(9), 300);
  // Points add up over the levels: 2 + 3 = 5.
  EXPECT_EQ(Vars::GetTrainingPointPerLevel(2), 5);
}

TEST_F(EnvVarsTest, AccountLevelsAddUpWhatTheyGrant) {
  AddRows("dataEnvVar", {Variable("GAME_FRIEND_SLOT_NORMAL_COUNT_VALUE", "INT", "10")});
  ReplaceRows("accountExp", {{{"Tid", "A"}, {"EXP", "50"}, {"FOOD_VALUE", "2"}, {"FRIENDS_VALUE", "1"}},
                             {{"Tid", "B"}, {"EXP", "120"}, {"FOOD_VALUE", "3"}}});

  EXPECT_EQ(Vars::GetUserLvByUserExp(49), 1);
  EXPECT_EQ(Vars::GetUserLvByUserExp(50), 2);
  // Two rows allow two levels, so experience above 120 changes nothing.
  EXPECT_EQ(Vars::GetUserLvByUserExp(500), 2);
  EXPECT_EQ(Vars::GetTotalProvideFoodCountByLv(1), 2);
  // A level beyond the sheet counts as the last one, which gives 2 + 3 = 5 food.
  EXPECT_EQ(Vars::GetTotalProvideFoodCountByLv(99), 5);
  // The base of 10 plus 1 from the first row; the second row has no friend value and adds 0.
  EXPECT_EQ(Vars::GetTotalProvideFriendCountByLv(2), 11);
  EXPECT_FALSE(Vars::GetUseExpDataByLevel(-1));
}

TEST_F(EnvVarsTest, CostsPickTheVariableOfTheirStep) {
  AddRows("dataEnvVar",
          {Variable("USER_CHAR_TRANS_COST6", "INT", "66"), Variable("USER_CHAR_UPGRADE_COST2", "INT", "22"),
           Variable("GAME_SYMBOL_HIGH_PRODUCT_COST_10", "INT", "7"),
           Variable("GAME_SYMBOL_HIGH_PRODUCT_MATERIAL_10", "INT", "8"),
           Variable("GAME_TIME_MONEY_SECONDS_VALUE", "INT", "60"),
           Variable("GAME_TIME_MONEY_SECONDS_CASH_VALUE", "INT", "4")});
  ServerData_Actor actor;
  actor.grade = 2;
  actor.trans = 5;
  eCostType::e type = eCostType::Max;
  int64_t cost = 0;

  EXPECT_TRUE(Vars::GetGradeUpCost(actor, type, cost));
  // Grade 2 reads COST2, but trans 5 below reads COST6: one is numbered by the current step, the
  // other by the next.
  EXPECT_EQ(cost, 22);
  EXPECT_TRUE(Vars::GetTranscedenceCost(actor, type, cost));
  EXPECT_EQ(cost, 66);
  actor.trans = 6;
  EXPECT_FALSE(Vars::GetTranscedenceCost(actor, type, cost));
  // A refused step also resets both outputs, so the 66 from before is gone.
  EXPECT_EQ(std::pair(type, cost), std::pair(eCostType::DEFAULT, int64_t{0}));

  eCostType::e materialType = eCostType::Max;
  int price = 0, material = 0;
  // With true, the cost and the material come from the variables that end in 10.
  Vars::GetRuneCreateCost(eRuneCreateType::High, true, type, price, materialType, material);
  EXPECT_EQ(std::pair(price, material), std::pair(7, 8));

  EXPECT_EQ(Vars::TimePerPrice(0.5f), 0);
  EXPECT_EQ(Vars::TimePerPrice(91), 4 + 6);
  // A lead of 400 points gives 1 / (1 + 0.1) in the Elo formula, and the function returns twice
  // that, about 1.82, so the result is not a probability.
  EXPECT_FLOAT_EQ(Vars::GetELOwinRate(1400, 1000), 2 / 1.1f);
}

}  // namespace
