/*
 * Checks the totals that ActorFullStatusCalculator makes from a character's record, items and
 * collection bonuses, and the actor data that offers such totals to a battle. The fixture replaces
 * rows of the game's tables with small ones, and Owner answers lookups of items from its own
 * lists. A test fills the record and Owner first and calculates afterwards, so the expected number
 * can be worked out by hand.
 */
#include "battle/actors/ActorData.h"
#include "battle/actors/ActorFullStatusCalculator.h"
#include "game/definitions/actors/GameTable_Actor.h"
#include "player/records/IUserDataConstruct.h"
#include "player/records/ItemRecords.h"
#include "player/records/ServerData_Actor_Client.h"
#include "support/game/ContentTest.h"

namespace {

using enum eActorStatType::e;

constexpr const char* kHero = "PC_001_Ivan";

// A player's belongings in plain lists. The squad is empty and no actor state is ever found, so a
// total cannot draw on other characters.
struct Owner : IUserDataConstruct {
  std::vector<Ptr<ServerData_Actor>> GetSquad() const override { return {}; }
  Ptr<ServerData_Actor> FindActorState(int64_t) const override { return nullptr; }
  Ptr<ServerData_Item_Equip> FindEquipmentItemState(int64_t id) const override {
    return FindRecord(equipment, &ServerData_Item_Equip::uniqueID, id);
  }
  Ptr<ServerData_Item_Rune> FindRuneItemState(int64_t id) const override {
    return FindRecord(runes, &ServerData_Item_Rune::uniqueID, id);
  }
  StatBonuses GetFieldGuideBuffStat_Total() const override { return collection; }

  Ptr<ServerData_Item_Equip> AddEquipment(const char* tid) { return Add(equipment, tid); }
  int64_t AddRune(const char* tid, int ratio) {
    Add(runes, tid)->valueRatio = {ratio, ratio};
    return runes.back()->uniqueID;
  }
  template <class Item>
  Ptr<Item> Add(std::vector<Ptr<Item>>& items, const char* tid) {
    items.push_back(New<Item>());
    // Taken after the push, so ids start at 1. Equipment and runes are numbered apart, and the
    // same id can occur in both lists.
    items.back()->uniqueID = std::ssize(items);
    items.back()->tId = tid;
    return items.back();
  }

  std::vector<Ptr<ServerData_Item_Equip>> equipment;
  std::vector<Ptr<ServerData_Item_Rune>> runes;
  StatBonuses collection;
};

/// Each source of attack has its own order of magnitude, so a wrong total shows which one is at fault.
class StatCalculatorTest : public ContentTest {
 protected:
  // The type T ties the growth rows to the hero. A fresh record already has one step of
  // transcendence and none of the other growth, so its attack is 100000 + 1000 = 101000.
  StatCalculatorTest() {
    ReplaceRows(
        "charBase",
        {{{"Tid", kHero}, {"CharacterType", "T"}, {"ATTACK", "100000"}, {"HP", "1000"}, {"CRITICAL", "0.125"}}});
    ReplaceRows("dataActor", {{{"Tid", "Hero"},
                               {"PCActorTid", kHero},
                               {"TranscedenceEffect", "MAXHP_RATE_MODIFY"},
                               {"TransValue", "0.5"},
                               {"TransValuePerLv", "0.25"}}});
    ReplaceRows("charLevelUp", {{{"Tid", "T"}, {"ATTACK", "1"}}});
    ReplaceRows("charAwake", {{{"Tid", "T"}, {"ATTACK", "10"}}});
    ReplaceRows("charReinf", {{{"Tid", "T"}, {"ATTACK", "100"}}});
    ReplaceRows("charTrans", {{{"Tid", "T"}, {"ATTACK", "1000"}}});
    ReplaceRows("charTrain", {{{"Tid", "T"}, {"StatType2", "ATK"}, {"Value2", "10000"}}});
    _record.charTid = kHero;
    _record.grade = 1;
  }

