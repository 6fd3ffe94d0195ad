/*
 * Feeds reply texts straight into the logged-in player's data and checks what a merge changes,
 * adds, keeps or throws away. The text is deserialized into a reply object, handed to
 * ParseServerUserData() and judged through the getters of Me(), without a request being sent.
 * Merges within a test build on each other, so their order matters. Several tests hold a record or
 * a listener across a merge, because screens do the same and must see the update in the object
 * they already have.
 */
#include "base/JsonMapping.h"
#include "battle/actors/ActorData.h"
#include "battle/actors/ActorFullStatusCalculator.h"
#include "game/definitions/GameTable_EnvVars.h"
#include "game/definitions/actors/ActorTableData.h"
#include "net/calls/RewardReplies.h"
#include "player/records/ServerData_Actor_Client.h"
#include "support/game/ServerTest.h"

namespace {

class MergeTest : public ServerTest {
 public:
  // Response selects the class that reads the text, for replies such as a play result; it must
  // convert to ServerResponse_Game.
  template <class Response = ServerResponse_Game>
  static void Merge(const std::string& text) {
    const auto reply = New<Response>();
    reply->DeserializePacket(text);
    Me()->ParseServerUserData(Ptr<ServerResponse_Game>(reply));
  }
  // Takes bare members, without outer braces or a trailing comma. The explicit nulls count: a null
  // foodData leaves the stamina alone and is not treated like an empty record, as the stamina test
  // at the end shows.
  static void MergeUser(const std::string& members) {
    Merge(R"({"userData":{"moneyData":null,"foodData":null,)" + members + "}}");
  }
};

TEST_F(MergeTest, WhatAReplyLeavesOutStays) {
  const int64_t silver = Me()->GetMoney(eMoneyType::DEFAULT);
  const int food = Me()->FoodData()->stack;
  MergeUser(R"("clanID":9,"friendship":{"friendshipPointTotal":50},"stageState":[[3,4,5]])");
  for (const char* members : {R"("moneyData":null)", R"("nickName":"x")"}) {
    // These two replies leave foodData out. Their friendship total of 20 and their stage states
    // must not replace the 50 and the states merged above.
    Merge(std::string(R"({"userData":{"friendship":{"friendshipPointTotal":20},"stageState":[[7,0]],)") + members +
          "}}");
    EXPECT_EQ(Me()->GetMoney(eMoneyType::DEFAULT), silver) << members;
  }
  EXPECT_EQ(Me()->FoodData()->stack, food);
  EXPECT_EQ(Me()->ClanID(), 9);
  EXPECT_EQ(Me()->GetCurrentFriendshipPoint(), 50);
  EXPECT_EQ(Me()->GetScenarioStageState(eDifficulty::Normal, 0), eGameClearRank::B);
  EXPECT_EQ(Me()->GetScenarioStageState(eDifficulty::Normal, 1), eGameClearRank::Max);
  EXPECT_EQ(Me()->GetScenarioClearCount(eDifficulty::Normal, 0, eGameClearRank::S), 1);
  EXPECT_EQ(Me()->CharacterList().size(), 1u);
}

TEST_F(MergeTest, RecordsThatScreensHoldAreUpdatedInPlace) {
  // The starter's own pieces stay; of the reply, only the real piece joins them.
  const size_t owned = Me()->ItemListEquips().size();
  // The null and the piece with a material's tId are passed over without spoiling the rest of the
  // list, so three entries add one piece.
  MergeUser(R"("itemDataEquip":[{"uniqueID":50,"tId":"Equip_Weapon_N"},null,{"uniqueID":51,"tId":"Mat_Exp_1"}])");
  ASSERT_EQ(Me()->ItemListEquips().size(), owned + 1);
  // Both are fetched before the next merge and read after it. The checks hold only if the merge
  // writes into these same objects instead of putting new ones in their place.
  const auto weapon = Me()->FindEquipmentItemState(50);
  const auto ivan = Me()->HeadCharacter();
  const Tracked screen;
  int levelUps = 0;
  ivan->onChangeLevel.Add(&screen, [&](auto) { ++levelUps; });

  // A copy, so that the live record is raised by the merge alone and its level event comes from
  // there.
  const auto grown = ivan->Copy();
  grown->exp = GameTable_EnvVars::GetReqExpByLevel(10);
  MergeUser(R"("headCharID":)" + std::to_string(ivan->uniqueID) +
            R"(,"itemDataEquip":[{"uniqueID":50,"tId":"Equip_Weapon_N","exp":7}],"charData":[)" +
            JsonMapping::ToText(*grown) + "]");
  EXPECT_EQ(weapon->exp, 7u);
  // The experience required for level 10 completes that level, which makes the character level 11.
  EXPECT_EQ(ivan->GetCurLevel(), 11);
  // One merge announces the new level once, not once for each level gained.
  EXPECT_EQ(levelUps, 1);
  EXPECT_EQ(Me()->HeadCharacter(), ivan);

  // With this flag the reply is the whole truth: what it does not list is gone. The same empty
  // userData without the flag would remove nothing.
  Merge(R"({"userDataHasFullData":true,"userData":{}})");
  EXPECT_TRUE(Me()->CharacterList().empty() && Me()->ItemListEquips().empty() && Me()->ItemListMaterial().empty());
}

TEST_F(MergeTest, APieceIsFoundWhereverRemovalsAndReloadsMoveIt) {
  MergeUser(R"("itemDataEquip":[{"uniqueID":50,"tId":"Equip_Weapon_N"},{"uniqueID":51,"tId":"Equip_Weapon_N"},)"
            R"({"uniqueID":52,"tId":"Equip_Weapon_N"}])");
  // Each is looked up once, so that the next lookups start from where it was.
  for (const int64_t id : {50, 51, 52}) ASSERT_TRUE(Me()->FindEquipmentItemState(id)) << id;

  // With 50 gone, the position at which 52 was last found may no longer be right.
  Merge(R"({"removedEquips":[{"removed":50}],"userData":{}})");
  EXPECT_FALSE(Me()->FindEquipmentItemState(50));
  ASSERT_TRUE(Me()->FindEquipmentItemState(52));
  // Finding something is not enough, since a stale position could lead to a neighbour.
  EXPECT_EQ(Me()->FindEquipmentItemState(52)->uniqueID, 52);

  // The reload keeps one piece and changes its tId. An old position or record would show as
  // Equip_Weapon_N, or as a 51 that is still found.
  Merge(R"({"userDataHasFullData":true,"userData":{"itemDataEquip":[{"uniqueID":52,"tId":"Equip_Weapon_R"}]}})");
  ASSERT_TRUE(Me()->FindEquipmentItemState(52));
  EXPECT_EQ(Me()->FindEquipmentItemState(52)->tId, "Equip_Weapon_R");
  EXPECT_FALSE(Me()->FindEquipmentItemState(51));
}

TEST_F(MergeTest, RewardsAreAddedButTheirStaminaIsTheTotal) {
  const int64_t silver = Me()->GetMoney(eMoneyType::DEFAULT);
  const int64_t held = Me()->GetMaterialItemState("Mat_Exp_1")->stackCount;
  const auto reply = New<ServerResponse_AcceptPost>();
  reply->DeserializePacket(R"({"rewards":{"moneyData":{"moneyDefault":5},"foodData":{"stack":500},
      "itemData":[{"itemTid":"Mat_Exp_1","stackCount":3}],"eventGoods":{"goods":[{"key":"Coin","value":2}]}}})");
  // Rewards travel as the second argument, here with no user data beside them. Silver and the
  // material are sums with what was held, 5 and 3 more, whereas the stamina of 500 replaces the
  // old value.
  Me()->ParseServerUserData(nullptr, reply);
  EXPECT_EQ(Me()->GetMoney(eMoneyType::DEFAULT), silver + 5);
  EXPECT_EQ(Me()->GetFood(), 500);
  EXPECT_EQ(Me()->LastUserData()->GetItemCount("Mat_Exp_1"), held + 3);
  EXPECT_EQ(Me()->GetEventGoods("Coin")->value, 2);
}

