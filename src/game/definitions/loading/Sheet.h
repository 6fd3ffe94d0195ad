#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/Enum.h"
#include "base/Event.h"
#include "base/Ptr.h"

class IconTableData;
namespace Qv {
class QvTable;
}

/// The heading of a column. A sheet that lacks it is in error, unless it is `Optional` or `Numbered`.
struct SheetColumn {
  SheetColumn(const char* name) : name(name) {}
  SheetColumn(std::string name, bool required = true) : name(std::move(name)), required(required) {}

  std::string name;
  bool required = true;
};

inline SheetColumn Optional(std::string name) { return {std::move(name), false}; }
/// One of a run of columns, of which a sheet holds as many as it needs: `Numbered("Material{0}_Type", 2)`.
SheetColumn Numbered(std::string_view format, int number);

/// Answers whether an id names something. It is asked once every table has loaded.
using IdTest = bool (*)(const std::string& id);

/// A cell that a table is reading.
struct SheetCell {
  std::string sheet;
  int row = 0;
  std::string column;
  std::string text;
  bool isTextKey = false;
  IdTest idTest = nullptr;
};

/// One row of a sheet, as the design tables read it. An empty cell gives the fallback; so does a malformed one, with an
/// error line.
///
/// The content check blames every error line on the cell that was read last. So a table reports a dangling id simply by
/// looking it up, with the look-up's own log, right after reading it.
class SheetRow {
 public:
  /// For the content check.
  static inline Event<const SheetCell&> onCellRead;

  SheetRow(Ptr<Qv::QvTable> table, int index) : _table(std::move(table)), _index(index) {}

  /// The position within its own sheet.
  int Index() const { return _index; }
  const Qv::QvTable& Table() const { return *_table; }

  std::string Tid() const { return Text("Tid"); }
  std::string Text(const SheetColumn& column) const;
  /// A key that the content check wants in both languages.
  std::string TextKey(const SheetColumn& column) const;
  /// An id that is kept as text, for the content check to test.
  std::string Id(const SheetColumn& column, IdTest exists) const;
  Ptr<IconTableData> Icon(const SheetColumn& column) const;

  int Int(const SheetColumn& column, int fallback = 0) const;
  int64_t Long(const SheetColumn& column, int64_t fallback = 0) const;
  uint32_t UInt(const SheetColumn& column, uint32_t fallback = 0) const;
  uint8_t Byte(const SheetColumn& column, uint8_t fallback = 0) const;
  float Float(const SheetColumn& column, float fallback = 0) const;
  /// "true", "false" or a whole number, true above 0.
  bool Bool(const SheetColumn& column, bool fallback = false) const;
  /// Whole numbers parted by commas.
  std::vector<int> Ints(const SheetColumn& column) const;

  /// A member's name in any letter case; "*" and "0" count as empty.
  template <class E>
  E Enum(const SheetColumn& column, E fallback) const {
    return static_cast<E>(Member(column, Enums::Info<E>(), static_cast<int>(fallback)));
  }

  /// Logs that the cell is not what it should be: `row.Reject("StartDate", "a date")`.
  void Reject(const SheetColumn& column, std::string_view expected) const;

 private:
  std::string Read(const SheetColumn& column, bool isTextKey, IdTest idTest) const;
  int Member(const SheetColumn& column, const EnumInfo& type, int fallback) const;
  template <class Number>
  Number ReadNumber(const SheetColumn& column, Number fallback) const;

  Ptr<Qv::QvTable> _table;
  int _index;
};

/// Hands out the rows registered under a key. The registry lets go of a sheet once it has been asked for.
namespace Sheet {

/// The rows of every sheet under the key, in order.
std::vector<SheetRow> AllRows(std::string_view key);
/// The same without those whose "Tid" is empty or "0".
std::vector<SheetRow> Rows(std::string_view key);
/// Every row of the first sheet under the key.
std::vector<SheetRow> FirstSheet(std::string_view key);

}  // namespace Sheet

/// The error and warning lines of the design tables.
namespace TableLog {

void Error(std::string_view text);
void Warning(std::string_view text);

}  // namespace TableLog
