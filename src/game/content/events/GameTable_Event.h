#pragma once

#include "framework/core/shell/Singleton.h"
#include "framework/core/tables/QvTableKeyFastHash.h"
#include "game/content/events/EventTableData.h"

struct ServerData_EventGoods;
struct ServerData_EventUseRecord;

/// The schedule and the content of the events, and how their results are added to a player's records.
class GameTable_Event : public Qv::Singleton<GameTable_Event> {
 public:
  const std::vector<Ptr<EventData>>& AllEventData() const { return _eventData; }
  const std::vector<Ptr<EventListData>>& EventList() const { return _eventList; }
  /// Those of the battle passes come first.
  const std::vector<Ptr<EventBanner>>& EventBanners() const { return m_eventBanner; }
  const Qv::QvTableKeyFastHash<RouletteEventData>& RoulleteData() const { return _roulleteData; }
  const Qv::QvTableKeyFastHash<DiceEventData>& DiceData() const { return _diceData; }
  const Qv::QvTableKeyFastHash<BingoEventData>& BingoData() const { return _bingoData; }
  const Qv::QvTableKeyFastHash<EventStoreData>& EventStores() const { return _eventStoreData; }
  const Qv::QvTableKeyFastHash<EventDungeonData>& DungeonList() const { return _dungeonList; }

  Ptr<EventDungeonData> GetEventDungeonData(std::string_view szTid) const { return _dungeonList.Retrieve(szTid); }
  /// The first row that names the token: of a roulette, a dice board, a bingo board or a store, in that order.
  Ptr<IEventListData> GetTicketListData(std::string_view szTicketTid) const;
  /// Never null.
  Ptr<IconTableData> GetTicketIconData(std::string_view szTicketTid) const;

  // A record that is missing is made.
  static void ToInsertData_Goods(Ptr<ServerData_EventGoods>& vGoods, std::string_view szKey, int64_t nValue);
  /// Adds to a counter; a bingo's drawn squares, finished lines and paid lines are sets, which gain the index.
  static void ToInsertData_Record(Ptr<ServerData_EventUseRecord>& vRecord, std::string_view szEventTid,
                                  eGameEventType::e eEventType, std::string_view szKey, int64_t nValue,
                                  bool bDailyReset);
  /// The comma-separated set with the index in it.
  static std::string AddBingo(std::string_view szSet, int64_t nBingoInd);

 protected:
  void Initialize() override;

 private:
  void LoadSchedule();
  void LoadBanners();
  void LoadRoulettes();
  void LoadBoards();
  void LoadDungeons();
  void LoadStores();

  std::vector<Ptr<EventData>> _eventData;
  std::vector<Ptr<EventListData>> _eventList;
  std::vector<Ptr<EventBanner>> m_eventBanner;
  Qv::QvTableKeyFastHash<RouletteEventData> _roulleteData;
  Qv::QvTableKeyFastHash<DiceEventData> _diceData;
  Qv::QvTableKeyFastHash<BingoEventData> _bingoData;
  Qv::QvTableKeyFastHash<EventStoreData> _eventStoreData;
  Qv::QvTableKeyFastHash<EventDungeonData> _dungeonList;
};
