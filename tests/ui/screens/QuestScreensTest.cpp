// The sweep dialog, the main quest and the missions, as the player's records fill them.

#include <algorithm>

#include "engine/ui/UI.h"
#include "framework/presentation/popup/QvUIManager.h"
#include "game/content/missions/GameTable_Mission.h"
#include "game/content/stages/GameTable_Stage.h"
#include "game/content/stages/SubStageTableData.h"
#include "net/calls/SweepCalls.h"
#include "player/records/ClientRecords.h"
#include "player/records/MissionRecords.h"
#include "player/records/ServerData_Actor_Client.h"
#include "player/records/ServerData_CoreData.h"
#include "server/player/Player.h"
#include "services/attribution/Attribution.h"
#include "support/game/ServerTest.h"
#include "ui/screens/stage/UIPopup_Quest_OutGame.h"
#include "ui/screens/stage/UIPopup_Quest_Scenario.h"
#include "ui/screens/stage/UIPopup_Sweep.h"
#include "ui/screens/stage/UIPopup_SweepResult.h"
#include "ui/screens/store/UIPopup_Attendance.h"
#include "ui/widgets/Drawing.h"
#include "ui/widgets/rewards/UIList_EntitySlot.h"

namespace {

using Drawing::Localised;
using Qv::QvUIManager;

// Arranges a player's records, opens a quest or sweep screen, and checks what the screen then
// shows. The data runs one way: Arrange writes the player's state, Open brings up a fresh popup,
// and the helpers read its texts, buttons and marks by path. A change of records is therefore
// followed by another Open before the next check. FirstEpisode and Progress build the mission
// records that several tests share, while the sweep tests set play counts or hand the result
// screen a reply built on the spot.
class QuestScreens : public ServerTest {
 protected:
  // Closes whatever is open and lets a second pass before opening, so that a popup left by an
  // earlier case or half of a test can't be taken for the new one. The second step gives the new
  // popup time to fill itself before it is read.
  template <class T>
  Ref<T> Open() {
    QvUIManager::CloseAllPopup();
    StepFor(1);
    const auto popup = QvUIManager::OpenPopup<T>();
    StepFor(1);
    return popup;
  }
  static Ref<SceneObject> Part(const Ref<Qv::UIPopup>& popup, std::string_view path) {
    return popup->Object()->FindDescendant(path);
  }
  static std::string TextOf(const Ref<Qv::UIPopup>& popup, std::string_view path) {
    return Part(popup, path)->GetComponent<Text>()->GetText();
  }
  static bool Interactable(const Ref<Qv::UIPopup>& popup, std::string_view path) {
    return Part(popup, path)->GetComponent<Button>()->IsInteractable();
  }
  // Finds the record by its mission id or adds it, so calling it twice for one mission changes the
  // same entry. The cast goes to the entry's own progress type, as the daily and the total records
  // are different types. The returned reference lets a caller set `rewarded` in the same
  // statement, which is a bool for daily missions and a number of claimed steps for totals.
  template <class Entry>
  static Entry& Progress(Records<Entry>& entries, const char* mission, int64_t progress) {
    Entry& entry = *FindOrAddRecord(entries, &Entry::aid, std::string(mission));
    entry.progress = static_cast<decltype(entry.progress)>(progress);
    return entry;
  }
  /// The first episode with all but its first quest done; `cleared` stages count towards that one.
  void FirstEpisode(int cleared) {
    // Records are emptied first, so a second call in one test starts clean and doesn't keep the
    // earlier count. questNum counts from 1, while the screen's ShownEpisode counts from 0, so 1
    // here is shown as episode 0.
    Arrange([cleared](Server::Player& player) {
      ServerData_MissionAndQuest& missions = *player.state.missionAndQuest;
      missions.mainQuest->questNum = 1;
      missions.mainQuest->missions = Records<ServerData_MissionData_RewardTypeINT>::Empty();
      Progress(missions.mainQuest->missions, "MISSION_CLEAR_EPISORD_COUNT", cleared);
      Progress(missions.mainQuest->missions, "MISSION_EQUIPMENT_MOUNTING", 1);
      Progress(missions.mainQuest->missions, "MISSION_KILL_ENPC", 30);
      // Counted over the whole account, so only the total has it.
      Progress(missions.total, "MISSION_ACCOUNT_CHAR_GET_CUMULATIVE", 2);
    });
  }
};

// Sweeps left are 20 + bought - played, and a button is open when at least its own number is left.
// With 25 played and 10 bought, 5 are left: Five is open and Ten is not. With 16 played, 4 are
// left and both are locked. No case leaves less than 4, so Once is open throughout.
TEST_F(QuestScreens, SweepButtonsFollowTheSweepsLeft) {
  struct Case {
    int played;
    int bought;
    bool five;
    bool ten;
  };
  // A day has 20 sweeps; bought ones add to them.
  const Case cases[] = {{0, 0, true, true},   {11, 0, true, false}, {16, 0, false, false},
                        {15, 0, true, false}, {20, 10, true, true}, {25, 10, true, false}};
  const auto stage = GameTable_Stage::Instance()->FindSubStageTableData(0, 0, eDifficulty::Normal, false);
  for (const Case& each : cases) {
    // The played counts all differ, so this number alone names the failing case.
    SCOPED_TRACE(each.played);
    Arrange([&](Server::Player& player) {
      player.state.skipStagePlayCount->playCount = each.played;
      player.state.skipStagePlayCount->addCount = each.bought;
    });
    const auto sweep = Open<UIPopup_Sweep>();
    sweep->Init(stage, 0, 0, eDifficulty::Normal, nullptr);
    StepFor(1);
    EXPECT_TRUE(Interactable(sweep, "Once"));
    EXPECT_EQ(Interactable(sweep, "Five"), each.five);
    EXPECT_EQ(Interactable(sweep, "Ten"), each.ten);
    // Bought sweeps raise the first number but not the second: 20 played and 10 bought read "10 /
    // 20".
    EXPECT_EQ(TextOf(sweep, "Sweeps/Value"), Format("{0} / 20", 20 + each.bought - each.played));
  }
}

// 20 played and none bought leaves 0 sweeps. The popup does open, and it is Init that finds
// nothing to offer, so the check comes after ample time for it to close.
TEST_F(QuestScreens, SweepDialogWithNoSweepLeftClosesAtOnce) {
  Arrange([](Server::Player& player) { player.state.skipStagePlayCount->playCount = 20; });
  const auto stage = GameTable_Stage::Instance()->FindSubStageTableData(0, 0, eDifficulty::Normal, false);
  Open<UIPopup_Sweep>()->Init(stage, 0, 0, eDifficulty::Normal, nullptr);
  StepFor(30);
  EXPECT_FALSE(QvUIManager::IsOpened<UIPopup_Sweep>());
}

// The totals come at once; the squad is shown with whoever rose a level, and then one row for each clear.
TEST_F(QuestScreens, SweepResultShowsTheLevelUpBeforeTheClearsOneAfterAnother) {
  const auto stage = GameTable_Stage::Instance()->FindSubStageTableData(0, 0, eDifficulty::Normal, false);
  const auto result = Open<UIPopup_SweepResult>();
  // Places in the squad can be empty, so the filled ones are gathered to give the number of slots
  // expected below.
  std::vector<Ptr<ServerData_Actor_Client>> squad;
  for (const auto& actor : Me()->CurrentSquardState()->actors) {
    if (actor) squad.push_back(actor);
  }
  // Both front() and the waiting time below need at least one member.
  ASSERT_FALSE(squad.empty());
  // Counts active children of the right name, so hidden ones and other objects under the same root
  // don't add to the number. The clears are counted in the same way.
  const auto members = [&] {
    int shown = 0;
    for (const auto& child : Part(result, "Squad")->FindDescendant("statistics_PlayChar_ContentRoot")->Children()) {
      shown += child->IsActiveSelf() && child->Name() == "Member" ? 1 : 0;
    }
    return shown;
  };
  const auto clears = [&] {
    int shown = 0;
    for (const auto& child : Part(result, "Clears")->FindDescendant("rewardRoot")->Children()) {
      shown += child->IsActiveSelf() && child->Name() == "Clear" ? 1 : 0;
    }
    return shown;
  };
  EXPECT_EQ(members(), std::ssize(squad)) << "an empty place adds no slot";

  // Two clears of 1200 and 34 silver make 1234, enough to show both the adding up and the
  // thousands separator. The stage's experience is given once for each clear, hence the factor of
  // 2 below.
  const auto reply = New<ServerResponse_SweepResult>();
  for (const int64_t silver : {1200, 34}) {
    const auto clear = New<ServerData_CoreData>();
    clear->moneyData->moneyDefault = silver;
    reply->sweepResult.push_back(clear);
  }
  // The level-up is reported before the reply is set, and the timings below are counted from Set.
  result->OnCharCardLevelUp(squad.front());
  result->Set(reply, stage);
  EXPECT_EQ(TextOf(result, "Silver/Value"), "+ 1,234");
  EXPECT_EQ(TextOf(result, "AccountExp/Value"), Format("+ {0}", stage->accountExpReward * 2));
  EXPECT_EQ(TextOf(result, "CharExp/Value"), Format("+ {0}", stage->clearExp * 2));

  // At 0.4 seconds the level-up is up and no clear is listed yet; by 1.9 seconds it must be gone
  // again.
  StepFor(0.4f);
  EXPECT_TRUE(Part(result, "LevelUp")->IsActiveSelf());
  EXPECT_EQ(TextOf(result, "LevelUp/Level"), Format("{0}", static_cast<int>(squad.front()->GetCurLevel())));
  EXPECT_EQ(clears(), 0);
  StepFor(1.5f);
  EXPECT_FALSE(Part(result, "LevelUp")->IsActiveSelf());
  // Each slot waits half a second, then the clears come a quarter of a second apart.
  StepFor(0.5f * static_cast<float>(squad.size()) - 0.05f);
  // With three members the wait above is 0.5 * 3 - 0.05 = 1.45 seconds. The 0.05 taken off keeps
  // this check ahead of the second row, which the next quarter of a second brings.
  EXPECT_EQ(clears(), 1);
  StepFor(0.25f);
  EXPECT_EQ(clears(), 2);
}

// One clear leaves the first quest open, so 3 of 4 are done; three clears finish it. The reward's
// button and the line beside it change together.
TEST_F(QuestScreens, EpisodeRewardOpensOnlyWithEveryQuestDone) {
  FirstEpisode(1);
  auto quest = Open<UIPopup_Quest_Scenario>();
  EXPECT_EQ(quest->ShownEpisode(), 0);
  EXPECT_EQ(TextOf(quest, "Progress/Label"), "3 / 4");
  EXPECT_FALSE(Interactable(quest, "Receive"));
  EXPECT_EQ(TextOf(quest, "ReceiveDesc"), Localised("Quest_Text_Acquireable_Reward"));
  EXPECT_FALSE(Part(quest, "Fade")->IsActiveSelf());

  FirstEpisode(3);
  // The popup is opened anew because the records have changed since it was filled.
  quest = Open<UIPopup_Quest_Scenario>();
  EXPECT_EQ(TextOf(quest, "Progress/Label"), "4 / 4");
  EXPECT_TRUE(Interactable(quest, "Receive"));
  EXPECT_EQ(TextOf(quest, "ReceiveDesc"), Localised("Mission_Text_Reward_Receive"));
}

// While the quest guide runs, the first quest's shortcut finishes it: the map opens, and over it the check-in board.
TEST_F(QuestScreens, QuestShortcutFinishesTheQuestGuideOnce) {
  FirstEpisode(0);
  // The property is kept as text, and "false" means that the guide is still running.
  Arrange([](Server::Player& player) { player.state.property->SetValue("tutorial_progress_QuestGuide", "false"); });
  const auto quest = Open<UIPopup_Quest_Scenario>();
  quest->OnClickListItem("MISSION_CLEAR_EPISORD_COUNT");
  StepFor(2);
  EXPECT_TRUE(QvUIManager::IsOpened("UIPopup_StageSelect"));
  EXPECT_TRUE(QvUIManager::IsOpened<UIPopup_Attendance>());
  EXPECT_NE(Attribution::SentEvents().find("tutorial_finish"), std::string::npos);

  // Set outright, so that this half doesn't depend on what the first click recorded. Open then
  // closes the check-in board of the first half, which would otherwise still be found below.
  Arrange([](Server::Player& player) { player.state.property->SetValue("tutorial_progress_QuestGuide", "true"); });
  Open<UIPopup_Quest_Scenario>()->OnClickListItem("MISSION_CLEAR_EPISORD_COUNT");
  StepFor(2);
  EXPECT_TRUE(QvUIManager::IsOpened("UIPopup_StageSelect"));
  EXPECT_FALSE(QvUIManager::IsOpened<UIPopup_Attendance>());
}

// The finished records belong to episode 0, so turning the page must show 0 of 4 and not carry the
// 4 over. The slots' focus marks a reward as received, and none may have it here.
TEST_F(QuestScreens, LaterEpisodeIsScheduledWithNothingCounted) {
  FirstEpisode(3);
  const auto quest = Open<UIPopup_Quest_Scenario>();
  quest->OnClickNextBtn();
  StepFor(1);
  EXPECT_EQ(quest->ShownEpisode(), 1);
  EXPECT_EQ(TextOf(quest, "Progress/Label"), "0 / 4");
  EXPECT_TRUE(Part(quest, "Fade")->IsActiveSelf());
  EXPECT_FALSE(Interactable(quest, "Receive"));
  for (const auto& slot : Part(quest, "RewardScroll")->GetComponentsInChildren<UIList_EntitySlot>()) {
    EXPECT_FALSE(slot->IsFocused());
  }
}

TEST_F(QuestScreens, PlayerPastTheLastEpisodeSeesItReceived) {
  const int episodes = GameTable_Mission::Instance()->QuestDataCount();
  // One past the last episode, as questNum counts from 1. The screen must stay on the last index:
  // with 10 episodes, questNum 11 shows episode 9.
  Arrange([episodes](Server::Player& player) { player.state.missionAndQuest->mainQuest->questNum = episodes + 1; });
  const auto quest = Open<UIPopup_Quest_Scenario>();
  EXPECT_EQ(quest->ShownEpisode(), episodes - 1);
  EXPECT_EQ(TextOf(quest, "Progress/Label"), "4 / 4");
  EXPECT_TRUE(Part(quest, "AllReceived")->IsActiveSelf());
  EXPECT_FALSE(Interactable(quest, "Receive"));
  EXPECT_FALSE(Part(quest, "Next")->IsActiveSelf());
  const auto slots = Part(quest, "RewardScroll")->GetComponentsInChildren<UIList_EntitySlot>();
  // Without this the loop would pass with no slots to look at.
  ASSERT_FALSE(slots.empty());
  for (const auto& slot : slots) EXPECT_TRUE(slot->IsFocused());
}

// Points count only for missions claimed; the steps already claimed show so, and the next is claimable by the points.
TEST_F(QuestScreens, ActivityGaugeCountsClaimedMissionsOnly) {
  Arrange([](Server::Player& player) {
    ServerData_MissionAndQuest_Daily& daily = *player.state.missionAndQuest->daily;
    daily.missions = Records<ServerData_MissionData_RewardTypeBOOL>::Empty();
    // Two claimed missions give the 40 points expected below. The third has progress but isn't
    // claimed, so it adds nothing to them.
    Progress(daily.missions, "MISSION_CLEAR_EPISORD_COUNT", 3).rewarded = true;
    Progress(daily.missions, "MISSION_KILL_ENPC", 60).rewarded = true;
    Progress(daily.missions, "MISSION_ITEM_FOOD_SPEND_CUMULATIVE", 60);
    // This is a number of steps claimed, not of points: 1 marks the first step alone as received.
    daily.dailyActivityRewardedPoint = 1;
  });
  const auto missions = Open<UIPopup_Quest_OutGame>();
  missions->SetTab(UIPopup_Quest_OutGame::eMissionTag::Daily);
  StepFor(1);
  EXPECT_EQ(TextOf(missions, "Total"), "40 / 160 (pt)");
  const auto steps = Part(missions, "Steps")->GetComponentsInChildren<UIList_EntitySlot>();
  ASSERT_GE(steps.size(), 3u);
  // IsFocused stands for claimed and IsOnFocused for claimable. The 40 points reach the second
  // step and not the third.
  EXPECT_TRUE(steps[0]->IsFocused());
  EXPECT_FALSE(steps[0]->IsOnFocused());
  EXPECT_TRUE(steps[1]->IsOnFocused());
  EXPECT_FALSE(steps[2]->IsOnFocused());
  EXPECT_TRUE(Interactable(missions, "Receive"));
  // The finished one is the only one ready to claim.
  EXPECT_TRUE(Interactable(missions, "ReceiveAll"));
}

TEST_F(QuestScreens, AchievementsReadyComeFirstAndThoseFinishedLast) {
  Arrange([](Server::Player& player) {
    Records<ServerData_MissionData_RewardTypeINT>& totals = player.state.missionAndQuest->total;
    // Three states to sort: nothing claimed with a step reached, one step claimed with 30 of the
    // next 200 done, and all four steps claimed.
    Progress(totals, "MISSION_KILL_ENPC", 150);
    Progress(totals, "MISSION_OVERKILL_COUNT", 30).rewarded = 1;
    Progress(totals, "MISSION_KILL_BOSS", 250).rewarded = 4;
  });
  const auto missions = Open<UIPopup_Quest_OutGame>();
  missions->SetTab(UIPopup_Quest_OutGame::eMissionTag::Achievement);
  StepFor(1);
  std::vector<std::string> order;
  std::vector<int> targets;
  for (const auto& row : Part(missions, "AchievementList")->GetComponentsInChildren<UIList_Quest>()) {
    // Rows without data are skipped, and both lists grow together, so an index found in `order`
    // also fits `targets`.
    if (!row->AchievementData()) continue;
    order.emplace_back(row->AchievementData()->GetMissionTid());
    targets.push_back(row->AchievementData()->targetValue);
  }
  const auto at = [&](const char* mission) { return std::ranges::find(order, mission) - order.begin(); };
  // A missing mission gets the index past the end, which would pass as "last" below and then be
  // used to read `targets`.
  ASSERT_LT(at("MISSION_KILL_BOSS"), std::ssize(order));
  EXPECT_LT(at("MISSION_KILL_ENPC"), at("MISSION_OVERKILL_COUNT"));
  EXPECT_LT(at("MISSION_OVERKILL_COUNT"), at("MISSION_KILL_BOSS"));
  // Under way at its second step, finished at its last, never begun at its first.
  EXPECT_EQ(targets[at("MISSION_OVERKILL_COUNT")], 200);
  EXPECT_EQ(targets[at("MISSION_KILL_BOSS")], 200);
  EXPECT_EQ(targets[at("MISSION_CLEAR_NUCLEAR_MODE")], 1);
}

}  // namespace
