#pragma once

#include <sys/types.h>

#include <filesystem>
#include <mutex>
#include <string>
#include <thread>

/// nightwarden-server as a child process on a free loopback port. It ends with this object, or with the game.
class LocalServer {
 public:
  /// Returns once the server listens; throws when it cannot start, with the reason that the server gave.
  explicit LocalServer(const std::filesystem::path& dataFolder);
  ~LocalServer() { Stop(); }
  LocalServer(const LocalServer&) = delete;

  const std::string& Address() const { return _address; }
  pid_t Process() const { return _process; }

 private:
  void Stop();
  /// Passes on what the server writes to its error stream, and keeps the last line of it.
  void ForwardErrors(int pipe);

  pid_t _process = -1;
  std::string _address;
  std::thread _errors;
  std::mutex _mutex;
  std::string _lastError;
};
