/*
 * Runs the client's call queue against a real HTTP server on the loopback interface and checks
 * order, retries, refusals and logging. A test scripts answers, sends named calls and lets the
 * game run; the server thread takes one scripted answer per request and records what it was sent.
 * Script and record are shared by both threads, so one mutex guards them. Answers have to be
 * scripted before the calls they are meant for, because they are handed out by arrival, not by
 * name. Results are then read as "name:code" outcomes and as the names decoded from the recorded
 * requests.
 */
#include <httplib.h>

#include <deque>
#include <mutex>
#include <thread>

#include "base/Clock.h"
#include "engine/http/HttpRequest.h"
#include "engine/platform/LaunchOptions.h"
#include "engine/scene/Time.h"
#include "game/GameFrameworkHooks.h"
#include "net/NetworkManager.h"
#include "net/PacketCodec.h"
#include "net/ServerCall.h"
#include "net/calls/AccountCalls.h"
#include "net/calls/RankCalls.h"
#include "net/calls/StageResultCalls.h"
#include "support/base/CapturedLog.h"
#include "support/game/ServerTest.h"

using testing::ElementsAre;
using Queue = IServerOperation::ServerOperationQueue;

namespace {

constexpr const char* kSuccess = R"({"result":{"code":200000}})";

/// A logged-in game whose calls go to a server that answers from a script, and with success once that has run out.
class QueueTest : public ServerTest {
 public:
  struct Answer {
    // The defaults add up to a plain success, so a test names just what differs: {.status = 503}
    // still carries the success body.
    int status = 200;
    std::string body = kSuccess;
    // Sends the encoding header over a body that is left as plain text.
    bool claimsEncoding = false;
    // Replaces the body by a transfer that stops early; status and encoding header still apply.
    bool breaksOff = false;
  };
  struct Received {
    // Kept beside the body because SentNames() needs this header value to decode it.
    std::string tr;
    std::string body;
    bool operator==(const Received&) const = default;
  };

  QueueTest() {
    // One request per connection, so no call or retry travels on a connection that an earlier
    // answer has used.
    _http.set_keep_alive_max_count(1);
    _http.Post(".*",
               [this](const httplib::Request& request, httplib::Response& response) { Respond(request, response); });
    // Binding comes before the thread starts, since the port is picked here and the game needs it
    // in its URL. The loop below then waits until the server runs, so no test body starts ahead of
    // it.
    LaunchOptions::Get().serverUrl = "http://127.0.0.1:" + std::to_string(_http.bind_to_any_port("127.0.0.1")) + "/";
    _thread = std::thread([this] { _http.listen_after_bind(); });
    while (!_http.is_running()) std::this_thread::yield();
  }

  ~QueueTest() override {
    // stop() lets listen_after_bind() return; without it join() would wait forever, and destroying
    // a thread that is still joinable would end the whole program.
    _http.stop();
    _thread.join();
  }

  void Script(Answer answer) {
    const std::lock_guard lock(_mutex);
    // A retry is a request like any other and uses up the next answer.
    _script.push_back(std::move(answer));
  }

  std::vector<Received> Requests() {
    const std::lock_guard lock(_mutex);
    // Hands out a copy made under the lock, so the caller can walk through it while the server
    // thread appends.
    return _received;
  }

  /// Sends a call that can be told from the others by its name, and notes its outcome as "name:code".
  void Send(const std::string& name, std::function<void()> then = nullptr) {
    const auto request = New<ServerRequest_CheckNickname>();
    request->nickName = name;
    ServerCall(request).MergeInto(Me().Get()).Send([this, name, then](eServerResult::e code) {
      outcomes.push_back(name + ":" + std::to_string(code));
      // Runs after the outcome is noted, so a callback that throws or sends further calls has
      // already left its entry.
      if (then) then();
    });
  }

  std::vector<std::string> SentNames() {
    std::vector<std::string> names;
    for (const Received& request : Requests()) {
      const Json packet = Json::Parse(PacketCodec(request.tr).Decode(AsBytes(request.body)));
      // Packets without a nickname are listed by their method, which is how the report of a failed
      // callback shows up as "ServerRequest_ClientLog". A repeated request is listed again.
      names.push_back(packet[packet.Contains("nickName") ? "nickName" : "method"].AsString());
    }
    return names;
  }

