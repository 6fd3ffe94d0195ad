#pragma once

#include "player/records/ServiceRecords.h"
#include "server/storage/Database.h"

/// Each player's mail. Mail that has expired is as good as gone.
namespace Server::Mailbox {

inline constexpr int kDefaultDays = 30;

/// `message` is free text, or the JSON arguments of the box's mail description.
void Send(Database& db, int64_t account, const std::string& boxTid, const std::string& message = {},
          int days = kDefaultDays);
/// Oldest first.
Records<ServerData_MessageFullData> List(Database& db, int64_t account);
bool HasMail(Database& db, int64_t account);
/// The box of that piece of the account's mail, which stays; none when there is no such piece.
std::optional<std::string> Peek(Database& db, int64_t account, int64_t postID);
/// Removes that piece of the account's mail and gives its box; none when there is no such piece.
std::optional<std::string> Take(Database& db, int64_t account, int64_t postID);

}  // namespace Server::Mailbox
