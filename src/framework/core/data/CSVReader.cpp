/*
 * Parses semicolon-separated text into rows keyed by heading, whether it comes from a string, a
 * resource or a file. The first line supplies the headings, and each later line is split by the
 * same quote-aware cutter.
 */
#include "framework/core/data/CSVReader.h"

#include <algorithm>

#include "base/Files.h"
#include "base/Format.h"
#include "base/Text.h"
#include "framework/core/data/ResourceUtils.h"

namespace Qv::CSVReader {
namespace {

/// Cuts at each ';' that has an even number of double quotes after it.
std::vector<std::string> SplitFields(std::string_view line) {
  // Starting with one field means that even an empty line has a field 0, which ReadFromString
  // reads unchecked.
  std::vector<std::string> fields(1);
  auto quotesAhead = std::count(line.begin(), line.end(), '"');
  for (const char c : line) {
    if (c == '"') --quotesAhead;
    // In a;"b;c";d the semicolons have 2, 1 and 0 quotes ahead, so the middle one stays in its
    // field.
    if (c == ';' && quotesAhead % 2 == 0) {
      fields.emplace_back();
    } else {
      fields.back() += c;
    }
  }
  return fields;
}

std::vector<Row> ReadFound(const std::optional<Bytes>& content, std::string_view name) {
  if (!content) throw DataError(Format("cannot open {0}", name));
  return ReadFromString(AsText(*content));
}

}  // namespace

std::variant<int, float, std::string> Field::Value() const {
  // The order matters, since a whole number would also parse as a float.
  if (const auto whole = Strings::ParseInt(text)) return *whole;
  if (const auto number = Strings::ParseFloat(text)) return *number;
  return text;
}

std::vector<Row> ReadFromString(std::string_view text) {
  // Two-character line ends leave empty lines, which are skipped like any other.
  const auto lines = Strings::SplitAny(Strings::WithoutByteOrderMark(text), "\r\n");
  const auto headings = SplitFields(lines[0]);
  std::vector<Row> rows;
  for (size_t line = 1; line < lines.size(); ++line) {
    const auto fields = SplitFields(lines[line]);
    if (fields[0].empty()) continue;
    Row& row = rows.emplace_back();
    // Stops at the shorter list, so surplus fields without a heading are dropped.
    for (size_t i = 0; i < headings.size() && i < fields.size(); ++i) {
      row[headings[i]] = {Strings::Replace(Strings::Trimmed(fields[i], "\""), "\\", "")};
    }
  }
  return rows;
}

std::vector<Row> Read(std::string_view resourceAddress) {
  return ReadFound(ResourceUtils::LoadBytes(resourceAddress), resourceAddress);
}

std::vector<Row> ReadFromFile(std::string_view path) { return ReadFound(Files::Read(path), path); }

}  // namespace Qv::CSVReader
