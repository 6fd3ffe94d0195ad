/*
 * Turns the command line into launch options, runs the program and reduces the outcome to an exit
 * status. Parsing writes straight into the shared LaunchOptions, so the options are filled in by
 * the time the program runs.
 */
#include "app/CommandLine.h"

#include <CLI/CLI.hpp>
#include <iostream>

#include "engine/platform/LaunchOptions.h"
#include "engine/platform/Platform.h"

namespace {

// CLI11 takes an empty text as acceptance and any other as the error to show.
std::string CheckWebAddress(const std::string& address) {
  return address.starts_with("http://") || address.starts_with("https://") ? "" : "must begin with http:// or https://";
}

void AddGameOptions(CLI::App& app) {
  LaunchOptions& options = LaunchOptions::Get();
  app.add_option("--data-dir", options.dataFolder, "The folder for saves and downloads")->type_name("D");
  app.add_option("--server", options.serverUrl, "Play on this server instead of starting the local one")
      ->type_name("URL")
      ->check(CheckWebAddress);
  app.add_option("--lang", options.language, "The language")->check(CLI::IsMember({"ko", "en"}));
}

}  // namespace

int RunFromCommandLine(const GameProgram& program, int argc, char** argv) {
  Platform::applicationVersion = program.version;
  CLI::App app(program.description, program.name);
  app.set_version_flag("--version", std::string(program.name) + " " + program.version);
  AddGameOptions(app);
  if (program.addOptions) program.addOptions(app);
  try {
    app.parse(argc, argv);
    program.run();
    return EXIT_SUCCESS;
  } catch (const CLI::Success& answered) {
    // Help and version requests arrive as exceptions too. They are caught ahead of the general
    // handler, which would report them as failures.
    return app.exit(answered);
  } catch (const std::exception& error) {
    std::cerr << program.name << ": " << error.what() << '\n';
    return EXIT_FAILURE;
  }
}
