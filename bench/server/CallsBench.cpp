/*
 * Times the traffic between client and server within one process, and splits its cost between the
 * two sides. A session loads the game's content, logs a guest in, enlarges that player and hands
 * encoded requests straight to the dispatcher. Each benchmark then chooses what falls under the
 * timer: decoding and merging a login, the client's part of a purchase, the server's part, or the
 * start of a whole local server. What the servers store goes into a temporary folder.
 */
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>

#include "engine/assets/Preferences.h"
#include "engine/assets/Resources.h"
#include "framework/core/locale/QvLocaleTable.h"
#include "game/content/boxes/RandomBoxProcessResult.h"
#include "game/content/items/GameTable_Item.h"
#include "game/definitions/GameTable.h"
#include "net/LocalServer.h"
#include "net/PacketCodec.h"
#include "net/calls/AccountCalls.h"
#include "net/calls/StoreCalls.h"
#include "player/FullUserData.h"
#include "server/core/Call.h"
#include "server/core/Dispatcher.h"

namespace {

/// A folder that is removed again.
struct Scratch {
  // The process id in the name keeps two running benchmarks apart. Within one process the path is
  // the same for each Scratch, so only one may live at a time: the first to go would take the
  // other's files with it.
  Scratch() { std::filesystem::create_directories(path); }
  ~Scratch() { std::filesystem::remove_all(path); }
  std::filesystem::path path =
      std::filesystem::temp_directory_path() / ("nightwarden-bench-" + std::to_string(getpid()));
};

/// A logged-in guest, and the server without its HTTP.
class Session {
 public:
  Session(int characters, int equipment) {
    Resources::MountPackedBundles();
    Qv::QvLocaleTable::Initialize();
    GameTable::LoadDesignTables();
    _server = std::make_unique<Server::Dispatcher>(scratch.path);
    // The guest has to exist before it can be enlarged, so this login is answered while the player
    // is still small.
    const int64_t account = std::stoll(LogIn()->userData->uniqueID);
    _server->Transact([&](Server::Call& call) {
      Server::Player& player = call.LoadPlayer(account);
      for (int i = 0; i < characters; ++i) player.AddCharacter(ServerData_Actor::Create("PC_003_Bram", 1, 0));
      RandomBoxProcessResult gains;
      gains.AddItem(*GameTable_Item::Instance()->FindItemData("Equip_Weapon_R"), equipment);
      // A large balance for the benchmarks that buy again and again in one session.
      gains.cash[eCashType::FREE] = 1'000'000'000;
      player.Grant(gains);
    });
  }

  // Keeps the request and its encoded reply, so that a benchmark can decode the same bytes
  // repeatedly, and the token, which later purchases carry.
  Ptr<ServerResponse_Login> LogIn() {
    lastLogin = New<ServerRequest_Login>();
    lastLogin->accessToken = "bench";
    loginReply = Answer(*lastLogin, Encode(*lastLogin));
    const auto reply = Decode<ServerResponse_Login>(*lastLogin, loginReply);
    _token = reply->loginToken;
    return reply;
  }

  // The snapshot may be null when only the server's side is of interest, as in
  // ServersShareOfAPurchase.
  Ptr<ServerRequest_Purchase_Product> NewPurchase(const Ptr<ServerData_UserFull>& snapshot) const {
    const auto request = New<ServerRequest_Purchase_Product>(snapshot);
    request->loginToken = _token;
    request->itemTid = "Common_Silver";
    return request;
  }

  static Bytes Encode(IServerRequest& request) { return PacketCodec(request.tr).Encode(request.SerializePacket()); }
  Bytes Answer(const IServerRequest& request, const Bytes& body) {
    return _server->Respond(request.API(), request.tr, body).body;
  }
  template <class Response>
  static Ptr<Response> Decode(const IServerRequest& request, const Bytes& body) {
    // The request's `tr` sets up the codec here as it did for encoding, so a reply must be decoded
    // with the request that it answers. A refusal throws and thus cannot pass for a fast success.
    const auto reply = New<Response>();
    reply->DeserializePacket(PacketCodec(request.tr).Decode(body));
    if (!reply->IsSuccess()) throw std::runtime_error(request.method + " was refused");
    return reply;
  }

