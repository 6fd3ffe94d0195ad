/*
 * Turns the "key/sheet name" entries of the settings into loaded sheets and hands them out in
 * groups by key. LoadUserTables builds one UserTableSetting per entry, in settings order, and both
 * lookups go through Collect. Several entries may share a key. A released entry keeps its place in
 * the list but no longer holds its sheet.
 */
#include "framework/core/tables/QvTableManager.h"

#include "base/Format.h"
#include "framework/core/data/ResourceUtils.h"
#include "framework/core/debug/QvDebug.h"
#include "framework/core/tables/QvTableSettings.h"

namespace Qv {

void UserTableSetting::ParseKeyAndName(std::string_view entry, std::string& key, std::string& name) {
  // Only the first slash splits, so "Item/Sub/Weapon" gives the key "Item" and the name
  // "Sub/Weapon".
  const size_t slash = entry.find('/');
  if (slash == entry.npos) throw std::out_of_range(Format("[TableMan] '{0}' is not of the form key/name", entry));
  key = entry.substr(0, slash);
  name = entry.substr(slash + 1);
}

void UserTableSetting::Initialize(std::string_view entry) {
  if (_table) return;
  ParseKeyAndName(entry, _key, _name);
  _address = Format("{0}/{1}", QvTableSettings::Get()._tableFileFolder, _name);
  _table = New<QvTable>();
  if (!_table->LoadFromBin(_address, true)) {
    QvDebug::PrintLog(eMessageType::Error, Format("[TableMan] The sheet {0} is missing!", _address));
  }
}

void UserTableSetting::Initialize(std::string_view entry, std::string_view baseAddress, std::string_view extension) {
  if (_table) return;
  ParseKeyAndName(entry, _key, _name);
  const std::string address = Format("{0}{1}.{2}", baseAddress, _name, extension);
  Initialize(entry, ResourceUtils::LoadByteFromHTTP(address, false, false));
  // Set last, because the overload called above clears the address.
  _address = address;
}

void UserTableSetting::Initialize(std::string_view entry, ByteView container) {
  if (_table) return;
  ParseKeyAndName(entry, _key, _name);
  _address.clear();
  _table = New<QvTable>();
  _table->LoadFromMemory(_name, container);
}

void QvTableManager::Initialize() {
  // The flag counts only at this moment; changing it later neither loads nor drops sheets.
  if (LoadTableAutomatic) LoadUserTables();
}

void QvTableManager::LoadUserTables() {
  const auto& entries = QvTableSettings::Get()._userTableSettings;
  // An empty list leaves the sheets loaded earlier in place.
  if (entries.empty()) return;
  _userTables.clear();
  // The entries belong to the current settings, so QvTableSettings::Set and Forget must not run
  // during this loop. An exception from one entry ends the loading and keeps the sheets before it.
  for (const std::string& entry : entries) {
    UserTableSetting setting;
    setting.Initialize(entry);
    _userTables.push_back(std::move(setting));
  }
}

Ptr<QvSmartTable> QvTableManager::Collect(std::string_view key, bool firstOnly) const {
  Ptr<QvSmartTable> group;
  for (const UserTableSetting& entry : _userTables) {
    if (entry._key != key) continue;
    // A released sheet is skipped even when only the first is wanted, so a later one under the
    // same key can take its place.
    if (!entry._table) {
      QvDebug::PrintLog(eMessageType::Error, "[TableMan] Table has released yet!");
      continue;
    }
    if (!group) group = New<QvSmartTable>();
    group->AddTable(entry._table);
    if (firstOnly) break;
  }
  return group;
}

Ptr<QvSmartTable> QvTableManager::FindUserTable(std::string_view key) const { return Collect(key, true); }

Ptr<QvSmartTable> QvTableManager::FindUserTableAll(std::string_view key) const {
  Ptr<QvSmartTable> group = Collect(key, false);
  if (!group) QvDebug::PrintLog(eMessageType::Warning, Format("[QvTableMan] There's no table by id {0}!", key));
  return group;
}

void QvTableManager::ReleaseTable(const Ptr<QvTable>& table) {
  for (UserTableSetting& entry : _userTables) {
    // Compares identity, not content, and clears every entry that holds this very table.
    if (entry._table == table) entry._table = nullptr;
  }
}

}  // namespace Qv
