/*
 * Decides for each lobby feature whether the player has something to collect or do, and keeps the
 * answer in the badge's own fields. Refresh remembers the old state, lets OnRefresh check the
 * reason and run Compute, then registers a change with RedDotManager if Enabled has flipped. The
 * Compute methods compare the player's records with the game tables, mostly through the helpers at
 * the top. Some badges also subscribe to FullUserData events when constructed; the others wait for
 * a Refresh from outside. Mail and free summons register changes themselves as well, because the
 * comparison in Refresh does not cover them.
 */
#include "ui/lobby/badges/RedDotElements.h"

#include "base/Format.h"
#include "framework/core/debug/QvDebug.h"
#include "game/content/events/GameTable_Event.h"
#include "game/content/missions/GameTable_BattlePass.h"
#include "game/content/missions/GameTable_Mission.h"
#include "game/content/seasons/GameTable_Rank.h"
#include "game/definitions/GameTable_EnvVars.h"
#include "game/definitions/actors/GameTable_Actor.h"
#include "net/NetworkManager.h"
#include "net/calls/SocialCalls.h"
#include "player/FullUserData.h"
#include "player/UserDataFriendAndRequest.h"
#include "player/UserDataManager.h"
#include "ui/lobby/badges/RedDotManager.h"

namespace {

using PeriodMissions = FullUserData::PeriodMissions;

int Setting(eGameEnvVar::e variable) { return GameTable_EnvVars::GetVarInt(variable); }

/// Whether some mission has reached the target of the row that `findRow` gives for its id, and is not yet claimed.
template <class FindRow>
bool HasUnclaimed(const PeriodMissions& missions, FindRow findRow) {
  return std::ranges::any_of(missions, [&](const auto& mission) {
    // Claimed missions drop out before the table is asked. An id without a row counts as nothing
    // to claim.
    if (mission->rewarded) return false;
    const auto row = findRow(mission->aid);
    return row && mission->progress >= row->GetTarget();
  });
}

/// Whether the points of the claimed missions reach a step beyond those collected.
template <class Row>
bool HasActivityReward(const PeriodMissions& missions, const std::vector<Ptr<Row>>& rows, int Row::*rowPoints,
                       const std::vector<Ptr<MissionTableData_Activity>>& steps, int collected) {
  // Points are summed anew from the table rows. A mission adds its points only once it is claimed,
  // so finishing one is not enough to reach the next step.
  int points = 0;
  for (const Ptr<Row>& row : rows) {
    const auto mission =
        std::ranges::find_if(missions, [&](const auto& entry) { return entry->aid == row->GetMissionTid(); });
    if (mission != missions.end() && (*mission)->rewarded && (*mission)->progress >= row->GetTarget())
      points += (*row).*rowPoints;
  }
  // The collected value is used as an index: the number of steps already taken. With steps at 20,
  // 40 and 60 and 45 points, a value of 1 starts at 40 and finds a reward, while 2 starts at 60
  // and finds none. A negative value starts at the first step.
  for (int i = std::max(collected, 0); i < std::ssize(steps); ++i) {
    if (steps[i]->activityValue <= points) return true;
  }
  return false;
}

/// The steps of achievements, or of the field guide, that wait to be claimed.
std::vector<Ptr<MissionTableData_Achievement>> ReachedSteps(const FullUserData& me, bool fieldGuide) {
  std::vector<Ptr<MissionTableData_Achievement>> reached;
  for (const auto& mission : me.GetMissionAndQuest_Total()) {
    // The claimed flag goes into the lookup, so the table chooses the step to measure against. A
    // null step means there is nothing to compare.
    const auto step = GameTable_Mission::Instance()->GetAchievementData(mission->aid, mission->rewarded);
    if (step && step->isFieldBuff == fieldGuide && mission->progress >= step->targetValue) reached.push_back(step);
  }
  return reached;
}

bool IsComplete(const MissionTableData_Quest& goal, const ServerData_MissionAndQuest_MainQuest& quest,
                const FullUserData& me) {
  // The quest's own record of a mission decides when there is one, even if it falls short. The
  // player's overall total is consulted only when the quest holds no entry for the goal, and then
  // only for kinds marked cumulative.
  for (const auto& mission : quest.missions) {
    if (mission->aid == goal.GetMissionTid()) return mission->progress >= goal.targetValue;
  }
  const auto kind = GameTable_Mission::Instance()->FindMissionData(goal.missionID);
  const auto total =
      kind && kind->isCumulative ? me.GetMissionAndQuest_Total(std::string(goal.GetMissionTid())) : nullptr;
  return total && total->progress >= goal.targetValue;
}

bool IsOnSale(const StoreTableData_Product& product) {
  // Only the two dated term types are checked against the server clock. A product without a term,
  // or with another type, counts as on sale.
  const Ptr<StoreTableData_Term> term = product.term;
  if (!term || (term->termType != eStoreTermType::TermTime && term->termType != eStoreTermType::TermTime_Sale))
    return true;
  return ServerClock::Current().IsWithinTableTimes(term->startDay, term->endDay);
}

bool HasFreeProduct(const FullUserData& me, const std::string& menuName) {
  const Ref<GameTable_Store> store = GameTable_Store::Instance();
  const auto isFree = [&](const Ptr<StoreTableData_Product>& product) {
    return IsOnSale(*product) && me.CheckProductIsFree(*product);
  };
  const Ptr<StoreTableData_Menu> menu = store->FindMenu(menuName);
  if (menu && std::ranges::any_of(menu->staticStore, isFree)) return true;

  // The player's own offers under the same menu name are tried after the fixed ones. They are not
  // put through IsOnSale, and ids without a product row are skipped.
  const Ptr<ServerData_StoreDynamicItem> offer = me.FindStoreDynamicItem(menuName);
  return offer && std::ranges::any_of(offer->items, [&](const auto& item) {
           const Ptr<StoreTableData_Product> product = store->FindProduct(item->tid);
           return product && me.CheckProductIsFree(*product);
         });
}

bool HasSRankReward(const FullUserData& me, const MainStageTableData& chapter, int index, eDifficulty::e difficulty) {
  const int sRanks = me.GetScenarioClearCount(difficulty, index, eGameClearRank::S);
  // Without an S rank no step is looked at, so a step that requires 0 can't light the badge.
  if (sRanks == 0) return false;
  const int collected = me.GetScenarioSRankClearRewardState(difficulty, index);
  const auto& steps = chapter.sRankReward[difficulty];
  // The highest step that the S ranks reach decides.
  for (auto step = steps.rbegin(); step != steps.rend(); ++step) {
    // The collected value is compared as a number of S ranks, not as an index. With steps at 5, 10
    // and 15 and 12 S ranks, the step at 10 decides: it is news if 5 was collected and not if 10
    // was. Null steps are passed over.
    if (*step && (*step)->requireValue <= sRanks) return (*step)->requireValue > collected;
  }
  return false;
}

bool HasPassReward(const Ptr<BattlePassData>& pass) {
  if (!pass || pass->rewardList.empty()) return false;
  const auto& rewards = pass->rewardList;
  const int points = pass->myPassPoint();
  // The last reward that the points reach, -1 for none.
  int reached = 0;
  while (reached < std::ssize(rewards) && rewards[reached]->rewardConditionVal <= points) ++reached;
  // The loop leaves the count of reached rewards; taking one off gives the index of the last. With
  // rewards at 10, 20 and 30 and 25 points the count is 2 and the index 1.
  --reached;
  // Reaching the last reward settles it at the end of the list, even if the loop stopped earlier
  // at a higher value in between.
  if (rewards.back()->rewardConditionVal <= points) reached = static_cast<int>(std::ssize(rewards)) - 1;
  if (reached < 0) return false;
  // The clear numbers are counts and reached is an index, so equality already means one reward is
  // waiting: index 1 with one reward taken leaves the second. The paid track counts only once the
  // pass is bought.
  return reached >= pass->freeClearNum() || (pass->isPurchaseCash() && reached >= pass->cashClearNum());
}

bool HasRouletteNews(const FullUserData& me, const EventData& event) {
  if (event.eventType != eGameEventType::ROULETTE) return false;
  const Ptr<RouletteEventData> roulette = GameTable_Event::Instance()->RoulleteData().Retrieve(event.TId());
  if (!roulette) return false;
  const Ptr<ServerData_EventGoodsData> tokens = me.GetEventGoods(roulette->eventTokenName);
  // Unspent tokens are news by themselves, so the play record is read only when there are none.
  if (tokens && tokens->value > 0) return true;

  const Ptr<ServerData_EventUseRecordData> record = me.GetEventUseRecord(roulette->TId());
  // A missing record or counter reads as 0, which covers a player who has not spun yet.
  const auto count = [&](const std::string& key) {
    const Ptr<ServerData_RecordData> counter = record ? record->FindRecordData(key) : nullptr;
    return counter ? counter->Count() : 0;
  };
  return std::ranges::any_of(roulette->activityData, [&](const Ptr<EventActivityData>& step) {
    // Both counters are on the scale of activityValue; REWARDEDINDEX is not used as a list
    // position. With steps at 10 and 20 and 12 plays, a stored 0 leaves step 10 to collect and a
    // stored 10 leaves nothing.
    return count("REWARDEDINDEX") < step->activityValue && step->activityValue <= count("PLAYCOUNT");
  });
}

// Works for any season type that has timeAttackState and rewardedCount, so time attack and clan
// battle share it.
template <class Season>
bool HasScoreReward(const Ptr<Season>& season, const GameTable_Rank::ScoreRewards& rewards) {
  if (!season) return false;
  int64_t total = 0;
  // The best scores of all runs are added up, and the sum is what the reward steps are measured
  // against. The 64-bit total leaves room for many large scores.
  for (const Ptr<ServerData_TimeAttackState>& run : season->timeAttackState) total += run->bestScore;
  // rewardedCount is the number of steps taken, so the search starts at the first one not yet
  // collected.
  for (int i = std::max(season->rewardedCount, 0); i < std::ssize(rewards); ++i) {
    if (rewards[i]->scoreValue <= total) return true;
  }
  return false;
}

}  // namespace

