// content/tables/**/KEY.csv and KEY.anything.csv become encrypted sheets registered under KEY, and
// content/tables/Path.json the encrypted document "Tables/Path".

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

void PackSheet(Packer& packer, const Source& source) {
  std::vector<std::vector<std::string>> cells;
  for (CsvRow& row : ReadCsv(source)) {
    if (cells.empty()) CheckHeadings(packer, source, row);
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
