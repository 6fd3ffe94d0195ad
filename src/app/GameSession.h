#pragma once

#include <optional>
#include <string>

#include "net/LocalServer.h"

/// One run of the game, with or without a window: it sets up what LaunchOptions ask for and, when it ends,
/// lets the game save and quit.
class GameSession {
 public:
  static constexpr const char* kFirstScene = "A_CompanyLogo";

  GameSession();
  ~GameSession();
  GameSession(const GameSession&) = delete;

  /// Starts the game from its beginning. Throws when the content has not been packed.
  void Start();
  /// Enters any scene, with the texts and the downloadable content at hand although nothing was downloaded.
  void StartFrom(const std::string& scene);

 private:
  void StartServer();

  std::optional<LocalServer> _server;
};
