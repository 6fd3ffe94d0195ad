#pragma once

#include "server/storage/Database.h"

/// The computer players of content/server/Bots.json, who fill the rankings, the clans and the friend suggestions. They
/// are accounts like any other, made when the server first starts, to which nobody can log in.
namespace Server::Bots {

bool IsBot(Database& db, int64_t account);

}  // namespace Server::Bots
