#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <tuple>

#include "base/Json.h"
#include "engine/platform/SystemLanguage.h"
#include "player/FullUserData.h"
#include "player/UserDataManager.h"
#include "server/core/Call.h"
#include "support/framework/FrameworkTest.h"

namespace Server {
class Dispatcher;
class HttpHost;
}  // namespace Server

/// The game's player state against the real server, over HTTP, in one process. A new guest is logged in at the start.
/// The clock stands at noon of the server's day and moves only with `Clock::Advance`; rolls are seeded.
class ServerTest : public FrameworkTest {
 public:
  ServerTest();
  ~ServerTest() override;

  static Ptr<FullUserData> Me() { return UserDataManager::MyUserData(); }

  /// Readies the game's definitions and the stack of popups for screens and widgets from their templates, in that
  /// language.
  static void ReadyScreens(SystemLanguage language = SystemLanguage::English);

  /// Logs in to a fresh state as that guest, whose account is made when it is new. Calls go as that guest from then on.
  eServerResult::e LogIn(const std::string& guestToken);
  eServerResult::e LogInAgain() { return LogIn(_guestToken); }

  /// Runs a request method to its end and gives what its callback got: `Call(&FullUserData::RequestSetNickname,
  /// "Ann")`.
  template <class... Parameters, class... Arguments>
  auto Call(void (FullUserData::*method)(Parameters...), Arguments&&... arguments) {
    using Last = std::remove_cvref_t<std::tuple_element_t<sizeof...(Parameters) - 1, std::tuple<Parameters...>>>;
    const auto answers = std::make_shared<std::vector<decltype(FirstArgumentOf(Last()))>>();
    ((*Me()).*method)(std::forward<Arguments>(arguments)...,
                      Last([answers](auto first, auto...) { answers->push_back(first); }));
    Settle();
    EXPECT_EQ(answers->size(), 1u) << "a callback must run exactly once";
    return answers->at(0);
  }

  /// Runs frames until no call is left in the queue.
  void Settle();

  /// Changes the logged-in player on the server, then logs in again so that the client knows.
  void Arrange(const std::function<void(Server::Player&)>& change);
  /// Gives the logged-in player the experience of that account level, at which the contents gated below it open.
  void ReachAccountLevel(int level);
  /// Runs work on the server, in a transaction of its own.
  void OnServer(const std::function<void(Server::Call&)>& work);

  /// Hands a request to the server as it is, past the client's check and merge. It gets the session's token if it has
  /// none.
  template <class Request>
  Ptr<typename Request::Response> SendRaw(const Ptr<Request>& request) {
    const auto reply = New<typename Request::Response>();
    Exchange(*request, *reply);
    return reply;
  }

  /// Fails unless the merged state equals that of a fresh login, which then takes its place.
  void ExpectSameAsFreshLogin();
  /// The client's state in a form that does not depend on the order in which things arrived.
  static Json StateAsJson();

  /// Stops the server and starts it again on the same data.
  void RestartServer();
  Server::Dispatcher& ServerCore() { return *_dispatcher; }
  static std::filesystem::path ServerFolder();

 private:
  template <class First, class... Rest>
  static First FirstArgumentOf(Callback<First, Rest...>);
  void Exchange(IServerRequest& request, IServerResponse& reply);

  std::string _guestToken;
  std::unique_ptr<Server::Dispatcher> _dispatcher;
  std::unique_ptr<Server::HttpHost> _host;
};
