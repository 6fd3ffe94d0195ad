#include <CLI/CLI.hpp>

#include "app/CommandLine.h"
#include "app/FrameRate.h"
#include "app/GameSession.h"
#include "app/WindowLoop.h"
#include "engine/desktop/SdlAudio.h"
#include "engine/desktop/Window.h"

int main(int argc, char** argv) {
  std::string scene, frameRateFile;
  const auto addOptions = [&](CLI::App& app) {
    app.add_option("--scene", scene, "For developers: start from this scene")->type_name("NAME");
    app.add_option("--frame-rate", frameRateFile, "Write the frame rate shown in the window every five seconds")
        ->type_name("FILE");
  };
  const auto play = [&] {
    Window window("Nightwarden", Window::Kind::Visible);
    window.SetIcon(*Texture::Load("icons/menu/Menu_Lantern"));
    const SdlAudio audio;
    GameSession session;
    std::optional<FrameRateReport> frameRate;
    if (!frameRateFile.empty()) frameRate.emplace(frameRateFile);
    scene.empty() ? session.Start() : session.StartFrom(scene);
    RunInWindow(window, frameRate ? &*frameRate : nullptr);
  };
  return RunFromCommandLine(
      {"nightwarden", "An action RPG of a city where the sun no longer rises.", NIGHTWARDEN_VERSION, addOptions, play},
      argc, argv);
}
