#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/core/shell/Singleton.h"
#include "framework/core/tables/QvSmartTable.h"

namespace Qv {

/// One sheet of the registry, made from a settings entry "key/sheet name".
struct UserTableSetting {
  std::string _key;
  std::string _name;
  std::string _address;
  /// Null once released.
  Ptr<QvTable> _table;

  /// Throws std::out_of_range for an entry without '/'.
  static void ParseKeyAndName(std::string_view entry, std::string& key, std::string& name);

  // Each does nothing while a sheet is held.
  /// From the resources. A missing sheet is logged and leaves an empty table.
  void Initialize(std::string_view entry);
  /// Downloaded from the base address followed by the sheet's name and the extension.
  void Initialize(std::string_view entry, std::string_view baseAddress, std::string_view extension);
  void Initialize(std::string_view entry, ByteView container);
};

/// Loads every sheet of the project when it is created, and holds each until its design table has read it:
///
///     const auto group = Qv::QvTableManager::Instance()->FindUserTableAll("Item");
///     for (const auto& sheet : *group) ...
class QvTableManager : public Singleton<QvTableManager> {
 public:
  static inline bool LoadTableAutomatic = true;

  void LoadUserTables();
  /// The first sheet under exactly this key, or null.
  Ptr<QvSmartTable> FindUserTable(std::string_view key) const;
  /// Every sheet under the key; null, with a warning, when there is none.
  Ptr<QvSmartTable> FindUserTableAll(std::string_view key) const;
  void ReleaseTable(const Ptr<QvTable>& table);
  const std::vector<UserTableSetting>& UserTables() const { return _userTables; }

 protected:
  void Initialize() override;
  void Release() override { _userTables.clear(); }

 private:
  Ptr<QvSmartTable> Collect(std::string_view key, bool firstOnly) const;

  std::vector<UserTableSetting> _userTables;
};

}  // namespace Qv
