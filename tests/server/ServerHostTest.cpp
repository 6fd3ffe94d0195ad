// What the host gives clients that are slow, greedy or curious, while others are served.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "base/Crypto.h"
#include "base/Files.h"
#include "engine/assets/Resources.h"
#include "engine/http/HttpRequest.h"
#include "engine/platform/LaunchOptions.h"
#include "net/calls/AccountCalls.h"
#include "server/core/HttpHost.h"
#include "support/game/ServerTest.h"

using namespace std::chrono_literals;

namespace {

using SteadyClock = std::chrono::steady_clock;

/// A raw connection to the host, from a loopback address of its own choosing.
class Client {
 public:
  Client(const std::string& hostAddress, const char* from = "127.0.0.2") : _socket(socket(AF_INET, SOCK_STREAM, 0)) {
    // Five seconds bound each single recv and send, so a host that neither answers nor closes
    // makes a test fail instead of hanging it.
    const timeval patience{.tv_sec = 5, .tv_usec = 0};
    setsockopt(_socket, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    setsockopt(_socket, SOL_SOCKET, SO_SNDTIMEO, &patience, sizeof patience);
    sockaddr_in local{.sin_family = AF_INET};
    inet_pton(AF_INET, from, &local.sin_addr);
    // The bind must come before connect, as it fixes the address that the host sees as the peer.
    // The port stays zero, so the system picks a free one and several clients can share an
    // address.
    EXPECT_EQ(bind(_socket, reinterpret_cast<sockaddr*>(&local), sizeof local), 0);
    const size_t colon = hostAddress.rfind(':');
    sockaddr_in host{.sin_family = AF_INET, .sin_port = htons(std::stoi(hostAddress.substr(colon + 1)))};
    inet_pton(AF_INET, "127.0.0.1", &host.sin_addr);
    EXPECT_EQ(connect(_socket, reinterpret_cast<sockaddr*>(&host), sizeof host), 0);
  }
  ~Client() { close(_socket); }
  // A copy would hold the same descriptor, and the second destructor would close it again.
  Client(const Client&) = delete;

  /// False once the host has stopped listening.
  bool Send(std::string_view text) { return send(_socket, text.data(), text.size(), MSG_NOSIGNAL) > 0; }

  /// Everything until the host closes, or what came within the patience.
  std::string ReadToEnd() {
    std::string text;
    char chunk[4096];
    ssize_t count = 0;
    while ((count = recv(_socket, chunk, sizeof chunk, 0)) > 0) text.append(chunk, static_cast<size_t>(count));
    // Zero is an orderly close and ECONNRESET an abrupt one. When the patience runs out, recv
    // gives -1 with another errno, and the flag stays false.
    _closedByHost = count == 0 || errno == ECONNRESET;
    return text;
  }
  // Has a meaning only after ReadToEnd, which sets it.
  bool ClosedByHost() const { return _closedByHost; }

 private:
  int _socket;
  bool _closedByHost = false;
};

class ServerHostTest : public ServerTest {
 protected:
  static std::string Address() { return LaunchOptions::Get().serverUrl; }

  // Gives the body on a 200 and otherwise the status as text, so that a refusal can be compared
  // with "404". The path is joined on as it is, without a slash between.
  static std::string Fetch(const std::string& path) {
    HttpRequest transfer = HttpRequest::Get(Address() + path);
    transfer.Send();
    while (!transfer.IsDone()) HttpRequest::WaitForActivity(5ms);
    return transfer.Status() == 200 ? transfer.Text() : std::to_string(transfer.Status());
  }

