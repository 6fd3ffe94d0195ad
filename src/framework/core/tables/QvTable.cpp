/*
 * Reads a binary sheet into a table, writes rows in the same layout, and answers cells by row and
 * by column index or heading. Loading decrypts the bytes where needed, then takes each section off
 * the front of a shrinking view, so the sections must be read in the order in which `Serialize`
 * writes them. Cells are only positions in one text pool; their text is checked and converted when
 * it is asked for.
 */
#include "framework/core/tables/QvTable.h"

#include <bit>
#include <cstring>
#include <unordered_map>

#include "base/Clock.h"
#include "base/Files.h"
#include "base/Format.h"
#include "base/Text.h"
#include "framework/core/data/CryptUtils.h"
#include "framework/core/data/FileUtils.h"
#include "framework/core/data/ResourceUtils.h"
#include "framework/core/debug/QvDebug.h"
#include "framework/core/tables/RelativeDate.h"

// A sheet is: column count, row count with the headings, a position and a length for every cell, the length of the
// text pool, and the pool in UTF-16. Everything is little-endian, which lets each section be copied whole.
static_assert(std::endian::native == std::endian::little);

namespace Qv {
namespace {

constexpr int kLongestHeading = 256;

// Reads a count at the front and moves the caller's view past it.
int32_t TakeCount(ByteView& sheet) {
  const int32_t count = ReadInt32(sheet, 0);
  if (count < 0) throw DataError("the sheet holds a negative count");
  sheet = sheet.subspan(sizeof count);
  return count;
}

template <class Array>
Array TakeArray(ByteView& sheet, uint64_t count) {
  constexpr size_t kElementSize = sizeof(typename Array::value_type);
  // Dividing the size, rather than multiplying the count, cannot overflow, and the check comes
  // before the allocation. With 10 bytes left, 5 UTF-16 units fit and 6 throw.
  if (count > sheet.size() / kElementSize) throw DataError("the sheet ends early");
  Array array(count, typename Array::value_type{});
  if (count > 0) std::memcpy(array.data(), sheet.data(), count * kElementSize);
  sheet = sheet.subspan(count * kElementSize);
  return array;
}

}  // namespace

// The two sources differ: a resource is looked up without its extension, is decrypted, and gives
// false when missing or empty. A file is read as a plain sheet, and throws when it cannot be
// opened.
bool QvTable::LoadFromBin(std::string_view filePath, bool loadFromResources) {
  const std::string name = FileUtils::GetFileName(filePath);
  if (loadFromResources) {
    const auto container = ResourceUtils::LoadBytes(Files::Path(filePath).replace_extension().string());
    return container && !container->empty() && LoadFromMemory(name, *container);
  }
  const auto sheet = Files::Read(filePath);
  if (!sheet) throw DataError(Format("cannot open {0}", filePath));
  return ReadBinaryReader(*sheet, name);
}

bool QvTable::LoadFromMemory(std::string_view fileName, ByteView container) {
  return ReadBinaryReader(ByteDecrypt(container), fileName);
}

Bytes QvTable::ByteDecrypt(ByteView container) { return CryptUtils::DecryptBytesToBytes(container); }

// Everything is read into a local table that replaces this one only at the end, so a sheet that
// throws leaves the present contents as they were. Bad data is reported by exception, not by the
// result.
bool QvTable::ReadBinaryReader(ByteView sheet, std::string_view fileName) {
  QvTable read;
  read._name = fileName;
  read._loadTime = Clock::UtcNow();
  read._columnsCount = TakeCount(sheet);
  // The stored count includes the headings: 4 means three data rows, numbered 0 to 2.
  read._rowsCount = TakeCount(sheet) - 1;
  if (read._rowsCount < 0) throw DataError("the sheet has no heading row");
  if (read._rowsCount > 0 && read._columnsCount == 0) throw DataError("the sheet has rows but no columns");

  // Widened to 64 bits so that the product of columns and rows below cannot overflow.
  const uint64_t columns = read._columnsCount;
  read._headerPosition = TakeArray<std::vector<CellData>>(sheet, columns);
  read._bufferPosition = TakeArray<std::vector<CellData>>(sheet, columns * read._rowsCount);
  const int32_t poolLength = TakeCount(sheet);
  read._buffer = TakeArray<std::u16string>(sheet, poolLength);
  // Headings are texts in the pool, so this has to follow the reading of `_buffer`.
  read.IndexColumns();
  *this = std::move(read);
  return true;
}

void QvTable::IndexColumns() {
  for (int column = 0; column < _columnsCount; ++column) {
    const CellData cell = _headerPosition[column];
    // A column without a heading gets no key and can be reached by index only.
    if (cell.length == 0) continue;
    if (cell.length > kLongestHeading) throw DataError("a heading of the sheet is too long");
    const std::string heading = Strings::ToLower(TextOf(cell));
    // A heading that cannot be added is logged and loading goes on; its column can still be read
    // by index.
    if (_columnKeys.Add(heading, New<QvTableKeyHashInt>(column), false)) continue;
    QvDebug::PrintLog(eMessageType::Error,
                      Format("[Table] There's already same key registed! File : [{0}] [{1}]", _name, heading));
  }
}

// The first row holds the headings and sets the width that every other row must match. Without any
// row `at` throws.
Bytes QvTable::Serialize(const std::vector<std::vector<std::string>>& rows) {
  Bytes sheet;
  AppendInt32(sheet, static_cast<int32_t>(rows.at(0).size()));
  AppendInt32(sheet, static_cast<int32_t>(rows.size()));

  std::u16string pool;
  // Equal texts share one stretch of the pool. The rows {id, name} and {1, id} give the pool
  // "idname1" and the cells (0, 2), (2, 4), (6, 1) and (0, 2). The keys are views into `rows`,
  // which does not change meanwhile.
  std::unordered_map<std::string_view, CellData> pooled;
  for (const auto& row : rows) {
    if (row.size() != rows[0].size()) throw DataError("the rows of a sheet differ in length");
    for (const std::string& text : row) {
      const auto [entry, isNew] = pooled.try_emplace(text);
      if (isNew) {
        const std::u16string units = Strings::ToUtf16(text);
        entry->second = {static_cast<int32_t>(pool.size()), static_cast<int32_t>(units.size())};
        pool += units;
      }
      AppendInt32(sheet, entry->second.position);
      AppendInt32(sheet, entry->second.length);
    }
  }
  // The length counts UTF-16 units, not bytes, as `ReadBinaryReader` expects.
  AppendInt32(sheet, static_cast<int32_t>(pool.size()));
  const auto* units = reinterpret_cast<const uint8_t*>(pool.data());
  sheet.insert(sheet.end(), units, units + pool.size() * sizeof(char16_t));
  return sheet;
}

// A missing key also sets the index, to -1.
bool QvTable::ColumnKeyToIndex(std::string_view key, int& index) const {
  const auto column = _columnKeys.Retrieve(key);
  index = column ? column->val : -1;
  return column != nullptr;
}

std::string QvTable::TextOf(CellData cell) const {
  // The sum is taken in 64 bits, since a position near the largest 32-bit value plus a length
  // would overflow.
  if (cell.position < 0 || cell.length < 0 || int64_t{cell.position} + cell.length > std::ssize(_buffer)) {
    throw DataError(Format("[QvTable] {0}: a cell lies outside the sheet's text", _name));
  }
  return Strings::ToUtf8(std::u16string_view(_buffer).substr(cell.position, cell.length));
}

// False means an unknown column name only; a row or index outside the sheet throws. The text is
// emptied first, so a caller never keeps an old value.
bool QvTable::Cell(int row, Column column, std::string& text) const {
  text.clear();
  if (column.byName && !ColumnKeyToIndex(column.name, column.index)) return false;
  if (row < 0 || row >= _rowsCount || column.index < 0 || column.index >= _columnsCount) {
    throw std::out_of_range(Format("[QvTable] {0} has no cell at row {1}, column {2}", _name, row, column.index));
  }
  // Rows lie one after another without the headings: with 5 columns, row 2 and column 3 is entry
  // 13.
  text = TextOf(_bufferPosition[static_cast<size_t>(row) * _columnsCount + column.index]);
  // Relative dates are resolved against the time the sheet was loaded, not the time of this call.
  if (auto date = RelativeDate::Resolve(text, _loadTime)) text = std::move(*date);
  return true;
}

// An unknown column name gives an empty text, and `showError` decides only whether that is logged.
// A cell outside the sheet still throws.
std::string QvTable::Cell(int row, Column column, bool showError) const {
  std::string text;
  if (!Cell(row, column, text) && showError) {
    QvDebug::PrintLog(eMessageType::Error, Format("[QvTable] {0} is invalid column key!", column.name));
  }
  return text;
}

}  // namespace Qv
