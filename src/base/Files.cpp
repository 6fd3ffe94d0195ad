/*
 * Reads whole files into memory, writes them through a temporary file, lists folders and checks
 * relative names. Write fills the temporary, syncs it unless SurvivesKill is asked for, and only
 * then renames it over the target, so that a reader of the target does not meet half a file. The
 * readers report failure as an empty optional, while Write throws.
 */
#include "base/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <system_error>

namespace Files {
namespace {

namespace fs = std::filesystem;

template <class Buffer>
std::optional<Buffer> ReadInto(const Path& path) {
  // An empty file yields an empty buffer, and a file that shrinks after it was measured yields
  // none.
  std::error_code error;
  const uintmax_t size = fs::file_size(path, error);
  std::ifstream file(path, std::ios::binary);
  if (error || !file) return std::nullopt;
  Buffer buffer(size, 0);
  if (!file.read(reinterpret_cast<char*>(buffer.data()), static_cast<std::streamsize>(size))) return std::nullopt;
  return buffer;
}

bool WriteAll(int file, ByteView data) {
  while (!data.empty()) {
    const ssize_t written = write(file, data.data(), data.size());
    // EINTR means that nothing was written, so the loop offers the same bytes again.
    if (written < 0 && errno != EINTR) return false;
    if (written > 0) data = data.subspan(written);
  }
  return true;
}

// Process id and counter keep simultaneous writers of one path apart; sharing the folder lets
// rename replace the target in one step.
Path TemporaryBeside(const Path& path) {
  static std::atomic<unsigned> count = 0;
  return path.string() + "." + std::to_string(getpid()) + "-" + std::to_string(count++) + ".tmp";
}

}  // namespace

std::optional<Bytes> Read(const Path& path) { return ReadInto<Bytes>(path); }
std::optional<std::string> ReadText(const Path& path) { return ReadInto<std::string>(path); }

void Write(const Path& path, ByteView data, Durability durability) {
  if (path.has_parent_path()) fs::create_directories(path.parent_path());
  const Path temporary = TemporaryBeside(path);
  const int file = open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  bool written = file >= 0 && WriteAll(file, data) && (durability == Durability::SurvivesKill || fsync(file) == 0);
  if (file >= 0 && close(file) != 0) written = false;
  if (written && rename(temporary.c_str(), path.c_str()) == 0) return;

  // Saved first, because unlink may overwrite errno.
  const int cause = errno;
  unlink(temporary.c_str());
  throw std::system_error(cause, std::generic_category(), "cannot write " + path.string());
}

void WriteText(const Path& path, std::string_view text, Durability durability) {
  Write(path, AsBytes(text), durability);
}

std::vector<Path> List(const Path& folder) {
  std::vector<Path> files;
  std::error_code noSuchFolder;
  for (const auto& entry : fs::recursive_directory_iterator(folder, noSuchFolder)) {
    if (entry.is_regular_file()) files.push_back(entry.path());
  }
  std::sort(files.begin(), files.end());
  return files;
}

bool IsContainedPath(std::string_view relativePath) {
  if (relativePath.empty() || relativePath.find('\0') != relativePath.npos) return false;
  const Path path(relativePath);
  // Whole components are compared: "a..b" passes, while "a/../b" fails although it would stay
  // below.
  return path.is_relative() && std::find(path.begin(), path.end(), "..") == path.end();
}

}  // namespace Files
