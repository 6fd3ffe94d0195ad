/*
 * Splits the text of a source into rows of cells. ReadCsv checks the encoding, then asks a
 * CsvScanner for one row after another until the text ends. The scanner moves a position and a
 * line number forward as it reads. The first row that has cells sets the width for the rest, and
 * the first fault throws and ends the reading.
 */
#include "tools/pack/Csv.h"

#include <algorithm>

#include "base/Format.h"
#include "base/Text.h"

namespace Pack {
namespace {

class CsvScanner {
 public:
  explicit CsvScanner(const Source& source)
      : _source(source), _text(Strings::Replace(Strings::WithoutByteOrderMark(source.text), "\r\n", "\n")) {}

  bool AtEnd() const { return _position >= _text.size(); }

  /// No cells for a blank line or a comment.
  CsvRow NextRow() {
    CsvRow row{_line};
    if (Skip("#")) {
      TakeUntil("\n");
    } else {
      // A comma at the end of a line leads to one more pass, which adds an empty cell: "a," gives
      // two cells.
      do {
        row.cells.push_back(Skip("\"") ? QuotedCell(row.line) : TakeUntil(",\n"));
      } while (Skip(","));
    }
    // An unquoted cell stops only at a comma, a line break or the end, so anything else here
    // follows a closing quote.
    if (!AtEnd() && !Skip("\n")) throw ContentError(_source.At(_line), "text follows the closing quote of a cell");
    ++_line;
    if (row.cells.size() == 1 && Strings::IsBlank(row.cells[0])) row.cells.clear();
    return row;
  }

 private:
  bool Skip(std::string_view mark) {
    if (_text.compare(_position, mark.size(), mark) != 0) return false;
    _position += mark.size();
    return true;
  }

  std::string TakeUntil(std::string_view marks) {
    const size_t start = std::exchange(_position, std::min(_text.find_first_of(marks, _position), _text.size()));
    return _text.substr(start, _position - start);
  }

  std::string QuotedCell(int startLine) {
    // With a""b" left to read, the first part is a, the doubled quote adds "b, and the single
    // quote closes the cell as a"b.
    std::string cell = TakeUntil("\"");
    while (Skip("\"\"")) cell += '"' + TakeUntil("\"");
    if (!Skip("\"")) throw ContentError(_source.At(startLine), "a quote is never closed");
    // NextRow counts only the break that ends a row, so breaks inside a cell are added here to
    // keep later line numbers right.
    _line += static_cast<int>(std::count(cell.begin(), cell.end(), '\n'));
    return cell;
  }

  const Source& _source;
  const std::string _text;
  size_t _position = 0;
  int _line = 1;
};

}  // namespace

std::vector<CsvRow> ReadCsv(const Source& source) {
  if (!Strings::IsValidUtf8(source.text)) throw ContentError(source.At(), "the file is not UTF-8");
  std::vector<CsvRow> rows;
  for (CsvScanner scanner(source); !scanner.AtEnd();) {
    CsvRow row = scanner.NextRow();
    if (row.cells.empty()) continue;
    const size_t width = rows.empty() ? row.cells.size() : rows[0].cells.size();
    if (row.cells.size() > width) {
      throw ContentError(source.At(row.line), Format("{0} cells under {1} headings; a cell with a comma needs quotes",
                                                     row.cells.size(), width));
    }
    // A row cut short would shift nothing, but reads as empty whatever its cells were meant to hold.
    if (row.cells.size() < width) {
      throw ContentError(
          source.At(row.line),
          Format("{0} cells under {1} headings; an empty cell still needs its comma", row.cells.size(), width));
    }
    rows.push_back(std::move(row));
  }
  if (rows.empty()) throw ContentError(source.At(), "the file has no headings");
  return rows;
}

}  // namespace Pack
