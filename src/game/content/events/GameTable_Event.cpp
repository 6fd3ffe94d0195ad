/*
 * Finds the content row that names a token, and adds play results to a player's goods and use
 * records. The record functions are static and work only on what they are handed, creating the
 * container, the event and the key as needed, so a caller may pass a null record. Amounts are
 * added to what is there and don't replace it.
 */
#include "game/content/events/GameTable_Event.h"

#include "base/Format.h"
#include "base/Text.h"
#include "game/content/ContentCells.h"
#include "game/definitions/presentation/GameTable_Icon.h"
#include "player/records/EventRecords.h"

namespace {

// Only these three keys of a bingo hold a list of indices as text; other keys, and other event
// types, hold a number.
bool HoldsIndexSet(eGameEventType::e type, std::string_view key) {
  return type == eGameEventType::BINGO && (key == eRecordDataType::PLAYCOUNT || key == eRecordDataType::COMPLETECOUNT ||
                                           key == eRecordDataType::REWARDEDINDEX);
}

}  // namespace

Ptr<IEventListData> GameTable_Event::GetTicketListData(std::string_view szTicketTid) const {
  const auto namesToken = [&](const IEventListData& entry) { return entry.eventTokenName == szTicketTid; };
  if (const auto roulette = FindRow(_roulleteData.Values(), namesToken)) return roulette;
  for (const auto& board : _diceData.Values()) {
    if (const auto square = FindRow(board->diceData, namesToken)) return square;
  }
  for (const auto& board : _bingoData.Values()) {
    if (const auto square = FindRow(board->bingoData, namesToken)) return square;
  }
  for (const auto& store : _eventStoreData.Values()) {
    if (const auto product = FindRow(store->eventStoreData, namesToken)) return product;
  }
  return nullptr;
}

Ptr<IconTableData> GameTable_Event::GetTicketIconData(std::string_view szTicketTid) const {
  const Ptr<IEventListData> entry = GetTicketListData(szTicketTid);
  return entry ? entry->GetTokenIcon() : GameTable_Icon::Instance()->EmptyTable();
}

void GameTable_Event::ToInsertData_Goods(Ptr<ServerData_EventGoods>& vGoods, std::string_view szKey, int64_t nValue) {
  FindOrAddRecord(Ensure(vGoods).goods, &ServerData_EventGoodsData::key, szKey)->value += nValue;
}

void GameTable_Event::ToInsertData_Record(Ptr<ServerData_EventUseRecord>& vRecord, std::string_view szEventTid,
                                          eGameEventType::e eEventType, std::string_view szKey, int64_t nValue,
                                          bool bDailyReset) {
  auto& events = Ensure(vRecord).events;
  // This must be asked before FindOrAddRecord, which creates the record and would make the answer
  // always false. The type is set only on creation, so later calls leave it alone; the same goes
  // for the daily reset flag of a key below.
  const bool isFirstUse = !FindRecord(events, &ServerData_EventUseRecordData::eventId, szEventTid);
  const auto event = FindOrAddRecord(events, &ServerData_EventUseRecordData::eventId, szEventTid);
  if (isFirstUse) event->eventType = eEventType;

  const bool isNewKey = !FindRecord(event->recordData, &ServerData_RecordData::key, szKey);
  const auto entry = FindOrAddRecord(event->recordData, &ServerData_RecordData::key, szKey);
  if (isNewKey) entry->dailyReset = bDailyReset;
  // For a counter at 4, adding 2 stores "6". For a bingo set "3,7", the value 5 is an index and
  // gives "3,7,5".
  entry->value = HoldsIndexSet(eEventType, szKey) ? AddBingo(entry->value, nValue) : ToText(entry->Count() + nValue);
}

std::string GameTable_Event::AddBingo(std::string_view szSet, int64_t nBingoInd) {
  std::string index = ToText(nBingoInd);
  if (szSet.empty()) return index;
  // Whole elements are compared, so 1 is not taken for present in "11,21". An index already in the
  // set leaves the text unchanged, which makes a repeated call harmless.
  if (std::ranges::count(Strings::Split(szSet, ','), index) > 0) return std::string(szSet);
  return Format("{0},{1}", szSet, index);
}