TEST_F(MergeTest, ALevelUpInBattleWaitsForTheResultScreen) {
  Merge<ServerResponse_PlayResult>(R"({"userData":{"userExp":)" +
                                   std::to_string(GameTable_EnvVars::GetUserExpByUserLv(3)) + "}}");
  // Reading hands out the pending level-up and clears it, so the second call gets -1. A caller has
  // to keep the first result.
  EXPECT_EQ(Me()->NeedToShowAccountLevelUpPopup(), 1);
  EXPECT_EQ(Me()->NeedToShowAccountLevelUpPopup(), -1);
}

TEST_F(MergeTest, EveryCharacterTakesTheCollectionBonusOfTheReply) {
  const auto second = Me()->HeadCharacter()->Copy();
  // A new ID makes the copy a second character; with the old one the merge would update the first.
  second->uniqueID = 999;
  MergeUser(R"("charData":[)" + JsonMapping::ToText(*second) + "]");
  ASSERT_EQ(Me()->CharacterList().size(), 2u);
  const auto hpOf = [](const Ptr<ServerData_Actor_Client>& character) {
    return character->pcActorData->GetStat(eActorStatType::HP).statValue;
  };
  // Values without the bonus, in list order; the loop below relies on the merges keeping that
  // order.
  std::vector<float> before;
  for (const auto& character : Me()->CharacterList()) before.push_back(hpOf(character));

  // The head character's level ladder is a collection mission: one step gives HP 30, three also ATK 4 and DEF 4.
  for (const auto& [rewarded, hp, atk] : {std::tuple{1, 30.0f, 0.0f}, {3, 60.0f, 4.0f}}) {
    // The reply names no character at all, so their stats can change only if the merge refreshes
    // them because of the mission. The totals add up over the steps: 30 HP after one, 60 after
    // three.
    MergeUser(R"("missionAndQuest":{"total":[{"aid":"MISSION_Ivan_LEVEL_CUMULATIVE","rewarded":)" +
              std::to_string(rewarded) + "}]}");
    const IUserDataConstruct::StatBonuses totals = Me()->GetFieldGuideBuffStat_Total();
    EXPECT_FLOAT_EQ(totals.at(eActorStatParam::HP), hp) << rewarded;
    // A stat without a bonus has no entry, and at() would throw on it.
    EXPECT_FLOAT_EQ(totals.contains(eActorStatParam::ATK) ? totals.at(eActorStatParam::ATK) : 0, atk) << rewarded;
    for (size_t i = 0; i < before.size(); ++i) {
      const auto& character = Me()->CharacterList()[i];
      // Calculates the stats from scratch as a yardstick. A character that the merge forgot to
      // refresh would differ from it.
      ActorFullStatusCalculator fresh(character.Get(), character->pcActorData->TableData_PC()->TId(), Me().Get());
      fresh.DoCalculate(eStageBuffType::Max, false);
      for (int stat = 0; stat < eActorStatType::Max; ++stat) {
        EXPECT_EQ(character->pcActorData->GetStat(static_cast<eActorStatType::e>(stat)).statValue,
                  fresh.FullStatBuffer()[stat])
            << "character " << i << ", stat " << stat << ", " << rewarded << " steps";
      }
      // Guards against both sides agreeing on stats that lack the bonus.
      EXPECT_GT(hpOf(character), before[i]);
    }
  }
}

