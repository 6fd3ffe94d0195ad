/*
 * Declares the desktop game's own options and what it does once they are read: prepare the driver
 * and leave, or open a window and play until the loop ends. Both parts are handed to
 * RunFromCommandLine, which parses first and plays afterwards.
 */
#include <CLI/CLI.hpp>

#include "app/CommandLine.h"
#include "app/FrameRate.h"
#include "app/GameSession.h"
#include "app/PrepareDriver.h"
#include "app/WindowLoop.h"
#include "engine/assets/Preferences.h"
#include "engine/desktop/SdlAudio.h"
#include "engine/desktop/Window.h"
#include "engine/platform/LaunchOptions.h"
#include "startup/DriverPreparation.h"

int main(int argc, char** argv) {
  // Filled in by the parser through references and read by `play`, so they must outlive both
  // lambdas.
  std::string scene, frameRateFile;
  bool prepareDriver = false;
  int driverPass = 1;
  const auto addOptions = [&](CLI::App& app) {
    app.add_option("--scene", scene, "For developers: start from this scene")->type_name("NAME");
    app.add_option("--frame-rate", frameRateFile, "Write the frame rate shown in the window every five seconds")
        ->type_name("FILE");
    // What the game starts on its own, beside itself.
    app.add_flag(DriverPreparation::kOption, prepareDriver)->group("");
    // The empty group hides an option from the help text.
    app.add_option(DriverPreparation::kPassOption, driverPass)
        ->check(CLI::Range(1, DriverPreparation::kPasses))
        ->group("");
  };
  const auto play = [&] {
    if (prepareDriver) return PrepareDriver(LaunchOptions::Get().dataFolder, driverPass);
    Window window("Nightwarden", Window::Kind::Visible);
    window.SetIcon(*Texture::Load("icons/menu/Menu_Lantern"));
    const SdlAudio audio;
    // Made after the window and the audio, and therefore destroyed before them: the game shuts
    // down while both still exist.
    GameSession session;
    // Needs the session first, whose constructor may move the save folder.
    DriverPreparation::Start(std::filesystem::read_symlink("/proc/self/exe"), SaveFolder::Path());
    std::optional<FrameRateReport> frameRate;
    // Opened before the first scene, so a file that cannot be written stops the start.
    if (!frameRateFile.empty()) frameRate.emplace(frameRateFile);
    scene.empty() ? session.Start() : session.StartFrom(scene);
    RunInWindow(window, frameRate ? &*frameRate : nullptr);
    DriverPreparation::Stop();
  };
  return RunFromCommandLine(
      {"nightwarden", "An action RPG of a city where the sun no longer rises.", NIGHTWARDEN_VERSION, addOptions, play},
      argc, argv);
}
