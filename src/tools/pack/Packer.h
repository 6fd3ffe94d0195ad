#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "base/Bytes.h"
#include "base/Files.h"
#include "base/Json.h"

namespace Pack {

/// A place in the content: a file relative to the content folder, and a line from 1, or 0 for the file as a whole.
struct Where {
  std::string file;
  int line = 0;

  /// "content/tables/Item.csv:12"
  std::string ToString() const;
};

/// Thrown by a step to report a fault and give up on the file at hand.
struct ContentError : std::runtime_error {
  ContentError(Where where, const std::string& cause) : std::runtime_error(cause), where(std::move(where)) {}
  Where where;
};

/// A file of the content.
struct Source {
  /// Relative to the content folder: "art/icons/Gold.svg".
  std::string file;
  /// Relative to the folder that was listed, without extension: "icons/Gold".
  std::string address;
  std::string text;

  /// The file's name without folders and extension.
  std::string Name() const { return address.substr(address.rfind('/') + 1); }
  Where At(int line = 0) const { return {file, line}; }
  /// The place of a position in the text.
  Where AtOffset(size_t offset) const;
  /// Throws ContentError.
  Json ParseJson() const;
};

/// Steps run stage by stage, and within a stage by name. What earlier stages added can be read through `Resources`.
enum class Stage {
  /// The keys, which everything encrypted needs.
  Settings,
  /// Sources become resources. Fail only on what cannot be built; leave the rest to the checks.
  Build,
  /// Resources made from other resources: lists of what there is, navigation meshes.
  Derive,
  /// Only for `check`, with the game's own loaders. Any error they log is a fault.
  Check,
};

class Packer;

/// One kind of content. Each defines itself in a file of its own in steps/:
///
///     static const Pack::Step step("levels", Pack::Stage::Build, [](Pack::Packer& packer) {
///       packer.ForEachSource("levels", ".json", [&](const Pack::Source& level) {
///         packer.AddEncrypted("Scenario/" + level.address, AsBytes(level.ParseJson().Dump()), level.At());
///       });
///     });
struct Step {
  Step(std::string_view name, Stage stage, std::function<void(Packer&)> run);

  std::string_view name;
  Stage stage;
  std::function<void(Packer&)> run;
};

/// Runs the steps over a content folder and holds what they make and what they find wrong.
class Packer {
 public:
  struct Resource {
    Bytes data;
    Where origin;
  };

  Packer(Files::Path contentFolder, Files::Path cacheFolder);

  /// Runs every stage up to `last`, or up to the first that finds a fault. True when there was none.
  bool Run(Stage last);
  /// Runs every stage, checks included, for a build. The checks take seconds, so they are left out when nothing that
  /// they read has changed since a run in which they passed: the content, the game's sources and this program.
  bool RunWithChecks();
  /// A digest of everything that the checks read.
  std::string CheckedInputs() const;

  const Files::Path& ContentFolder() const { return _contentFolder; }
  /// The packer's own settings, content/settings/Pack.json.
  const Json& Settings() const { return _settings; }
  /// The files with that extension at any depth below a folder of the content, sorted.
  std::vector<Source> Sources(std::string_view folder, std::string_view extension) const;
  /// An exception is reported against the file at hand, and the other files are still visited.
  void ForEachSource(std::string_view folder, std::string_view extension,
                     const std::function<void(const Source&)>& visit);

  /// Adds a resource under its address and extension: "Theme/Dialog.xml".
  void Add(std::string fileName, ByteView data, Where origin);
  /// Adds "address.bytes" in the encrypted container.
  void AddEncrypted(std::string_view address, ByteView plain, Where origin);
  /// Adds a resource that is costly to make. `make` runs before the stage ends, on another thread, and only when no
  /// earlier run has seen the same `inputs`. Put everything that decides the result into them, with a version of the
  /// code that makes it.
  void AddCached(std::string fileName, std::string_view inputs, Where origin, std::function<Bytes()> make);
  /// Adds a design sheet, whose first row is the headings, and registers it under the key. For the Build stage.
  void AddSheet(std::string_view key, std::string_view name, const std::vector<std::vector<std::string>>& rows,
                Where origin);

  /// Safe on any thread.
  void Error(const Where& where, std::string_view cause);
  /// A fault that already starts with its file and line.
  void Error(std::string message);
  /// Runs `work`, and reports an exception from it at `where` unless it knows its own place.
  bool Try(const Where& where, const std::function<void()>& work);

  void DefineText(std::string_view key);
  /// For the Check stage: a fault unless content/locale has the key.
  void RequireText(std::string_view key, const Where& where);

  /// By file name.
  const std::map<std::string, Resource>& Output() const { return _output; }
  /// "key/name" of every sheet.
  const std::vector<std::string>& Sheets() const { return _sheets; }
  /// Sorted, each once.
  const std::set<std::string>& Faults() const { return _faults; }
  /// The cache files that this run used.
  const std::vector<Files::Path>& CacheFiles() const { return _cacheFiles; }

 private:
  struct Job {
    std::string fileName;
    Files::Path cacheFile;
    Where origin;
    std::function<Bytes()> make;
    std::optional<Bytes> result;
  };

  void RunStep(const Step& step);
  void FinishJobs();
  void MountOutput();

  Files::Path _contentFolder;
  Files::Path _cacheFolder;
  Json _settings;
  std::map<std::string, Resource> _output;
  /// Lower-cased file name to file name, since addresses ignore letter case.
  std::map<std::string, std::string> _takenNames;
  std::vector<std::string> _unmounted;
  std::vector<Job> _jobs;
  std::vector<Files::Path> _cacheFiles;
  std::vector<std::string> _sheets;
  std::set<std::string> _textKeys;
  std::mutex _faultsLock;
  std::set<std::string> _faults;
};

}  // namespace Pack
