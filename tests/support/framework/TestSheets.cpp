/*
 * Turns cells written in a test into a table, either directly through the binary form or as an
 * encrypted resource.
 */
#include "support/framework/TestSheets.h"

#include "base/Format.h"
#include "engine/assets/Resources.h"
#include "framework/core/data/CryptUtils.h"

void UseTestKeys() { Qv::CryptUtils::SetKeys({"0123456789ABCDEF0123456789ABCDEF", "8letters"}); }

Qv::QvTable MakeSheet(const SheetCells& cells) {
  Qv::QvTable table;
  table.ReadBinaryReader(Qv::QvTable::Serialize(cells), "TestSheet");
  return table;
}

void ProvideSheet(std::string_view name, const SheetCells& cells) {
  // The keys must be set before the encryption below, and stay set until the sheet is read.
  UseTestKeys();
  Resources::Provide(Format("Tables/{0}.bytes", name),
                     AsText(Qv::CryptUtils::EncryptBytesToBytes(Qv::QvTable::Serialize(cells))));
}
