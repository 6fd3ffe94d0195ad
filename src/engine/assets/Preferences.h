#pragma once

#include <filesystem>
#include <string>
#include <string_view>

/// The folder of everything that the game saves: "nightwarden" under $XDG_DATA_HOME unless another is set.
namespace SaveFolder {

/// Makes the folder if need be.
std::filesystem::path Path();
void Set(std::filesystem::path folder);

}  // namespace SaveFolder

/// A small key-value store in the save folder. Changes reach the disk, atomically, with `Save` and at shutdown.
namespace Preferences {

bool Has(std::string_view key);
std::string GetString(std::string_view key, std::string_view fallback = {});
int GetInt(std::string_view key, int fallback = 0);
void SetString(std::string_view key, std::string_view value);
void SetInt(std::string_view key, int value);
void Remove(std::string_view key);
void RemoveAll();
void Save();

}  // namespace Preferences
