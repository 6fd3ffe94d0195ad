// content/tables/**/KEY.csv and KEY.anything.csv become encrypted sheets registered under KEY, and
// content/tables/Path.json the encrypted document "Tables/Path".

#include <algorithm>
#include <map>
#include <span>

#include "base/Format.h"
#include "base/Text.h"
#include "framework/core/tables/QvTableSettings.h"
#include "framework/core/tables/RelativeDate.h"
#include "tools/pack/Csv.h"
#include "tools/pack/Packer.h"
#include "tools/pack/steps/Locale.h"

namespace Pack {
namespace {

void CheckHeadings(Packer& packer, const Source& source, const CsvRow& headings) {
  std::set<std::string> seen;
  for (const std::string& heading : headings.cells) {
    if (heading.empty() || seen.insert(Strings::ToLower(heading)).second) continue;
    packer.Error(source.At(headings.line), Format("two columns are headed '{0}'", heading));
  }
}

void CheckDates(Packer& packer, const Source& source, const CsvRow& row) {
  for (const std::string& cell : row.cells) {
    if (!Qv::RelativeDate::IsIntended(cell) || Qv::RelativeDate::Resolve(cell, DateTime::UnixEpoch())) continue;
    packer.Error(source.At(row.line), Format("'{0}' is not a date like {{today-3d 04:00}}", cell));
  }
}

/// Sheets whose rows are the members of groups, each row under its group's id. In every other sheet an id names one
/// row, and a table would keep only one of two rows that share it.
constexpr std::string_view kSheetsOfGroups[] = {"equipGroup",    "eventBingo", "eventDice",  "eventStore",
                                                "itemGroup",     "limitGroup", "rndBoxElem", "store_Monthly",
                                                "store_Package", "timeAttack"};

/// Ids are told apart as the tables tell them, whatever their letter case; rows without one are passed over.
void CheckIds(Packer& packer, const Source& source, const std::vector<CsvRow>& rows) {
  const std::string name = source.Name();
  if (std::ranges::find(kSheetsOfGroups, std::string_view(name).substr(0, name.find('.'))) != std::end(kSheetsOfGroups))
    return;
  std::map<std::string, int> firstLine;
  for (const CsvRow& row : std::span(rows).subspan(1)) {
    const std::string& id = row.cells.front();
    if (Strings::IsBlank(id) || id == "0") continue;
    const auto [first, isNew] = firstLine.emplace(Strings::ToLower(id), row.line);
    if (!isNew)
      packer.Error(source.At(row.line), Format("'{0}' is the id of the row at line {1} already", id, first->second));
  }
}

void PackSheet(Packer& packer, const Source& source) {
  std::vector<CsvRow> rows = ReadCsv(source);
  CheckHeadings(packer, source, rows.front());
  CheckIds(packer, source, rows);
  std::vector<std::vector<std::string>> cells;
  for (CsvRow& row : rows) {
    CheckDates(packer, source, row);
    cells.push_back(std::move(row.cells));
  }
  const std::string name = source.Name();
  // A dot in an address would be taken for the start of an extension.
  packer.AddSheet(name.substr(0, name.find('.')), Strings::Replace(name, ".", "-"), cells, source.At());
}

void PackSheets(Packer& packer) {
  std::vector<Source> sheets = packer.Sources("tables", ".csv");
  // By name, so that KEY comes before KEY.more whatever their folders.
  std::stable_sort(sheets.begin(), sheets.end(), [](const Source& a, const Source& b) { return a.Name() < b.Name(); });
  for (const Source& sheet : sheets) packer.Try(sheet.At(), [&] { PackSheet(packer, sheet); });

  packer.ForEachSource("tables", ".json", [&](const Source& source) {
    packer.AddEncrypted("Tables/" + source.address, AsBytes(source.ParseJson().Dump()), source.At());
  });
}

void ListSheets(Packer& packer) {
  const Qv::QvTableSettings settings{._userTableSettings = packer.Sheets(), ._table_LocalstringKey = kLocaleSheet};
  packer.AddEncrypted(Qv::QvTableSettings::kAddress, AsBytes(settings.ToJsonText()), {"tables"});
}

const Step build("sheets", Stage::Build, PackSheets);
const Step list("sheet list", Stage::Derive, ListSheets);

}  // namespace
}  // namespace Pack
