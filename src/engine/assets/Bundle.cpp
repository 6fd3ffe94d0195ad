/*
 * Reads resource archives through libzip. Read opens and checks an archive or throws with the
 * library's cause; Open wraps it and turns that exception into a log line and null. One mutex per
 * bundle serializes listing and reading, since a single `zip_t` must not be used by several
 * threads at once.
 */
#include <zip.h>

#include <mutex>

#include "base/Log.h"
#include "engine/assets/Resources.h"

namespace {

constexpr zip_uint64_t kLargestEntry = 256u << 20;

class ZipBundle final : public Bundle {
 public:
  // zip_discard closes the archive without writing anything back.
  ZipBundle(zip_t* archive, std::filesystem::path file) : _archive(archive, zip_discard), _file(std::move(file)) {}

  std::filesystem::path File() const override { return _file; }

  std::vector<std::string> Names() const override {
    const std::scoped_lock lock(_mutex);
    std::vector<std::string> names;
    for (zip_int64_t i = 0; i < zip_get_num_entries(_archive.get(), 0); ++i) {
      if (const char* name = zip_get_name(_archive.get(), i, 0)) names.emplace_back(name);
    }
    return names;
  }

  std::optional<Bytes> ReadEntry(const std::string& name) const override {
    const std::scoped_lock lock(_mutex);
    zip_stat_t entry;
    // The size is checked before the buffer is allocated: an entry stated at over 256 MiB is
    // refused.
    if (zip_stat(_archive.get(), name.c_str(), 0, &entry) != 0 || entry.size > kLargestEntry) return std::nullopt;
    // Declared after the lock, so the entry is closed before the mutex is released.
    const std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> file(zip_fopen_index(_archive.get(), entry.index, 0),
                                                                 zip_fclose);

    // Asking for one byte more makes the library reach the end, where it tests the checksum.
    Bytes bytes(entry.size + 1);
    if (!file || zip_fread(file.get(), bytes.data(), bytes.size()) != static_cast<zip_int64_t>(entry.size))
      return std::nullopt;
    // Zero means that the end was reached; -1 reports an error such as a wrong checksum, and 1 an
    // entry longer than stated.
    if (zip_fread(file.get(), &bytes.back(), 1) != 0) return std::nullopt;
    bytes.pop_back();
    return bytes;
  }

 private:
  std::unique_ptr<zip_t, void (*)(zip_t*)> _archive;
  std::filesystem::path _file;
  mutable std::mutex _mutex;
};

}  // namespace

Ptr<Bundle> Bundle::Read(const std::filesystem::path& file) {
  int code = 0;
  if (zip_t* archive = zip_open(file.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &code)) return New<ZipBundle>(archive, file);
  zip_error_t error;
  zip_error_init_with_code(&error, code);
  // Copied, because zip_error_fini may free the text.
  const std::string cause = zip_error_strerror(&error);
  zip_error_fini(&error);
  throw DataError(file.string() + " is not a readable bundle: " + cause);
}

Ptr<Bundle> Bundle::Open(const std::filesystem::path& file) {
  try {
    return Read(file);
  } catch (const DataError& error) {
    Log::Error(error.what());
    return nullptr;
  }
}
