#include "game/content/boxes/GameTable_RandomBox.h"
#include "net/calls/SocialCalls.h"
#include "server/core/Handler.h"
#include "server/storage/Mailbox.h"

namespace Server {
namespace {

constexpr int kMostMailAtOnce = 1000;

/// What the pieces taken so far in one call add to the character list and to the inventory.
struct Queued {
  int characters = 0;
  int items = 0;
};

// A box that gives all of its elements needs room only for the kinds that it gives; any other might give anything.
// Mail that does not fit stays in the box.
bool Fits(const ServerData_UserFull& state, const std::string& boxTid, Queued& queued) {
  const Ptr<RandomBoxTableData> box = GameTable_RandomBox::Instance()->FindRandomBoxData(boxTid);
  bool needsCharacter = true, needsItem = true;
  if (box && box->allReceive) {
    const auto gives = [&](eRandomBoxElementType::e type) {
      return std::ranges::any_of(box->elements, [type](const auto& element) { return element->ElementType() == type; });
    };
    needsCharacter = gives(eRandomBoxElementType::Actor);
    needsItem = gives(eRandomBoxElementType::Item);
  }
  if (needsCharacter && !state.CheckInventoryAffort(true, queued.characters)) return false;
  if (needsItem && !state.CheckInventoryAffort(false, queued.items)) return false;
  queued.characters += needsCharacter;
  queued.items += needsItem;
  return true;
}

}  // namespace

HANDLE_CALL(ServerRequest_GetPostbox) {
  reply.currentTimeStamp = call.now;
  reply.messages = Mailbox::List(call.db, player.id);
}

HANDLE_CALL(ServerRequest_AcceptPost) {
  Require(request.messages.size() <= kMostMailAtOnce, eServerResult::Bad_Err_Request_ParameterError);
  std::vector<std::string> boxes;
  Queued queued;
  for (const auto& message : request.messages) {
    const std::optional<std::string> box = Mailbox::Peek(call.db, player.id, message->postID);
    if (!box) {
      reply.notexists.push_back(message->postID);
      continue;
    }
    Require(*box == message->rboxid, eServerResult::GameErr_PostBox_Randombox_ID_Not_Match);
    if (!Fits(player.state, *box, queued)) {
      reply.failed.push_back(message->postID);
      continue;
    }
    Mailbox::Take(call.db, player.id, message->postID);
    reply.received.push_back(message->postID);
    boxes.push_back(*box);
  }
  reply.rewards = player.ForClientToAdd(player.GrantBoxes(boxes));
}

}  // namespace Server
