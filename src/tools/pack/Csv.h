#pragma once

#include <string>
#include <vector>

#include "tools/pack/Packer.h"

namespace Pack {

struct CsvRow {
  int line = 0;
  std::vector<std::string> cells;
};

/// The rows of a comma-separated file, the headings first, each as wide as the headings. Blank lines and lines that
/// start with '#' are skipped. A cell in double quotes may hold commas, line breaks and doubled quotes.
/// Throws ContentError.
std::vector<CsvRow> ReadCsv(const Source& source);

}  // namespace Pack
