#pragma once

#include <string>

/// What the command line asked for. An empty value leaves the choice to the game.
struct LaunchOptions {
  static LaunchOptions& Get() {
    static LaunchOptions options;
    return options;
  }

  std::string dataFolder;
  /// The address below which the game server, the gateway document and the bundles lie.
  std::string serverUrl;
  /// "ko" or "en".
  std::string language;
  /// For tests: the UTC date and time at which the game's and the local server's clocks start. Empty for now.
  std::string clock;
  /// For tests: the game's clock moves in steps of its own, faster or slower than the wall's, so each call tells the
  /// game's time, and a local server that the game starts times battles by it.
  bool serverFollowsClock = false;
};
