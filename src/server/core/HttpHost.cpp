/*
 * Serves HTTP on the loopback address with three kinds of thread. One gathering thread polls the
 * sockets and collects each request whole, a few answering threads run the router on it, and game
 * calls become jobs for whichever thread calls Poll. The reply goes back through a future to the
 * answering thread, then through a queue and an eventfd to the gathering thread, which sends it.
 * Each connection carries one request. The owner has to keep calling Poll, or game calls stay
 * unanswered.
 */
#include "server/core/HttpHost.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <httplib.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <future>
#include <map>
#include <optional>
#include <system_error>
#include <thread>

#include "base/Files.h"
#include "base/Format.h"
#include "base/Text.h"
#include "engine/assets/Resources.h"
#include "net/ServerClock.h"
#include "server/battle/BattleClock.h"
#include "server/core/Content.h"
#include "server/core/Dispatcher.h"

namespace Server {
namespace {

using SteadyClock = std::chrono::steady_clock;

constexpr const char* kLoopback = "127.0.0.1";
constexpr const char* kBinary = "application/octet-stream";
constexpr int kOk = 200;
constexpr int kNotFound = 404;
constexpr int kPayloadTooLarge = 413;
constexpr int kServiceUnavailable = 503;
constexpr int kBacklog = 128;
// Each game call holds one of these threads until Poll has run it, so at most four wait as jobs
// and further whole requests stay in the queue.
constexpr int kAnsweringThreads = 4;
constexpr size_t kReadChunk = 64 << 10;
constexpr std::string_view kHeadEnd = "\r\n\r\n";
constexpr std::string_view kContinue = "HTTP/1.1 100 Continue\r\n\r\n";
constexpr std::string_view kHeadTooLarge =
    "HTTP/1.1 431 Request Header Fields Too Large\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
/// After its reply a connection is closed once the client has closed its side, or after this.
constexpr std::chrono::seconds kLingerTime(2);
// Upper bound of one sleep in poll when no connection is due sooner.
constexpr std::chrono::milliseconds kLongestWait(1000);

void Write(const Dispatcher::Answer& answer, httplib::Response& response) {
  response.status = kOk;
  if (answer.isEncoded) response.set_header("gzip", "apply");
  response.set_content(std::string(AsText(answer.body)), kBinary);
}

/// The file under the folder that a name gives, when it is a regular file that stays inside once links are followed.
std::optional<std::filesystem::path> FileInside(const std::filesystem::path& folder, const std::string& name) {
  std::error_code error;
  const std::filesystem::path root = std::filesystem::canonical(folder, error);
  if (error) return std::nullopt;
  const std::filesystem::path file = std::filesystem::canonical(root / name, error);
  if (error || !std::filesystem::is_regular_file(file, error) || file.parent_path() != root) return std::nullopt;
  return file;
}

/// The line of a header in a request's head, from its name to its line break; empty when there is none.
std::string_view HeaderLine(std::string_view head, std::string_view name) {
  // The search begins at the first line break, so the request line is never taken for a header.
  // The first match wins. The result points into the head, which ReadHead relies on to find the
  // line's offset.
  for (size_t start = head.find("\r\n"); start != head.npos; start = head.find("\r\n", start + 2)) {
    const std::string_view line = head.substr(start + 2, head.find("\r\n", start + 2) - start - 2);
    if (line.size() > name.size() && line[name.size()] == ':' &&
        Strings::EqualsIgnoreCase(line.substr(0, name.size()), name))
      return line;
  }
  return {};
}

std::string_view HeaderValue(std::string_view line) {
  return line.empty() ? line : Strings::Trimmed(line.substr(line.find(':') + 1));
}

/// A request that has arrived whole, as the router reads it, and the reply that it writes.
class BufferStream final : public httplib::Stream {
 public:
  BufferStream(std::string_view request, std::string& reply, std::string address)
      : _request(request), _reply(reply), _address(std::move(address)) {}

