#pragma once

#include <functional>

namespace CLI {
class App;
}

/// What sets one program that runs the game apart from another.
struct GameProgram {
  const char* name;
  const char* description;
  const char* version;
  std::function<void(CLI::App&)> addOptions;
  std::function<void()> run;
};

/// Reads the game's options into LaunchOptions and runs the program. A bad option or an exception becomes one line on
/// standard error. Gives the exit status.
int RunFromCommandLine(const GameProgram& program, int argc, char** argv);
