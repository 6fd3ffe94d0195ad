#pragma once

#include <chrono>
#include <memory>
#include <string>

namespace Server {

class Dispatcher;

/// Serves the game's calls, the gateway document and the bundles on a loopback port. Connections are looked after on
/// other threads, but a call is only answered inside `Poll`.
class HttpHost {
 public:
  /// Port 0 means any. Throws when the port cannot be had.
  HttpHost(Dispatcher& dispatcher, int port);
  ~HttpHost();

  /// "http://127.0.0.1:PORT/"
  std::string Address() const;
  /// Answers the calls that wait, or else the first that arrives within `patience`.
  void Poll(std::chrono::milliseconds patience);

 private:
  struct Listener;
  std::unique_ptr<Listener> _listener;
};

}  // namespace Server
