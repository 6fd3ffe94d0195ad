#pragma once

#include <string>
#include <vector>

namespace Qv {

/// The project's design-table settings. They are a resource rather than part of a scene, so that the server and the
/// tools can load the tables too. The packer writes it, listing every sheet it has built.
struct QvTableSettings {
  static constexpr const char* kAddress = "Tables/TableSettings";

  std::string _tableFileFolder = "Tables";
  /// "key/sheet name", in loading order.
  std::vector<std::string> _userTableSettings;
  std::string _table_LocalstringKey;

  /// Read from the resources on first use.
  static const QvTableSettings& Get();
  static void Set(QvTableSettings settings);
  /// Forgets the settings set or read, so that the next use reads them again.
  static void Forget();

  std::string ToJsonText() const;
};

}  // namespace Qv
