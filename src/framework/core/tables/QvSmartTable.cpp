/*
 * Gives access to a group of sheets and hands them back to the table registry when the group is
 * destroyed.
 */
#include "framework/core/tables/QvSmartTable.h"

#include "framework/core/debug/QvDebug.h"
#include "framework/core/tables/QvTableManager.h"

namespace Qv {

QvSmartTable::~QvSmartTable() {
  // `Instanced` does not create a registry, so a group that outlives it releases nothing.
  const auto registry = QvTableManager::Instanced();
  if (!registry) return;
  for (const auto& table : _tables) registry->ReleaseTable(table);
}

Ptr<QvTable> QvSmartTable::GetTable(int index) const { return _tables.empty() ? nullptr : _tables.at(index); }

Ptr<QvTable> QvSmartTable::GetTable() const {
  if (Count() > 1) QvDebug::PrintLog(eMessageType::Error, "[TableMan] Table has more than one!");
  return GetTable(0);
}

}  // namespace Qv
