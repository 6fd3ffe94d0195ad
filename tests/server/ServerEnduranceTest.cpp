/*
 * Wears the server down in two ways and checks that the player's balances still add up. Two tests
 * kill a separate server process in the middle of a transfer, start it again on the same folder
 * and send the request again if no reply came. They rely on a request keeping its transaction, so
 * that the server can tell a repetition from a new order. The third sends scrambled requests to
 * the core inside the test process, watches the log for exceptions and finally looks for negative
 * amounts.
 */
#include <csignal>
#include <thread>

#include "base/Clock.h"
#include "base/Log.h"
#include "base/Random.h"
#include "engine/http/HttpRequest.h"
#include "engine/platform/LaunchOptions.h"
#include "game/content/items/GameTable_Item.h"
#include "net/LocalServer.h"
#include "net/NetworkManager.h"
#include "net/PacketCodec.h"
#include "net/calls/StageResultCalls.h"
#include "net/calls/StoreCalls.h"
#include "server/core/Dispatcher.h"
#include "support/game/WealthyPlayerTest.h"

namespace {

using namespace std::chrono_literals;
using ServerEndurance = WealthyPlayerTest;

// An unoptimised build walks the same paths, a tenth as often.
#ifdef NDEBUG
constexpr int kKills = 100;
#else
constexpr int kKills = 10;
#endif
// 10,000 requests in an optimised build and 1,000 otherwise.
constexpr int kRequests = 100 * kKills;

/// One request, which can be sent any number of times with the same transaction, as the game sends it again.
template <class Request>
class Repeatable {
 public:
  using Response = typename Request::Response;

  // The codec is made from the request's transaction, which works because _request is declared
  // before _codec and so is initialised first. The login token is the one valid at this moment.
  explicit Repeatable(Ptr<Request> request) : _request(std::move(request)), _codec(_request->tr) {
    _request->loginToken = NetworkManager::Instance()->LoginToken();
  }

  HttpRequest SendTo(const LocalServer& server) const {
    HttpRequest transfer = HttpRequest::Post(server.Address() + "game/" + std::string(_request->API()),
                                             _codec.Encode(_request->SerializePacket()));
    transfer.SetRequestHeader("tr", _request->tr);
    // Read again for each sending, so a repeated request carries the current time but the old
    // transaction.
    transfer.SetRequestHeader(kGameClockHeader, std::to_string(Clock::UnixMilliseconds()));
    transfer.Send();
    // The result is not needed; the poll sets the transfer going, as the loop in KillDuring does.
    transfer.IsDone();
    return transfer;
  }

  /// The reply; null when none came.
  Ptr<Response> Await(HttpRequest transfer) const {
    while (!transfer.IsDone()) HttpRequest::WaitForActivity(5ms);
    // Only a broken connection counts as no answer. A refusal by the server is a reply like any
    // other.
    if (transfer.IsConnectionError()) return nullptr;
    const auto reply = New<Response>();
    reply->DeserializePacket(_codec.Decode(transfer.Body()));
    return reply;
  }