TEST_F(MergeTest, RefreshingEveryCharacterAtOnceGivesEachWhatItsOwnRefreshGives) {
  ServerData_Item_Equip sword;
  sword.uniqueID = 500;
  sword.tId = "Equip_Weapon_R";
  sword.exp = GameTable_EnvVars::GetEquipReqExpByLevel(3);
  // Two of a kind at different growth, so rows shared by kind must not carry one's numbers to the other.
  struct Grown {
    const char* tid;
    int level, grade, trans, reinforce, trained;
    bool armed;
  };
  std::string characters;
  int64_t id = 900;
  // The first two share a kind but differ in every growth value and in equipment; the other two
  // add further kinds at other levels.
  for (const Grown& grown : {Grown{"PC_002_Seora", 1, 1, 0, 0, 0, false},
                             {"PC_002_Seora", 20, 3, 1, 2, 2, true},
                             {"PC_003_Bram", 7, 2, 0, 1, 0, false},
                             {"PC_005_Corvin", 30, 5, 2, 4, 5, true}}) {
    const auto character = Me()->HeadCharacter()->Copy();
    // Gives 901 to 904, so the four copies of the head character stay apart.
    character->uniqueID = ++id;
    character->charTid = grown.tid;
    character->exp = GameTable_EnvVars::GetReqExpByLevel(grown.level);
    character->grade = grown.grade;
    character->trans = grown.trans;
    character->reinforce = grown.reinforce;
    // The gap in the middle is deliberate: a training slot may have no record.
    character->trainLv = {New<ServerData_ActorTraining>(), nullptr, New<ServerData_ActorTraining>()};
    character->trainLv[0]->level = grown.trained;
    // Halved as a whole number, so 5 gives 2 and the two filled slots differ wherever there is
    // training.
    character->trainLv[2]->level = grown.trained / 2;
    // Unarmed characters get kNoID explicitly, because the copy brings along whatever the head
    // character wears in this slot.
    character->equipment[0] = grown.armed ? sword.uniqueID : kNoID;
    // Every entry starts with a comma; substr(1) below removes the first one.
    characters += "," + JsonMapping::ToText(*character);
  }
  MergeUser(R"("itemDataEquip":[)" + JsonMapping::ToText(sword) + R"(],"charData":[)" + characters.substr(1) +
            R"(],"missionAndQuest":{"total":[{"aid":"MISSION_Ivan_LEVEL_CUMULATIVE","rewarded":3}]})");
  // The starter's character and the four from the reply.
  ASSERT_EQ(Me()->CharacterList().size(), 5u);

  // Holds plain values, since the later refresh overwrites the data they were read from. Floats
  // are compared exactly: both ways of refreshing must give the same result to the last bit.
  struct Shown {
    std::array<float, eActorStatType::Max> stats;
    std::array<float, eActorStatParam::Max> parameters;
    eActorElementType::e element;
    bool operator==(const Shown&) const = default;
  };
  const auto shownBy = [](const PCActorData& data) {
    Shown shown{};
    for (int stat = 0; stat < eActorStatType::Max; ++stat)
      shown.stats[stat] = data.GetStat(static_cast<eActorStatType::e>(stat)).statValue;
    for (int parameter = 0; parameter < eActorStatParam::Max; ++parameter)
      shown.parameters[parameter] = data.GetOriginalStat(static_cast<eActorStatParam::e>(parameter));
    shown.element = data.ElementType();
    return shown;
  };
  std::vector<Shown> merged;
  for (const auto& character : Me()->CharacterList()) merged.push_back(shownBy(*character->pcActorData));
  // Index 0 is the starter, so these are the two of the same kind. If their stats were equal,
  // numbers carried over from one to the other would go unnoticed.
  EXPECT_NE(merged[1].stats, merged[2].stats);

  for (size_t i = 0; i < merged.size(); ++i) {
    const Ptr<PCActorData> data = Me()->CharacterList()[i]->pcActorData;
    // Refreshes in place, one character at a time, and must land on what the merge had already
    // produced.
    data->RefreshAllStatus();
    EXPECT_TRUE(shownBy(*data) == merged[i]) << "character " << i;
  }
}

