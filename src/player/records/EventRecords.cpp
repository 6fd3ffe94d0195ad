/*
 * Answers questions about event progress by scanning record lists for a matching key. Play counts
 * and paid tokens go from the event id to that event's record, then to a counter whose key is
 * built from the stage's scenario name. Clear state is kept apart from that, as one byte per stage
 * under the dungeon's table id. Missing entries count as zero or as not cleared.
 */
#include "player/records/EventRecords.h"

#include "base/Text.h"
#include "game/content/events/EventTableData.h"

void ServerData_EventGoodsData::Describe(Fields& f) { FIELDS(f, key, value); }

void ServerData_EventGoods::Describe(Fields& f) { FIELDS(f, goods); }

void ServerData_RecordData::Describe(Fields& f) { FIELDS(f, key, value, dailyReset); }

void ServerData_EventUseRecordData::Describe(Fields& f) { FIELDS(f, eventId, eventType, recordData); }

void ServerData_EventUseRecord::Describe(Fields& f) { FIELDS(f, events); }

void ServerData_EventStageClearInfo::Describe(Fields& f) { OPTIONAL_FIELDS(f, tid, record); }

void ServerData_EventClearState::Describe(Fields& f) { FIELDS(f, progress); }

Ptr<ServerData_EventGoodsData> ServerData_EventGoods::FindGoods(const std::string& szTid) const {
  // Returns the stored record itself, so a change made through it changes this list; null when
  // nothing matches.
  return FindRecord(goods, &ServerData_EventGoodsData::key, szTid);
}

int ServerData_RecordData::Count() const { return Strings::ParseInt(value).value_or(0); }

Ptr<ServerData_RecordData> ServerData_EventUseRecordData::FindRecordData(const std::string& szKey) const {
  return FindRecord(recordData, &ServerData_RecordData::key, szKey);
}

void ServerData_EventUseRecord::DropDailyRecords() {
  for (const auto& event : events) {
    // Only the counters marked for daily reset go; the event's own entry stays, even with an empty
    // list.
    if (event) RemoveRecord(event->recordData, &ServerData_RecordData::dailyReset, true);
  }
}

Ptr<ServerData_EventStageClearInfo> ServerData_EventClearState::GetClearInfo(const std::string& szTid) const {
  return FindRecord(progress, &ServerData_EventStageClearInfo::tid, szTid);
}

int ServerData_EventUseRecord::GetCount(const std::string& szEventTid, const std::string& szKey) const {
  const auto event = FindRecord(events, &ServerData_EventUseRecordData::eventId, szEventTid);
  const auto record = event ? event->FindRecordData(szKey) : nullptr;
  return record ? record->Count() : 0;
}

int ServerData_EventUseRecord::GetPlayCount(const EventDungeonData& pDungeonData) const {
  int plays = 0;
  for (const auto& stage : pDungeonData.stages) plays += GetCount(pDungeonData.TId(), stage->scenarioName);
  return plays;
}

int ServerData_EventUseRecord::GetEventDungeonRewardReceiveCount(const EventDungeonData& pDungeonData) const {
  int tokens = 0;
  for (const auto& stage : pDungeonData.stages) {
    // Claims are counted under a key of their own: scenario S1 uses S1_Reward. Two claims at 30
    // tokens and one at 50 give 2 * 30 + 1 * 50 = 110.
    tokens += GetCount(pDungeonData.TId(), stage->scenarioName + "_Reward") * stage->rewardTokenCount;
  }
  return tokens;
}

bool ServerData_EventClearState::GetEventStageCleared(const EventDungeonData& pDungeonData, int nStage) const {
  const auto info = GetClearInfo(pDungeonData.TId());
  // The stored bytes may be fewer than the dungeon's stages, and a stage past their end counts as
  // not cleared.
  if (!info || nStage < 0 || nStage >= std::ssize(info->record)) return false;
  return eGameClearRank::IsCleared(eGameClearRank::ParseByte(info->record[nStage]));
}

bool ServerData_EventClearState::GetEventStagePlayable(const EventDungeonData& pDungeonData, int nStage) const {
  // Indexes start at 0, and stage 0 is always open. With step-by-step stages, stage 2 opens once
  // stage 1 has a cleared rank.
  return nStage <= 0 || !pDungeonData.stagesStepByStep || GetEventStageCleared(pDungeonData, nStage - 1);
}