  // Declared before the server, so that the folder exists when the server opens it and is removed
  // only after the server is gone.
  Scratch scratch;
  Ptr<ServerRequest_Login> lastLogin;
  Bytes loginReply;

 private:
  std::unique_ptr<Server::Dispatcher> _server;
  std::string _token;
};

// The budget is 30 ms.
void DecodeAndMergeALargePlayer(benchmark::State& state) {
  Session session(300, 1000);
  // Logs in again, as the reply kept by the constructor dates from before the characters and
  // equipment were added.
  session.LogIn();
  for (auto _ : state) {
    New<FullUserData>()->ParseServerUserData(
        Session::Decode<ServerResponse_Login>(*session.lastLogin, session.loginReply));
  }
}
BENCHMARK(DecodeAndMergeALargePlayer)->Unit(benchmark::kMillisecond);

// Snapshot, check, encoding, decoding and merge. The budget is 4 ms.
void ClientsShareOfALargePlayersPurchase(benchmark::State& state) {
  Session session(300, 1000);
  const auto player = New<FullUserData>();
  player->ParseServerUserData(session.LogIn());
  for (auto _ : state) {
    // Each purchase starts from the data that the previous reply was merged into.
    const auto request = session.NewPurchase(player->LastUserData());
    benchmark::DoNotOptimize(request->CheckAvailability());
    const Bytes body = Session::Encode(*request);
    // The server's work is left out of the time.
    state.PauseTiming();
    const Bytes answer = session.Answer(*request, body);
    state.ResumeTiming();
    player->ParseServerUserData(Session::Decode<ServerResponse_Purchase>(*request, answer));
  }
}
BENCHMARK(ClientsShareOfALargePlayersPurchase)->Unit(benchmark::kMillisecond)->Iterations(50);

// The budget is 300 ms.
void StartTheServer(benchmark::State& state) {
  const Scratch scratch;
  for (auto _ : state) {
    auto server = std::make_unique<LocalServer>(scratch.path);
    state.PauseTiming();
    // The server must be gone before the next one starts in the same folder. Its shutdown is not
    // timed.
    server = nullptr;
    state.ResumeTiming();
  }
}
// Real time also counts the waiting that processor time would leave out.
BENCHMARK(StartTheServer)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

template <class Work>
double MillisecondsOf(Work work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Takes a copy, so sorting leaves the caller's order alone. The list must not be empty. Of 200
// times it picks index 200 * 99 / 100 = 198, the second longest.
double Percentile99(std::vector<double> times) {
  std::ranges::sort(times);
  return times[times.size() * 99 / 100];
}

// A call may take 5 ms more than the disk does.
void ServersShareOfAPurchase(benchmark::State& state) {
  Session session(state.range(0), state.range(1));
  // Lies in the same folder as the server's data, so a one-row insert here shows what the disk
  // alone costs.
  Server::Database bare(session.scratch.path / "bare.db");
  bare.Execute("CREATE TABLE bare (value INTEGER)");
  std::vector<double> calls, commits;
  for (auto _ : state) {
    const auto request = session.NewPurchase(nullptr);
    const Bytes body = Session::Encode(*request);
    calls.push_back(MillisecondsOf([&] { session.Answer(*request, body); }));
    commits.push_back(MillisecondsOf([&] { bare.Execute("INSERT INTO bare VALUES (1)"); }));
  }
  state.counters["call_p99_ms"] = Percentile99(calls);
  state.counters["commit_p99_ms"] = Percentile99(commits);
}
// The arguments are the characters and the pieces of equipment, for a small player and a large
// one.
BENCHMARK(ServersShareOfAPurchase)->Unit(benchmark::kMillisecond)->Args({10, 30})->Args({300, 1000})->Iterations(200);

}  // namespace
