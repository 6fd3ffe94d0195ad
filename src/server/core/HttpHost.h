#pragma once

#include <chrono>
#include <memory>
#include <string>

namespace Server {

class Dispatcher;

/// What one client may take of the host, so that a slow or stuck one never keeps the others waiting.
struct HostLimits {
  /// From the connection to the last byte of its request.
  std::chrono::milliseconds requestTime{10'000};
  /// For the reply to be taken in, once it is ready.
  std::chrono::milliseconds replyTime{10'000};
  /// Open connections from one address; the next is closed at once.
  int connectionsPerAddress = 32;
  int connections = 512;
  /// The request line and the headers together.
  size_t headSize = size_t{16} << 10;
};

/// Serves the game's calls, the gateway document and the bundles on a loopback port. Requests are gathered on a
/// thread of their own and answered on others, but a call is only answered inside `Poll`.
class HttpHost {
 public:
  /// Port 0 means any. Throws when the port cannot be had.
  HttpHost(Dispatcher& dispatcher, int port, HostLimits limits = HostLimits());
  ~HttpHost();

  /// "http://127.0.0.1:PORT/"
  std::string Address() const;
  /// Answers the calls that wait, or else the first that arrives within `patience`.
  void Poll(std::chrono::milliseconds patience);
  /// For tests only: battles are timed by the clock that each call's game tells in the header `kGameClockHeader`, as
  /// a game whose clock moves in steps of its own needs (`BattleClock`).
  void FollowCallersClock();

 private:
  struct Listener;
  std::unique_ptr<Listener> _listener;
};

}  // namespace Server
