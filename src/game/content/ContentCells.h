#pragma once

#include <algorithm>
#include <optional>
#include <vector>

#include "base/DateTime.h"
#include "game/definitions/loading/Sheet.h"

class RandomBoxTableData;
struct EquipmentStat;

/// The kinds of cell that the item, store and content sheets share.
namespace Cells {

/// The rows with a usable id of the first sheet under the key.
std::vector<SheetRow> RowsOfFirstSheet(std::string_view key);

/// Null for an empty cell; an unknown id is logged.
Ptr<RandomBoxTableData> Box(const SheetRow& row, const SheetColumn& column);
/// "yyyyMMdd_HHmmss". A malformed cell is logged and gives the smallest date.
DateTime Date(const SheetRow& row, const SheetColumn& column);
/// The same with the day and the time in a cell each.
DateTime Date(const SheetRow& row, const SheetColumn& day, const SheetColumn& time);
/// Such a date in milliseconds since 1970; -1 for an empty or malformed cell.
int64_t Millis(const SheetRow& row, const SheetColumn& column);
/// The stats of a run of numbered columns, without those whose type is empty.
std::vector<EquipmentStat> Stats(const SheetRow& row, std::string_view typeColumn, std::string_view valueColumn,
                                 int count);

// What the content check asks of ids that the rows keep as text.
bool IsBox(const std::string& id);
bool IsItem(const std::string& id);
bool IsCharacter(const std::string& id);
bool AreCharacters(const std::string& ids);
bool IsIcon(const std::string& id);
/// The stem of a picture that exists in each language.
bool IsTranslatedIcon(const std::string& id);
bool IsEventToken(const std::string& id);

}  // namespace Cells

/// The first row whose id is exactly this one, or null.
template <class Rows>
auto FindByExactTid(const Rows& rows, std::string_view tid) -> std::ranges::range_value_t<Rows> {
  const auto found = std::ranges::find_if(rows, [tid](const auto& row) { return row->CheckEqual(tid); });
  return found == rows.end() ? nullptr : *found;
}

/// The first row that passes the test, or null.
template <class Rows, class Test>
auto FindRow(const Rows& rows, Test test) -> std::ranges::range_value_t<Rows> {
  const auto found = std::ranges::find_if(rows, [&](const auto& row) { return test(*row); });
  return found == rows.end() ? nullptr : *found;
}

/// Every row that passes the test.
template <class Row, class Test>
std::vector<Ptr<Row>> FindRows(const std::vector<Ptr<Row>>& rows, Test test) {
  std::vector<Ptr<Row>> found;
  std::ranges::copy_if(rows, std::back_inserter(found), [&](const Ptr<Row>& row) { return test(*row); });
  return found;
}

/// The row at a position, or null outside the list.
template <class Rows>
auto RowAt(const Rows& rows, int index) -> std::ranges::range_value_t<Rows> {
  return index >= 0 && index < std::ssize(rows) ? rows[index] : nullptr;
}

/// What a map holds under the key, made from the arguments when it holds nothing yet.
template <class Value, template <class> class Map, class... Args>
Value& FindOrAdd(Map<Value>& map, std::string_view key, Args&&... args) {
  if (!map.ContainsKey(key)) map.Add(key, New<Value>(std::forward<Args>(args)...));
  return *map.Retrieve(key);
}

/// A new row with the sheet row's id, stored under it in place of any earlier one.
template <class Row, template <class> class Map>
Ptr<Row> AddRow(Map<Row>& map, const SheetRow& row) {
  Ptr<Row> added = New<Row>(row.Tid());
  map.Add(added->TId(), added);
  return added;
}