 private:
  Ptr<Request> _request;
  PacketCodec _codec;
};

/// One purchase of silver.
Repeatable<ServerRequest_Purchase_Product> Purchase(int count) {
  const auto request = New<ServerRequest_Purchase_Product>();
  request->itemTid = "Common_Silver";
  request->cnt = count;
  return Repeatable(request);
}

// Needs a reply, so callers use it only where one must have come.
int64_t GemsIn(const Ptr<ServerResponse_Purchase>& reply) { return reply->userData->moneyData->GetCashState(); }

/// Kills the server at a random moment of the transfer, up to a little longer than `typical`, and starts it again.
/// The reply, when one came all the same.
template <class Request>
Ptr<typename Request::Response> KillDuring(const Repeatable<Request>& call, std::unique_ptr<LocalServer>& server,
                                           const std::filesystem::path& folder,
                                           std::chrono::steady_clock::duration typical) {
  HttpRequest transfer = call.SendTo(*server);
  // With a typical time of 10 ms the kill falls between 0 and 12 ms, so it can hit before, during
  // or after the server's work.
  const auto moment = std::chrono::steady_clock::now() + typical * Random::Range(0.0f, 1.2f);
  while (std::chrono::steady_clock::now() < moment) transfer.IsDone();
  // SIGKILL cannot be caught, so the server gets no chance to flush or tidy up.
  kill(server->Process(), SIGKILL);
  // The transfer now ends either with a reply that had already come through or with a connection
  // error.
  auto reply = call.Await(std::move(transfer));
  // The old server object goes before the new one is made. Assigning directly would start the
  // second on the folder while the first still existed.
  server = nullptr;
  server = std::make_unique<LocalServer>(folder);
  return reply;
}

std::filesystem::path CopyOfTheServer() {
  const std::filesystem::path folder = ServerEndurance::ServerFolder().concat("-killed");
  // The killed server works on its own copy and leaves the fixture's folder alone. Without
  // options, this copies only the files directly in the folder.
  std::filesystem::copy(ServerEndurance::ServerFolder(), folder);
  return folder;
}

TEST_F(ServerEndurance, BeingKilledLosesNoAnsweredPurchaseAndRepeatsNone) {
  constexpr int kPrice = 60;
  const std::filesystem::path folder = CopyOfTheServer();
  // The balance that the server should have, carried through all rounds.
  int64_t gems = Me()->GetCash();
  auto server = std::make_unique<LocalServer>(folder);

  for (int round = 0; round < kKills; ++round) {
    // The two orders differ in size, so the balance shows which of them was lost or paid twice.
    const auto answered = Purchase(1), interrupted = Purchase(2);
    const auto start = std::chrono::steady_clock::now();
    // The first purchase is never disturbed; its duration serves as the typical time for the kill.
    // Starting from 1000 gems, it leaves 940 and the interrupted one 820.
    ASSERT_EQ(GemsIn(answered.Await(answered.SendTo(*server))), gems -= kPrice) << "round " << round;
    const bool wasAnswered =
        KillDuring(interrupted, server, folder, std::chrono::steady_clock::now() - start) != nullptr;

    // As the game does: only a call without an answer is sent again.
    gems -= 2 * kPrice;
    // An answered purchase is not checked here. If the kill had lost it, the first purchase of the
    // next round would show the wrong balance.
    if (!wasAnswered) ASSERT_EQ(GemsIn(interrupted.Await(interrupted.SendTo(*server))), gems) << "round " << round;
  }
  // Does the same for the last round, which has no next one.
  const auto last = Purchase(1);
  EXPECT_EQ(GemsIn(last.Await(last.SendTo(*server))), gems - kPrice);
}

TEST_F(ServerEndurance, ABattleResultThatTheServerDiedOverIsPaidOnceWhenSentAgain) {
  const std::filesystem::path folder = CopyOfTheServer();
  // Each battle lasts its thirty seconds on this test's clock, which the server keeps to.
  LaunchOptions::Get().serverFollowsClock = true;
  auto server = std::make_unique<LocalServer>(folder);
  int64_t silver = Silver();
  int sentAgain = 0;

  // Every play costs stamina, and the player has enough for twenty.
  constexpr int kPlays = kKills < 20 ? kKills : 20;
  for (int round = 0; round < kPlays; ++round) {
    // Each round makes new requests and so new transactions; only the sending again within a round
    // repeats one.
    const auto enter = New<ServerRequest_Play_Scenario>(Me()->LastUserData());
    enter->mainStage = enter->subStage = enter->difficulty = enter->squardIndex = 0;
    const auto start = std::chrono::steady_clock::now();
    // The two wrappers share one request and therefore one transaction, so the second can decode
    // the answer to the first.
    const auto entered = Repeatable(enter).Await(Repeatable(enter).SendTo(*server));
    ASSERT_TRUE(entered->IsSuccess()) << "round " << round;

    const auto report = New<ServerRequest_PlayResult_Scenario>(Me()->LastUserData());
    report->mainStage = report->subStage = report->difficulty = report->squardIndex = 0;
    report->squardAlived = {true, false, false};
    report->clearTime = 30;
    // The battle's thirty seconds pass on the test's clock only. The kill is timed with
    // steady_clock, which this does not move.
    Clock::Advance(TimeSpan::FromSeconds(report->clearTime));
    const Repeatable result(report);
    Ptr<ServerResponse_PlayResult> reply = KillDuring(result, server, folder, std::chrono::steady_clock::now() - start);
    sentAgain += reply == nullptr;
    if (!reply) reply = result.Await(result.SendTo(*server));
    ASSERT_TRUE(reply->IsSuccess()) << "round " << round << ": " << reply->Code();
    ASSERT_GT(reply->resultMoney->moneyDefault, 0);
    // The reply names its reward, so the expected balance grows by exactly that. A result paid
    // twice would leave more silver than this sum.
    ASSERT_EQ(reply->userData->moneyData->moneyDefault, silver += reply->resultMoney->moneyDefault)
        << "round " << round;
  }
  // Had every reply come through before its kill, the test would have proved nothing about
  // repetitions.
  EXPECT_GT(sentAgain, 0) << "no result was sent again";
  ASSERT_EQ(LogInAgain(), eServerResult::OK_Success);
}

/// Fills the members of a request with what the player has, what the tables have, and nonsense.
class Mutator {
 public:
  Mutator(std::vector<Json> numbers, std::vector<Json> texts)
      : _numbers(std::move(numbers)), _texts(std::move(texts)) {}

  // Keeps the keys and changes only values, going down through nested objects, so that many
  // packets still have a shape the server can read.
  Json Mutate(const Json& value) {
    if (value.IsBool()) return Json(Random::Range(0, 2) == 0);
    if (value.IsNumber()) return Any(_numbers);
    if (value.IsObject()) {
      Json object = Json::Object();
      for (const auto& [key, member] : value.Members()) object.Set(key, Mutate(member));
      return object;
    }
    // Half the texts stay as they are, which lets more requests past the first checks.
    if (value.IsString()) return Random::Range(0, 2) == 0 ? value : Any(_texts);
    // Null may stand for a text or for a list of either kind.
    const int shape = Random::Range(0, 5);
    // Of five equal chances, one keeps the value, one gives a text, one a list of texts and two a
    // list of numbers. Lists already in the packet end up here as well.
    if (shape < 2) return shape == 0 ? value : Any(_texts);
    Json list = Json::Array();
    // Zero to three entries, as the upper end of Range is excluded.
    for (int count = Random::Range(0, 4); count > 0; --count) list.Add(Any(shape == 2 ? _texts : _numbers));
    return list;
  }

