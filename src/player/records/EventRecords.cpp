#include "player/records/EventRecords.h"

#include "base/Text.h"

void ServerData_EventGoodsData::Describe(Fields& f) { FIELDS(f, key, value); }

void ServerData_EventGoods::Describe(Fields& f) { FIELDS(f, goods); }

void ServerData_RecordData::Describe(Fields& f) { FIELDS(f, key, value, dailyReset); }

void ServerData_EventUseRecordData::Describe(Fields& f) { FIELDS(f, eventId, eventType, recordData); }

void ServerData_EventUseRecord::Describe(Fields& f) { FIELDS(f, events); }

void ServerData_EventStageClearInfo::Describe(Fields& f) { OPTIONAL_FIELDS(f, tid, record); }

void ServerData_EventClearState::Describe(Fields& f) { FIELDS(f, progress); }

Ptr<ServerData_EventGoodsData> ServerData_EventGoods::FindGoods(const std::string& szTid) const {
  return FindRecord(goods, &ServerData_EventGoodsData::key, szTid);
}

int ServerData_RecordData::Count() const { return Strings::ParseInt(value).value_or(0); }

Ptr<ServerData_RecordData> ServerData_EventUseRecordData::FindRecordData(const std::string& szKey) const {
  return FindRecord(recordData, &ServerData_RecordData::key, szKey);
}

void ServerData_EventUseRecord::DropDailyRecords() {
  for (const auto& event : events) {
    if (event) RemoveRecord(event->recordData, &ServerData_RecordData::dailyReset, true);
  }
}

Ptr<ServerData_EventStageClearInfo> ServerData_EventClearState::GetClearInfo(const std::string& szTid) const {
  return FindRecord(progress, &ServerData_EventStageClearInfo::tid, szTid);
}
