/*
 * Claims the rewards of quests, daily missions, achievements and the battle pass, and checks that
 * each is paid when due and not twice. Progress is written on the server side, by Fulfil for
 * missions and by OnServer for purchase receipts, and the claim then goes through the client's
 * request methods. Callbacks write into local variables, so Settle has to run before those
 * variables are read or go out of scope.
 */
#include "net/calls/MissionCalls.h"

#include "game/content/missions/GameTable_BattlePass.h"
#include "game/content/missions/GameTable_Mission.h"
#include "server/player/PassReceipts.h"
#include "support/game/WealthyPlayerTest.h"

namespace {

class MissionCalls : public WealthyPlayerTest {
 protected:
  // Counts each mission up by its full target on the server. It takes any range of mission
  // pointers, so a single mission is passed as a vector of one.
  template <class Missions>
  void Fulfil(const Missions& missions) {
    Arrange([&](Server::Player& player) {
      for (const auto& mission : missions) player.CountMission(mission->missionID, mission->GetTarget());
    });
  }
  static std::string TidOf(const IMissionTableData& mission) { return std::string(mission.GetMissionTid()); }

  const Ref<GameTable_Mission> table = GameTable_Mission::Instance();
};

TEST_F(MissionCalls, AnEpisodePaysWhenAllItsQuestsAreDone) {
  const auto claim = [&] {
    return Call(&FullUserData::RequestRewardQuest, Me()->GetMissionAndQuest_Total(),
                Me()->GetMissionAndQuest_MainQuest())
        ->IsSuccess();
  };
  EXPECT_FALSE(claim());
  Fulfil(table->FindQuestData(0));
  EXPECT_TRUE(claim());
  // The claim moves the main quest on to number 2. The next claim therefore asks about an episode
  // whose quests nobody has fulfilled.
  EXPECT_EQ(Me()->GetMissionAndQuest_MainQuest()->questNum, 2);
  EXPECT_FALSE(claim());
}

TEST_F(MissionCalls, DailyMissionsPayOnceAndOpenTheActivityStepsInOrder) {
  const auto& steps = table->GetDailyActivityData();
  const auto claimStep = [&](int step) {
    return Call(&FullUserData::RequestRewardDailyAndWeekActivity, steps.at(step)->TId(), nullptr)->IsSuccess();
  };
  const auto claim = [&](const auto& mission) {
    return Call(&FullUserData::RequestRewardDailyAndWeek, eMissionRewardType::Daily, TidOf(*mission), nullptr)
        ->IsSuccess();
  };
  Fulfil(table->GetDailyData());
  // Fulfilled missions do not count for the activity steps until they have been claimed, so even
  // the first step is still closed. Once they are claimed, step 1 must still wait for step 0, and
  // the loop takes the steps in order.
  EXPECT_FALSE(claimStep(0));
  for (const auto& mission : table->GetDailyData()) EXPECT_TRUE(claim(mission)) << mission->TId();
  EXPECT_FALSE(claim(table->GetDailyData().front()));
  EXPECT_FALSE(claimStep(1));
  for (int step = 0; step < std::ssize(steps); ++step) EXPECT_TRUE(claimStep(step)) << step;
  EXPECT_FALSE(claimStep(0));
  ExpectSameAsFreshLogin();
}

TEST_F(MissionCalls, AnAchievementPaysOnlyTheStepsReached) {
  Fulfil(std::vector{table->GetAchievementData("MISSION_KILL_ENPC", 0)});
  for (const bool isDue : {true, false}) {
    // Starts as the opposite of what is expected, so a callback that never runs fails the check.
    // The second round asks for the next step of the same achievement, which has not been reached.
    bool paid = !isDue;
    Me()->RequestRewardAchievement("MISSION_KILL_ENPC", New<ServerData_MissionData_RewardTypeINT>(),
                                   [&](auto reply) { paid = reply->IsSuccess(); });
    Settle();
    EXPECT_EQ(paid, isDue);
  }
  ExpectSameAsFreshLogin();
}

TEST_F(MissionCalls, APassTurnsMissionsIntoPointsAndPointsIntoRewards) {
  const auto pass = GameTable_BattlePass::Instance()->GetPassDataWithTid("BattlePass_Season1");
  const auto claim = [&](bool paidTrack) {
    return Call(&FullUserData::BattlePassRecieveItem, pass->TId(), paidTrack)->IsSuccess();
  };
  // Passes an empty callback, so the outcome of a purchase is visible only in the pass itself.
  const auto buy = [&](auto method) {
    ((*Me()).*method)(pass->TId(), {});
    Settle();
  };
  EXPECT_FALSE(claim(false));

  const auto mission = pass->seasonMission.front();
  Fulfil(std::vector{mission});
  int claims = 0;
  // The first two taps are sent without waiting in between and overlap; the third comes after both
  // have settled. One callback and one helping of points must result.
  for (int tap = 0; tap < 3; ++tap) {
    Me()->RequestRewardBattlePass(eBattlePassMissiontype::SEASON, pass->TId(), TidOf(*mission), [&] { ++claims; });
    if (tap > 0) Settle();
  }
  EXPECT_EQ(claims, 1);
  EXPECT_EQ(pass->myPassPoint(), mission->activePoint);
  EXPECT_TRUE(claim(false));

  buy(&FullUserData::BattlePassCashPurchase);
  EXPECT_FALSE(claim(true)) << "no receipt yet";
  // Stores the receipt that the purchase call looks for, under the pass's tid followed directly by
  // the product name. The same purchase without it has just left the paid track closed.
  OnServer([&](Server::Call& call) {
    Server::KeepPassReceipt(call.LoadPlayer(std::stoll(Me()->UniqueID())), pass->TId() + "purchase");
  });
  buy(&FullUserData::BattlePassCashPurchase);
  EXPECT_TRUE(claim(true));

  buy(&FullUserData::BattlePassLevelUp);
  EXPECT_EQ(pass->ProgressLevelPass(), pass->nextPassData);
  EXPECT_EQ(pass->freeClearNum(), 0);
  ExpectSameAsFreshLogin();
}

// The game may die after the app store has charged and before the pass's own call: the next login delivers what was
// bought, once.
TEST_F(MissionCalls, ALoginSpendsThePassReceiptsThatNoCallSpent) {
  const auto pass = GameTable_BattlePass::Instance()->GetPassDataWithTid("BattlePass_Season1");
  const auto keep = [&](const std::string& product) {
    OnServer([&](Server::Call& call) {
      Server::KeepPassReceipt(call.LoadPlayer(std::stoll(Me()->UniqueID())), pass->TId() + product);
    });
  };
  // One purchase and two level-ups, though the pass has a single level left to gain. The first
  // login must spend one level-up, and the second login must not touch the other.
  keep("purchase");
  keep("levelup");
  keep("levelup");
  ASSERT_EQ(LogInAgain(), eServerResult::OK_Success);
  EXPECT_TRUE(pass->isPurchaseCash());
  EXPECT_EQ(pass->ProgressLevelPass(), pass->nextPassData) << "one level to go, so one receipt is spent";

  ASSERT_EQ(LogInAgain(), eServerResult::OK_Success);
  EXPECT_EQ(pass->ProgressLevelPass(), pass->nextPassData);
  // Starts as true so that the check fails if the code on the server never runs.
  bool spent = true;
  OnServer([&](Server::Call& call) {
    spent = !Server::HoldsPassReceipt(call.LoadPlayer(std::stoll(Me()->UniqueID())), pass->TId() + "levelup");
  });
  EXPECT_FALSE(spent) << "the last level keeps the second receipt";
  ExpectSameAsFreshLogin();
}

}  // namespace