  std::vector<std::string> outcomes;

 private:
  void Respond(const httplib::Request& request, httplib::Response& response) {
    const std::lock_guard lock(_mutex);
    // Recorded before the answer leaves, so a callback that looks at Requests() finds its own call
    // there.
    _received.push_back({request.get_header_value("tr"), request.body});
    // Copied, because pop_front() destroys the original while the answer is still needed below.
    const Answer answer = _script.empty() ? Answer() : _script.front();
    if (!_script.empty()) _script.pop_front();

    response.status = answer.status;
    if (answer.claimsEncoding) response.set_header("gzip", "apply");
    if (!answer.breaksOff) return response.set_content(answer.body, "text/plain");
    // Announces 1000 bytes, writes one and returns false, which aborts the transfer: the client
    // gets a body shorter than promised.
    response.set_content_provider(1000, "text/plain", [](size_t, size_t, httplib::DataSink& sink) {
      sink.write("{", 1);
      return false;
    });
  }

  httplib::Server _http;
  std::thread _thread;
  std::mutex _mutex;
  std::deque<Answer> _script;
  std::vector<Received> _received;
};

TEST_F(QueueTest, SendsOneCallAtATimeInArrivalOrder) {
  Send("a", [&] {
    // "b" is already waiting at this point, so a count of one shows that it was held back until
    // "a" was answered. "c" then joins behind "b".
    EXPECT_EQ(Requests().size(), 1u);
    Send("c");
  });
  Send("b");
  Settle();
  EXPECT_THAT(SentNames(), ElementsAre("a", "b", "c"));
  EXPECT_THAT(outcomes, ElementsAre("a:200000", "b:200000", "c:200000"));
}

TEST_F(QueueTest, EveryBadAnswerEndsInOneCallbackAndLeavesTheStateAlone) {
  // Pairs an answer with the code its callback must get. A code in the reply is passed on even
  // with status 500, a reply without a result gives 402000, and one that cannot be read or merged
  // gives 0. The userExp case claims success and has a good nickname before the bad field, so a
  // half-done merge would show. The last case is valid JSON, too long by the length of kSuccess.
  const std::pair<Answer, int> cases[] = {
      {{.body = R"({"result":{"code":402003},"userData":{"nickName":"x"}})"}, 402003},
      {{.status = 500, .body = R"({"result":{"code":500001}})"}, 500001},
      {{.body = "{}"}, 402000},
      {{.body = R"({"result":{"code":null}})"}, 0},
      {{.body = R"({"result":{"code":200000},"userData":{"nickName":"x","userExp":"many"}})"}, 0},
      {{.body = R"({"result":{"code":200000},"userData":{"nick)"}, 0},
      {{.body = std::string(32, 'x'), .claimsEncoding = true}, 0},
      {{.body = "short", .claimsEncoding = true}, 0},
      {{.body = kSuccess + std::string(PacketCodec::kMaxTextSize, ' ')}, 0},
  };
  // Taken once and compared after the whole table, so a change made by one case is not hidden by
  // the next.
  const Json before = StateAsJson();
  for (const auto& [answer, code] : cases) {
    outcomes.clear();
    Script(answer);
    Send("a");
    Settle();
    // The text is cut because the last body is longer than kMaxTextSize.
    EXPECT_THAT(outcomes, ElementsAre("a:" + std::to_string(code))) << answer.body.substr(0, 80);
  }
  EXPECT_EQ(StateAsJson(), before);
}

TEST_F(QueueTest, ARetryRepeatsTheSameBytes) {
  // Three ways of getting no usable reply: an error status with plain text, an empty body and a
  // broken transfer. They lead to the retry question instead of a callback with a code.
  Script({.status = 503, .body = "busy"});
  Script({.body = ""});
  Script({.breaksOff = true});
  Send("a");
  for (int attempt = 0; attempt < 3; ++attempt) {
    Settle();
    ASSERT_TRUE(NetworkManager::Instance()->IsAskingToRetry());
    EXPECT_TRUE(outcomes.empty());
    EXPECT_EQ(Time::Scale(), 0) << "the game runs on behind the question";
    NetworkManager::Instance()->AnswerRetry(true);
  }
  Settle();
  EXPECT_THAT(outcomes, ElementsAre("a:200000"));
  // One first attempt and three retries make four requests; the comparison covers the header as
  // well as the body.
  EXPECT_EQ(Requests(), std::vector(4, Requests().at(0)));
}

TEST_F(QueueTest, GivingUpRunsNoCallbackAndHoldsTheQueueForTheRestart) {
  Script({.status = 503});
  Send("a");
  Send("b");
  Settle();
  NetworkManager::Instance()->AnswerRetry(false);
  Step(3);
  EXPECT_TRUE(outcomes.empty());
  // "b" was queued behind "a" and must stay there: giving up ends neither the call nor its hold on
  // the queue.
  EXPECT_THAT(SentNames(), ElementsAre("a"));
}

TEST_F(QueueTest, AFailingCallbackRunsOnceIsReportedAndDoesNotJamTheQueue) {
  const CapturedLog log(CapturedLog::kExceptions);
  Send("a", [] { throw std::runtime_error("broken screen"); });
  Send("b");
  Settle();
  EXPECT_THAT(outcomes, ElementsAre("a:200000", "b:200000"));
  // The report of the exception is a call of its own and goes out after "b", which was queued
  // earlier.
  EXPECT_THAT(SentNames(), ElementsAre("a", "b", "ServerRequest_ClientLog"));
}

TEST_F(QueueTest, AReplyToAClearedCallIsDropped) {
  Send("old");
  Step();
  while (HttpRequest::AnyInFlight()) HttpRequest::WaitForActivity(std::chrono::milliseconds(5));
  // The reply to "old" has arrived by now but has not been delivered, and that is the moment at
  // which clearing must still drop it.
  Queue::RegistedOperationClear();
  Send("new", [&] {
    // Clears the queue from inside a callback that the queue itself is running; "newer" must go
    // out all the same.
    Queue::RegistedOperationClear();
    Send("newer");
  });
  Settle();
  EXPECT_THAT(outcomes, ElementsAre("new:200000", "newer:200000"));
  EXPECT_THAT(SentNames(), ElementsAre("old", "new", "newer"));
}

TEST_F(QueueTest, LocalRefusalsAnswerAtOnceAndSendNothing) {
  // A snapshot cannot be reduced when there is none.
  ServerCall(New<ServerRequest_ChangeProperty>()).Send([&](eServerResult::e code) {
    outcomes.push_back(std::to_string(code));
  });
  NetworkManager::Instance()->SetLoginToken({});
  Send("a");
  // Nothing has let the game run since the calls were made, so both callbacks must have run inside
  // Send(). The second code comes from the emptied login token.
  EXPECT_THAT(outcomes, ElementsAre("402000", "a:401001"));
  EXPECT_TRUE(Queue::IsIdle());
  EXPECT_TRUE(Requests().empty());
}

/// A call whose operation cannot name its reply class.
struct NoReplyClass : ServerOperation<ServerRequest_CheckNickname> {
  Ptr<IServerResponse> MakeResult() const override { return nullptr; }
};

TEST_F(QueueTest, ACallThatCannotBeSentIsAnsweredWith402000InItsTurn) {
  const CapturedLog log;
  const auto request = New<ServerRequest_CheckNickname>();
  Send("a", [&] {
    // Issued while "b" is already waiting, so its 402000 has to come after "b" although no request
    // is ever made for it. The callback gets a reply object, not null.
    IServerOperation::Create<NoReplyClass>(*request)->Do(
        [&](const Ptr<IServerResponse>& reply) { outcomes.push_back(reply ? std::to_string(reply->Code()) : "null"); },
        false);
  });
  Send("b");
  Settle();
  EXPECT_THAT(outcomes, ElementsAre("a:200000", "b:200000", "402000"));
  EXPECT_THAT(SentNames(), ElementsAre("a", "b"));
  EXPECT_TRUE(log.Contains("[ServerOper] Sending operation [ServerRequest_CheckNickname] result is null!"));
  EXPECT_TRUE(Queue::IsIdle());
}

TEST_F(QueueTest, ReplyWrappersThatScreensWaitOnHandOnTheFailingCode) {
  std::vector<std::string> got;
  // Takes both reply types and writes "null" for a missing reply, so a wrapper that loses the
  // reply fails the comparison below.
  const auto note = [&](const auto& reply) { got.push_back(reply ? std::to_string(reply->Code()) : "null"); };
  const auto sendBoth = [&] {
    Me()->UpdateRankSeasonFinished({[&](const Ptr<ServerResponse_GetRankSeasonFinished>& reply) { note(reply); }});
    Me()->RequestGameResult_HuntMode(nullptr, 0, {true, false, false}, 30, true,
                                     {[&](const Ptr<ServerResponse_PlayResult>& reply) { note(reply); }});
    Settle();
  };
  Script({.body = "not a reply"});
  Script({.body = "not a reply"});
  sendBoth();
  // The second round fails before sending, the first one on reading the reply; both wrappers must
  // pass on either code.
  NetworkManager::Instance()->SetLoginToken({});
  sendBoth();
  EXPECT_THAT(got, ElementsAre("0", "0", "401001", "401001"));
}

TEST_F(QueueTest, NeitherTheTokenNorAPacketIsLogged) {
  // Against the review server the game writes every line.
  InstallGameFrameworkHooks();
  NetworkManager::Instance()->_bReviewServer = true;
  const CapturedLog log;
  const std::string token = NetworkManager::Instance()->LoginToken();
  // An empty token would make the search for it in the log meaningless.
  ASSERT_FALSE(token.empty());
  // One reply is refused by its code, the other fails on userExp, so both ways of handling a bad
  // reply get the chance to log its content.
  Script({.body = R"({"result":{"code":402003},"userData":{"nickName":"sent-back"}})"});
  Script({.body = R"({"result":{"code":200000},"userData":{"nickName":"sent-back","userExp":"sent-back"}})"});
  Send("sent-away");
  Send("sent-away");
  Settle();
  EXPECT_THAT(outcomes, ElementsAre("sent-away:402003", "sent-away:0"));
  // Without this line the checks below would also pass on a log that had captured nothing.
  ASSERT_TRUE(log.Contains("[NetMan] Request packet to")) << "the quietest lines are heard as well";
  for (const std::string& secret : {token, std::string("sent-back"), std::string("sent-away")}) {
    EXPECT_FALSE(log.Contains(secret)) << secret;
  }
}

TEST_F(QueueTest, TheIndicatorStopsTheGameUntilTheLastCallHasEnded) {
  Send("a");
  // "b" is the last call, and the game must still stand still while its callback runs.
  Send("b", [] { EXPECT_EQ(Time::Scale(), 0); });
  Settle();
  StepFor(1);
  EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(QueueTest, ReturningFromTheBackgroundSetsTheClock) {
  Script({.body = R"({"result":{"code":200000},"serverTime":55800000})"});
  NetworkManager::Instance()->OnPause(false);
  Settle();
  Clock::Advance(TimeSpan::FromSeconds(1));
  // 55,803,000 ms is 15:30:03 on 1 January 1970 in UTC; nine hours on, the next line expects
  // 00:30:03 on 2 January.
  EXPECT_EQ(NetworkManager::GetSyncronizedTimeMillis(), 55'803'000);
  EXPECT_EQ(NetworkManager::GetCurrentTime(), DateTime(1970, 1, 2, 0, 30, 3));
  // EndTimeToServer() takes seconds, the time left comes back in milliseconds: 5 becomes 5000.
  EXPECT_EQ(NetworkManager::CalcTimeLeftMillis(NetworkManager::EndTimeToServer(5)), 5000);
  // An end that has long passed gives 0, not a negative time.
  EXPECT_EQ(NetworkManager::EndTimeToClient(1000), 0);
  EXPECT_EQ(NetworkManager::GetCurrentWeekType(eContentType::Hunt), eWeekType::Fri);
  // 2 January 1970 was a Friday. Half an hour past midnight the hunt has moved on to it, while the
  // daily dungeon still counts Thursday.
  EXPECT_EQ(NetworkManager::GetCurrentWeekType(eContentType::DailyDungeon), eWeekType::Thur);
}

}  // namespace
