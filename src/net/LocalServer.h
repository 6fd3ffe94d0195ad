#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>

/// nightwarden-server as a child process on a free loopback port. It ends with this object, or with the game.
class LocalServer {
 public:
  /// Returns once the server listens; throws when it cannot start.
  explicit LocalServer(const std::filesystem::path& dataFolder);
  ~LocalServer() { Stop(); }
  LocalServer(const LocalServer&) = delete;

  const std::string& Address() const { return _address; }
  pid_t Process() const { return _process; }

 private:
  void Stop();

  pid_t _process = -1;
  std::string _address;
};
