#include <CLI/CLI.hpp>

#include "app/CommandLine.h"
#include "app/GameSession.h"
#include "app/WindowLoop.h"
#include "engine/desktop/SdlAudio.h"
#include "engine/desktop/Window.h"

int main(int argc, char** argv) {
  std::string scene;
  const auto addOptions = [&](CLI::App& app) {
    app.add_option("--scene", scene, "For developers: start from this scene")->type_name("NAME");
  };
  const auto play = [&] {
    Window window("Nightwarden", Window::Kind::Visible);
    window.SetIcon(*Texture::Load("icons/menu/Menu_Lantern"));
    const SdlAudio audio;
    GameSession session;
    scene.empty() ? session.Start() : session.StartFrom(scene);
    RunInWindow(window);
  };
  return RunFromCommandLine(
      {"nightwarden", "An action RPG of a city where the sun no longer rises.", NIGHTWARDEN_VERSION, addOptions, play},
      argc, argv);
}
