#pragma once

#include <functional>
#include <vector>

#include "net/IServerOperation.h"

namespace ServerCallDetail {
/// Queues the request. On success `onSuccess` runs first; should it fail, the caller is told 402000.
void Send(IServerRequest& request, bool showIndicator, std::function<void(const Ptr<IServerResponse>&)> onSuccess,
          IServerOperation::ReplyCallback callback);
}  // namespace ServerCallDetail

/// Sends a request, acts on a successful reply step by step, and then answers the caller whatever the outcome.
///
///     ServerCall(request).MergeInto(this).OnSuccess(this, [this](const auto& reply) { ... }).Send(callback);
template <class RequestClass>
class [[nodiscard]] ServerCall {
 public:
  using Response = typename RequestClass::Response;

  explicit ServerCall(Ptr<RequestClass> request) : _request(std::move(request)) {}

  /// The busy indicator is on unless it is turned off here.
  ServerCall& WithIndicator(bool show) {
    _showIndicator = show;
    return *this;
  }

  /// Adds a step, which is skipped when its owner is gone by the time the reply comes.
  template <class Step>
  ServerCall& OnSuccess(const Tracked* owner, Step step) {
    _steps.emplace_back(owner, std::move(step));
    return *this;
  }

  /// Adds the full merge of the reply as a step.
  template <class Player>
  ServerCall& MergeInto(Player* player) {
    return OnSuccess(player, [player](const Ptr<ServerResponse_Game>& reply) { player->ParseServerUserData(reply); });
  }

  void Send() { SendUntyped(nullptr); }

  void Send(Callback<eServerResult::e> callback) {
    SendUntyped([callback](const Ptr<IServerResponse>& reply) { callback(reply->Code()); });
  }

  /// The callback gets null when the call failed before an answer was read.
  void Send(Callback<Ptr<Response>> callback) {
    SendUntyped([callback](const Ptr<IServerResponse>& reply) { callback(reply.As<Response>()); });
  }

  /// The callback always gets a reply: an empty one with the failing code when no answer was read.
  void SendNeverNull(Callback<Ptr<Response>> callback) {
    SendUntyped([callback](const Ptr<IServerResponse>& reply) {
      Ptr<Response> typed = reply.As<Response>();
      if (!typed) Ensure(typed).result = reply->result;
      callback(typed);
    });
  }

  void SendUntyped(IServerOperation::ReplyCallback callback) {
    const auto runSteps = [steps = _steps](const Ptr<IServerResponse>& reply) {
      for (const auto& step : steps) step(reply.As<Response>());
    };
    ServerCallDetail::Send(*_request, _showIndicator, runSteps, std::move(callback));
  }

 private:
  Ptr<RequestClass> _request;
  std::vector<Callback<Ptr<Response>>> _steps;
  bool _showIndicator = true;
};