TEST_F(MergeTest, ARemovedCharactersStatsStayReadable) {
  const auto second = Me()->HeadCharacter()->Copy();
  second->uniqueID = 999;
  second->exp = GameTable_EnvVars::GetReqExpByLevel(10);
  MergeUser(R"("charData":[)" + JsonMapping::ToText(*second) + "]");
  // Holds the actor's data but not the character record, as a battle may do when the character is
  // removed.
  const Ptr<PCActorData> fighter = Me()->GetActorData(999)->pcActorData;
  const float hp = fighter->GetStat(eActorStatType::HP).statValue;

  Merge(R"({"userData":{},"removedActors":[{"removed":999}]})");
  ASSERT_FALSE(Me()->GetActorData(999));
  // The data must still lead to a record with the last ID and level after the player's list has
  // dropped the character.
  const Ptr<ServerData_Actor> last = fighter->ServerData();
  ASSERT_TRUE(last);
  EXPECT_EQ(last->uniqueID, 999);
  EXPECT_EQ(last->GetCurLevel(), 11);
  // Recalculating must work from that last record and give the same HP, not fall back to base
  // values.
  fighter->RefreshAllStatus();
  EXPECT_EQ(fighter->GetStat(eActorStatType::HP).statValue, hp);
}

TEST_F(MergeTest, AClaimedMissionStaysClaimed) {
  // The same ID stands in both lists, with a count of claimed steps in the total and a plain yes
  // or no in the daily one.
  MergeUser(
      R"("missionAndQuest":{"total":[{"aid":"A","progress":5,"rewarded":2}],"daily":{"missions":[{"aid":"A","rewarded":true}]}})");
  // Progress records come without "rewarded". Taking them over whole would reset it to 0 and
  // false, and the rewards could be claimed again.
  Merge(
      R"({"userData":{},"result":{"missionAchieved":{"total":[{"aid":"A","progress":6}],"daily":[{"aid":"A","progress":6}]}}})");
  EXPECT_EQ(Me()->GetMissionAndQuest_Total("A")->progress, 6);
  EXPECT_EQ(Me()->GetMissionAndQuest_Total("A")->rewarded, 2);
  EXPECT_TRUE(Me()->GetMissionAndQuest_Daily("A")->rewarded);
}

