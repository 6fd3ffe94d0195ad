/*
 * Runs the game server: reads the options, sets the clock and the random seed, loads the content
 * and tables, then opens an HTTP host and a room host on the same port number. One loop polls the
 * HTTP host until SIGINT or SIGTERM sets a flag. Errors thrown on the way reach `main`, which
 * prints them and exits with a failure code.
 */
#include <CLI/CLI.hpp>
#include <atomic>
#include <csignal>
#include <iostream>
#include <optional>

#include "base/Clock.h"
#include "base/Random.h"
#include "engine/assets/Preferences.h"
#include "engine/assets/Resources.h"
#include "game/definitions/GameTable.h"
#include "server/core/Content.h"
#include "server/core/Dispatcher.h"
#include "server/core/HttpHost.h"
#include "server/core/RoomHost.h"
#include "server/core/RoomSessions.h"

namespace {

// The time given to each poll, after which the loop looks at the stop flag again.
constexpr std::chrono::milliseconds kSignalLatency(50);
constexpr int kPortAttempts = 20;

struct Options {
  std::string dataFolder;
  int port = 0;
  std::string clock;
  std::string clockFile;
  std::optional<int64_t> seed;
  bool followGameClock = false;
};

// Written by the signal handler and read by the serving loop, hence atomic. Being a global, it
// needs no capture, and a lambda with captures could not be passed to `std::signal`.
std::atomic<bool> stopRequested = false;

void Serve(const Options& options) {
  // Seeded ahead of everything else, so that no roll comes before it.
  if (options.seed) Random::Seed(*options.seed);
  // A clock file wins over `--clock` when both are given.
  if (!options.clockFile.empty()) {
    Clock::Follow(options.clockFile);
  } else if (!options.clock.empty()) {
    const std::optional<DateTime> start = DateTime::Parse(options.clock);
    if (!start) throw std::runtime_error("--clock: not a date and time: " + options.clock);
    // Shifts the clock by the difference: at 10:00, a start of 12:30 moves it 2 hours 30 minutes
    // ahead.
    Clock::Advance(*start - Clock::UtcNow());
  }
  for (const int signal : {SIGINT, SIGTERM}) std::signal(signal, [](int) { stopRequested = true; });

  Server::MountContent();
  GameTable::LoadDesignTables();
  Server::Dispatcher dispatcher(options.dataFolder.empty() ? SaveFolder::Path() / "server"
                                                           : std::filesystem::path(options.dataFolder));
  // The live rooms share the port number, over UDP. A free TCP port may have its UDP twin taken, by another
  // program's line, say: with any port allowed, take another pair.
  std::optional<Server::HttpHost> host;
  std::optional<Server::RoomHost> rooms;
  for (int attempt = 1; !rooms; ++attempt) {
    host.emplace(dispatcher, options.port);
    const std::string address = host->Address();
    try {
      // With port 0 the real number is known only once the HTTP host is open, so it is read from
      // the end of its address: ":8123" gives 8123.
      rooms.emplace(std::stoi(address.substr(address.rfind(':') + 1)), RoomLineTimes(),
                    New<Server::RoomSessions>(dispatcher));
    } catch (const std::runtime_error&) {
      // A port that was asked for by number cannot be swapped, so its failure ends the start at
      // once. With port 0 the twentieth failure does.
      if (options.port != 0 || attempt == kPortAttempts) throw;
      host.reset();
    }
  }
  // Set only after the loop, since each attempt builds a new host and the setting would be lost
  // with the old one.
  if (options.followGameClock) host->FollowCallersClock();
  std::cout << "listening on " << host->Address() << std::endl;
  while (!stopRequested) host->Poll(kSignalLatency);
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app("The game server and content host of Nightwarden, for this machine only.", "nightwarden-server");
  Options options;
  app.set_version_flag("--version", "nightwarden-server " NIGHTWARDEN_VERSION);
  app.add_option("--data-dir", options.dataFolder, "The folder for the accounts")->type_name("D");
  app.add_option("--port", options.port, "The port; 0 takes any that is free")
      ->type_name("N")
      ->check(CLI::Range(0, 65535));
  app.add_option("--clock", options.clock, "For tests: start the clock at this UTC time")
      ->type_name("\"yyyy-MM-dd HH:mm\"");
  app.add_option("--clock-file", options.clockFile, "For tests: keep the time that the game writes into this file")
      ->type_name("FILE");
  app.add_option("--seed", options.seed, "For tests: the seed of every roll")->type_name("N");
  app.add_flag("--follow-game-clock", options.followGameClock,
               "For tests: time battles by the clock that each call of a game under a script tells");
  try {
    app.parse(argc, argv);
    Serve(options);
    // Help and version requests arrive as `CLI::Success`, which is a `std::exception` too, so it
    // must be caught first. Bad options end in the second catch.
    return EXIT_SUCCESS;
  } catch (const CLI::Success& answered) {
    return app.exit(answered);
  } catch (const std::exception& error) {
    std::cerr << "nightwarden-server: " << error.what() << '\n';
    return EXIT_FAILURE;
  }
}
