#pragma once

#include <map>
#include <optional>
#include <string>

#include "base/Bytes.h"

/// Downloads data files and keeps them as they came.
class ServerDataPool {
 public:
  virtual ~ServerDataPool() = default;

  /// Waits for the download; nothing when it fails. A forced download leaves the kept bytes as they were.
  std::optional<Bytes> LoadData(const std::string& szFileAddr, bool bUseEncrypt, bool bForceUpdate);
  /// Where data files lie during development.
  static std::string GetS3URL();

 protected:
  virtual Bytes DoLoadData_Internal(const std::string& szFileAddr, bool bForceUpdate);

 private:
  std::map<std::string, Bytes> _cachedDatas;
};
