/*
 * Hands out the rewards of quests, daily and weekly missions, achievements and passes. A claim
 * finds the player's progress record for a table row, checks it against the target, marks it and
 * then grants the row's box; a pass mission adds points to the pass instead. What `rewarded` holds
 * differs between the records: a flag for a mission claimed once, a count for an achievement with
 * several steps.
 */
#include "game/content/missions/GameTable_BattlePass.h"
#include "game/content/missions/GameTable_Mission.h"
#include "game/content/store/CashProducts.h"
#include "net/calls/MissionCalls.h"
#include "server/core/Handler.h"
#include "server/player/PassReceipts.h"
#include "server/player/Passes.h"

namespace Server {
namespace {

using Counted = ServerData_MissionData_RewardTypeINT;
using Repeating = ServerData_MissionData_RewardTypeBOOL;
using enum eServerResult::e;

constexpr eServerResult::e kNotReached = GameErr_NotEnoughMaterial;

template <class Entry>
Ptr<Entry> ProgressOf(const IMissionTableData& mission, const Records<Entry>& entries) {
  return FindRecord(entries, &Entry::aid, mission.GetMissionTid());
}

// Hands back the stored record itself, so callers mark the claim by changing what they get.
template <class Entry>
Entry& Reached(const IMissionTableData& mission, const Records<Entry>& entries) {
  const Ptr<Entry> entry = ProgressOf(mission, entries);
  Require(entry && entry->progress >= mission.GetTarget(), kNotReached);
  return *entry;
}

// std::exchange sets the flag and yields its old value, so the first claim passes and a second one
// finds true and is refused.
void MarkClaimed(const IMissionTableData& mission, const Records<Repeating>& entries) {
  Require(!std::exchange(Reached(mission, entries).rewarded, true), GameErr_AlreadyCompleted);
}

// Missions count once their own reward is claimed, not when they are merely reached. If they are
// worth 10, 20 and 30 and the first and last are claimed, the sum is 40.
template <class Mission>
int ActivityPoints(const std::vector<Ptr<Mission>>& missions, int Mission::*points, const Records<Repeating>& entries) {
  int sum = 0;
  for (const auto& mission : missions) {
    const Ptr<Repeating> entry = ProgressOf(*mission, entries);
    if (entry && entry->rewarded) sum += (*mission).*points;
  }
  return sum;
}

/// The steps are claimed in their order, so `claimed` is also the place of the next.
const std::string& ClaimActivity(const std::vector<Ptr<MissionTableData_Activity>>& steps, const std::string& tid,
                                 int points, int& claimed) {
  // With two steps claimed, only the tid of steps[2] gets through; an earlier step, a later one or
  // a count past the last is refused.
  Require(claimed < std::ssize(steps) && steps[claimed]->TId() == tid, GameErr_AlreadyCompleted);
  Require(points >= steps[claimed]->activityValue, kNotReached);
  // Gives the box of this step and moves the count on to the next; the points are compared, not
  // spent.
  return steps[claimed++]->randomboxID;
}

/// A price in real money has been paid through the app store beforehand, which left a receipt.
void PayForPass(Player& player, const Price& price, const std::string& cashProduct) {
  if (price.type != eCostType::ENCASH) return player.Pay(price);
  Require(SpendPassReceipt(player, cashProduct), GameErr_NotEnoughMoney);
}

}  // namespace

HANDLE_CALL(ServerRequest_Reward_Quest) {
  const Ref<GameTable_Mission> table = GameTable_Mission::Instance();
  const ServerData_MissionAndQuest& missions = *player.state.missionAndQuest;
  ServerData_MissionAndQuest_MainQuest& quest = *missions.mainQuest;
  // The table is asked for questNum - 1, so quest 4 reads entry 3. Past the last episode there is
  // no row and nothing left to claim.
  const auto episode = Required(table->FindQuestEpisodeData(quest.questNum - 1), GameErr_AlreadyCompleted);
  for (const auto& goal : table->FindQuestData(quest.questNum - 1)) {
    // Cumulative goals are measured against the running totals, the others against counts that
    // start afresh with each quest.
    Reached(*goal, table->FindMissionData(goal->missionID)->isCumulative ? missions.total : quest.missions);
  }
  ++quest.questNum;
  quest.missions = Records<Counted>::Empty();
  reply.rewards = player.GrantBoxes({episode->randomboxID});
}

HANDLE_CALL(ServerRequest_Reward_DailyAndWeek) {
  const Ref<GameTable_Mission> table = GameTable_Mission::Instance();
  const auto claim = [&](const auto& mission, const Records<Repeating>& entries) {
    MarkClaimed(*Required(mission), entries);
    reply.rewards = player.GrantBoxes({mission->randomboxID});
  };
  const ServerData_MissionAndQuest& missions = *player.state.missionAndQuest;
  if (request.missiontype == eMissionRewardType::Daily)
    return claim(table->GetDailyData(request.achievementid, true), missions.daily->missions);
  // A type other than Daily is handled as weekly.
  claim(table->GetWeeklyData(request.achievementid, true), missions.weekly->missions);
}

HANDLE_CALL(ServerRequest_Reward_DailyAndWeekActivity) {
  const Ref<GameTable_Mission> table = GameTable_Mission::Instance();
  ServerData_MissionAndQuest_Daily& day = *player.state.missionAndQuest->daily;
  ServerData_MissionAndQuest_Weekly& week = *player.state.missionAndQuest->weekly;
  // A tid that is no daily step is tried as a weekly one; if it is neither, ClaimActivity refuses
  // it because no step carries it.
  if (table->GetDailyActivityData(request.achievementid)) {
    const int points = ActivityPoints(table->GetDailyData(), &MissionTableData_Daily::dailyActivityPoint, day.missions);
    reply.rewards = player.GrantBoxes(
        {ClaimActivity(table->GetDailyActivityData(), request.achievementid, points, day.dailyActivityRewardedPoint)});
  } else {
    const int points =
        ActivityPoints(table->GetWeeklyData(), &MissionTableData_Weekly::weeklyActivityPoint, week.missions);
    reply.rewards = player.GrantBoxes({ClaimActivity(table->GetWeeklyActivityData(), request.achievementid, points,
                                                     week.weeklyActivityRewardedPoiont)});
  }
}

HANDLE_CALL(ServerRequest_Reward_Achievement) {
  const Records<Counted>& totals = player.state.missionAndQuest->total;
  // The number of steps claimed so far picks the next one: at 2, the row for 2 is looked up, and a
  // successful claim makes it 3.
  const int claimed = Required(FindRecord(totals, &Counted::aid, request.achievementid), kNotReached)->rewarded;
  const auto step = Required(GameTable_Mission::Instance()->GetAchievementData(request.achievementid, claimed),
                             GameErr_AlreadyCompleted);
  ++Reached(*step, totals).rewarded;
  reply.rewards = player.GrantBoxes({step->randomboxID});
}

HANDLE_CALL(ServerRequest_PassClear) {
  Pass pass(player, request.battlePassTId);
  reply.rewards = player.GrantBoxes({*Required(pass.TakeNextReward(request.isCash), kNotReached)});
}

HANDLE_CALL(ServerRequest_PassMission) {
  Pass pass(player, request.battlePassTid);
  const BattlePassData& level = pass.Level();
  const auto rows = level.GetMissions(request.missionType);
  const auto row = std::ranges::find(rows, std::string_view(request.passMissionId), &IMissionTableData::GetMissionTid);
  Require(row != rows.end(), GameErr_NotSelectItem);

  const auto own = Required(FindRecord(player.state.missionAndQuest->battlePassMission,
                                       &ServerData_BattlePassMission::battlePassTid, level.TId()),
                            kNotReached);
  // The order has to match the numbers of missionType: 0 is daily, 1 weekly and 2 season.
  const Records<Repeating>* periods[] = {&own->daily, &own->weekly, &own->season};
  MarkClaimed(**row, *periods[request.missionType]);
  // Comes after MarkClaimed, so a mission adds its points once.
  pass.progress.passPoint += (*row)->activePoint;
}

HANDLE_CALL(ServerRequest_PassLevelUp) {
  Pass pass(player, request.battlePassTId);
  // Price and receipt both go by pass.first, whatever level the player has reached, and the
  // payment has to come before Advance.
  PayForPass(player, PassPrices::OfLevel(pass.first), pass.first.TId() + CashProducts::kLevelUp);
  pass.Advance(call);
}

HANDLE_CALL(ServerRequest_PassPurchase) {
  Pass pass(player, request.battlePassTId);
  PayForPass(player, PassPrices::OfPaidTrack(pass.first), pass.first.TId() + CashProducts::kPaidTrack);
  pass.OpenPaidTrack();
}

}  // namespace Server
