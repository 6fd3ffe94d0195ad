#pragma once

#include <filesystem>
#include <optional>

#include "base/Bytes.h"

/// Whole-file input and output.
namespace Files {

using Path = std::filesystem::path;

/// None when the path is not a readable file.
std::optional<Bytes> Read(const Path& path);
std::optional<std::string> ReadText(const Path& path);

/// Caches and generated files can be made again, so they need not wait for the disk.
enum class Durability { SurvivesPowerLoss, SurvivesKill };

/// Creates missing folders and replaces the file in one step: an interruption leaves the old file or the new one.
/// Throws std::system_error naming the path.
void Write(const Path& path, ByteView data, Durability durability = Durability::SurvivesPowerLoss);
void WriteText(const Path& path, std::string_view text, Durability durability = Durability::SurvivesPowerLoss);

/// Every file in the folder and below, sorted; empty when there is no such folder.
std::vector<Path> List(const Path& folder);

/// Whether a name from outside stays below the folder that it is joined to.
bool IsContainedPath(std::string_view relativePath);

}  // namespace Files
