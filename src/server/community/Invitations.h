#pragma once

#include "net/IServerResponse.h"
#include "server/storage/Database.h"

/// Invitations to a raid's room. They travel with the guest's next reply, if that comes soon enough.
namespace Server::Invitations {

/// Replaces the host's earlier invitation to that guest. `desc` is a `UserMessageDesc` as JSON text.
void Send(Database& db, int64_t host, int64_t guest, const std::string& desc, const std::string& message);
Records<UserMessage> Take(Database& db, int64_t guest);

}  // namespace Server::Invitations
