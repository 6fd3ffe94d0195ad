/*
 * Registers packing steps and runs them stage by stage, collecting resources and faults. Each Step
 * enters itself in one shared table when it is constructed, and Run walks that table. During a
 * stage the steps add finished resources or queue costly ones; afterwards the queue is worked off
 * on several threads and the new output is mounted for the next stage. Problems become entries in
 * the fault set, and a stage that leaves one there stops the stages after it.
 */
#include "tools/pack/Packer.h"

#include <algorithm>
#include <atomic>
#include <thread>

#include "base/Crypto.h"
#include "base/Format.h"
#include "base/Log.h"
#include "base/Text.h"
#include "engine/assets/Resources.h"
#include "framework/core/data/CryptUtils.h"
#include "framework/core/tables/QvTable.h"

namespace Pack {
namespace {

constexpr const char* kSettingsFile = "settings/Pack.json";
constexpr unsigned kMostThreads = 8;
/// In the cache folder: the digest of the inputs of the last run whose checks passed.
constexpr const char* kPassedChecksFile = "passed-checks";

// A local static is created on the first call, which matters because steps are static objects in
// other files, constructed in no fixed order among them. The key sorts by stage and then by name.
// It holds a view of the name and the value is a bare pointer, so both must stay alive and in
// place.
std::map<std::pair<Stage, std::string_view>, const Step*>& StepsInOrder() {
  static std::map<std::pair<Stage, std::string_view>, const Step*> steps;
  return steps;
}

}  // namespace

std::string Where::ToString() const {
  const std::string path = (Files::Path("content") / file).lexically_normal().string();
  return line > 0 ? Format("{0}:{1}", path, line) : path;
}

Where Source::AtOffset(size_t offset) const {
  const std::string_view before = std::string_view(text).substr(0, offset);
  return At(1 + static_cast<int>(std::count(before.begin(), before.end(), '\n')));
}

Json Source::ParseJson() const {
  try {
    return Json::Parse(text);
  } catch (const JsonError& error) {
    throw ContentError(At(error.line), error.what());
  }
}

Step::Step(std::string_view name, Stage stage, std::function<void(Packer&)> run)
    : name(name), stage(stage), run(std::move(run)) {
  if (!StepsInOrder().emplace(std::pair(stage, name), this).second) {
    throw std::logic_error(Format("two packing steps of one stage are named {0}", name));
  }
}

Packer::Packer(Files::Path contentFolder, Files::Path cacheFolder)
    : _contentFolder(std::move(contentFolder)), _cacheFolder(std::move(cacheFolder)) {}

bool Packer::Run(Stage last) {
  // The steps must see this run's resources and not those of the last build.
  Resources::UnmountAll();
  // A fault in the settings keeps the loop below from starting any stage.
  Try({kSettingsFile}, [&] {
    const auto text = Files::ReadText(_contentFolder / kSettingsFile);
    if (!text) throw DataError("the file is missing");
    _settings = Source{kSettingsFile, {}, *text}.ParseJson();
  });

  for (const Stage stage : {Stage::Settings, Stage::Build, Stage::Derive, Stage::Check}) {
    if (stage > last || !_faults.empty()) break;
    // The other steps of a stage still run after one has failed, so a single run can report
    // several faults.
    for (const auto& [order, step] : StepsInOrder()) {
      if (step->stage == stage) RunStep(*step);
    }
    FinishJobs();
    MountOutput();
  }
  return _faults.empty();
}

bool Packer::RunWithChecks() {
  const std::string inputs = CheckedInputs();
  const Files::Path passed = _cacheFolder / kPassedChecksFile;
  if (Files::ReadText(passed) == inputs) return Run(Stage::Derive);
  // Removed before the checks start, so that a run that fails or is cut short leaves no record of
  // having passed.
  std::filesystem::remove(passed);
  if (!Run(Stage::Check)) return false;
  Files::WriteText(passed, inputs);
  return true;
}

std::string Packer::CheckedInputs() const {
  std::string listing;
  const auto add = [&](const Files::Path& file, std::string_view what) {
    // The path goes in with the content, so a renamed file changes the digest too.
    listing += Format("{0} {1}\n", file.string(), what);
  };
  for (const Files::Path& root : {_contentFolder, _contentFolder / "../src"}) {
    for (const Files::Path& file : Files::List(root)) {
      const auto data = Files::Read(file);
      add(file, data ? Crypto::ToHex(Crypto::Sha1(*data)) : "unreadable");
    }
  }
  // A changed packer may check differently.
  std::error_code error;
  const Files::Path program = std::filesystem::read_symlink("/proc/self/exe", error);
  if (!error) {
    const auto size = std::filesystem::file_size(program, error);
    const auto time = std::filesystem::last_write_time(program, error).time_since_epoch().count();
    add(program, error ? "unknown" : Format("{0} {1}", size, time));
  }
  return Crypto::ToHex(Crypto::Sha1(AsBytes(listing)));
}

void Packer::RunStep(const Step& step) {
  const auto report = [&](std::string_view cause) { Error(Format("{0}: {1}", step.name, cause)); };
  // Lines logged as errors become faults even when the step itself returns normally.
  const Log::Listener loggedErrors([&](Log::Level level, std::string_view text) {
    if (level >= Log::Level::Error) report(text);
  });
  try {
    step.run(*this);
  } catch (const ContentError& error) {
    Error(error.where, error.what());
  } catch (const std::exception& error) {
    report(error.what());
  }
}

void Packer::FinishJobs() {
  std::atomic<size_t> next = 0;
  const auto work = [&] {
    // Each thread takes the next index from the shared counter, so no job is handled twice and its
    // result needs no lock. A make function must not queue further jobs, since that could move the
    // ones in use.
    for (size_t index = next++; index < _jobs.size(); index = next++) {
      Job& job = _jobs[index];
      job.result = Files::Read(job.cacheFile);
      if (job.result) continue;
      Try(job.origin, [&] {
        job.result = job.make();
        Files::Write(job.cacheFile, *job.result, Files::Durability::SurvivesKill);
      });
    }
  };
  std::vector<std::jthread> helpers;
  // The calling thread works too: 20 jobs on 16 cores give 7 helpers, and 3 jobs give 2. An
  // unknown core count is 0, and then the caller does everything.
  const size_t threads = std::min<size_t>({std::thread::hardware_concurrency(), kMostThreads, _jobs.size()});
  while (helpers.size() + 1 < threads) helpers.emplace_back(work);
  work();
  helpers.clear();

  // The helpers have been joined by now. One thread adds the results in the order queued, because
  // Add takes no lock and timing must not decide which of two equal names wins.
  for (const Job& job : std::exchange(_jobs, {})) {
    if (job.result) Add(job.fileName, *job.result, job.origin);
    _cacheFiles.push_back(job.cacheFile);
  }
}

void Packer::MountOutput() {
  for (const std::string& name : std::exchange(_unmounted, {})) Resources::Provide(name, AsText(_output[name].data));
}

std::vector<Source> Packer::Sources(std::string_view folder, std::string_view extension) const {
  std::vector<Source> sources;
  const Files::Path root = _contentFolder / folder;
  for (const Files::Path& path : Files::List(root)) {
    if (!path.string().ends_with(extension)) continue;
    const std::string relative = path.lexically_relative(root).string();
    const std::string file = Format("{0}/{1}", folder, relative);
    auto text = Files::ReadText(path);
    if (!text) throw ContentError({file}, "the file cannot be read");
    sources.push_back({file, relative.substr(0, relative.size() - extension.size()), std::move(*text)});
  }
  return sources;
}

void Packer::ForEachSource(std::string_view folder, std::string_view extension,
                           const std::function<void(const Source&)>& visit) {
  // The files are listed outside Try, so one that cannot be read ends the call before the first
  // visit.
  for (const Source& source : Sources(folder, extension)) Try(source.At(), [&] { visit(source); });
}

void Packer::Add(std::string fileName, ByteView data, Where origin) {
  if (!Files::IsContainedPath(fileName)) return Error(origin, Format("'{0}' is no resource address", fileName));
  // The first resource keeps the name. A later one that differs only in letter case, such as
  // theme/dialog.xml after Theme/Dialog.xml, is reported and dropped.
  const auto [taken, isNew] = _takenNames.emplace(Strings::ToLower(fileName), fileName);
  if (!isNew) return Error(origin, Format("{0} already comes from {1}", fileName, _output[taken->second].origin));
  _output[fileName] = {Bytes(data.begin(), data.end()), std::move(origin)};
  _unmounted.push_back(std::move(fileName));
}

void Packer::AddEncrypted(std::string_view address, ByteView plain, Where origin) {
  Add(Format("{0}.bytes", address), Qv::CryptUtils::EncryptBytesToBytes(plain), std::move(origin));
}

void Packer::AddCached(std::string fileName, std::string_view inputs, Where origin, std::function<Bytes()> make) {
  // The file name is part of the digest, so two resources with equal inputs get separate cache
  // files.
  const std::string digest = Crypto::ToHex(Crypto::Sha1(AsBytes(fileName + '\n' + std::string(inputs))));
  _jobs.push_back({std::move(fileName), _cacheFolder / digest, std::move(origin), std::move(make)});
}

void Packer::AddSheet(std::string_view key, std::string_view name, const std::vector<std::vector<std::string>>& rows,
                      Where origin) {
  AddEncrypted(Format("Tables/{0}", name), Qv::QvTable::Serialize(rows), std::move(origin));
  _sheets.push_back(Format("{0}/{1}", key, name));
}

void Packer::Error(const Where& where, std::string_view cause) { Error(Format("{0}: {1}", where, cause)); }

void Packer::Error(std::string message) {
  // Jobs can report from several threads at once.
  const std::lock_guard lock(_faultsLock);
  _faults.insert(std::move(message));
}

bool Packer::Try(const Where& where, const std::function<void()>& work) {
  try {
    work();
    // ContentError is also a std::exception, so it must be caught first or its own place would be
    // lost.
    return true;
  } catch (const ContentError& error) {
    Error(error.where, error.what());
  } catch (const std::exception& error) {
    Error(where, error.what());
  }
  return false;
}

void Packer::DefineText(std::string_view key) { _textKeys.insert(Strings::ToLower(key)); }

// Sees only the keys defined so far, so the DefineText calls must come first.
void Packer::RequireText(std::string_view key, const Where& where) {
  if (!_textKeys.contains(Strings::ToLower(key))) Error(where, Format("the text key '{0}' is missing", key));
}

}  // namespace Pack