  ActorFullStatusCalculator::FullStats Calculate(const ServerData_Actor* record,
                                                 eStageBuffType::e stage = eStageBuffType::Max,
                                                 bool withoutCollection = false) {
    ActorFullStatusCalculator calculator(record, kHero, &_owner);
    calculator.DoCalculate(stage, withoutCollection);
    // Run twice on purpose: a calculation must start over, and anything left from the first run
    // would raise the totals.
    calculator.DoCalculate(stage, withoutCollection);
    return calculator.FullStatBuffer();
  }

  Owner _owner;
  ServerData_Actor _record;
};

TEST_F(StatCalculatorTest, WithoutARecordOnlyTheBaseAndTheFirstTranscendenceCount) {
  EXPECT_EQ(Calculate(nullptr)[ATK], 101000);
  // The first transcendence brings the 0.5 and one step of 0.25, which makes 1750.
  EXPECT_EQ(Calculate(nullptr)[HP], 1000 * (1 + 0.5 + 0.25));
}

TEST_F(StatCalculatorTest, EachKindOfGrowthAddsItsSteps) {
  _record.exp = GameTable_EnvVars::GetReqExpByLevel(6);
  _record.grade = 6;
  _record.reinforce = 4;
  _record.trans = 2;
  // The empty first entry has to be passed over. The second one goes with StatType2 and Value2 of
  // the training row.
  _record.trainLv = {nullptr, New<ServerData_ActorTraining>()};
  _record.trainLv[1]->level = 2;

  // 100000 base, 2 * 10000 training, 3 * 1000 transcendence, 4 * 100 reinforcement, 5 * 10 grade
  // and 6 * 1 level. Grade counts from 1, while transcendence 0 is already a step, so 2 makes
  // three.
  EXPECT_EQ(Calculate(&_record)[ATK], 123456);
  EXPECT_EQ(Calculate(&_record)[HP], 1000 * (1 + 0.5 + 3 * 0.25));
  // At 255 transcendence gives nothing: its 3000 attack and the whole rate on hit points drop out.
  _record.trans = 255;
  EXPECT_EQ(Calculate(&_record)[ATK], 120456);
  EXPECT_EQ(Calculate(&_record)[HP], 1000);
}

TEST_F(StatCalculatorTest, EquipmentSocketsAndEachRuneSetCountOnce) {
  const auto sword = [](const char* id, const char* madeFor) {
    return Row{{"Tid", id},         {"Exclusive", madeFor}, {"StatType1", "ATK"},
               {"StatValue1", "1"}, {"PrivateStat", "ATK"}, {"PrivateStatValue", "20"}};
  };
  ReplaceRows("equipItem", {sword("Own", kHero), sword("Borrowed", "PC_002_Seora")});
  ReplaceRows("equipEnchant", {{{"Tid", "Own"}, {"StatType1", "ATK"}, {"StatValue1", "2"}}});
  ReplaceRows("runeSetEff", {{{"Tid", "Pair"},
                              {"RequireCount", "2"},
                              {"StatType_1", "ATK"},
                              {"StatValue_1", "30000"},
                              {"StatType_2", "ATK"},
                              {"StatValue_2", "7"}}});
  ReplaceRows("itemRune", {{{"Tid", "Rune"},
                            {"Grade", "1"},
                            {"RuneEquipSlot", "ACTOR"},
                            {"SetItemEffect", "Pair"},
                            {"StatType_1", "ATK"},
                            {"StatValueMin_1", "100"},
                            {"StatValueMax_1", "300"}}});

  const auto own = _owner.AddEquipment("Own");
  own->exp = GameTable_EnvVars::GetEquipReqExpByLevel(2);
  own->rune[1] = _owner.AddRune("Rune", 100);
  // 999 matches no item and kNoID marks an empty place; neither may add anything or stop the sum.
  _record.equipment = {own->uniqueID, _owner.AddEquipment("Borrowed")->uniqueID, 999, kNoID};
  _record.rune = {_owner.AddRune("Rune", 0), kNoID, _owner.AddRune("Rune", 50)};

  // The own sword gives 1, three enchant steps of 2 and the private 20; the borrowed one gives 1,
  // being made for somebody else. Ratios of 100, 0 and 50 put the runes at 300, 100 and 200. Three
  // runes of a set that needs two bring its 30000 once, and its second stat of 7 stays out.
  const float equipment = (1 + 3 * 2 + 20) + 1, runes = 300 + 100 + 200, set = 30000;
  EXPECT_EQ(Calculate(&_record)[ATK], 101000 + equipment + runes + set);
}

TEST_F(StatCalculatorTest, RatesScaleTheSumWhileFixedParametersStayOutOfIt) {
  _owner.collection = {
      {eActorStatParam::ATK, 9000}, {eActorStatParam::ATK_RATE_MODIFY, 0.5f}, {eActorStatParam::CRI_FIX_MODIFY, 0.5f}};

  // (101000 + 9000) * 1.5 = 165000, so the rate also raises the attack that comes from the
  // collection.
  EXPECT_EQ(Calculate(&_record)[ATK], 165000);
  // Had the fixed 0.5 gone into the sum, this would be 0.625.
  EXPECT_EQ(Calculate(&_record)[CRI], 0.125f);
  EXPECT_EQ(Calculate(&_record, eStageBuffType::Max, true)[ATK], 101000);
}

TEST_F(StatCalculatorTest, AStageBuffCountsOnlyInItsKindOfBattle) {
  // The stage buff's own rows are not replaced here, so the test asks for a gain and not for an
  // amount.
  EXPECT_GT(Calculate(&_record, eStageBuffType::EVENT)[ATK], 101000);
  EXPECT_EQ(Calculate(&_record, eStageBuffType::ARENA)[ATK], 101000);
}

TEST_F(StatCalculatorTest, LiveDataOutlivesItsClientRecordWithoutKeepingItAlive) {
  _record.skillState[1] = New<ServerData_ActorSkill>();
  _record.skillState[1]->grade = 7;
  Ptr<ServerData_Actor_Client> client = _record.CreateClientData(&_owner);
  const Ptr<PCActorData> data = client->pcActorData;
  // The exchange empties client, and the strong reference it returns ends with this statement,
  // leaving just the weak one to watch with.
  const WeakPtr<ServerData_Actor_Client> watch = std::exchange(client, nullptr);

  EXPECT_FALSE(watch);
  EXPECT_EQ(data->GetSkillLevel(eSkillIndexType::ACTIVE_2), 7);
  // Calculates anew after the client record is gone, so the data must not depend on it.
  data->RefreshAllStatus();
  EXPECT_EQ(data->GetStatValue(ATK), 101000);
}

TEST_F(StatCalculatorTest, AnEnemyIsItsLevelsRowTimesItsClass) {
  ReplaceRows("dataEnpcBalNorm", {{{"Tid", "L0"}}, {{"Tid", "L1"}, {"HP", "10"}}, {{"Tid", "L2"}, {"HP", "30"}}});
  ReplaceRows("dataEnpcType", {{{"Tid", "ENPC_Type_Melee_Boss"}, {"HP", "4"}}});
  const auto enemy = [](const char* id, uint8_t level) {
    return New<ENPCActorData>(GameTable_Actor::Instance()->FindActorData<ActorTableData_ENPC>(id), level);
  };
  const CapturedLog log;

  // The 30 of level 2 times the 4 of the boss class.
  EXPECT_EQ(enemy("ENPC_101_Harbormaster", 2)->GetStatValue(HP), 120);
  EXPECT_EQ(enemy("ENPC_001_Murkling", 0)->Level(), 1);
  // Past the last row the highest level's 30 is used. This is the one case that logs an error;
  // level 0 is raised to 1 silently.
  EXPECT_EQ(enemy("ENPC_001_Murkling", 250)->GetStatValue(HP), 30);
  EXPECT_THAT(log.Errors(), testing::ElementsAre("[ENPCBalanceTable] Out of range enpc Lv! (250)"));
}

}  // namespace
