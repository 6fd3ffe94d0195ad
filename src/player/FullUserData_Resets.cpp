/*
 * Applies the changes of day and week that a server reply reports, and shows the maintenance
 * notice. ParsingContentUpdateByDate is the entry: it hands the update record to
 * ParseContentUpdate, which calls one setter for each part present, and then checks the notice
 * whether or not there was an update. The setters keep the received record, replace or clear the
 * state that has run out, or do both. Where a reply also brings fresh missions, they have to be
 * merged after the reset, which would otherwise discard them.
 */
#include "engine/ui/UI.h"
#include "framework/core/locale/QvLocaleTable.h"
#include "framework/presentation/popup/QvGlobalUI.h"
#include "framework/presentation/popup/QvUIManager.h"
#include "net/IServerResponse.h"
#include "net/NetworkManager.h"
#include "player/FullUserData.h"
#include "startup/OptionManager.h"
#include "startup/notices/UIPopup_UpdateNotice.h"

namespace {

// Both limits are in minutes, counted from the start of the maintenance, and bound the time in
// which NoticUpdate shows anything.
constexpr int kMinutesAnnouncedBeforeMaintenance = 60;
constexpr int kMinutesAnnouncedAfterItBegan = 30;

/// A blank entry rather than no list, so that the reply's list is merged like any other day's.
void BlankPassMissions(ServerData_MissionAndQuest& missions,
                       FullUserData::PeriodMissions ServerData_BattlePassMission::*period) {
  for (const auto& pass : missions.battlePassMission) {
    // The member pointer lets the daily and the weekly reset share this loop. A list that is null
    // stays null, and the other periods of the pass are untouched.
    if (pass && !((*pass).*period).IsNull()) (*pass).*period = {New<ServerData_MissionData_RewardTypeBOOL>()};
  }
}

void NoticUpdate(UtcMillis maintenanceTimeMillis, const std::string& appMsg) {
  if (appMsg.empty() || maintenanceTimeMillis <= 0) return;
  const DateTime start = NetworkManager::TimeStampToClient(maintenanceTimeMillis);
  const DateTime now = NetworkManager::GetCurrentTime();
  // Both ends are excluded. For a start at 12:00 the notice can open after 11:00 and before 12:30,
  // but not at 11:00 or 12:30 exactly.
  if (now <= start.AddMinutes(-kMinutesAnnouncedBeforeMaintenance) ||
      now >= start.AddMinutes(kMinutesAnnouncedAfterItBegan))
    return;
  // This runs for every parsed reply that brings a message in the current language, so without the
  // check each one within the window would open another notice.
  if (Qv::QvUIManager::IsOpened<UIPopup_UpdateNotice>()) return;

  const auto notice = Qv::QvUIManager::OpenPopup<UIPopup_UpdateNotice>();
  if (!notice) return;
  notice->Object()->SetParent(Qv::QvGlobalUI::Instance()->MainCanvas()->Object());
  notice->ShowUpdateNotice(start, appMsg);
}

}  // namespace

void FullUserData::ParsingContentUpdateByDate(const IServerResponse& pResponse) {
  const ServerResult& result = pResponse.result;
  if (result.contentUpdateByDate) {
    // Only a ServerResponse_Game carries user data. For other replies the cast gives null, and the
    // one setter that uses it, SetPurchaseDataResetGacha, accepts that.
    const auto* game = dynamic_cast<const ServerResponse_Game*>(&pResponse);
    ParseContentUpdate(*result.contentUpdateByDate, game ? game->userData : nullptr);
  }
  NoticeUpdateGlobal(result.maintenanceTimeMillis, result.appMessages);
}

void FullUserData::ParseContentUpdate(const ServerData_ContentUpdateByDate& update,
                                      const Ptr<ServerData_UserFull>& user) {
  // Has to come first: several setters below write through _contentUpdateByDate without checking
  // it.
  Ensure(_contentUpdateByDate);
  if (!update.attendances.IsNull()) SetAttendanceData(update.attendances);
  if (update.dailyMissionChanged) SetDailyMissionChanged(*update.dailyMissionChanged);
  if (update.weeklyMissionChanged) SetWeeklyMissionChanged(*update.weeklyMissionChanged);
  // Takes the whole update because it covers several optional parts and checks each itself.
  SetChallengeContentChanged(update);
  if (update.freeGacha) SetPurchaseDataResetGacha(*update.freeGacha, user);
  if (update.monthlySubscribeRewardedDay) SetPurchaseDataRewardedDay(*update.monthlySubscribeRewardedDay);
  if (update.eventDateChanged) SetEventDateChanged(*update.eventDateChanged);
  if (update.skipStageChanged) SetStageSweepContentChanged(*update.skipStageChanged);
  if (update.raidRewardCountChanged) SetChangedRaidRewardCount(*update.raidRewardCountChanged);
  if (update.foodRechargeCountChanged) SetChangedFoodRechargeCount(*update.foodRechargeCountChanged);
}

void FullUserData::SetAttendanceData(const Records<ServerData_Attendance>& vAttendances) {
  _contentUpdateByDate->attendances = CopyOf(vAttendances);
  // Only raises the flag. A later list without a new attendance does not lower it.
  if (FindRecord(vAttendances, &ServerData_Attendance::newAttend, true)) _hasNewAttendanceData = true;
}

