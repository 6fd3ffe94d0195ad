#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/Bytes.h"
#include "base/Color.h"
#include "base/DateTime.h"
#include "base/Vector.h"
#include "framework/core/tables/QvTableKeyFastHash.h"
#include "framework/core/util/NEnum.h"
#include "framework/core/util/Range.h"

namespace Qv {

/// One sheet of design data: a read-only grid of text cells with named columns.
///
/// A column that the sheet lacks logs an error and reads as empty. A row or index outside the grid throws
/// std::out_of_range; a malformed number throws DataError naming the cell.
class QvTable {
 public:
  /// Where a cell's text lies in the pool, in UTF-16 units.
  struct CellData {
    int32_t position;
    int32_t length;
  };

  /// A column by heading, letter case ignored, or by index.
  struct Column {
    Column(int index) : index(index) {}
    Column(std::string_view name) : name(name), byName(true) {}
    Column(const std::string& name) : Column(std::string_view(name)) {}
    Column(const char* name) : Column(std::string_view(name)) {}

    std::string_view name;
    int index = -1;
    bool byName = false;
  };

  // Damaged data throws DataError and leaves the table as it was.
  /// An encrypted resource (false when it is missing), or else a plain sheet in a file.
  bool LoadFromBin(std::string_view filePath, bool loadFromResources);
  bool LoadFromMemory(std::string_view fileName, ByteView container);
  bool ReadBinaryReader(ByteView sheet, std::string_view fileName);
  static Bytes ByteDecrypt(ByteView container);
  /// The plain binary sheet of rows of equal length, the first being the headings.
  static Bytes Serialize(const std::vector<std::vector<std::string>>& rows);

  const std::string& Name() const { return _name; }
  int ColumnsCount() const { return _columnsCount; }
  int RowsCount() const { return _rowsCount; }
  std::string Heading(int column) const { return TextOf(_headerPosition.at(column)); }
  bool ColumnKeyToIndex(std::string_view key, int& index) const;
  bool ContainsColumn(std::string_view key) const { return _columnKeys.ContainsKey(key); }

  /// A relative date (see RelativeDate.h) reads as the date it stood for when the sheet was loaded.
  std::string Cell(int row, Column column, bool showError = true) const;
  /// False, without a message, for a missing column.
  bool Cell(int row, Column column, std::string& text) const;

  // An empty cell gives the default.
  uint8_t Cell_Byte(int row, Column column, uint8_t defaultValue = 0) const;
  int16_t Cell_Short(int row, Column column, int16_t defaultValue = 0) const;
  int Cell_Int(int row, Column column, int defaultValue = 0) const;
  uint32_t Cell_UInt(int row, Column column, uint32_t defaultValue = 0) const;
  float Cell_Float(int row, Column column, float defaultValue = 0) const;
  /// "true", "false" or a whole number, true above 0; anything else gives the default.
  bool Cell_Bool(int row, Column column, bool defaultValue = false) const;

  // An empty cell gives no elements.
  std::vector<uint8_t> Cell_ByteArray(int row, Column column, char separator = ',') const;
  std::vector<int16_t> Cell_ShortArray(int row, Column column, char separator = ',') const;
  std::vector<int> Cell_IntArray(int row, Column column, char separator = ',') const;
  std::vector<float> Cell_FloatArray(int row, Column column, char separator = ',') const;
  std::vector<bool> Cell_BoolArray(int row, Column column, char separator = ',') const;

  /// Letter case is ignored. By heading, "", "*" and "0" give the default and any other failure is logged.
  template <class T>
  T Cell_Enum(int row, Column column, T defaultValue = {}) const {
    return static_cast<T>(EnumCell(row, column, Enums::Info<T>(), static_cast<int>(defaultValue)));
  }
  /// A piece that names no member gives the default, so an empty cell gives one element.
  template <class T>
  std::vector<T> Cell_Enums(int row, Column column, char separator = ',', T defaultValue = {}) const {
    std::vector<T> members;
    for (const std::string& piece : PiecesWithoutBlanks(row, column, separator)) {
      members.push_back(NEnum::Parse<T>(piece, true, defaultValue));
    }
    return members;
  }

  /// Two pieces are min and max; otherwise the first is both.
  Range<int> Cell_RangeInt(int row, Column column, char separator) const;
  Range<int> Cell_RangeInt(int row, std::string_view minColumn, std::string_view maxColumn) const;
  Range<float> Cell_RangeFloat(int row, Column column, char separator) const;
  Range<float> Cell_RangeFloat(int row, std::string_view minColumn, std::string_view maxColumn) const;
  Vector2 Cell_Vector2(int row, Column column, char separator = ',') const;
  Vector3 Cell_Vector3(int row, Column column, char separator = ',') const;
  // Channels from 0 to 255.
  Color Cell_Color_RGB(int row, Column column, char separator = ',') const;
  Color Cell_Color_RGBA(int row, Column column, char separator = ',') const;
  // Channels from 0 to 1.
  Color Cell_ColorF_RGB(int row, Column column, char separator = ',') const;
  Color Cell_ColorF_RGBA(int row, Column column, char separator = ',') const;

 private:
  void IndexColumns();
  std::string TextOf(CellData cell) const;
  int EnumCell(int row, Column column, const EnumInfo& type, int defaultValue) const;
  std::vector<std::string> PiecesWithoutBlanks(int row, Column column, char separator) const;

  std::string _name;
  int _columnsCount = 0;
  int _rowsCount = 0;
  /// Row after row.
  std::vector<CellData> _bufferPosition;
  std::vector<CellData> _headerPosition;
  std::u16string _buffer;
  QvTableKeyFastHash<QvTableKeyHashInt> _columnKeys;
  DateTime _loadTime;
};

}  // namespace Qv
