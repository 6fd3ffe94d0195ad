#pragma once

#include <httplib.h>

#include <condition_variable>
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
  /// Keeps back the answer to the next request of that path until the host is destroyed: the server has done what
  /// was asked, and the game waits for word of it, as when it is killed with the answer on its way.
  void HoldOnce(const std::string& path);
  /// Whether an answer has been kept back.
  bool Holds();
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
  std::condition_variable _released;
  bool _destroying = false;
  std::vector<std::string> _holds;
  bool _holding = false;
  std::map<std::string, std::deque<Fault>> _faults;
  std::vector<std::string> _requests;
};