  static std::string Trimmed(const std::string& address) { return address.substr(0, address.size() - 1); }
};

TEST_F(ServerHostTest, ClientsThatSendTheirHeadersSlowlyKeepNobodyWaiting) {
  std::vector<std::unique_ptr<Client>> slow;
  for (int i = 0; i < 24; ++i) {
    slow.push_back(std::make_unique<Client>(Trimmed(Address())));
    // The blank line that ends a head is left out, so the host has 24 requests that it can't
    // answer yet.
    slow.back()->Send("POST /game/getlogin HTTP/1.1\r\nHost: 127.0.0.1\r\n");
  }
  const auto start = SteadyClock::now();
  ASSERT_EQ(LogInAgain(), eServerResult::OK_Success);
  EXPECT_LT(SteadyClock::now() - start, 2s);
  // One more line each still finishes no head, and an ordinary fetch must get through all the
  // same.
  for (const auto& client : slow) client->Send("X-More: 1\r\n");
  EXPECT_EQ(Json::Parse(Fetch("live/gateway/Gateway.json"))["version"].Count(), 2);
}

TEST_F(ServerHostTest, ARequestMustArriveWholeInTime) {
  Server::HostLimits limits;
  limits.requestTime = 300ms;
  Server::HttpHost host(ServerCore(), 0, limits);
  Client client(Trimmed(host.Address()));
  const auto start = SteadyClock::now();
  for (int line = 0; line < 30 && client.Send(line == 0 ? "GET /live/gateway/Gateway.json HTTP/1.1\r\n" : "X: 1\r\n");
       ++line)
    std::this_thread::sleep_for(50ms);
  EXPECT_EQ(client.ReadToEnd(), "");
  EXPECT_TRUE(client.ClosedByHost());
  // A host that never closed would hold ReadToEnd for its five seconds and so miss this bound.
  EXPECT_LT(SteadyClock::now() - start, 3s);
}

TEST_F(ServerHostTest, AFloodOfHeaderLinesIsCutOffAtTheHeadsLimit) {
  Client client(Trimmed(Address()));
  client.Send("GET /live/gateway/Gateway.json HTTP/1.1\r\n");
  const std::string line = "X-Filler: " + std::string(100, 'a') + "\r\n";
  // Each line is 10 + 100 + 2 = 112 bytes, so at most 224,000 bytes go out. A failed send ends the
  // flood sooner.
  for (int i = 0; i < 2000 && client.Send(line); ++i) {
  }
  EXPECT_TRUE(client.ReadToEnd().starts_with("HTTP/1.1 431 ")) << "the head is refused as soon as it is too long";
  EXPECT_TRUE(client.ClosedByHost());
  EXPECT_EQ(Json::Parse(Fetch("live/gateway/Gateway.json"))["version"].Count(), 2);
}

TEST_F(ServerHostTest, OneAddressHoldsOnlySoManyConnections) {
  Server::HostLimits limits;
  limits.connectionsPerAddress = 3;
  Server::HttpHost host(ServerCore(), 0, limits);
  std::vector<std::unique_ptr<Client>> held;
  for (int i = 0; i < 3; ++i) held.push_back(std::make_unique<Client>(Trimmed(host.Address())));
  // The constructor expects connect to succeed even here, so the refusal shows only as a close
  // without a byte of answer.
  Client oneTooMany(Trimmed(host.Address()));
  EXPECT_EQ(oneTooMany.ReadToEnd(), "");
  EXPECT_TRUE(oneTooMany.ClosedByHost());

  // The three held connections are still open, so an answer here shows that the count is kept by
  // address and not for the whole host.
  Client fromElsewhere(Trimmed(host.Address()), "127.0.0.3");
  fromElsewhere.Send("GET /live/gateway/Gateway.json HTTP/1.1\r\nHost: x\r\n\r\n");
  EXPECT_TRUE(fromElsewhere.ReadToEnd().starts_with("HTTP/1.1 200 "));

  held.pop_back();
  // Destroying the client closes its socket, but the host needs a moment to notice before the
  // place is free.
  std::this_thread::sleep_for(100ms);
  Client again(Trimmed(host.Address()));
  again.Send("GET /live/gateway/Gateway.json HTTP/1.1\r\nHost: x\r\n\r\n");
  EXPECT_TRUE(again.ReadToEnd().starts_with("HTTP/1.1 200 ")) << "a closed connection frees its place";
}

TEST_F(ServerHostTest, ALinkInTheBundleFolderLeadsNowhereOutsideIt) {
  const std::filesystem::path folder = Resources::DataFolder() / "bundles";
  // Named as a list, not a bundle, so that a server starting beside this test on the same folder never mounts it.
  const std::string name = "link-" + Crypto::NewGuid() + ".txt";
  // Takes the link away at the end of the test, also when an exception ends it early. Removing a
  // symlink leaves its target alone.
  struct Removed {
    std::filesystem::path link;
    ~Removed() { std::filesystem::remove(link); }
  } const link{folder / name};
  std::filesystem::create_symlink(Resources::DataFolder() / "resources" / "Server" / "Settings.json", link.link);
  EXPECT_EQ(Fetch("bundles/live/android/" + name), "404");

  // create_symlink fails on a name that exists, so the old link has to go first.
  std::filesystem::remove(link.link);
  std::filesystem::create_symlink(folder, link.link);
  EXPECT_EQ(Fetch("bundles/live/android/" + name), "404") << "a folder is no file";

  std::filesystem::remove(link.link);
  std::filesystem::create_symlink(folder / "versions.txt", link.link);
  // A link that stays inside the folder is served with its target's text, so it is the place a
  // link leads to that decides, not its being a link.
  EXPECT_EQ(Fetch("bundles/live/android/" + name), Files::ReadText(folder / "versions.txt").value());
}

}  // namespace
