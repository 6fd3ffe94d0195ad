#pragma once

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "base/DateTime.h"

extern char** environ;

/// The game's driver in a process of its own, as a device runs the game, for the tests that kill it at chosen moments
/// and start it again on the same saves.
struct DriverProcess {
  /// Whether a start adds to the log that an earlier start left, or replaces it.
  enum class Log { Append, Replace };

  /// Starts the driver that was built beside this test program, with `arguments` after its name; what it prints goes
  /// to `log`. It works in `folder`, where its screenshots land, or else in this program's working folder.
  static pid_t Start(const std::vector<std::string>& arguments, const std::filesystem::path& log, Log mode,
                     const std::filesystem::path& folder = {}) {
    const std::string driver = std::filesystem::read_symlink("/proc/self/exe").replace_filename("nightwarden-drive");
    std::vector<std::string> words = {driver};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> pointers;
    for (std::string& word : words) pointers.push_back(word.data());
    pointers.push_back(nullptr);

    const int flags = O_WRONLY | O_CREAT | (mode == Log::Append ? O_APPEND : O_TRUNC);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(), flags, 0644);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    if (!folder.empty()) posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
    pid_t process = -1;
    const int failure = posix_spawn(&process, driver.c_str(), &actions, nullptr, pointers.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failure != 0) throw std::runtime_error("the driver cannot be started");
    return process;
  }

  /// A start's `--clock`: a set afternoon that goes on as the test's own time does, so that every start of a test falls
  /// on one day of the game, and later than the one before. On the real clock a start after the hour at which the
  /// game's day begins again would find the day's check-in board over the lobby.
  static std::string Clock() {
    static const std::chrono::steady_clock::time_point origin = std::chrono::steady_clock::now();
    const double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - origin).count();
    return DateTime::Parse("2026-12-26T12:00:00")->AddSeconds(elapsed).ToString("yyyy-MM-dd HH:mm:ss");
  }

  /// The driver's exit status, or the signal that ended it as its negative.
  static int Wait(pid_t process) {
    int status = 0;
    waitpid(process, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
  }

  /// Lets the driver run for `moment` from now, then kills it and waits until it has gone.
  static void KillAfter(pid_t process, std::chrono::steady_clock::duration moment) {
    std::this_thread::sleep_for(moment);
    kill(process, SIGKILL);
    Wait(process);
  }

  /// Kills the driver as soon as what it printed to `log` holds `text`, and waits until it has gone. False when it
  /// ended by itself first, or printed no such thing within `limit`.
  static bool KillWhenPrinted(pid_t process, const std::filesystem::path& log, const std::string& text,
                              std::chrono::steady_clock::duration limit = std::chrono::minutes(10)) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    for (;;) {
      std::ifstream file(log, std::ios::binary);
      const std::string printed{std::istreambuf_iterator<char>(file), {}};
      const bool seen = printed.find(text) != std::string::npos;
      if (seen || std::chrono::steady_clock::now() > deadline) {
        kill(process, SIGKILL);
        Wait(process);
        return seen;
      }
      int status = 0;
      if (waitpid(process, &status, WNOHANG) == process) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
  }

  /// Waits until no server runs on the data folder `data`. A game's own server is told to stop when the game dies, and
  /// lets go of its files only once it has gone, however long that takes; one left unreaped has gone too. False when
  /// one still runs after `limit`.
  static bool AwaitServerGone(const std::filesystem::path& data,
                              std::chrono::steady_clock::duration limit = std::chrono::seconds(60)) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (ServerRunsOn(data)) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
  }

 private:
  static bool ServerRunsOn(const std::filesystem::path& data) {
    std::error_code error;
    for (std::filesystem::directory_iterator entry("/proc", error), end; !error && entry != end;
         entry.increment(error)) {
      const std::string pid = entry->path().filename().string();
      if (pid.find_first_not_of("0123456789") != std::string::npos) continue;
      const std::optional<std::string> line = ReadWhileRunning(entry->path() / "cmdline");
      if (!line) continue;
      std::vector<std::string> words;
      for (size_t at = 0; at < line->size();) {
        const size_t end = line->find('\0', at);
        words.push_back(line->substr(at, end - at));
        at = end == std::string::npos ? line->size() : end + 1;
      }
      if (words.empty() || std::filesystem::path(words[0]).filename() != "nightwarden-server") continue;
      bool onData = false;
      for (size_t k = 0; k + 1 < words.size(); ++k)
        onData = onData || (words[k] == "--data-dir" && words[k + 1] == data.string());
      if (onData && !HasEnded(entry->path())) return true;
    }
    // A listing cut short may have passed it by.
    return static_cast<bool>(error);
  }

  /// A zombie has ended, and so has a process that went while it was looked at.
  static bool HasEnded(const std::filesystem::path& process) {
    const std::optional<std::string> stat = ReadWhileRunning(process / "stat");
    if (!stat) return true;
    const size_t name = stat->rfind(')');
    return name == std::string::npos || name + 2 >= stat->size() || (*stat)[name + 2] == 'Z';
  }

  /// A file of a process's folder under /proc, or nothing once the process has gone. Any process of the machine may
  /// end between the listing and the reading, and then the reading fails: a stream would throw.
  static std::optional<std::string> ReadWhileRunning(const std::filesystem::path& file) {
    const int descriptor = open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) return std::nullopt;
    std::string text;
    char chunk[4096];
    ssize_t count = 0;
    while ((count = read(descriptor, chunk, sizeof chunk)) != 0) {
      if (count < 0 && errno == EINTR) continue;
      if (count < 0) break;
      text.append(chunk, static_cast<size_t>(count));
    }
    close(descriptor);
    if (count < 0) return std::nullopt;
    return text;
  }
};
