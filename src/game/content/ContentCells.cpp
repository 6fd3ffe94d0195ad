/*
 * Turns cells of the content sheets into typed values and tells whether an id names something the
 * game knows. The date readers share ParseDate, which reports a malformed cell on its row, and
 * differ in what they return after that. The id tests ask the table of their kind at the moment of
 * the call and keep nothing, so an answer is only as complete as that table is then.
 */
#include "game/content/ContentCells.h"

#include "base/Text.h"
#include "game/content/boxes/GameTable_RandomBox.h"
#include "game/content/events/GameTable_Event.h"
#include "game/content/items/GameTable_Item.h"
#include "game/definitions/actors/GameTable_Actor.h"
#include "game/definitions/presentation/GameTable_Icon.h"

namespace Cells {
namespace {

// Reports under the one column given, so a date joined from two cells is always reported against
// the day. "20240131_090000" passes; "20240131" alone does not.
std::optional<DateTime> ParseDate(const SheetRow& row, const SheetColumn& column, std::string_view text) {
  const std::optional<DateTime> date = DateTime::ParseExact(text, "yyyyMMdd_HHmmss");
  if (!date) row.Reject(column, "a date of the form yyyyMMdd_HHmmss");
  return date;
}

}  // namespace

std::vector<SheetRow> RowsOfFirstSheet(std::string_view key) {
  std::vector<SheetRow> rows = Sheet::FirstSheet(key);
  // Filtered once here, so callers can use each row's id without testing it again.
  std::erase_if(rows, [](const SheetRow& row) { return !GameTableData::IsAvailableID(row.Tid()); });
  return rows;
}

Ptr<RandomBoxTableData> Box(const SheetRow& row, const SheetColumn& column) {
  const auto boxes = GameTable_RandomBox::Instance();
  return boxes->FindRandomBoxData(row.Text(column));
}

DateTime Date(const SheetRow& row, const SheetColumn& column) {
  // An empty cell is reported like a malformed one here, while Millis accepts it silently.
  return ParseDate(row, column, row.Text(column)).value_or(DateTime());
}

DateTime Date(const SheetRow& row, const SheetColumn& day, const SheetColumn& time) {
  return ParseDate(row, day, row.Text(day) + "_" + row.Text(time)).value_or(DateTime());
}

int64_t Millis(const SheetRow& row, const SheetColumn& column) {
  const std::string text = row.Text(column);
  // An empty cell is a legal way to give no date, so it must not reach ParseDate, which would
  // report it.
  const std::optional<DateTime> date = text.empty() ? std::nullopt : ParseDate(row, column, text);
  return date ? date->ToUnixMilliseconds() : -1;
}

// Columns count from 1 to `count`, and skipped ones leave no gap: with types "none" and a valid
// stat, the result has one entry, whose value comes from value column 2. A position in the result
// is therefore not a column number.
std::vector<EquipmentStat> Stats(const SheetRow& row, std::string_view typeColumn, std::string_view valueColumn,
                                 int count) {
  std::vector<EquipmentStat> stats;
  for (int n = 1; n <= count; ++n) {
    // Tested as text first, so that "none" is never read as the name of a stat.
    if (row.Text(Numbered(typeColumn, n)) == "none") continue;
    const eActorStatParam::e type = row.Enum(Numbered(typeColumn, n), eActorStatParam::Max);
    if (type != eActorStatParam::Max) stats.push_back({type, row.Float(Numbered(valueColumn, n))});
  }
  return stats;
}

bool IsBox(const std::string& id) { return GameTable_RandomBox::Instance()->TableData().ContainsKey(id); }

bool IsItem(const std::string& id) { return GameTable_Item::Instance()->FindItemData(id, false) != nullptr; }

bool IsCharacter(const std::string& id) {
  return GameTable_Actor::Instance()->FindActorData(eActorType::PC, id, false) != nullptr;
}

bool AreCharacters(const std::string& ids) { return std::ranges::all_of(Strings::Split(ids, ','), IsCharacter); }

bool IsIcon(const std::string& id) { return GameTable_Icon::Instance()->TableData().contains(id); }

// For the stem "a" both "a_kor" and "a_eng" must be in the icon table; one of them is not enough.
bool IsTranslatedIcon(const std::string& id) { return IsIcon(id + "_kor") && IsIcon(id + "_eng"); }

bool IsEventToken(const std::string& id) { return GameTable_Event::Instance()->GetTicketListData(id) != nullptr; }

}  // namespace Cells
