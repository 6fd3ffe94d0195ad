#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "tools/drive/PlayScript.h"

class Driver;

/// One command that play scripts may use. It fails the script by throwing.
struct PlayCommand {
  /// Its name and arguments, which also say how many it takes: "drag OBJECT DX DY [SECONDS]", "type TEXT...".
  std::string_view usage;
  void (*run)(Driver& driver, const PlayLine& line);
  /// False for one that sets the stage, and so may come before the game's first scene.
  bool needsGame = true;

  /// Throws when the line names no command or has the wrong number of arguments.
  static const PlayCommand& For(const PlayLine& line);
  /// Every command's usage, one a line.
  static std::string Summary();
};

/// Adds commands to the driver. Define one as a static beside their code.
struct PlayCommandTable {
  PlayCommandTable(std::initializer_list<PlayCommand> commands);
};
