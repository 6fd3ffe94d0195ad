/*
 * Passes each request on to a real local server and returns its status, body and gzip header,
 * unless a test has asked for that path's answer to be held or spoiled. Requests are handled on
 * the HTTP server's threads while tests call from their own, so one mutex guards the queues, flags
 * and request list. A hold or a fault is used up by the request that meets it.
 */
#include "startup/FaultyHost.h"

#include "base/Text.h"
#include "engine/platform/LaunchOptions.h"
#include "net/ServerClock.h"

static constexpr const char* kBinary = "application/octet-stream";
static constexpr int kPatienceSeconds = 120;

namespace {

/// The games behind the host are driven, on steps of their own, so their server keeps to their clocks.
const std::filesystem::path& KeepingToTheGamesClock(const std::filesystem::path& serverFolder) {
  // Runs within the initialiser of _server, so the option is set before that server is
  // constructed.
  LaunchOptions::Get().serverFollowsClock = true;
  return serverFolder;
}

}  // namespace

FaultyHost::FaultyHost(const std::filesystem::path& serverFolder) : _server(KeepingToTheGamesClock(serverFolder)) {
  const auto forward = [this](const httplib::Request& request, httplib::Response& response) {
    Forward(request, response);
  };
  _http.set_keep_alive_max_count(1);
  _http.Get(".*", forward).Post(".*", forward);
  _address = "http://127.0.0.1:" + std::to_string(_http.bind_to_any_port("127.0.0.1")) + "/";
  _thread = std::thread([this] { _http.listen_after_bind(); });
  while (!_http.is_running()) std::this_thread::yield();
}

FaultyHost::~FaultyHost() {
  {
    // The flag is set before the wake-up, since a held Forward waits for it; without that its
    // thread would never finish and the join below would hang.
    const std::lock_guard lock(_mutex);
    _destroying = true;
  }
  _released.notify_all();
  _http.stop();
  _thread.join();
}

void FaultyHost::SpoilOnce(const std::string& path, Fault fault) {
  const std::lock_guard lock(_mutex);
  _faults[path].push_back(std::move(fault));
}

void FaultyHost::HoldOnce(const std::string& path) {
  const std::lock_guard lock(_mutex);
  _holds.push_back(path);
}

bool FaultyHost::Holds() {
  const std::lock_guard lock(_mutex);
  return _holding;
}

std::vector<std::string> FaultyHost::TakeRequests() {
  const std::lock_guard lock(_mutex);
  return std::exchange(_requests, {});
}

FaultyHost::Fault FaultyHost::Answering(std::string body, int status) {
  return [=](httplib::Response& response) {
    response.status = status;
    response.body = body;
  };
}

void FaultyHost::CutShort(httplib::Response& response) {
  // The provider supplies the body in its place: of 10 bytes all 10 are announced, 5 are written,
  // and returning false breaks off the rest.
  const std::string body = std::exchange(response.body, {});
  response.set_content_provider(body.size(), kBinary, [body](size_t, size_t, httplib::DataSink& sink) {
    sink.write(body.data(), body.size() / 2);
    return false;
  });
}

void FaultyHost::Forward(const httplib::Request& request, httplib::Response& response) {
  httplib::Client client(std::string(Strings::TrimEnd(_server.Address(), "/")));
  client.set_read_timeout(kPatienceSeconds);
  const httplib::Result answer = request.method == "GET"
                                     ? client.Get(request.path)
                                     : client.Post(request.path,
                                                   {{"tr", request.get_header_value("tr")},
                                                    {kGameClockHeader, request.get_header_value(kGameClockHeader)}},
                                                   request.body, kBinary);
  if (!answer) throw std::runtime_error("the server is gone");
  response.status = answer->status;
  response.body = answer->body;
  if (answer->has_header("gzip")) response.set_header("gzip", answer->get_header_value("gzip"));

  // Locked only once the server has answered, so a slow request does not block the tests or other
  // requests.
  std::unique_lock lock(_mutex);
  _requests.push_back(request.path);
  if (const auto hold = std::ranges::find(_holds, request.path); hold != _holds.end()) {
    _holds.erase(hold);
    _holding = true;
    // Waiting releases the mutex, which lets Holds see the flag meanwhile.
    _released.wait(lock, [this] { return _destroying; });
    return;
  }
  if (std::deque<Fault>& faults = _faults[request.path]; !faults.empty()) {
    // Called with the mutex held, so a fault must not call back into this host.
    faults.front()(response);
    faults.pop_front();
  }
}