  bool is_readable() const override { return _read < _request.size(); }
  bool is_writable() const override { return true; }
  ssize_t read(char* ptr, size_t size) override {
    const size_t count = std::min(size, _request.size() - _read);
    std::memcpy(ptr, _request.data() + _read, count);
    _read += count;
    return static_cast<ssize_t>(count);
  }
  ssize_t write(const char* ptr, size_t size) override {
    _reply.append(ptr, size);
    return static_cast<ssize_t>(size);
  }
  void get_remote_ip_and_port(std::string& ip, int& port) const override {
    ip = _address;
    port = 0;
  }
  void get_local_ip_and_port(std::string& ip, int& port) const override {
    ip = kLoopback;
    port = 0;
  }
  socket_t socket() const override { return INVALID_SOCKET; }

 private:
  std::string_view _request;
  size_t _read = 0;
  std::string& _reply;
  std::string _address;
};

/// The routes, applied to requests that have been read in full elsewhere.
class Router final : public httplib::Server {
 public:
  std::string Answer(std::string_view request, const std::string& address) {
    std::string reply;
    BufferStream stream(request, reply, address);
    bool closed = false;
    // The true asks for a reply that closes the connection, which fits Send: it shuts the writing
    // side after one reply.
    process_request(stream, true, closed, nullptr);
    return reply;
  }
};

// Moves from Receiving through Answering and Sending to Lingering. A head that is too large skips
// Answering, as its refusal needs no router.
struct Connection {
  enum class Phase { Receiving, Answering, Sending, Lingering };

  int socket = -1;
  std::string address;
  Phase phase = Phase::Receiving;
  // When CloseOverdue may close it. Accept, Reply and Send each set it for the phase they begin;
  // Answering sets none.
  SteadyClock::time_point due;
  std::string received;
  /// Known once the head has arrived: the head and the body together.
  std::optional<size_t> wholeSize;
  std::string reply;
  size_t sent = 0;
};

std::string AddressOf(const sockaddr_in& address) {
  char text[INET_ADDRSTRLEN] = {};
  inet_ntop(AF_INET, &address.sin_addr, text, sizeof text);
  return text;
}

}  // namespace

struct HttpHost::Listener {
  using Job = std::packaged_task<Dispatcher::Answer()>;
  struct Request {
    uint64_t connection;
    std::string text;
    std::string address;
  };

  Listener(Dispatcher& dispatcher, HostLimits limits) : dispatcher(dispatcher), limits(limits) {}

