/*
 * Converts cell text into numbers, lists, ranges, vectors, colours, flags and enum members. The
 * numeric getters build a short-lived CellText, which fetches the text once through Cell and
 * throws DataError with the cell's place when a piece doesn't parse. Flags and enums read Cell
 * directly and don't use that error path; Cell_Bool and EnumCell fall back to the default instead.
 * A row outside the grid throws from Cell in either case.
 */
#include "base/Format.h"
#include "base/Text.h"
#include "framework/core/data/Extension_String.h"
#include "framework/core/debug/QvDebug.h"
#include "framework/core/tables/QvTable.h"

namespace Qv {
namespace {

constexpr float kFullChannel = 255;

/// The text of one cell, which knows where it came from when it turns out to be malformed.
class CellText {
 public:
  // Keeps a reference to the table and a view of the column's name, so it must not outlive the
  // getter that creates it. A missing column is logged here and then treated like an empty cell.
  CellText(const QvTable& table, int row, QvTable::Column column)
      : _table(table), _row(row), _column(column), _text(table.Cell(row, column)) {}

  template <class Number>
  Number ValueOr(Number defaultValue) const {
    // Only empty text earns the default; any other text must parse or the call throws.
    return _text.empty() ? defaultValue : Parse<Number>(_text);
  }

  template <class Number>
  std::vector<Number> Values(char separator) const {
    std::vector<Number> values;
    if (_text.empty()) return values;
    // One bad piece throws away the whole list, so callers never see part of it.
    for (const std::string& piece : Strings::Split(_text, separator)) values.push_back(Parse<Number>(piece));
    return values;
  }

  template <size_t Count>
  std::array<float, Count> FirstFloats(char separator, float divisor = 1) const {
    const auto pieces = Pieces(separator);
    // Too few pieces throw, and so does an empty cell, unlike in ValueOr. Extra pieces are
    // ignored: "1,2,3,4" read as three numbers gives 1, 2 and 3.
    if (pieces.size() < Count) Fail(Format("{0} numbers", Count));
    std::array<float, Count> values{};
    for (size_t i = 0; i < Count; ++i) values[i] = Parse<float>(pieces[i]) / divisor;
    return values;
  }

  template <class Number>
  Range<Number> AsRange(char separator) const {
    const auto pieces = Pieces(separator);
    // An empty cell gives a default range for whole numbers only. For floats the empty piece goes
    // on to Parse.
    if (std::is_integral_v<Number> && pieces.size() != 2 && pieces[0].empty()) return {};
    // With '~' as separator, "3~7" gives 3 and 7, "5" gives 5 and 5, and "1~2~3" gives 1 and 1.
    return {Parse<Number>(pieces[0]), Parse<Number>(pieces[pieces.size() == 2 ? 1 : 0])};
  }

 private:
  // Trims the ends of the whole text only; blanks around an inner separator stay with their
  // pieces.
  std::vector<std::string> Pieces(char separator) const { return Strings::Split(Strings::Trimmed(_text), separator); }

  template <class Number>
  Number Parse(std::string_view piece) const {
    const auto value = Strings::Parse<Number>(piece);
    // Fail never returns, so the value is present when it is read below.
    if (!value) Fail(std::is_integral_v<Number> ? "a whole number in range" : "a number");
    return *value;
  }

  [[noreturn]] void Fail(std::string_view expected) const {
    // Rows count from 1 in the message, and the text of the first column helps to find the row in
    // the sheet. The cell is quoted whole, even when a single piece of it is wrong.
    throw DataError(Format("[QvTable] {0}, row {1} ({2}), column {3}: expected {4} but found '{5}'", _table.Name(),
                           _row + 1, _table.Cell(_row, 0),
                           _column.byName ? std::string(_column.name) : ToText(_column.index), expected, _text));
  }