/// The day's missions start over whatever the record says: the server sends it only when they do.
void FullUserData::SetDailyMissionChanged(const ServerData_MissionChanged& change) {
  _contentUpdateByDate->dailyMissionChanged = change.Copy();
  ResetDailyMission();
}

void FullUserData::SetWeeklyMissionChanged(const ServerData_MissionChanged& change) {
  _contentUpdateByDate->weeklyMissionChanged = change.Copy();
  ResetWeeklyMission();
}

// Starts the day's missions over in the saved options, the daily record and each battle pass. A
// new record is needed because MergePeriod never clears a claim: yesterday's claimed missions
// would stay claimed today. The activity points held in the daily record go with it.
void FullUserData::ResetDailyMission() {
  OptionManager::State()->missionDayClear.clear();
  _missionAndQuest->daily = New<ServerData_MissionAndQuest_Daily>();
  BlankPassMissions(*_missionAndQuest, &ServerData_BattlePassMission::daily);
}

// Does for the week what ResetDailyMission does for the day, with the same need to run before new
// missions are merged.
void FullUserData::ResetWeeklyMission() {
  OptionManager::State()->missionWeekClear.clear();
  _missionAndQuest->weekly = New<ServerData_MissionAndQuest_Weekly>();
  BlankPassMissions(*_missionAndQuest, &ServerData_BattlePassMission::weekly);
}

void FullUserData::SetChallengeContentChanged(const ServerData_ContentUpdateByDate& update) {
  ServerData_ContentUpdateByDate& kept = *_contentUpdateByDate;
  if (const auto& hunt = update.challengeDungeonChanged) {
    kept.challengeDungeonChanged = hunt->Copy();
    // A record that exists is replaced whatever the flag says. The flag matters only when there is
    // none yet, where a reset creates it.
    if (_challange_HuntMode || hunt->reset) _challange_HuntMode = New<ServerData_ContentHunt>();
  }
  if (update.weeklyDungeonChanged) kept.weeklyDungeonChanged = update.weeklyDungeonChanged->Copy();
  if (update.arenaDungeonChanged) {
    kept.arenaDungeonChanged = update.arenaDungeonChanged->Copy();
    // Comes before the rank reward below, so that values written from the same update are not lost
    // to the reset.
    _challange_Arena->Reset();
  }
  // Leaves the method, so a step for another kind of content belongs above this line.
  if (!update.pvpRankReward) return;
  for (const auto& reward : update.pvpRankReward->ranks) {
    // Other rank ids are passed over. If several entries match, the last one's rank stays.
    if (!reward || reward->rankID != "PVP_RANK") continue;
    _challange_Arena->playRewardVisibled = false;
    _challange_Arena->playRewardedRank = reward->rank;
  }
}

/// The new day's free draws come in the same reply, or there are none yet.
void FullUserData::SetPurchaseDataResetGacha(const ServerData_PurchaseResetGacha& change,
                                             const Ptr<ServerData_UserFull>& user) {
  // Without a reset the held history stays as it is. With one, a null history is a valid result,
  // which CheckProductIsFree treats as a blank record.
  if (change.reset) _todayFreeGachaHistory = user ? user->todayFreeGachaHistory : nullptr;
}

void FullUserData::SetPurchaseDataRewardedDay(const ServerData_Purchase& days) {
  _monthlySubscribeRewardedDay = days.Copy();
}

void FullUserData::SetEventDateChanged(const ServerData_EventDateChanged& change) {
  if (change.reset && _eventUseRecord) _eventUseRecord->DropDailyRecords();
}

void FullUserData::SetStageSweepContentChanged(const ServerData_StageSweepChanged& change) {
  _contentUpdateByDate->skipStageChanged = change.Copy();
  // Follows the same rule as the hunt record: an existing one is renewed regardless of the flag, a
  // missing one is created only on a reset.
  if (_stageSweep || change.reset) _stageSweep = New<ServerData_StageSweep>();
}

void FullUserData::SetChangedRaidRewardCount(const ServerData_RechargeChanged& change) {
  if (!change.reset) return;
  for (const auto& raid : _raidState) {
    // Changes the counts in place, so the rest of each raid's state survives. A count below zero
    // is left as it is.
    if (raid && raid->rewardCount > 0) raid->rewardCount = 0;
  }
}

void FullUserData::SetChangedFoodRechargeCount(const ServerData_RechargeChanged& change) {
  if (_foodRechargeCount || change.reset) _foodRechargeCount = New<ServerData_FoodRechargeCount>();
}

void FullUserData::NoticeUpdateGlobal(UtcMillis maintenanceTimeMillis,
                                      const Records<ServerData_AppMessage>& pServerAppMsg) {
  if (pServerAppMsg.empty()) return;
  const std::string_view language = Enums::Name(Qv::QvLocaleTable::CurrentLanguage());
  // Messages are matched by the enum name of the current language, so the lan field has to be
  // spelled exactly like it. With no match there is no notice, and no other language is tried.
  const auto message = FindRecord(pServerAppMsg, &ServerData_AppMessage::lan, language);
  if (message) NoticUpdate(maintenanceTimeMillis, message->appMsg);
}