// Only the overall answer is compared. If a daily mission is claimed just as a weekly one
// completes, the badge stays lit and no change is registered here, though its fields differ.
void RedDotElement::Refresh(eRedDotRefreshType::e eType) {
  const bool before = Enabled();
  OnRefresh(eType);
  if (Enabled() != before) RedDotManager::RegistRedDotChanged();
}

void RedDotElement::OnRefresh(eRedDotRefreshType::e eType) {
  const Ptr<FullUserData> me = UserDataManager::MyUserData();
  // Without user data, or for a reason the badge does not follow, the fields keep their last
  // values.
  if (me && Follows(eType)) Compute(*me);
}

// Subscribes Update rather than OnUpdatedCallback: the callback refreshes with the reason Invoked,
// which this badge does not follow, so the mailbox would never be asked.
RedDotPost::RedDotPost() { FullUserData::onPostUpdated.Add(this, &RedDotPost::Update); }

// Sends the request and leaves the flag alone; the answer arrives in OnResponse.
void RedDotPost::Compute(FullUserData& me) { me.RequestGetPostbox({this, &RedDotPost::OnResponse}); }

// A missing or failed reply counts as no mail and puts the badge out. Messages with no time left
// are ignored.
void RedDotPost::OnResponse(Ptr<ServerResponse_GetPostbox> reply) {
  const auto isValid = [](const auto& message) { return NetworkManager::EndTimeToClient(message->validTimeStamp) > 0; };
  const bool hasMail = reply && reply->IsSuccess() && std::ranges::any_of(reply->messages, isValid);
  // The exchange stores the new value and returns the old one, so a change is registered only on a
  // real flip. It is done here because Refresh may have made its comparison before the reply came.
  if (std::exchange(enabled, hasMail) != hasMail) RedDotManager::RegistRedDotChanged();
}

