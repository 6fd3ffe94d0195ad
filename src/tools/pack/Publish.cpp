/*
 * Sorts the packer's output into loose built-in files and named ZIP bundles, and brings the output
 * folder in line with them. Publish asks BundleOf where each resource belongs, writes the loose
 * ones at once and gathers the rest, then zips each bundle and describes it in the patch list.
 * OutputFolder remembers each name it is given, so Finish can remove what the previous manifest
 * lists and this run did not name. Publish does not look at the packer's faults, so the caller
 * must act on the result of Run first.
 */
#include "tools/pack/Publish.h"

#include <zip.h>

#include <algorithm>
#include <memory>

#include "base/Crypto.h"
#include "base/Format.h"
#include "base/Text.h"
#include "tools/pack/Packer.h"

namespace Pack {
namespace {

/// The files of the last run. Nothing else in the output folder is ever removed.
constexpr const char* kManifest = "packed.txt";

using Entries = std::map<std::string, ByteView>;

/// The same entries give the same bytes, so a device downloads a bundle again only when its content has changed.
Bytes Zip(const Entries& entries) {
  // Noon in the archive's local-time stamps, whatever the zone.
  std::tm stamp{.tm_hour = 12, .tm_mday = 1, .tm_year = 100};
  const std::time_t fixedTime = std::mktime(&stamp);
  const auto require = [](bool succeeded) {
    if (!succeeded) throw DataError("cannot build a bundle");
  };

  const std::unique_ptr<zip_source_t, void (*)(zip_source_t*)> memory(zip_source_buffer_create(nullptr, 0, 0, nullptr),
                                                                      zip_source_free);
  // Opening the archive hands it one reference to the memory, and closing releases it. The extra
  // one keeps the finished bytes readable after zip_close.
  zip_source_keep(memory.get());
  zip_t* archive = zip_open_from_source(memory.get(), ZIP_TRUNCATE, nullptr);
  require(archive != nullptr);
  for (const auto& [name, data] : entries) {
    // The final 0 leaves the data with its owner. libzip reads it in zip_close, so the entries
    // must live until then.
    zip_source_t* content = zip_source_buffer(archive, data.data(), data.size(), 0);
    const zip_int64_t index = zip_file_add(archive, name.c_str(), content, ZIP_FL_ENC_UTF_8);
    require(index >= 0 && zip_file_set_mtime(archive, index, fixedTime, 0) == 0);
  }
  require(zip_close(archive) == 0);

  zip_stat_t status;
  require(zip_source_stat(memory.get(), &status) == 0 && zip_source_open(memory.get()) == 0);
  Bytes bytes(status.size);
  require(zip_source_read(memory.get(), bytes.data(), bytes.size()) == std::ssize(bytes));
  zip_source_close(memory.get());
  return bytes;
}

// The hashes and the size are taken over the finished archive, not over the resources inside it.
Json PatchListEntry(const std::string& name, ByteView bundle) {
  return Json::Object({{"bundleName", name},
                       {"version", 1},
                       {"crc", Crypto::Crc32(bundle)},
                       {"sha1", Crypto::ToHex(Crypto::Sha1(bundle))},
                       {"checkSum", Crypto::ToHex(Crypto::Md5(bundle))},
                       {"filesize", bundle.size()}});
}

/// Empty for a built-in resource.
std::string BundleOf(const Json& settings, std::string_view fileName) {
  const auto listed = [&](const Json& starts) {
    return std::any_of(starts.Items().begin(), starts.Items().end(),
                       [&](const Json& start) { return Strings::StartsWithIgnoreCase(fileName, start.AsString()); });
  };
  // Checked first, so a resource that matches both lists is built in. One that matches neither is
  // built in as well.
  if (listed(settings["builtIn"])) return {};
  for (const auto& [name, starts] : settings["bundles"].Members()) {
    if (listed(starts)) return name;
  }
  return {};
}

/// A folder that is brought up to date with as few writes as possible.
class OutputFolder {
 public:
  explicit OutputFolder(Files::Path path) : _path(std::move(path)) {}

  void Write(const std::string& name, ByteView data) {
    if (!Files::IsContainedPath(name)) throw DataError(Format("'{0}' leads out of the output folder", name));
    // Noted before the comparison, or an unchanged file would count as left over and be removed by
    // Finish.
    Keep(name);
    const auto present = Files::Read(_path / name);
    if (present && AsText(*present) == AsText(data)) return;
    Files::Write(_path / name, data, Files::Durability::SurvivesKill);
    ++_written;
  }

  void Keep(const std::string& name) { _current.insert(name); }

  int Finish() {
    for (const std::string& name : Strings::Split(Files::ReadText(_path / kManifest).value_or(""), '\n')) {
      // The old manifest stays until the removals are done, so the next run can complete them if
      // this one is cut short.
      if (!_current.contains(name) && Files::IsContainedPath(name)) std::filesystem::remove(_path / name);
    }
    Files::WriteText(_path / kManifest, Strings::Join("\n", {_current.begin(), _current.end()}),
                     Files::Durability::SurvivesKill);
    return _written;
  }

 private:
  Files::Path _path;
  std::set<std::string> _current;
  int _written = 0;
};

}  // namespace

int Publish(const Packer& packer, const Files::Path& outFolder) {
  OutputFolder out(outFolder);
  std::map<std::string, Entries> bundles;
  for (const auto& [fileName, resource] : packer.Output()) {
    const std::string bundle = BundleOf(packer.Settings(), fileName);
    if (bundle.empty()) {
      out.Write("resources/" + fileName, resource.data);
    } else {
      bundles[bundle][fileName] = resource.data;
    }
  }

  Json patchList = Json::Array();
  for (const auto& [name, entries] : bundles) {
    const Bytes archive = Zip(entries);
    out.Write("bundles/" + name, archive);
    patchList.Add(PatchListEntry(name, archive));
  }
  out.Write("bundles/versions.txt", AsBytes(Json::Object({{"bundles", patchList}}).Dump(2)));

  // Keeping the cache files that this run used lets Finish drop those that only the previous run
  // needed.
  for (const Files::Path& file : packer.CacheFiles()) out.Keep(file.lexically_relative(outFolder).string());
  return out.Finish();
}

}  // namespace Pack