  const QvTable& _table;
  int _row;
  QvTable::Column _column;
  std::string _text;
};

}  // namespace

uint8_t QvTable::Cell_Byte(int row, Column column, uint8_t defaultValue) const {
  // The type of the default picks the number type to parse, here and in the getters below, so
  // changing a parameter's type also changes which texts are accepted.
  return CellText(*this, row, column).ValueOr(defaultValue);
}

int16_t QvTable::Cell_Short(int row, Column column, int16_t defaultValue) const {
  return CellText(*this, row, column).ValueOr(defaultValue);
}

int QvTable::Cell_Int(int row, Column column, int defaultValue) const {
  return CellText(*this, row, column).ValueOr(defaultValue);
}

uint32_t QvTable::Cell_UInt(int row, Column column, uint32_t defaultValue) const {
  return CellText(*this, row, column).ValueOr(defaultValue);
}

float QvTable::Cell_Float(int row, Column column, float defaultValue) const {
  return CellText(*this, row, column).ValueOr(defaultValue);
}

bool QvTable::Cell_Bool(int row, Column column, bool defaultValue) const {
  const std::string text = Cell(row, column);
  // Numbers are tried first: "2" is true, "0" and "-1" are false, and none of them reaches the
  // default. Only text that isn't a number goes on to ParseBool.
  if (const auto number = Strings::ParseInt(text)) return *number > 0;
  return Strings::ParseBool(text).value_or(defaultValue);
}

std::vector<uint8_t> QvTable::Cell_ByteArray(int row, Column column, char separator) const {
  return CellText(*this, row, column).Values<uint8_t>(separator);
}

std::vector<int16_t> QvTable::Cell_ShortArray(int row, Column column, char separator) const {
  return CellText(*this, row, column).Values<int16_t>(separator);
}

std::vector<int> QvTable::Cell_IntArray(int row, Column column, char separator) const {
  return CellText(*this, row, column).Values<int>(separator);
}

std::vector<float> QvTable::Cell_FloatArray(int row, Column column, char separator) const {
  return CellText(*this, row, column).Values<float>(separator);
}

std::vector<bool> QvTable::Cell_BoolArray(int row, Column column, char separator) const {
  const std::string text = Cell(row, column);
  std::vector<bool> flags;
  if (text.empty()) return flags;
  // Each piece is judged by ToBoolean, not by the rule of Cell_Bool, and there is no default to
  // fall back on.
  for (const std::string& piece : Strings::Split(text, separator)) flags.push_back(Extension_String::ToBoolean(piece));
  return flags;
}

int QvTable::EnumCell(int row, Column column, const EnumInfo& type, int defaultValue) const {
  const std::string text = Cell(row, column);
  // By index these three texts are parsed like any other.
  if (column.byName && (text.empty() || text == "*" || text == "0")) return defaultValue;
  const auto value = NEnum::TryParse(type, text, true);
  // A failure by index gives the default without a message.
  if (!value && column.byName) {
    QvDebug::PrintLog(eMessageType::Error,
                      Format("[QvEnum] Parse enum failed type of [{0}]. Key : [{1}]", type.Name(), text));
  }
  return value.value_or(defaultValue);
}

std::vector<std::string> QvTable::PiecesWithoutBlanks(int row, Column column, char separator) const {
  // Spaces go before the split, so "A, B" yields "A" and "B". A space therefore can't serve as the
  // separator: the cell would stay in one piece.
  return Strings::Split(Strings::Replace(Cell(row, column), " ", ""), separator);
}

Range<int> QvTable::Cell_RangeInt(int row, Column column, char separator) const {
  return CellText(*this, row, column).AsRange<int>(separator);
}

Range<int> QvTable::Cell_RangeInt(int row, std::string_view minColumn, std::string_view maxColumn) const {
  // Each end is read on its own, and an empty cell counts as 0.
  return {Cell_Int(row, minColumn), Cell_Int(row, maxColumn)};
}

Range<float> QvTable::Cell_RangeFloat(int row, Column column, char separator) const {
  return CellText(*this, row, column).AsRange<float>(separator);
}

Range<float> QvTable::Cell_RangeFloat(int row, std::string_view minColumn, std::string_view maxColumn) const {
  return {Cell_Float(row, minColumn), Cell_Float(row, maxColumn)};
}

Vector2 QvTable::Cell_Vector2(int row, Column column, char separator) const {
  const auto [x, y] = CellText(*this, row, column).FirstFloats<2>(separator);
  return {x, y};
}

Vector3 QvTable::Cell_Vector3(int row, Column column, char separator) const {
  const auto [x, y, z] = CellText(*this, row, column).FirstFloats<3>(separator);
  return {x, y, z};
}

Color QvTable::Cell_Color_RGB(int row, Column column, char separator) const {
  // "255,51,0" becomes 1, 0.2 and 0. Alpha is fixed at 1 and a fourth number in the cell is
  // ignored.
  const auto [r, g, b] = CellText(*this, row, column).FirstFloats<3>(separator, kFullChannel);
  return {r, g, b, 1};
}

Color QvTable::Cell_Color_RGBA(int row, Column column, char separator) const {
  // Alpha is divided by 255 too, so an opaque colour needs 255 there, not 1.
  const auto [r, g, b, a] = CellText(*this, row, column).FirstFloats<4>(separator, kFullChannel);
  return {r, g, b, a};
}

Color QvTable::Cell_ColorF_RGB(int row, Column column, char separator) const {
  const auto [r, g, b] = CellText(*this, row, column).FirstFloats<3>(separator);
  return {r, g, b, 1};
}

Color QvTable::Cell_ColorF_RGBA(int row, Column column, char separator) const {
  const auto [r, g, b, a] = CellText(*this, row, column).FirstFloats<4>(separator);
  return {r, g, b, a};
}

}  // namespace Qv