RedDotMission::RedDotMission() { FullUserData::onMissionUpdated.Add(this, &RedDotMission::OnUpdatedCallback); }

void RedDotMission::Compute(FullUserData& me) {
  const Ref<GameTable_Mission> table = GameTable_Mission::Instance();
  const auto day = me.GetMissionAndQuest_Daily();
  // Either a finished mission waiting to be claimed or an activity step reached through claimed
  // ones lights the flag. Without a daily record it goes dark; the weekly flag follows the same
  // rule.
  noticedDaily =
      day && (HasUnclaimed(day->missions, [&](const std::string& id) { return table->GetDailyData(id, true); }) ||
              HasActivityReward(day->missions, table->GetDailyData(), &MissionTableData_Daily::dailyActivityPoint,
                                table->GetDailyActivityData(), day->dailyActivityRewardedPoint));
  const auto week = me.GetMissionAndQuest_Weekly();
  noticedWeelky =
      week && (HasUnclaimed(week->missions, [&](const std::string& id) { return table->GetWeeklyData(id, true); }) ||
               HasActivityReward(week->missions, table->GetWeeklyData(), &MissionTableData_Weekly::weeklyActivityPoint,
                                 table->GetWeeklyActivityData(), week->weeklyActivityRewardedPoiont));
  noticedAchieve = !ReachedSteps(me, false).empty();
}

