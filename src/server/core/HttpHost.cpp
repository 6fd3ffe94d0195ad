#include "server/core/HttpHost.h"

#include <httplib.h>

#include <condition_variable>
#include <deque>
#include <future>
#include <thread>

#include "base/Files.h"
#include "base/Format.h"
#include "engine/assets/Resources.h"
#include "server/core/Content.h"
#include "server/core/Dispatcher.h"

namespace Server {
namespace {

constexpr const char* kLoopback = "127.0.0.1";
constexpr const char* kBinary = "application/octet-stream";
constexpr int kOk = 200;
constexpr int kNotFound = 404;
constexpr int kPayloadTooLarge = 413;
constexpr int kServiceUnavailable = 503;

void Write(const Dispatcher::Answer& answer, httplib::Response& response) {
  response.status = kOk;
  if (answer.isEncoded) response.set_header("gzip", "apply");
  response.set_content(std::string(AsText(answer.body)), kBinary);
}

}  // namespace

struct HttpHost::Listener {
  using Job = std::packaged_task<Dispatcher::Answer()>;

  explicit Listener(Dispatcher& dispatcher) : dispatcher(dispatcher) {}

  /// On a connection's thread: hands the call to the polling thread and waits for its answer.
  void OnCall(const httplib::Request& request, httplib::Response& response) {
    Job job([&] {
      return dispatcher.Respond(request.matches[1].str(), request.get_header_value("tr"), AsBytes(request.body));
    });
    std::future<Dispatcher::Answer> answer = job.get_future();
    response.status = kServiceUnavailable;
    {
      const std::lock_guard lock(mutex);
      if (closing) return;
      jobs.push_back(std::move(job));
    }
    jobAdded.notify_one();
    try {
      Write(answer.get(), response);
    } catch (const std::future_error&) {
      // The server is closing and has dropped the job.
    }
  }

  void AddRoutes() {
    http.Post(R"(/game/(\w+))", [this](const auto& request, auto& response) { OnCall(request, response); });
    http.Get("/live/gateway/Gateway.json", [gateway = ReadDocument("Gateway").Dump()](const auto&, auto& response) {
      response.set_content(gateway, "application/json");
    });
    // A name has no slash and no leading dot, so it cannot leave the folder.
    http.Get(R"(/bundles/live/android/(\w[\w.-]*))",
             [folder = Resources::DataFolder() / "bundles"](const auto& request, auto& response) {
               const std::optional<std::string> file = Files::ReadText(folder / request.matches[1].str());
               response.status = file ? kOk : kNotFound;
               if (file) response.set_content(*file, kBinary);
             });
    http.set_error_handler([refusal = Dispatcher::Undecodable()](const httplib::Request&, httplib::Response& response) {
      if (response.status == kPayloadTooLarge) Write(refusal, response);
    });
  }

  Dispatcher& dispatcher;
  httplib::Server http;
  int port = 0;
  std::thread thread;

  std::mutex mutex;
  std::condition_variable jobAdded;
  std::deque<Job> jobs;
  bool closing = false;
};

HttpHost::HttpHost(Dispatcher& dispatcher, int port) : _listener(std::make_unique<Listener>(dispatcher)) {
  httplib::Server& http = _listener->http;
  http.set_tcp_nodelay(true);
  http.set_payload_max_length(Dispatcher::kMaxRequestSize);
  // An idle connection would hold up the shutdown, and a new one costs nothing on loopback.
  http.set_keep_alive_max_count(1);
  // The default lets a second server share the port, and each would get some of the calls.
  http.set_socket_options([](socket_t socket) {
    const int on = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
  });
  _listener->AddRoutes();

  _listener->port = port == 0 ? http.bind_to_any_port(kLoopback) : http.bind_to_port(kLoopback, port) ? port : -1;
  if (_listener->port < 0) throw std::runtime_error(Format("cannot listen on port {0}", port));
  _listener->thread = std::thread([&http] { http.listen_after_bind(); });
  // A request to stop is lost on a server that is not running yet.
  while (!http.is_running()) std::this_thread::yield();
}

HttpHost::~HttpHost() {
  {
    const std::lock_guard lock(_listener->mutex);
    _listener->closing = true;
    _listener->jobs.clear();
  }
  _listener->http.stop();
  _listener->thread.join();
}

std::string HttpHost::Address() const { return Format("http://{0}:{1}/", kLoopback, _listener->port); }

void HttpHost::Poll(std::chrono::milliseconds patience) {
  std::deque<Listener::Job> jobs;
  {
    std::unique_lock lock(_listener->mutex);
    _listener->jobAdded.wait_for(lock, patience, [&] { return !_listener->jobs.empty(); });
    jobs.swap(_listener->jobs);
  }
  for (Listener::Job& job : jobs) job();
}

}  // namespace Server
