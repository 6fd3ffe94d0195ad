#pragma once

#include "game/definitions/enums/EconomyEnums.h"
#include "player/records/IServerData.h"

class EventDungeonData;

struct ServerData_EventGoodsData : IServerData<ServerData_EventGoodsData> {
  std::string key;
  int64_t value = 0;
  void Describe(Fields& f);
};

/// The event currencies that the player holds.
struct ServerData_EventGoods : IServerData<ServerData_EventGoods> {
  Records<ServerData_EventGoodsData> goods;
  void Describe(Fields& f);

  Ptr<ServerData_EventGoodsData> FindGoods(const std::string& szTid) const;
};

/// A counter, or a comma-separated set of indexes, of one event.
struct ServerData_RecordData : IServerData<ServerData_RecordData> {
  std::string key;
  std::string value;
  bool dailyReset = false;
  void Describe(Fields& f);

  /// 0 when the value is no number.
  int Count() const;
};

struct ServerData_EventUseRecordData : IServerData<ServerData_EventUseRecordData> {
  std::string eventId;
  eGameEventType::e eventType = eGameEventType::Max;
  Records<ServerData_RecordData> recordData;
  void Describe(Fields& f);

  Ptr<ServerData_RecordData> FindRecordData(const std::string& szKey) const;
};

/// What the player has done in each event.
struct ServerData_EventUseRecord : IServerData<ServerData_EventUseRecord> {
  Records<ServerData_EventUseRecordData> events;
  void Describe(Fields& f);

  /// The counter under that key of that event; 0 when there is none.
  int GetCount(const std::string& szEventTid, const std::string& szKey) const;
  int GetPlayCount(const EventDungeonData& pDungeonData) const;
  /// The event tokens that the dungeon has paid so far.
  int GetEventDungeonRewardReceiveCount(const EventDungeonData& pDungeonData) const;
  void DropDailyRecords();
};

struct ServerData_EventStageClearInfo : IServerData<ServerData_EventStageClearInfo> {
  OptionalText tid;
  /// A clear-rank byte for each stage.
  Bytes record;
  void Describe(Fields& f);
};

struct ServerData_EventClearState : IServerData<ServerData_EventClearState> {
  Records<ServerData_EventStageClearInfo> progress;
  void Describe(Fields& f);

  Ptr<ServerData_EventStageClearInfo> GetClearInfo(const std::string& szTid) const;
  bool GetEventStageCleared(const EventDungeonData& pDungeonData, int nStage) const;
  bool GetEventStagePlayable(const EventDungeonData& pDungeonData, int nStage) const;
};
