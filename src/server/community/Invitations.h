#pragma once

#include "net/IServerResponse.h"
#include "server/storage/Database.h"

/// Invitations to a raid's room. They travel with the guest's next reply, if that comes soon enough.
namespace Server::Invitations {

/// Replaces the host's earlier invitation to that guest. `desc` is a `UserMessageDesc` as JSON text, written by the
/// host's game; the guest's game shows the inviter that it names, so the server names the host itself, and a friend's
/// invitation stands only between friends.
void Send(Database& db, int64_t host, const std::string& hostNickname, int64_t guest, bool areFriends,
          const std::string& desc, const std::string& message);
Records<UserMessage> Take(Database& db, int64_t guest);

}  // namespace Server::Invitations