RedDotFieldGuide::RedDotFieldGuide() { FullUserData::onMissionUpdated.Add(this, &RedDotFieldGuide::OnUpdatedCallback); }

void RedDotFieldGuide::Compute(FullUserData& me) {
  charTids.clear();
  for (const Ptr<MissionTableData_Achievement>& step : ReachedSteps(me, true)) {
    // The guide is shown by character, so a reached step is traced back to its owner. Several
    // steps of one character collapse into a single entry of the set.
    if (const auto character = GameTable_Actor::Instance()->FindPCActorDataByMissionTid(step->GetMissionTid())) {
      charTids.insert(character->TId());
    } else {
      // Framed, so that a mission row pointing at nobody stands out of a long log.
      const std::string frame = std::string(95, '!') + "]";
      Qv::QvDebug::PrintLog(Qv::eMessageType::Error, frame);
      Qv::QvDebug::PrintLog(
          Qv::eMessageType::Error,
          Format("Can't find matching pc character tid to mission name=[{0}]", step->GetMissionTid()));
      Qv::QvDebug::PrintLog(Qv::eMessageType::Error, frame);
    }
  }
}

RedDotQuest::RedDotQuest() { FullUserData::onMissionUpdated.Add(this, &RedDotQuest::OnUpdatedCallback); }

void RedDotQuest::Compute(FullUserData& me) {
  // All flags are reset on each run, so moving to the next episode also clears the notice of the
  // one before.
  questNotice.assign(GameTable_Mission::Instance()->QuestDataCount(), false);
  const auto quest = me.GetMissionAndQuest_MainQuest();
  // questNum counts from 1 and the flags from 0: quest 3 sets flag 2. Without a quest record the
  // index is 0, but the test below then fails each goal. A questNum of 0 gives -1 and leaves all
  // flags off.
  const int episode = quest ? quest->questNum - 1 : 0;
  if (episode < 0 || episode >= std::ssize(questNotice)) return;
  questNotice[episode] = std::ranges::all_of(GameTable_Mission::Instance()->FindQuestData(episode),
                                             [&](const auto& goal) { return quest && IsComplete(*goal, *quest, me); });
}

void RedDotShop::Compute(FullUserData& me) {
  // With no record of today's free summons every menu is lit, without looking at any product.
  if (!me.TodayFreeGachaHistory() || me.TodayFreeGachaHistory()->list.IsNull()) {
    menu.fill(true);
    return;
  }
  menu.fill(false);
  for (const eStoreMenu::e summons : {eStoreMenu::Summons_Premium, eStoreMenu::Summons_Event}) {
    // The menu is looked up by the text of its enum value, so renaming either enumerator breaks
    // the link to the store table.
    menu[summons] = HasFreeProduct(me, Enums::ToString(summons));
    // A free summon stays news: the badges are drawn again on every tick while one waits.
    if (menu[summons]) RedDotManager::RegistRedDotChanged();
  }
}

void RedDotChallange::Compute(FullUserData& me) {
  const Ptr<ServerData_ContentArena_Client>& record = me.Challange_Arena();
  const Ptr<ServerData_ContentArena> arena = record ? record->arenaInfo : nullptr;
  // The arena record counts plays used, so a ticket is left while that count is below the
  // allowance: with 5 allowed, 4 plays light the badge and 5 do not. The league's GetCount yields
  // what is left instead, hence its test against zero.
  arenaTicket = me.UserLevel() >= Setting(eGameEnvVar::OPEN_ACCOUNT_LEVEL_PVP) && arena &&
                arena->playCount < Setting(eGameEnvVar::GAME_PVP_ARENA_TICKET_VALUE);
  const Ptr<ServerData_Food> tickets = me.ArenaAIPlayCount();
  leagueTicket = me.UserLevel() >= Setting(eGameEnvVar::OPEN_ACCOUNT_LEVEL_AIPVP) && tickets &&
                 tickets->GetCount(Setting(eGameEnvVar::AIPVP_TICKET_VALUE),
                                   Setting(eGameEnvVar::AIPVP_TICKET_RECHARGE_TIME) * 1000) > 0;
}

