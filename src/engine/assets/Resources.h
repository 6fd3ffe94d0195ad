#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Bytes.h"
#include "base/Ptr.h"

/// A ZIP archive of resources, as the content host serves them.
class Bundle {
 public:
  /// Null, with an error line, when the file is missing or no archive.
  static Ptr<Bundle> Open(const std::filesystem::path& file);
  /// The same, but throws a `DataError` that names the file and the cause.
  static Ptr<Bundle> Read(const std::filesystem::path& file);
  virtual ~Bundle() = default;

  /// The entries' names as they were written, with their extensions.
  virtual std::vector<std::string> Names() const = 0;
  /// Empty when the entry is absent, damaged or too large.
  virtual std::optional<Bytes> ReadEntry(const std::string& name) const = 0;
  /// Where it was opened from.
  virtual std::filesystem::path File() const = 0;
};

/// The packed content. An address is a path without extension, in any letter case: "Theme/Dialog". Where one address
/// has several kinds of file, the extension (".xml") tells them apart; an empty one takes any.
/// Only files that were mounted can be reached, so no address leads outside them. Later mounts win.
namespace Resources {

/// "data" beside the folder of the running program. Its "resources" folder is mounted from the start.
std::filesystem::path DataFolder();

void MountFolder(const std::filesystem::path& folder, std::string_view addressPrefix = {});
void MountBundle(const Ptr<Bundle>& bundle);
void UnmountBundle(const Ptr<Bundle>& bundle);
/// Mounts the packed bundles where they lie, for programs that do not download them: the server, the checks, tests.
/// Throws a `DataError` that names the first one that cannot be read.
void MountPackedBundles();
/// Forgets every mount, the built-in one too.
void UnmountAll();
/// Mounts one file from memory: `Provide("Theme/Dialog.xml", text)`.
void Provide(std::string fileName, std::string_view content);

bool Exists(std::string_view address, std::string_view extension = {});
std::optional<Bytes> Read(std::string_view address, std::string_view extension = {});
std::optional<std::string> ReadText(std::string_view address, std::string_view extension = {});
/// The addresses at any depth below a folder, as they were written, sorted.
std::vector<std::string> List(std::string_view folder, std::string_view extension = {});
/// The file behind an address, for messages.
std::string Origin(std::string_view address, std::string_view extension = {});

}  // namespace Resources
