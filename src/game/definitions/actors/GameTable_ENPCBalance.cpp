/*
 * Loads one stat curve per difficulty and one set of factors per balance type, then serves both by
 * lookup. ReadStats reads the same six columns for either. The two results are returned
 * separately, and combining them is left to the caller.
 */
#include "game/definitions/actors/GameTable_ENPCBalance.h"

#include "framework/core/data/Extension_String.h"
#include "game/definitions/loading/TableLookup.h"

namespace {

// The index is the eDifficulty value, so the order must follow that enum. A new difficulty needs a
// name here, or its entry would be a null pointer.
constexpr std::array<const char*, eDifficulty::Max> kCurveSheets{"dataEnpcBalNorm", "dataEnpcBalHard",
                                                                 "dataEnpcBalHell"};

// The values are matched by position to the fields of ENPCBalanceData, so both orders must change
// together.
ENPCBalanceData ReadStats(const SheetRow& row) {
  return {row.Float("HP"),    row.Float("Attack"), row.Float("Defense"),
          row.Float("Speed"), row.Float("Dodge"),  row.Float("Accuracy")};
}

}  // namespace

void GameTable_ENPCBalance::Initialize() {
  for (size_t difficulty = 0; difficulty < kCurveSheets.size(); ++difficulty) {
    // A row's position is its level, counted from 0; the row's id is not consulted.
    for (const SheetRow& row : Sheet::Rows(kCurveSheets[difficulty]))
      _tableData[difficulty].push_back(New<ENPCBalanceData>(ReadStats(row)));
  }

  for (const SheetRow& row : Sheet::Rows("dataEnpcType")) {
    const eENPCBalanceType::e type = Qv::Extension_String::ToEnum(row.Tid(), eENPCBalanceType::Max);
    if (type == eENPCBalanceType::Max) {
      TableLog::Error(Format("[BalanceTable] Unknown balance type {0}!", row.Tid()));
      continue;
    }
    // A later row of the same type replaces the earlier one.
    _tableData_Type[type] = New<ENPCBalanceType>(ENPCBalanceType{ReadStats(row), type});
  }
}

Ptr<ENPCBalanceData> GameTable_ENPCBalance::GetBalanceData(eDifficulty::e eDiff, uint8_t nLevel) const {
  // Throws std::out_of_range for eDifficulty::Max.
  const auto& curve = _tableData.at(eDiff);
  if (nLevel < curve.size()) return curve[nLevel];
  TableLog::Error(Format("[ENPCBalanceTable] Out of range enpc Lv! ({0})", nLevel));
  return curve.empty() ? nullptr : curve.back();
}

Ptr<ENPCBalanceType> GameTable_ENPCBalance::GetBalanceType(eENPCBalanceType::e eType) const {
  return TableLookup::In(_tableData_Type, eType);
}
