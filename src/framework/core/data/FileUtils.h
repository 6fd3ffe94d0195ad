#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Bytes.h"
#include "base/DateTime.h"
#include "base/Json.h"
#include "base/Ptr.h"

class Texture;
namespace pugi {
class xml_document;
}

namespace Qv {

enum class eImageExist { PNG, JPG };

/// Whole files, mostly in the save folder and optionally in the encrypted container. Every write is atomic and creates
/// missing folders; a failed write throws std::system_error, and a damaged container DataError.
namespace FileUtils {

enum class SearchOption { TopDirectoryOnly, AllDirectories };

std::string PersistentPath();
std::string CombinePersistentPath(std::string_view name);
/// Creates the folder that holds the file.
void CreateDirectory(std::string_view filePath);

void CreateFileFromBuffer(std::string_view path, ByteView bytes, bool encrypt);
void CreateFileFromBuffer(std::string_view path, std::string_view text, bool encrypt);
/// Encrypted. A null document is a warning and writes nothing.
void CreateFileFromJSON(std::string_view path, const Json& node);
void CreateFileFromTexture(std::string_view path, Texture& texture, eImageExist format);

// A missing file gives nothing, with a warning.
std::optional<Bytes> LoadBufferFromFile(std::string_view path, bool decrypt);
/// An empty file gives nothing too.
std::optional<std::string> LoadTextFromFile(std::string_view path, bool decrypt);
std::optional<Json> LoadJSONFromFile(std::string_view path);
std::shared_ptr<pugi::xml_document> LoadXMLFromFile(std::string_view path);
/// From PNG or JPEG. Throws DataError when the file is missing or no picture.
Ptr<Texture> LoadTextureFromFile(std::string_view path);

/// The sorted paths of the files whose names match a pattern with '*' and '?'.
std::vector<std::string> GetFile(std::string_view folder, std::string_view pattern, SearchOption option);
std::vector<std::string> GetFile(std::string_view folder, SearchOption option);
void DeleteFile(std::string_view path);
bool CheckFileExist(std::string_view path);
bool CheckDirectoryExist(std::string_view path);
/// Local time; the smallest date for a missing file.
DateTime GetFileLastWriteTime(std::string_view path);

/// The last part of a path, with its extension.
std::string GetFileNameAndExist(std::string_view path);
/// The same without the extension.
std::string GetFileName(std::string_view path);
std::vector<std::string> GetFileNameAndExist(std::vector<std::string> paths);
std::vector<std::string> GetFileName(std::vector<std::string> paths);

}  // namespace FileUtils
}  // namespace Qv
