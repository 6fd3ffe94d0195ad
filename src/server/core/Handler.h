#pragma once

#include <functional>

#include "net/IServerRequest.h"
#include "server/core/Call.h"
#include "server/core/Refusal.h"

namespace Server {

/// What the server does for one request class.
struct Handler {
  bool needsSession = true;
  std::function<void(Call&, const IServerRequest&, IServerResponse&)> run;

  /// Null when no handler has registered for that class.
  static const Handler* Find(std::string_view method);
  static bool Register(const char* method, Handler handler);
};

template <class Request>
Handler MakeHandler(void (*handle)(Call&, Player&, const Request&, typename Request::Response&)) {
  return {true, [handle](Call& call, const IServerRequest& request, IServerResponse& reply) {
            handle(call, *call.Caller(), static_cast<const Request&>(request),
                   static_cast<typename Request::Response&>(reply));
          }};
}

/// Work that a family of calls does outside its handlers. Each defines its own as static objects.
template <class Occasion, class... Args>
struct Hook {
  explicit Hook(void (*work)(Args...)) { All().push_back(work); }

  static void Run(Args... args) {
    for (const auto work : All()) work(args...);
  }

 private:
  static std::vector<void (*)(Args...)>& All() {
    static std::vector<void (*)(Args...)> hooks;
    return hooks;
  }
};

/// Every time the server starts, in a transaction: for computer players and the like.
using OnServerStart = Hook<struct ServerStart, Call&>;
/// Before the reply to a login is built.
using OnLogin = Hook<struct Login, Call&, Player&>;
/// In a player's first call of a game day, the very first login included, after the daily counters were reset.
using OnNewDay = Hook<struct NewDay, Call&, Player&>;
/// Before an account is erased.
using OnDeleteAccount = Hook<struct DeleteAccount, Call&, int64_t>;

}  // namespace Server

/// Begins the handler of a request class, in the namespace `Server`. Its body sees `call`, `player`, `request` and
/// `reply`. The session has been verified and the call's own check has passed on the stored state. Returning is
/// success.
#define HANDLE_CALL(RequestClass)                                                   \
  static void Handle(Call&, Player&, const RequestClass&, RequestClass::Response&); \
  [[maybe_unused]] static const bool k##RequestClass##IsHandled =                   \
      Handler::Register(#RequestClass, MakeHandler<RequestClass>(&Handle));         \
  static void Handle(Call& call, Player& player, const RequestClass& request, RequestClass::Response& reply)
