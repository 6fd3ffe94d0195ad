/*
 * Reads from the sheet where items can be had and hands the list out by item id. Initialize walks
 * the content columns of each row, and ReadSource decides from the content type how the matching
 * parameter cell is split into up to three numbers. Enum members are stored as plain integers, so
 * a reader has to check the content type before interpreting them.
 */
#include "game/content/items/GameTable_ItemDrop.h"

#include "base/Text.h"
#include "game/content/ContentCells.h"

namespace {

constexpr int kSourceColumns = 5;

/// The comma-separated parts of one parameter cell. A part that is missing or malformed is logged.
class Parameters {
 public:
  Parameters(const SheetRow& row, SheetColumn column)
      : _row(row), _column(std::move(column)), _parts(Strings::Split(row.Text(_column), ',')) {}

  int Number(size_t part) const { return Checked(Strings::ParseInt(Text(part)), 0); }

  template <class E>
  int Member(size_t part, E fallback) const {
    return Checked(Enums::Parse<E>(Text(part), true), fallback);
  }

 private:
  std::string_view Text(size_t part) const { return part < _parts.size() ? Strings::Trimmed(_parts[part]) : ""; }

  template <class Value>
  Value Checked(std::optional<Value> value, Value fallback) const {
    // A bad part does not drop the source: the row is reported and the fallback takes its place.
    if (!value) _row.Reject(_column, "what its content type needs");
    return value.value_or(fallback);
  }

  // Held by reference, so the row must outlive this object.
  const SheetRow& _row;
  SheetColumn _column;
  std::vector<std::string> _parts;
};

ItemDropData ReadSource(eContentType::e content, const Parameters& parameters) {
  switch (content) {
    case eContentType::Scenario:
      // For a scenario, "Normal,2,5" gives Normal in paramA, 2 in paramB and 5 in paramC.
      return {content, parameters.Member(0, eDifficulty::Normal), parameters.Number(1), parameters.Number(2)};
    case eContentType::DailyDungeon:
      return {content, parameters.Member(0, eDifficulty::Normal), parameters.Member(1, eWeekType::Max)};
    case eContentType::Hunt: return {content, parameters.Number(0)};
    case eContentType::Store:
      return {content, parameters.Member(0, eStoreCategory::Charge), parameters.Member(1, eStoreMenu::Charge_Charge)};
    default: return {content};
  }
}

}  // namespace

void GameTable_ItemDrop::Initialize() {
  for (const SheetRow& row : Cells::RowsOfFirstSheet("itemDropinfo")) {
    // Rows with the same item id extend one list, and a row without sources still leaves an empty
    // one.
    std::vector<ItemDropData>& sources = FindOrAdd(_tableData, row.Id("Tid", Cells::IsItem));
    for (int n = 1; n <= kSourceColumns; ++n) {
      const eContentType::e content = row.Enum(Numbered("ContentType{0}", n), eContentType::Max);
      // Columns are paired by number, ContentType2 with Param2, so a gap between filled columns
      // does no harm.
      if (content != eContentType::Max) sources.push_back(ReadSource(content, {row, Numbered("Param{0}", n)}));
    }
  }
}

std::span<const ItemDropData> GameTable_ItemDrop::GetDropList(std::string_view szTid) const {
  // The span views the stored list without copying it; an unknown item gives an empty span.
  if (const auto sources = _tableData[szTid]) return *sources;
  return {};
}
