#pragma once

#include <vector>

/// The order in which the design tables load.
struct GameTable {
  using Action = void (*)();

  /// The game's load steps: the tables, with the long-lived managers among them. A step that was done does nothing.
  static std::vector<Action> GetTableLoadOrderActions();

  /// The tables alone, and also those that the game leaves until their first use. They need no scene.
  static std::vector<Action> GetDesignTableActions();
  /// Runs them, for the server, the tools and tests. The bundles must be mounted.
  static void LoadDesignTables();
};
