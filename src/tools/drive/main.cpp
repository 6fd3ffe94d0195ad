#include <CLI/CLI.hpp>
#include <cstdlib>

#include "app/CommandLine.h"
#include "engine/platform/LaunchOptions.h"
#include "tools/drive/Driver.h"
#include "tools/drive/PlayCommand.h"

namespace {

/// An empty folder that is removed with everything in it.
struct TemporaryFolder {
  TemporaryFolder() {
    if (!mkdtemp(path.data())) throw std::system_error(errno, std::generic_category(), path);
  }
  ~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
  }

  std::string path = std::filesystem::temp_directory_path() / "nightwarden-XXXXXX";
};

}  // namespace

int main(int argc, char** argv) {
  std::string scriptFile;
  Driver::Options options;
  const auto addOptions = [&](CLI::App& app) {
    app.add_option("SCRIPT", scriptFile, "The play script")->required();
    CLI::Option* offscreen =
        app.add_flag("--offscreen", options.offscreen, "Draw screenshots and measured frames; needs no display");
    app.add_flag("--window", options.window,
                 "Show every frame in a window, at the frame rate that the game aims at; --stats adds the rate shown")
        ->excludes(offscreen);
    app.add_option("--seed", options.seed, "The seed of every random choice")->type_name("N");
    app.add_option("--stats", options.statsFile, "Write what the frames cost, as JSON")->type_name("FILE");
    app.add_flag("--real-time", options.realTime, "Keep pace with real time, as games that meet in a room must");
    app.add_flag("--machine-quality", options.machineQuality,
                 "Suggest the quality by this machine's memory and processors, as the game does, not High");
    app.add_option("--sound", options.soundFile,
                   "Play in real time, and write the sound as 16-bit mono samples, 32000 a second")
        ->type_name("FILE");
    // How a restart hands the rest of the script to a new game.
    app.add_option("--resume", options.firstLine, "Play from this command on")->group("");
    app.add_option("--monkey-moves", options.monkeyMovesMade, "The moves that the resumed monkey has made")->group("");
    app.add_option("--clock", LaunchOptions::Get().clock, "Start the clock at this UTC time")->group("");
    app.footer(PlayCommand::Summary());
  };
  const auto play = [&] {
    const std::vector<PlayLine> script = ReadPlayScript(scriptFile);
    options.scriptFile = scriptFile;
    // The game's time runs on the driver's steps, which its server must keep to, or a battle would seem to have
    // lasted longer than the server saw it last.
    LaunchOptions::Get().serverFollowsClock = true;
    std::optional<TemporaryFolder> saves;
    if (std::string& folder = LaunchOptions::Get().dataFolder; folder.empty()) folder = saves.emplace().path;
    // A script must not depend on the language of the desktop that it runs on. A restarted game without one was
    // given a language by the player in the options, which holds over the command line.
    if (std::string& language = LaunchOptions::Get().language; language.empty() && options.firstLine == 0)
      language = "en";
    Driver(options).Play(script);
  };
  return RunFromCommandLine(
      {"nightwarden-drive", "Plays Nightwarden under a script.", NIGHTWARDEN_VERSION, addOptions, play}, argc, argv);
}
