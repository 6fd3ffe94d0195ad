#include "net/LocalServer.h"

#include "engine/platform/LaunchOptions.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <system_error>
#include <vector>

#include "base/Clock.h"
#include "base/Random.h"

namespace {

constexpr const char* kClockFile = "clock";
constexpr std::string_view kReady = "listening on ";
/// How the server begins the line that says why it stopped.
constexpr std::string_view kOwnPrefix = "nightwarden-server: ";

std::string ReadLine(int pipe) {
  std::string line;
  char c = 0;
  ssize_t count = 0;
  while ((count = read(pipe, &c, 1)) != 0) {
    if (count < 0 && errno == EINTR) continue;
    if (count < 0 || c == '\n') break;
    line += c;
  }
  return line;
}

}  // namespace

LocalServer::LocalServer(const std::filesystem::path& dataFolder) {
  const std::string program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("nightwarden-server");
  // Its rolls follow from the game's generator, so that a run with a seed repeats.
  const std::string seed = std::to_string(Random::Global().NextBits());
  std::vector<const char*> arguments = {program.c_str(), "--data-dir", dataFolder.c_str(), "--port", "0",
                                        "--seed",        seed.c_str()};
  const std::string& clock = LaunchOptions::Get().clock;
  if (!clock.empty()) arguments.insert(arguments.end(), {"--clock", clock.c_str()});
  // A game whose clock moves only with its frames, as a scripted run's does, has the server keep its time, so that the
  // run repeats exactly however fast the machine plays it.
  const std::string clockFile = dataFolder / kClockFile;
  if (Clock::IsStopped()) {
    std::filesystem::create_directories(dataFolder);
    Clock::ShareThrough(clockFile);
    arguments.insert(arguments.end(), {"--clock-file", clockFile.c_str()});
  }
  if (LaunchOptions::Get().serverFollowsClock) arguments.push_back("--follow-game-clock");
  arguments.push_back(nullptr);

  int output[2];
  int errors[2];
  if (pipe2(output, O_CLOEXEC) != 0 || pipe2(errors, O_CLOEXEC) != 0)
    throw std::system_error(errno, std::generic_category(), "cannot start the local server");
  const pid_t game = getpid();
  _process = fork();
  if (_process == 0) {
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    // A game that died before the line above was drawn sends no signal: its server would outlive it and keep the
    // folder's database for good.
    if (getppid() != game) _exit(EXIT_FAILURE);
    dup2(output[1], STDOUT_FILENO);
    dup2(errors[1], STDERR_FILENO);
    execv(program.c_str(), const_cast<char* const*>(arguments.data()));
    _exit(EXIT_FAILURE);
  }
  close(output[1]);
  close(errors[1]);
  _errors = std::thread([this, pipe = errors[0]] { ForwardErrors(pipe); });
  const std::string line = ReadLine(output[0]);
  close(output[0]);

  if (!line.starts_with(kReady)) {
    Stop();
    const std::lock_guard lock(_mutex);
    const std::string reason = _lastError.starts_with(kOwnPrefix) ? _lastError.substr(kOwnPrefix.size()) : program;
    throw std::runtime_error("the local server did not start: " + reason);
  }
  _address = line.substr(kReady.size());
}

void LocalServer::Stop() {
  if (_process > 0) {
    kill(_process, SIGTERM);
    waitpid(_process, nullptr, 0);
    _process = -1;
  }
  if (_errors.joinable()) _errors.join();
}

void LocalServer::ForwardErrors(int pipe) {
  std::string line;
  char chunk[4096];
  ssize_t count = 0;
  while ((count = read(pipe, chunk, sizeof chunk)) != 0) {
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) break;
    [[maybe_unused]] const ssize_t written = write(STDERR_FILENO, chunk, static_cast<size_t>(count));
    for (const char c : std::string_view(chunk, static_cast<size_t>(count))) {
      if (c != '\n') {
        line += c;
        continue;
      }
      const std::lock_guard lock(_mutex);
      _lastError = std::exchange(line, {});
    }
  }
  close(pipe);
}
