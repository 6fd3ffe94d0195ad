/*
 * Loads the banned words sheet into one record per row, keyed by row index, with words from
 * columns Tid1 to Tid22.
 */
#include "game/definitions/system/GameTable_BannedWords.h"

#include "game/definitions/loading/Sheet.h"

void GameTable_BannedWords::Initialize() {
  for (const SheetRow& row : Sheet::FirstSheet("bannedWords")) {
    const auto words = New<BannedWordsTableData>(std::to_string(row.Index()));
    for (int n = 1; std::string & word : words->tid) word = row.Text(Numbered("Tid{0}", n++));
    _tableBannedWordsData[row.Index()] = words;
  }
}
