/*
 * Keeps one process-wide index from lower-case addresses to the files mounted there, whatever
 * their source. Mounting appends an entry to its address, Find walks that list backwards so that
 * the latest mount with a fitting extension wins, and Read fetches the bytes from memory, the
 * bundle or the disk. Contents are not cached here. The index's mutex guards the map alone: Find
 * returns a copy of the entry, so slow reading happens after the lock is released.
 */
#include "engine/assets/Resources.h"

#include <map>
#include <mutex>

#include "base/Files.h"
#include "base/Text.h"

namespace Resources {
namespace {

/// One mounted file: on disk, in a bundle, or in memory.
struct Entry {
  std::string fileName;
  std::filesystem::path file;
  Ptr<Bundle> bundle;
  Ptr<Bytes> provided;

  size_t ExtensionStart() const {
    // A dot counts only after the last slash: "Theme/Dialog.xml" splits at 12, while "v1.2/Dialog"
    // has no extension and gives its full size.
    const size_t dot = fileName.find_last_of("./");
    return dot != fileName.npos && fileName[dot] == '.' ? dot : fileName.size();
  }
  std::string Address() const { return fileName.substr(0, ExtensionStart()); }
  bool HasExtension(std::string_view wanted) const {
    return wanted.empty() || Strings::EqualsIgnoreCase(std::string_view(fileName).substr(ExtensionStart()), wanted);
  }
};

struct Index {
  std::mutex mutex;
  /// By lower-case address, in the order of mounting.
  std::map<std::string, std::vector<Entry>> entries;

  // Runs on the first use of TheIndex, so the built-in folder lies beneath all other mounts and
  // loses to them.
  Index() { AddFolder(DataFolder() / "resources", {}); }

  void Add(Entry entry) {
    // Taken anew for each file. A std::mutex is not recursive, so callers must not hold it
    // already.
    const std::scoped_lock lock(mutex);
    entries[Strings::ToLower(entry.Address())].push_back(std::move(entry));
  }

  void AddFolder(const std::filesystem::path& folder, std::string_view prefix) {
    for (const std::filesystem::path& file : Files::List(folder)) {
      // With the prefix "Mod", the file Theme/Dialog.xml in the folder is named
      // "Mod/Theme/Dialog.xml".
      Add({.fileName = (std::filesystem::path(prefix) / file.lexically_relative(folder)).generic_string(),
           .file = file});
    }
  }
};

Index& TheIndex() {
  static Index index;
  return index;
}

std::optional<Entry> Find(std::string_view address, std::string_view extension) {
  Index& index = TheIndex();
  const std::scoped_lock lock(index.mutex);
  const auto found = index.entries.find(Strings::ToLower(address));
  if (found == index.entries.end()) return std::nullopt;
  for (auto entry = found->second.rbegin(); entry != found->second.rend(); ++entry) {
    if (entry->HasExtension(extension)) return *entry;
  }
  return std::nullopt;
}

bool IsArchive(const std::filesystem::path& file) { return file.extension() != ".txt" && file.extension() != ".json"; }

}  // namespace

std::filesystem::path DataFolder() {
  // A program at /opt/game/bin/app gets /opt/game/data.
  return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "data";
}

void MountFolder(const std::filesystem::path& folder, std::string_view addressPrefix) {
  TheIndex().AddFolder(folder, addressPrefix);
}

void MountBundle(const Ptr<Bundle>& bundle) {
  for (std::string& name : bundle->Names()) TheIndex().Add({.fileName = std::move(name), .bundle = bundle});
}

void UnmountBundle(const Ptr<Bundle>& bundle) {
  if (!bundle) return;
  const std::scoped_lock lock(TheIndex().mutex);
  for (auto& [address, entries] : TheIndex().entries) {
    // An emptied list stays in the map; Find and List both treat it as nothing found.
    std::erase_if(entries, [&](const Entry& entry) { return entry.bundle == bundle; });
  }
}

void MountPackedBundles() {
  for (const std::filesystem::path& file : Files::List(DataFolder() / "bundles")) {
    // The first bad archive throws, and those before it stay mounted.
    if (IsArchive(file)) MountBundle(Bundle::Read(file));
  }
}

void UnmountAll() {
  const std::scoped_lock lock(TheIndex().mutex);
  // The index is constructed just once, so the built-in folder does not come back by itself.
  TheIndex().entries.clear();
}

void Provide(std::string fileName, std::string_view content) {
  TheIndex().Add({.fileName = std::move(fileName), .provided = New<Bytes>(ToBytes(content))});
}

bool Exists(std::string_view address, std::string_view extension) { return Find(address, extension).has_value(); }

std::optional<Bytes> Read(std::string_view address, std::string_view extension) {
  const std::optional<Entry> entry = Find(address, extension);
  if (!entry) return std::nullopt;
  if (entry->provided) return *entry->provided;
  return entry->bundle ? entry->bundle->ReadEntry(entry->fileName) : Files::Read(entry->file);
}

std::optional<std::string> ReadText(std::string_view address, std::string_view extension) {
  const std::optional<Bytes> bytes = Read(address, extension);
  return bytes ? std::optional<std::string>(AsText(*bytes)) : std::nullopt;
}

std::vector<std::string> List(std::string_view folder, std::string_view extension) {
  // The closing slash keeps "theme" from matching "themes/x". An empty folder matches every
  // address.
  const std::string prefix = Strings::ToLower(folder) + (folder.empty() || folder.ends_with('/') ? "" : "/");
  Index& index = TheIndex();
  const std::scoped_lock lock(index.mutex);
  std::vector<std::string> addresses;
  // The keys are sorted, so all matches lie in one run that starts at lower_bound.
  for (auto at = index.entries.lower_bound(prefix); at != index.entries.end() && at->first.starts_with(prefix); ++at) {
    const auto entry = std::ranges::find_if(at->second, [&](const Entry& e) { return e.HasExtension(extension); });
    if (entry != at->second.end()) addresses.push_back(entry->Address());
  }
  return addresses;
}

std::string Origin(std::string_view address, std::string_view extension) {
  const std::optional<Entry> entry = Find(address, extension);
  if (!entry) return std::string(address);
  if (entry->bundle) return (entry->bundle->File() / entry->fileName).string();
  // An entry provided from memory has no path, so its name is given instead.
  return entry->file.empty() ? entry->fileName : entry->file.string();
}

}  // namespace Resources
