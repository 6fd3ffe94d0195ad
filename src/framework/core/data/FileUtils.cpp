/*
 * Reads and writes files as bytes, text, JSON, XML and pictures, and answers questions about
 * paths. The text, JSON and XML loaders build on LoadBufferFromFile, which decrypts on request
 * with the container cipher that CreateFileFromBuffer uses for writing. Pictures bypass that
 * cipher and have their rows reversed where the row order of file and texture differs.
 */
#include "framework/core/data/FileUtils.h"

#include <fnmatch.h>
#include <stb/stb_image.h>
#include <stb/stb_image_write.h>
#include <sys/stat.h>

#include "base/Files.h"
#include "base/Format.h"
#include "engine/assets/Preferences.h"
#include "engine/render/PictureFile.h"
#include "framework/core/data/CryptUtils.h"
#include "framework/core/data/ResourceUtils.h"
#include "framework/core/debug/QvDebug.h"

namespace Qv::FileUtils {
namespace {

namespace fs = std::filesystem;

constexpr int kJpegQuality = 75;
constexpr int kRgba = 4;

/// Textures run from the bottom row up, and picture files from the top down.
Bytes Flipped(ByteView pixels, size_t rowSize) {
  Bytes flipped;
  // Copies whole rows from the end: 16 bytes in rows of 8 give bytes 8 to 15, then 0 to 7. The
  // size must be a multiple of a nonzero row size, or the start would fall before the data.
  for (size_t end = pixels.size(); end > 0; end -= rowSize) {
    flipped.insert(flipped.end(), pixels.begin() + (end - rowSize), pixels.begin() + end);
  }
  return flipped;
}

std::string EncodeJpeg(Texture& texture) {
  const Bytes pixels = Flipped(texture.Pixels(), static_cast<size_t>(texture.Width()) * texture.BytesPerPixel());
  // The encoder may deliver the picture in several chunks, so each one is appended to the string
  // passed as context.
  const auto append = [](void* file, void* data, int size) {
    static_cast<std::string*>(file)->append(static_cast<const char*>(data), size);
  };
  std::string file;
  stbi_write_jpg_to_func(append, &file, texture.Width(), texture.Height(), texture.BytesPerPixel(), pixels.data(),
                         kJpegQuality);
  return file;
}

}  // namespace

std::string PersistentPath() { return SaveFolder::Path().string(); }
std::string CombinePersistentPath(std::string_view name) { return Format("{0}/{1}", PersistentPath(), name); }
// Creates the folders above the file, not the path itself. Making it absolute first gives a bare
// name such as "a.txt" a parent, the current directory.
void CreateDirectory(std::string_view filePath) { fs::create_directories(fs::absolute(filePath).parent_path()); }

void CreateFileFromBuffer(std::string_view path, ByteView bytes, bool encrypt) {
  if (encrypt) return Files::Write(path, CryptUtils::EncryptBytesToBytes(bytes));
  Files::Write(path, bytes);
}

void CreateFileFromBuffer(std::string_view path, std::string_view text, bool encrypt) {
  CreateFileFromBuffer(path, AsBytes(text), encrypt);
}

void CreateFileFromJSON(std::string_view path, const Json& node) {
  // Nothing is written for a null node, so a file already at that path keeps its content.
  if (node.IsNull()) return QvDebug::PrintLog(eMessageType::Warning, "[QvUtils] JSON is nullptr!");
  // Always encrypted, to match LoadJSONFromFile, which always decrypts.
  CreateFileFromBuffer(path, node.Dump(), true);
}

void CreateFileFromTexture(std::string_view path, Texture& texture, eImageExist format) {
  Files::WriteText(path, format == eImageExist::JPG ? EncodeJpeg(texture) : EncodePng(texture));
}

std::optional<Bytes> LoadBufferFromFile(std::string_view path, bool decrypt) {
  auto bytes = Files::Read(path);
  if (!bytes) QvDebug::PrintLog(eMessageType::Warning, Format("[QvUtils] {0} is not exist!", path));
  // An empty file is returned as empty bytes, since it holds no container to decrypt. A missing
  // one gives no value.
  if (bytes && !bytes->empty() && decrypt) return CryptUtils::DecryptBytesToBytes(*bytes);
  return bytes;
}

std::optional<std::string> LoadTextFromFile(std::string_view path, bool decrypt) {
  const auto bytes = LoadBufferFromFile(path, decrypt);
  // Missing and empty files are the same to callers from here on, so JSON and XML parsing never
  // sees an empty text.
  if (!bytes || bytes->empty()) return std::nullopt;
  return std::string(AsText(*bytes));
}

std::optional<Json> LoadJSONFromFile(std::string_view path) {
  const auto text = LoadTextFromFile(path, true);
  if (!text) return std::nullopt;
  return Json::Parse(*text);
}

std::shared_ptr<pugi::xml_document> LoadXMLFromFile(std::string_view path) {
  const auto text = LoadTextFromFile(path, true);
  return text ? ResourceUtils::ConvertToXML(*text) : nullptr;
}

Ptr<Texture> LoadTextureFromFile(std::string_view path) {
  int width = 0, height = 0, channels = 0;
  // Four channels are requested whatever the file has, so the row size below uses 4 and not the
  // count reported in channels. The pointer frees the pixels on each way out, also when creating
  // the texture throws.
  const std::unique_ptr<uint8_t, void (*)(void*)> pixels(
      stbi_load(std::string(path).c_str(), &width, &height, &channels, kRgba), stbi_image_free);
  if (!pixels) throw DataError(Format("cannot read the picture {0}", path));
  const size_t rowSize = static_cast<size_t>(width) * kRgba;
  const auto texture = New<Texture>(width, height);
  texture->Write({0, 0, width, height}, Flipped({pixels.get(), rowSize * height}, rowSize));
  return texture;
}

std::vector<std::string> GetFile(std::string_view folder, std::string_view pattern, SearchOption option) {
  // "*.*" traditionally means every file, with an extension or without.
  const std::string glob(pattern == "*.*" ? "*" : pattern);
  std::vector<std::string> paths;
  for (const fs::path& file : Files::List(folder)) {
    // Below the folder "a", "a/b/c.txt" becomes "b/c.txt", which still has a parent and is
    // skipped; "a/c.txt" becomes "c.txt" and stays.
    if (option == SearchOption::TopDirectoryOnly && file.lexically_relative(folder).has_parent_path()) continue;
    // The pattern is held against the name alone, not the folders before it.
    if (fnmatch(glob.c_str(), file.filename().c_str(), 0) == 0) paths.push_back(file.string());
  }
  return paths;
}

std::vector<std::string> GetFile(std::string_view folder, SearchOption option) {
  return GetFile(folder, "*.*", option);
}

void DeleteFile(std::string_view path) {
  // Only regular files are removed; a folder or a missing path is left without an error.
  if (CheckFileExist(path)) fs::remove(path);
}

bool CheckFileExist(std::string_view path) {
  // Taking an error code makes a path that cannot be examined count as absent instead of throwing.
  std::error_code unreadable;
  return fs::is_regular_file(path, unreadable);
}

bool CheckDirectoryExist(std::string_view path) {
  std::error_code unreadable;
  return fs::is_directory(path, unreadable);
}

DateTime GetFileLastWriteTime(std::string_view path) {
  struct stat status {};
  // A file that cannot be queried gets the earliest time, so it compares as older than any real
  // one.
  if (stat(std::string(path).c_str(), &status) != 0) return DateTime::MinValue();
  return DateTime::FromUnixSeconds(status.st_mtime).ToLocalTime();
}

std::string GetFileNameAndExist(std::string_view path) {
  const size_t backslash = path.rfind('\\');
  // A backslash after the first character takes precedence over slashes: "dir\a.txt" gives
  // "a.txt". Without a separator the whole path is the name.
  const size_t separator = backslash != path.npos && backslash >= 1 ? backslash : path.rfind('/');
  return std::string(separator == path.npos ? path : path.substr(separator + 1));
}

std::string GetFileName(std::string_view path) {
  const std::string name = GetFileNameAndExist(path);
  const size_t dot = name.rfind('.');
  // Only the last extension goes: "a.tar.gz" becomes "a.tar". A name such as ".config" is kept
  // whole, and so is one without a dot.
  return dot == 0 ? name : name.substr(0, dot);
}

// The list is taken by value, so the caller's copy stays unchanged and the results keep its order.
std::vector<std::string> GetFileNameAndExist(std::vector<std::string> paths) {
  for (std::string& path : paths) path = GetFileNameAndExist(path);
  return paths;
}

std::vector<std::string> GetFileName(std::vector<std::string> paths) {
  for (std::string& path : paths) path = GetFileName(path);
  return paths;
}

}  // namespace Qv::FileUtils