TEST_F(MergeTest, ADaysCountersStartOverAsTheirRecordsSay) {
  // Of the event's two records only PLAYCOUNT is marked for a daily reset; REWARDEDINDEX has to
  // outlast the day.
  MergeUser(R"("raidState":[{"raidTid":"R","rewardCount":3}],"skipStagePlayCount":{"playCount":2},
      "foodRechargeCount":{"count":2},"eventUseRecord":{"events":[{"eventId":"E","recordData":[
      {"key":"PLAYCOUNT","value":"4","dailyReset":true},{"key":"REWARDEDINDEX","value":"1"}]}]})");
  const auto rollOver = [](const std::string& changes) {
    Merge(R"({"userData":{},"result":{"contentUpdateByDate":{)" + changes + "}}}");
  };
  const auto records = [] { return Me()->GetEventUseRecord("E")->recordData.size(); };

  // The raid rewards and the event's day start over only when the record says so.
  rollOver(R"("raidRewardCountChanged":{"reset":false},"eventDateChanged":{"reset":false})");
  EXPECT_EQ(Me()->RaidState().at(0)->rewardCount, 3);
  EXPECT_EQ(records(), 2u);
  rollOver(R"("raidRewardCountChanged":{"reset":true},"eventDateChanged":{"reset":true})");
  EXPECT_EQ(Me()->RaidState().at(0)->rewardCount, 0);
  // Two records become one: the reset removes the marked record instead of setting it to zero.
  ASSERT_EQ(records(), 1u);
  EXPECT_EQ(Me()->GetEventUseRecord("E")->recordData.at(0)->key, "REWARDEDINDEX");

  // Sweeps and stamina purchases start over whenever their record comes, since the player always has them.
  EXPECT_EQ(Me()->StageSweep()->playCount, 2);
  // Both say "reset": false and the counts still go from 2 to 0, because here the arrival of the
  // record is the signal.
  rollOver(R"("skipStageChanged":{"reset":false},"foodRechargeCountChanged":{"reset":false})");
  EXPECT_EQ(Me()->StageSweep()->playCount, 0);
  EXPECT_EQ(Me()->FoodRechargeCount()->count, 0);
  EXPECT_TRUE(Me()->ContentUpdateByData()->skipStageChanged);
}

TEST_F(MergeTest, AnEmptyStaminaRecordIsRefusedAndAnnouncedOnlyAsMoney) {
  const int food = Me()->FoodData()->stack;
  // Makes sure that the last case below is a visible change.
  ASSERT_NE(food, 3);
  const Tracked screen;
  int announced = 0;
  FullUserData::onMoneyStateUpdated.Add(&screen, [&] { ++announced; });
  // Members, expected announcements and expected stack. The zeroed record is refused and brings
  // one announcement, while null and a real value bring two. The real value comes last because the
  // cases share one player, and the first two expect the original stack.
  const std::tuple<const char*, int, int> cases[] = {{R"("foodData":{"stack":0,"updatedTimeMillis":0})", 1, food},
                                                     {R"("foodData":null)", 2, food},
                                                     {R"("foodData":{"stack":3})", 2, 3}};
  for (const auto& [members, events, stack] : cases) {
    announced = 0;
    Merge(std::string(R"({"userData":{)") + members + "}}");
    EXPECT_EQ(announced, events) << members;
    EXPECT_EQ(Me()->FoodData()->stack, stack) << members;
  }
}

}  // namespace
