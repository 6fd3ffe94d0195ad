#pragma once

#include <httplib.h>

#include <deque>
#include <map>
#include <mutex>
#include <thread>

#include "net/LocalServer.h"

/// Stands between the game and the real server, and spoils the answers that a test names.
class FaultyHost {
 public:
  /// Gets the real server's answer and changes it.
  using Fault = std::function<void(httplib::Response&)>;

  explicit FaultyHost(const std::filesystem::path& serverFolder);
  ~FaultyHost();

  const std::string& Address() const { return _address; }
  /// For the next request of that path; faults of one path take their turns.
  void SpoilOnce(const std::string& path, Fault fault);
  /// The paths that were asked for since the last call.
  std::vector<std::string> TakeRequests();

  static Fault Answering(std::string body, int status = 200);
  /// Announces the whole body and drops the connection halfway.
  static void CutShort(httplib::Response& response);

 private:
  void Forward(const httplib::Request& request, httplib::Response& response);

  LocalServer _server;
  httplib::Server _http;
  std::string _address;
  std::thread _thread;
  std::mutex _mutex;
  std::map<std::string, std::deque<Fault>> _faults;
  std::vector<std::string> _requests;
};
