// A first guest's game killed at random moments, each followed by the next start on the same device.

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <gmock/gmock.h>

#include <chrono>
#include <iostream>
#include <thread>

#include "base/Files.h"
#include "base/Format.h"
#include "base/Random.h"
#include "framework/core/data/FileUtils.h"
#include "net/LocalServer.h"
#include "support/base/TemporaryFolder.h"
#include "support/framework/FrameworkTest.h"

extern char** environ;

namespace {

using SteadyClock = std::chrono::steady_clock;

// An unoptimised build plays the same paths several times slower.
#ifdef NDEBUG
constexpr int kKills = 20;
#else
constexpr int kKills = 3;
#endif

/// What the device holds after a kill, which decides what its next start must show.
struct Leftovers {
  std::string guest;
  std::string channel;
  bool agreed = false;
  bool signedIn = false;
};

class KilledGameTest : public FrameworkTest {
 protected:
  /// Starts the driver on the round's save folder and gives its process; its output goes to a file beside the saves.
  pid_t Start(const std::string& script, const std::filesystem::path& saves) {
    const std::string driver = std::filesystem::read_symlink("/proc/self/exe").replace_filename("nightwarden-drive");
    const std::string output = saves.string() + ".log";
    std::vector<std::string> words = {
        driver, "tests/play/" + script + ".play", "--data-dir", saves.string(), "--server", server.Address()};
    std::vector<char*> arguments;
    for (std::string& word : words) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    pid_t process = -1;
    const int failure = posix_spawn(&process, driver.c_str(), &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failure != 0) throw std::runtime_error("the driver cannot be started");
    return process;
  }

  /// The driver's exit status, or the signal that ended it as its negative.
  static int Wait(pid_t process) {
    int status = 0;
    waitpid(process, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
  }

  /// Passes when the script ends well; otherwise fails with what the driver printed.
  void Play(const std::string& script, const std::filesystem::path& saves, const std::string& round) {
    const int status = Wait(Start(script, saves));
    EXPECT_EQ(status, 0) << round << " " << script << ":\n" << Files::ReadText(saves.string() + ".log").value_or("");
  }

  static Leftovers Inspect(const std::filesystem::path& saves) {
    const std::optional<Json> records = Qv::FileUtils::LoadJSONFromFile((saves / "logindata.dat").string());
    const bool signedIn = records && records->Contains("accout") && (*records)["accout"].Count() > 0;
    const std::optional<Json> settings = Qv::FileUtils::LoadJSONFromFile((saves / "userinfo.dat").string());
    if (!settings) return {.signedIn = signedIn};
    const auto flag = [&](const char* key) { return settings->Contains(key) && (*settings)[key].AsBool(); };
    const auto text = [&](const char* key) { return settings->Contains(key) ? (*settings)[key].AsString() : ""; };
    return {text("lastUserUniqueID"), text("currentChannelID"), flag("agree_Clause") && flag("agree_Policy"), signedIn};
  }

  /// The script that a player would follow on the next start, given what the killed game left.
  static std::string NextStart(const Leftovers& left, const std::filesystem::path& saves) {
    // The guest id is kept from the login on, before the sign-in record is written and the channel chosen: without
    // the record the player chooses the guest again, who comes back through the guest file or the saved token.
    if (!left.guest.empty() && !left.signedIn) return "startup/after_kill_before_account";
    if (!left.guest.empty())
      return left.channel.empty() ? "startup/after_kill_before_channel" : "startup/after_kill_with_account";
    if (!left.agreed) return "startup/after_kill_before_terms";
    return std::filesystem::exists(saves / "scenario") ? "startup/after_kill_before_account"
                                                       : "startup/after_kill_before_download";
  }

  TemporaryFolder folder, serverData;
  LocalServer server{serverData.path};
};

TEST_F(KilledGameTest, TheNextStartReachesTheLobbyOrTheLessonWithTheSameGuest) {
  const auto start = SteadyClock::now();
  Play("startup/first_battles", folder.path / "whole", "the uninterrupted run");
  const auto whole = SteadyClock::now() - start;
  if (HasFailure()) return;

  for (int round = 0; round < kKills; ++round) {
    const std::filesystem::path saves = folder.path / std::to_string(round);
    const auto moment = std::chrono::duration_cast<SteadyClock::duration>(whole * Random::Range(0.0f, 1.0f));
    const pid_t process = Start("startup/first_battles", saves);
    std::this_thread::sleep_for(moment);
    kill(process, SIGKILL);
    Wait(process);

    const Leftovers left = Inspect(saves);
    const std::string next = NextStart(left, saves);
    const std::string what =
        Format("round {0}, killed after {1:F1} s, then {2}", round, std::chrono::duration<float>(moment).count(), next);
    std::cout << what << "\n";
    Play(next, saves, what);
    if (!left.guest.empty()) EXPECT_EQ(Inspect(saves).guest, left.guest) << "round " << round;
  }
}

}  // namespace