 private:
  static const Json& Any(const std::vector<Json>& values) {
    // The list must not be empty.
    return values[Random::Range(0, static_cast<int>(values.size()))];
  }

  std::vector<Json> _numbers;
  std::vector<Json> _texts;
};

void ExpectNoNegativeAmount(const Json& value, std::string_view key) {
  if (value.IsNumber()) EXPECT_GE(value.AsLong(), 0) << key;
  // List entries have no name of their own, so a failure among them is reported under the name of
  // the list.
  for (const Json& item : value.Items()) ExpectNoNegativeAmount(item, key);
  for (const auto& [name, member] : value.Members()) ExpectNoNegativeAmount(member, name);
}

TEST_F(ServerEndurance, MutatedRequestsNeitherBreakItNorOverdrawAnything) {
  // Limits of the integer types stand beside IDs that the player really owns, without which few
  // requests would get past the ownership checks. 0 and 1 are listed twice and so drawn twice as
  // often.
  const std::vector<Json> numbers = {-1,
                                     0,
                                     0,
                                     1,
                                     1,
                                     2,
                                     3,
                                     10,
                                     255,
                                     -1000,
                                     INT32_MAX,
                                     INT32_MIN,
                                     INT64_MAX,
                                     Me()->HeadCharacter()->uniqueID,
                                     GiveCharacter("PC_003_Bram"),
                                     GiveEquipment("Equip_Weapon_R"),
                                     GiveRune("Rune_Might_1")};
  // IDs that the tables may know are mixed with empty, overlong and hostile texts.
  const std::vector<Json> texts = {"",
                                   "1",
                                   "2",
                                   "' OR 1=1 --",
                                   "../..",
                                   std::string(3000, 'x'),
                                   "Common_Silver",
                                   "Static_PremiumSummon10",
                                   "Store_Common",
                                   "Mat_Exp_1",
                                   "Box_Roulette",
                                   "Event_Roulette",
                                   "Event_Bingo",
                                   "BattlePass_Season1",
                                   "MISSION_KILL_ENPC",
                                   "Normal"};
  Mutator mutator(numbers, texts);
  std::vector<std::string> methods;
  for (const auto& [method, factory] : ServerCalls::All()) {
    // These would end the session, and everything after them would be refused at the door.
    if (method.find("Log") == std::string::npos && method.find("nregister") == std::string::npos)
      methods.push_back(method);
  }

  bool hasFailed = false;
  // The flag stays set once an exception is logged. The listener is declared after it and so is
  // destroyed before it.
  const Log::Listener failures(
      [&](Log::Level level, std::string_view) { hasFailed |= level == Log::Level::Exception; });
  int accepted = 0;
  for (int i = 0; i < kRequests; ++i) {
    // Takes the methods in turn, so each gets about the same number of tries.
    const Ptr<IServerRequest> request = ServerCalls::Create(methods[i % methods.size()]);
    Json packet = mutator.Mutate(Json::Parse(request->SerializePacket()));
    // The mutation scrambled these too; they are put back so that the request gets as far as its
    // handler.
    packet.Set("method", request->method);
    packet.Set("loginToken", NetworkManager::Instance()->LoginToken());
    packet.Remove("channelId");
    const PacketCodec codec(request->tr);
    Bytes body = codec.Encode(packet.Dump());
    // Every fiftieth body has one bit flipped after encoding, which tests the decoding rather than
    // the handlers.
    if (i % 50 == 0) body[Random::Range(0, static_cast<int>(body.size()))] ^= 0x10;

    const auto answer = ServerCore().Respond(request->API(), request->tr, body);
    // There is no outcome to count in an unencoded answer. An exception logged on the way still
    // fails the test at the next encoded one.
    if (!answer.isEncoded) continue;
    const int code = Json::Parse(codec.Decode(answer.body))["result"]["code"].AsInt();
    ASSERT_FALSE(hasFailed) << packet.Dump();
    accepted += code == eServerResult::OK_Success;
  }
  // At least one request in twenty must succeed, more than 500 of 10,000; a server that refused
  // everything would otherwise pass.
  EXPECT_GT(accepted, kRequests / 20) << "too few requests got past the checks to show anything";

  // After all this the account must still load, and the amounts are read from that login.
  ASSERT_EQ(LogInAgain(), eServerResult::OK_Success);
  const Json state = StateAsJson();
  for (const char* key : {"moneyData", "foodData", "itemData", "eventGoods"}) ExpectNoNegativeAmount(state[key], key);
}

}  // namespace
