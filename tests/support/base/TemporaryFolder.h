#pragma once

#include "base/Crypto.h"
#include "base/Files.h"

/// An empty folder that is removed with everything in it.
struct TemporaryFolder {
  TemporaryFolder() { std::filesystem::create_directories(path); }
  TemporaryFolder(const TemporaryFolder&) = delete;
  ~TemporaryFolder() { std::filesystem::remove_all(path); }

  std::string operator/(std::string_view name) const { return (path / name).string(); }

  const Files::Path path = std::filesystem::temp_directory_path() / ("nightwarden-" + Crypto::NewGuid());
};
