#include "startup/DriverPreparation.h"

#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <string>
#include <vector>

#include "base/Files.h"
#include "engine/platform/Device.h"
#include "engine/platform/Platform.h"

namespace {

/// In the save folder: the version that prepared the driver last.
constexpr const char* kNoteFile = "driver-prepared";
/// The niceness of a process that runs only in what time the others leave it.
constexpr int kGivingWay = 19;

pid_t process = -1;

}  // namespace

namespace DriverPreparation {

bool Done(const std::filesystem::path& saveFolder) {
  return Files::ReadText(saveFolder / kNoteFile) == Platform::applicationVersion;
}

void NoteDone(const std::filesystem::path& saveFolder) {
  // The driver's own cache is what would be lost: this only spares it being looked through again.
  Files::WriteText(saveFolder / kNoteFile, Platform::applicationVersion, Files::Durability::SurvivesKill);
}

void Start(const std::string& program, const std::filesystem::path& saveFolder) {
  if (Running() || Device::softwareRasterThreads == 0 || Done(saveFolder)) return;
  const std::string folder = saveFolder;
  const std::vector<const char*> arguments = {program.c_str(), kOption, "--data-dir", folder.c_str(), nullptr};
  const pid_t game = getpid();
  process = fork();
  if (process != 0) return;
  prctl(PR_SET_PDEATHSIG, SIGTERM);
  // A game that died before the line above was drawn sends no signal.
  if (getppid() != game) _exit(EXIT_FAILURE);
  execv(program.c_str(), const_cast<char* const*>(arguments.data()));
  _exit(EXIT_FAILURE);
}

void BecomePass(const std::string& program, const std::filesystem::path& saveFolder, int pass) {
  const std::string folder = saveFolder, number = std::to_string(pass);
  const std::vector<const char*> arguments = {program.c_str(), kOption,        "--data-dir", folder.c_str(),
                                              kPassOption,     number.c_str(), nullptr};
  execv(program.c_str(), const_cast<char* const*>(arguments.data()));
}

void EndPass(const std::string& program, const std::filesystem::path& saveFolder, int pass) {
  if (pass < kPasses) return BecomePass(program, saveFolder, pass + 1);
  NoteDone(saveFolder);
}

bool Running() {
  if (process <= 0) return false;
  if (waitpid(process, nullptr, WNOHANG) == 0) return true;
  process = -1;
  return false;
}

void GiveWay() { setpriority(PRIO_PROCESS, 0, kGivingWay); }

bool PreparingWhatMostLevelsDraw() {
  if (!Running()) return false;
  errno = 0;
  const int niceness = getpriority(PRIO_PROCESS, process);
  return errno == 0 && niceness < kGivingWay;
}

void Stop() {
  if (!Running()) return;
  kill(process, SIGTERM);
  waitpid(process, nullptr, 0);
  process = -1;
}

}  // namespace DriverPreparation
