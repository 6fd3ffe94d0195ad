/*
 * Sends a request and runs the success steps between the reply and the caller's callback.
 */
#include "net/ServerCall.h"

#include "net/NetworkManager.h"
#include "net/ServerErrorDialogs.h"

void ServerCallDetail::Send(IServerRequest& request, bool showIndicator,
                            std::function<void(const Ptr<IServerResponse>&)> onSuccess,
                            IServerOperation::ReplyCallback callback) {
  const auto onReply = [sent = PtrTo(&request), onSuccess, callback](const Ptr<IServerResponse>& reply) {
    // A failed reply skips the steps and goes straight to the caller. Only a failure inside the
    // steps reaches the dialog below.
    if (!reply->IsSuccess() || NetworkManager::RunReplyHandler([&] { onSuccess(reply); })) return callback(reply);
    ServerErrorDialogs::Show(*sent, eServerResult::NetErr_Unknown);
    callback(IServerResponse::Failure(eServerResult::NetErr_Unknown));
  };
  request.CreateRequestOperation()->Do(onReply, showIndicator);
}