void RedDotAdventure::Compute(FullUserData& me) {
  const auto& chapters = GameTable_Stage::Instance()->TableData();
  someEnabled = false;
  for (const eDifficulty::e difficulty : {eDifficulty::Normal, eDifficulty::Hard, eDifficulty::Hell}) {
    // Refilling the flags clears old rewards and fits the list to the chapter table. The position
    // in that table is also the chapter index used to query the player's records.
    srankReward[difficulty].assign(chapters.size(), false);
    for (int i = 0; i < std::ssize(chapters); ++i) {
      if (HasSRankReward(me, *chapters[i], i, difficulty)) srankReward[difficulty][i] = someEnabled = true;
    }
  }
}

RedDotBattlePass::RedDotBattlePass() { FullUserData::onMissionUpdated.Add(this, &RedDotBattlePass::OnUpdatedCallback); }

bool RedDotBattlePass::Enabled() const {
  return std::ranges::any_of(noticeBattlePass, [](const auto& pass) { return pass.second.Any(); });
}

void RedDotBattlePass::Compute(FullUserData& me) {
  const Ref<GameTable_Mission> table = GameTable_Mission::Instance();
  noticeBattlePass.clear();
  for (const Ptr<BattlePassData>& pass : GameTable_BattlePass::Instance()->FirstBattlePassData()) {
    const std::string& tid = pass->TId();
    // The entry is created before the missions are looked up, so a pass the player has no mission
    // record for still appears and can light through its rewards.
    Notice& notice = noticeBattlePass[tid];
    notice.compensation = HasPassReward(GameTable_BattlePass::Instance()->GetPassDataWithTid(tid, false));
    const Ptr<ServerData_BattlePassMission> missions = me.GetBattlePassMission(tid);
    if (!missions) continue;
    notice.daily =
        HasUnclaimed(missions->daily, [&](const std::string& id) { return table->GetBattlePassDailyData(tid, id); });
    notice.weekly =
        HasUnclaimed(missions->weekly, [&](const std::string& id) { return table->GetBattlePassWeeklyData(tid, id); });
    notice.season =
        HasUnclaimed(missions->season, [&](const std::string& id) { return table->GetBattlePassSeasonData(tid, id); });
  }
}

void RedDotFriendRequest::Compute(FullUserData& me) {
  isExistedRequest = me.UserDataFriendAndRequest() && !me.UserDataFriendAndRequest()->FriendRequestDic().empty();
}

void RedDotEventDungeon::Compute(FullUserData& me) {
  // The running events are gathered once and then kept; the table is searched again only while the
  // list is empty. The dictionary keeps its keys between runs, and each run overwrites their
  // values.
  if (eventDatas.empty()) {
    std::ranges::copy_if(GameTable_Event::Instance()->AllEventData(), std::back_inserter(eventDatas),
                         [](const Ptr<EventData>& event) { return event->IsRunning(); });
  }
  allRedDot = false;
  for (const Ptr<EventData>& event : eventDatas) {
    const bool lit = HasRouletteNews(me, *event);
    redDotDictionary[event->szEventListTid][event->TId()] = lit;
    allRedDot |= lit;
  }
}

void RedDotTimeAttackReward::Compute(FullUserData& me) {
  _canReceive = HasScoreReward(me.TimeAttackInfo(), GameTable_Rank::Instance()->TimeAttackScoreRewards());
}

void RedDotClanBattleReward::Compute(FullUserData& me) {
  if (me.ClanID() == kNoID) return;
  _canReceive = HasScoreReward(me.ClanAttackInfo(), GameTable_Rank::Instance()->ClanBattleScoreRewards());
}

void RedDotStoreItem::Compute(FullUserData& me) {
  _allAd = false;
  for (const std::string& tid : GameTable_Store::ad_items) {
    const Ptr<StoreTableData_Product> product = GameTable_Store::Instance()->FindProduct(tid);
    // A product missing from the table is skipped and gets no entry.
    if (!product) continue;
    const bool lit =
        itemEnable.contains(tid) && me.GetLimitedStoreItemPurchasedCount(*product) < product->conditionValue;
    itemEnable[tid] = lit;
    _allAd |= lit;
  }
}
