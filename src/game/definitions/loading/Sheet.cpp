/*
 * Turns the text cells of design sheets into typed values, and logs whatever does not parse. The
 * typed readers all go through Read, which announces the cell by onCellRead before anything is
 * logged about it, so an error line can be traced to the cell read last. The functions of Sheet
 * collect rows from the table manager, and TableLog passes messages on to QvDebug.
 */
#include "game/definitions/loading/Sheet.h"

#include "base/Format.h"
#include "base/Text.h"
#include "framework/core/debug/QvDebug.h"
#include "framework/core/tables/QvSmartTable.h"
#include "framework/core/tables/QvTable.h"
#include "framework/core/tables/QvTableManager.h"
#include "game/definitions/loading/GameTableData.h"
#include "game/definitions/presentation/GameTable_Icon.h"

// The result is optional, so a loop may run past the last numbered column without an error line.
SheetColumn Numbered(std::string_view format, int number) {
  return Optional(Strings::Replace(format, "{0}", std::to_string(number)));
}

std::string SheetRow::Read(const SheetColumn& column, bool isTextKey, IdTest idTest) const {
  std::string text;
  const bool found = _table->Cell(_index, column.name, text);
  // Announced even when the column is missing, and before the call below logs that, so that the
  // content check blames this cell.
  if (onCellRead) onCellRead({_table->Name(), _index, column.name, text, isTextKey, idTest});
  // Asked in this way, the sheet logs the column that it lacks.
  if (!found && column.required) return _table->Cell(_index, column.name, true);
  return text;
}

std::string SheetRow::Text(const SheetColumn& column) const { return Read(column, false, nullptr); }
std::string SheetRow::TextKey(const SheetColumn& column) const { return Read(column, true, nullptr); }
std::string SheetRow::Id(const SheetColumn& column, IdTest exists) const { return Read(column, false, exists); }

Ptr<IconTableData> SheetRow::Icon(const SheetColumn& column) const {
  const auto icons = GameTable_Icon::Instance();
  return icons->FindIconData(Text(column));
}

// Text reads the cell again before the line is logged, which makes it the last one read even if
// others were read in between.
void SheetRow::Reject(const SheetColumn& column, std::string_view expected) const {
  TableLog::Error(Format("[{0}] \"{1}\" under {2} is not {3}", _table->Name(), Text(column), column.name, expected));
}

// The template can stay in this file because only the five readers below use it.
template <class Number>
Number SheetRow::ReadNumber(const SheetColumn& column, Number fallback) const {
  const std::string text = Text(column);
  if (text.empty()) return fallback;
  const std::optional<Number> number = Strings::Parse<Number>(text);
  if (!number) Reject(column, std::is_integral_v<Number> ? "a whole number in range" : "a number");
  return number.value_or(fallback);
}

int SheetRow::Int(const SheetColumn& column, int fallback) const { return ReadNumber(column, fallback); }
int64_t SheetRow::Long(const SheetColumn& column, int64_t fallback) const { return ReadNumber(column, fallback); }
uint32_t SheetRow::UInt(const SheetColumn& column, uint32_t fallback) const { return ReadNumber(column, fallback); }
uint8_t SheetRow::Byte(const SheetColumn& column, uint8_t fallback) const { return ReadNumber(column, fallback); }
float SheetRow::Float(const SheetColumn& column, float fallback) const { return ReadNumber(column, fallback); }

bool SheetRow::Bool(const SheetColumn& column, bool fallback) const {
  const std::string text = Text(column);
  if (const std::optional<bool> flag = Strings::ParseBool(text)) return *flag;
  // "3" gives true and "-1" gives false; the fallback is not consulted for either.
  if (const std::optional<int> number = Strings::ParseInt(text)) return *number > 0;
  if (!text.empty()) Reject(column, "true or false");
  return fallback;
}

std::vector<int> SheetRow::Ints(const SheetColumn& column) const {
  std::vector<int> numbers;
  for (const std::string& piece : Strings::Split(Text(column), ',', Strings::Empties::Drop)) {
    const std::optional<int> number = Strings::ParseInt(piece);
    // One bad piece discards the whole list: "1,x,3" gives an empty one, while "1,,3" gives 1 and
    // 3.
    if (!number) {
      Reject(column, "a list of whole numbers");
      return {};
    }
    numbers.push_back(*number);
  }
  return numbers;
}

int SheetRow::Member(const SheetColumn& column, const EnumInfo& type, int fallback) const {
  const std::string text = Strings::Trim(Text(column));
  if (!GameTableData::IsAvailableID(text) || text == "*") return fallback;
  if (const std::optional<int> member = type.Find(text, true)) return *member;
  // A number counts only if a member has that value. "0" has already given the fallback above, so
  // it never selects a member numbered 0.
  if (const std::optional<int> number = Strings::ParseInt(text); number && !type.NameOf(*number).empty())
    return *number;
  Reject(column, Format("a member such as {0}", type.Members().front().name));
  return fallback;
}

namespace {

// The index starts at 0 again for each table. A row holds its table by Ptr, which keeps it
// readable after the registry lets go of it.
std::vector<SheetRow> RowsOf(const Ptr<Qv::QvSmartTable>& group) {
  std::vector<SheetRow> rows;
  if (!group) return rows;
  for (const Ptr<Qv::QvTable>& table : *group) {
    for (int index = 0; index < table->RowsCount(); ++index) rows.emplace_back(table, index);
  }
  return rows;
}

}  // namespace

std::vector<SheetRow> Sheet::AllRows(std::string_view key) {
  return RowsOf(Qv::QvTableManager::Instance()->FindUserTableAll(key));
}

std::vector<SheetRow> Sheet::Rows(std::string_view key) {
  std::vector<SheetRow> rows = AllRows(key);
  // Tid goes through Read, so this test announces a cell for every row, dropped ones included.
  std::erase_if(rows, [](const SheetRow& row) { return !GameTableData::IsAvailableID(row.Tid()); });
  return rows;
}

std::vector<SheetRow> Sheet::FirstSheet(std::string_view key) {
  return RowsOf(Qv::QvTableManager::Instance()->FindUserTable(key));
}

void TableLog::Error(std::string_view text) { Qv::QvDebug::PrintLog(Qv::eMessageType::Error, text); }
void TableLog::Warning(std::string_view text) { Qv::QvDebug::PrintLog(Qv::eMessageType::Warning, text); }
