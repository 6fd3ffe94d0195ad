#include "net/calls/SocialCalls.h"
#include "server/core/Handler.h"
#include "server/storage/Mailbox.h"

namespace Server {
namespace {

constexpr int kMostMailAtOnce = 1000;

}  // namespace

HANDLE_CALL(ServerRequest_GetPostbox) {
  reply.currentTimeStamp = call.now;
  reply.messages = Mailbox::List(call.db, player.id);
}

HANDLE_CALL(ServerRequest_AcceptPost) {
  Require(request.messages.size() <= kMostMailAtOnce, eServerResult::Bad_Err_Request_ParameterError);
  std::vector<std::string> boxes;
  for (const auto& message : request.messages) {
    const std::optional<std::string> box = Mailbox::Take(call.db, player.id, message->postID);
    (box ? reply.received : reply.notexists).push_back(message->postID);
    if (!box) continue;
    Require(*box == message->rboxid, eServerResult::GameErr_PostBox_Randombox_ID_Not_Match);
    boxes.push_back(*box);
  }
  reply.rewards = player.ForClientToAdd(player.GrantBoxes(boxes));
}

}  // namespace Server
