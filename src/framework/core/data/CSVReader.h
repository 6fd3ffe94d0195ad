#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

/// The semicolon-separated text of the system-locale files: a line of headings, then one row a line. A field may be
/// wrapped in double quotes to hold semicolons; backslashes are dropped.
namespace Qv::CSVReader {

struct Field {
  /// As written, for readers that want "007" to stay a text.
  std::string text;
  /// A whole number if the text is one, else a float if it is one, else the text.
  std::variant<int, float, std::string> Value() const;
};

/// Heading to field. A short line lacks its last headings.
using Row = std::map<std::string, Field, std::less<>>;

/// Lines whose first field is empty are skipped.
std::vector<Row> ReadFromString(std::string_view text);
// Both throw DataError when there is nothing to read.
std::vector<Row> Read(std::string_view resourceAddress);
std::vector<Row> ReadFromFile(std::string_view path);

}  // namespace Qv::CSVReader