  /// On an answering thread: hands the call to the polling thread and waits for its answer.
  void OnCall(const httplib::Request& request, httplib::Response& response) {
    // The job refers to the request instead of copying it. That works because this thread stays in
    // get below until the job has run or been destroyed.
    Job job([&] {
      if (followsCallersClock) FollowClockOf(request);
      return dispatcher.Respond(request.matches[1].str(), request.get_header_value("tr"), AsBytes(request.body));
    });
    std::future<Dispatcher::Answer> answer = job.get_future();
    // Stands unless Write replaces it, so a call that is turned away or dropped while closing is
    // answered with 503.
    response.status = kServiceUnavailable;
    {
      const std::lock_guard lock(mutex);
      // Checked under the lock with which Stop sets it and clears the jobs. A job added after that
      // would never run, and this thread would wait for good.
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
    router.Post(R"(/game/(\w+))", [this](const auto& request, auto& response) { OnCall(request, response); });
    router.Get("/live/gateway/Gateway.json", [gateway = ReadDocument("Gateway").Dump()](const auto&, auto& response) {
      response.set_content(gateway, "application/json");
    });
    // The name has no slash and starts with a word character, so ".." does not match; FileInside
    // then deals with links.
    router.Get(R"(/bundles/live/android/(\w[\w.-]*))",
               [folder = Resources::DataFolder() / "bundles"](const auto& request, auto& response) {
                 const std::optional<std::filesystem::path> file = FileInside(folder, request.matches[1].str());
                 const std::optional<std::string> text = file ? Files::ReadText(*file) : std::nullopt;
                 response.status = text ? kOk : kNotFound;
                 if (text) response.set_content(*text, kBinary);
               });
    // An oversized body is answered like any undecodable request: Write turns the router's 413
    // into a 200 with the plain JSON refusal. Other errors keep their status.
    router.set_error_handler(
        [refusal = Dispatcher::Undecodable()](const httplib::Request&, httplib::Response& response) {
          if (response.status == kPayloadTooLarge) Write(refusal, response);
        });
  }

  // A wanted port of 0 lets the system choose one, and getsockname then tells which. On failure
  // the descriptors stay open for Stop to close.
  void Listen(int wantedPort) {
    listening = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    wake = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    if (listening < 0 || wake < 0) throw std::system_error(errno, std::generic_category(), "cannot listen");
    // Without it a restarted server would wait for the last one's connections to time out.
    const int on = 1;
    setsockopt(listening, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(wantedPort));
    inet_pton(AF_INET, kLoopback, &address.sin_addr);
    socklen_t size = sizeof address;
    if (bind(listening, reinterpret_cast<sockaddr*>(&address), size) != 0 || ::listen(listening, kBacklog) != 0 ||
        getsockname(listening, reinterpret_cast<sockaddr*>(&address), &size) != 0)
      throw std::runtime_error(Format("cannot listen on port {0}", wantedPort));
    port = ntohs(address.sin_port);
  }

  void Start() {
    gathering = std::thread([this] { Gather(); });
    for (int i = 0; i < kAnsweringThreads; ++i) answering.emplace_back([this] { AnswerRequests(); });
  }

  // Also works when Start was never reached: there are no threads to join, and descriptors still
  // at -1 are skipped.
  void Stop() {
    {
      const std::lock_guard lock(mutex);
      closing = true;
      // Destroying the jobs breaks their promises, which wakes the answering threads from get.
      // Without this the joins below would wait for calls that nobody runs.
      jobs.clear();
    }
    {
      const std::lock_guard lock(requestMutex);
      stopping = true;
    }
    requestAdded.notify_all();
    Wake();
    if (gathering.joinable()) gathering.join();
    for (std::thread& thread : answering) thread.join();
    // Only after the join, since until then the gathering thread uses the connections and both
    // descriptors.
    for (auto& [id, connection] : connections) close(connection.socket);
    if (listening >= 0) close(listening);
    if (wake >= 0) close(wake);
  }

  // Makes the gathering thread's poll return. The eventfd adds up what is written, so several
  // wakes before one read count as one.
  void Wake() const {
    const uint64_t one = 1;
    [[maybe_unused]] const ssize_t written = ::write(wake, &one, sizeof one);
  }

  // On the answering threads.

  void AnswerRequests() {
    for (;;) {
      Request request;
      {
        std::unique_lock lock(requestMutex);
        requestAdded.wait(lock, [&] { return stopping || !requests.empty(); });
        // Requests still queued are given up on stopping.
        if (stopping) return;
        request = std::move(requests.front());
        requests.pop_front();
      }
      // Runs without the lock, as a game call can block here until the next Poll, while the
      // gathering thread needs the lock to queue requests.
      std::string reply = router.Answer(request.text, request.address);
      {
        const std::lock_guard lock(requestMutex);
        replies.emplace_back(request.connection, std::move(reply));
      }
      // Comes after the reply is queued, so that the gathering thread finds it when it wakes.
      Wake();
    }
  }

  // On the gathering thread, which alone touches the connections.

  void Gather() {
    std::vector<pollfd> watched;
    std::vector<uint64_t> watchedIds;
    while (!IsStopping()) {
      watched = {{listening, POLLIN, 0}, {wake, POLLIN, 0}};
      // Two placeholders keep the indexes equal to those of watched, where connections start at 2.
      // Real ids start at 1.
      watchedIds = {0, 0};
      SteadyClock::time_point next = SteadyClock::now() + kLongestWait;
      for (const auto& [id, connection] : connections) {
        // While an answer is awaited no event is asked for, or unread input would make poll return
        // at once again and again. Errors and hang-ups are reported regardless.
        const short events = connection.phase == Connection::Phase::Sending     ? POLLOUT
                             : connection.phase == Connection::Phase::Answering ? 0
                                                                                : POLLIN;
        watched.push_back({connection.socket, events, 0});
        watchedIds.push_back(id);
        next = std::min(next, connection.due);
      }
      // Rounded up, so that poll does not return a fraction of a millisecond early and find
      // nothing due yet. A time already past becomes 0, since a negative one would wait without
      // limit.
      const auto wait = std::chrono::ceil<std::chrono::milliseconds>(next - SteadyClock::now());
      if (poll(watched.data(), watched.size(), static_cast<int>(std::max<int64_t>(wait.count(), 0))) < 0 &&
          errno != EINTR)
        return;

      if (watched[1].revents) TakeReplies();
      if (watched[0].revents) Accept();
      for (size_t i = 2; i < watched.size(); ++i) {
        if (watched[i].revents) Serve(watchedIds[i]);
      }
      CloseOverdue();
    }
  }

  bool IsStopping() {
    const std::lock_guard lock(requestMutex);
    return stopping;
  }

  void TakeReplies() {
    uint64_t count = 0;
    // The counter is reset before the queue is taken. The other way round, a reply queued in
    // between would lose its wake-up and lie there until something else ended the poll.
    [[maybe_unused]] const ssize_t read = ::read(wake, &count, sizeof count);
    std::deque<std::pair<uint64_t, std::string>> taken;
    {
      const std::lock_guard lock(requestMutex);
      taken.swap(replies);
    }
    for (auto& [id, reply] : taken) {
      const auto found = connections.find(id);
      // The client has left in the meantime, so its reply is dropped.
      if (found == connections.end()) continue;
      Reply(found->second, std::move(reply), limits.replyTime);
    }
  }

  void Accept() {
    // Takes all waiting connections until accept4 fails, which on this non-blocking socket it does
    // once the queue is empty.
    for (;;) {
      sockaddr_in address{};
      socklen_t size = sizeof address;
      const int socket = accept4(listening, reinterpret_cast<sockaddr*>(&address), &size, SOCK_NONBLOCK | SOCK_CLOEXEC);
      if (socket < 0) return;
      Connection connection{.socket = socket, .address = AddressOf(address)};
      if (static_cast<int>(connections.size()) >= limits.connections ||
          CountFrom(connection.address) >= limits.connectionsPerAddress) {
        // Accepted first and then closed without a reply; left in the queue it would keep waking
        // poll.
        close(socket);
        continue;
      }
      const int on = 1;
      setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
      // One deadline for the whole request: Receive does not extend it when more bytes arrive.
      connection.due = SteadyClock::now() + limits.requestTime;
      // Ids are never used again, unlike socket numbers, so a late reply cannot reach a newer
      // connection.
      connections.emplace(++lastId, std::move(connection));
    }
  }

  // Connections in every phase count, lingering ones included.
  int CountFrom(const std::string& address) const {
    return static_cast<int>(
        std::ranges::count_if(connections, [&](const auto& entry) { return entry.second.address == address; }));
  }

  void Serve(uint64_t id) {
    const auto found = connections.find(id);
    if (found == connections.end()) return;
    Connection& connection = found->second;
    const bool open = connection.phase == Connection::Phase::Sending ? Send(connection) : Receive(id, connection);
    if (!open) Close(found);
  }

  /// False once the connection is to be closed.
  bool Receive(uint64_t id, Connection& connection) {
    char chunk[kReadChunk];
    const ssize_t count = recv(connection.socket, chunk, sizeof chunk, 0);
    // Nothing to read just now is no failure; other errors end the connection.
    if (count < 0) return errno == EAGAIN || errno == EINTR;
    // The client has closed its side. While Lingering this is the end that was waited for;
    // earlier, the request is given up.
    if (count == 0) return false;
    // Past its request, what a client sends is dropped.
    if (connection.phase != Connection::Phase::Receiving) return true;

    // Never more than the head allows, or than the head and the body that it announced.
    const size_t room = connection.wholeSize ? *connection.wholeSize - connection.received.size()
                                             : limits.headSize + kHeadEnd.size() - connection.received.size();
    connection.received.append(chunk, std::min(static_cast<size_t>(count), room));
    if (!connection.wholeSize) ReadHead(connection);
    if (!connection.wholeSize) {
      if (connection.received.size() > limits.headSize) Reply(connection, std::string(kHeadTooLarge), kLingerTime);
      return true;
    }
    if (connection.received.size() >= *connection.wholeSize) {
      // Cuts off what follows the announced length. With a head of 200 bytes and a length of 50,
      // 260 received bytes become 250. For a body that is too large, only the head remains.
      connection.received.resize(*connection.wholeSize);
      connection.phase = Connection::Phase::Answering;
      {
        const std::lock_guard lock(requestMutex);
        requests.push_back({id, std::move(connection.received), connection.address});
      }
      requestAdded.notify_one();
    }
    return true;
  }

  /// Once the head has arrived, learns how long the whole request is. A body larger than a request may be is not
  /// waited for: the head alone goes on, to be refused for its length.
  void ReadHead(Connection& connection) const {
    const size_t end = connection.received.find(kHeadEnd);
    // Called again after each chunk until the blank line is there.
    if (end == std::string::npos || end > limits.headSize) return;
    const size_t headSize = end + kHeadEnd.size();
    const std::string_view head = std::string_view(connection.received).substr(0, headSize);
    const std::optional<size_t> length = Strings::Parse<uint64_t>(HeaderValue(HeaderLine(head, "Content-Length")));
    const bool fits = length && *length <= Dispatcher::kMaxRequestSize;
    // A head of 300 bytes with a length of 1000 gives 1300. Without a usable length, or with one
    // above 4194304, it is 300.
    connection.wholeSize = headSize + (fits ? *length : 0);

    // The client waits to be told to go on, which the router would only say once the body were here.
    if (const std::string_view expect = HeaderLine(head, "Expect"); !expect.empty() && fits && *length > 0) {
      // The offset is taken before the erase, which shifts the text that the views point into;
      // afterwards only the view's own size is used. The 2 is the line break: "Expect:
      // 100-continue" takes 22 bytes away, so a whole size of 1300 becomes 1278.
      const size_t at = static_cast<size_t>(expect.data() - connection.received.data());
      connection.received.erase(at, expect.size() + 2);
      *connection.wholeSize -= expect.size() + 2;
      [[maybe_unused]] const ssize_t sent = send(connection.socket, kContinue.data(), kContinue.size(), MSG_NOSIGNAL);
    }
  }

  void Reply(Connection& connection, std::string reply, std::chrono::milliseconds time) const {
    // Frees the request's memory, or leaves the string empty after its text was moved into the
    // queue.
    connection.received = {};
    connection.reply = std::move(reply);
    connection.sent = 0;
    connection.phase = Connection::Phase::Sending;
    connection.due = SteadyClock::now() + time;
  }

  // Sends as much as the socket takes and goes on from there at the next POLLOUT. If 60000 of
  // 100000 bytes went out, the next call starts at 60000. False means that the connection is to be
  // closed.
  bool Send(Connection& connection) const {
    // Without MSG_NOSIGNAL, writing to a client that has gone would raise SIGPIPE, which by
    // default ends the process.
    const ssize_t count = send(connection.socket, connection.reply.data() + connection.sent,
                               connection.reply.size() - connection.sent, MSG_NOSIGNAL);
    if (count < 0) return errno == EAGAIN || errno == EINTR;
    connection.sent += static_cast<size_t>(count);
    if (connection.sent < connection.reply.size()) return true;
    // Closing while the client still sends would throw away the reply on its way, so its side is awaited.
    shutdown(connection.socket, SHUT_WR);
    connection.reply = {};
    connection.phase = Connection::Phase::Lingering;
    connection.due = SteadyClock::now() + kLingerTime;
    return true;
  }

  void CloseOverdue() {
    const SteadyClock::time_point now = SteadyClock::now();
    for (auto at = connections.begin(); at != connections.end();) {
      // An Answering connection is spared, since its reply is still to come and will bring a new
      // deadline.
      const bool overdue = at->second.phase != Connection::Phase::Answering && at->second.due <= now;
      at = overdue ? Close(at) : std::next(at);
    }
  }

  // Returns the entry after the erased one, so that CloseOverdue can go on with its loop.
  std::map<uint64_t, Connection>::iterator Close(std::map<uint64_t, Connection>::iterator at) {
    close(at->second.socket);
    return connections.erase(at);
  }

  /// On the polling thread, where the calls are answered.
  static void FollowClockOf(const httplib::Request& request) {
    const std::optional<int64_t> told = Strings::ParseLong(request.get_header_value(kGameClockHeader));
    if (told) BattleClock::Tell(*told);
  }

  Dispatcher& dispatcher;
  const HostLimits limits;
  // Atomic because the owner sets it while jobs may be reading it on another thread.
  std::atomic<bool> followsCallersClock = false;
  Router router;
  int port = 0;
  int listening = -1;
  int wake = -1;

  std::thread gathering;
  std::map<uint64_t, Connection> connections;
  // The id given last; Accept raises it before use, which keeps 0 free.
  uint64_t lastId = 0;

  std::vector<std::thread> answering;
  // Guards requests, replies and stopping, which the gathering and answering threads share.
  std::mutex requestMutex;
  std::condition_variable requestAdded;
  std::deque<Request> requests;
  std::deque<std::pair<uint64_t, std::string>> replies;
  bool stopping = false;

  // Guards jobs and closing, which the answering threads share with Poll and Stop.
  std::mutex mutex;
  std::condition_variable jobAdded;
  std::deque<Job> jobs;
  bool closing = false;
};

HttpHost::HttpHost(Dispatcher& dispatcher, int port, HostLimits limits)
    : _listener(std::make_unique<Listener>(dispatcher, limits)) {
  // The same limit as in ReadHead, so a head that was sent on alone for its length gets the
  // router's 413.
  _listener->router.set_payload_max_length(Dispatcher::kMaxRequestSize);
  _listener->AddRoutes();
  // From here on descriptors may be open, and the destructor does not run when a constructor
  // throws, so Stop has to close them.
  try {
    _listener->Listen(port);
  } catch (...) {
    _listener->Stop();
    throw;
  }
  _listener->Start();
}

// No Poll may still be running, as it uses the listener that goes away here.
HttpHost::~HttpHost() { _listener->Stop(); }

void HttpHost::FollowCallersClock() { _listener->followsCallersClock = true; }

std::string HttpHost::Address() const { return Format("http://{0}:{1}/", kLoopback, _listener->port); }

// Waits up to patience for a first job and returns without doing anything if none comes.
void HttpHost::Poll(std::chrono::milliseconds patience) {
  std::deque<Listener::Job> jobs;
  {
    std::unique_lock lock(_listener->mutex);
    _listener->jobAdded.wait_for(lock, patience, [&] { return !_listener->jobs.empty(); });
    // The jobs are taken out so that they run without the lock. Calls arriving meanwhile can be
    // queued and wait for the next Poll.
    jobs.swap(_listener->jobs);
  }
  for (Listener::Job& job : jobs) job();
}

}  // namespace Server
