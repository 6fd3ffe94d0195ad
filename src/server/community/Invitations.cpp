#include "server/community/Invitations.h"

#include "base/Json.h"
#include "net/ServerClock.h"
#include "server/core/Refusal.h"

namespace Server::Invitations {
namespace {

constexpr int64_t kLifeMillis = 2 * 60'000;

const Database::Schema schema(R"(
  CREATE TABLE IF NOT EXISTS invitation (
    guest INTEGER NOT NULL REFERENCES account ON DELETE CASCADE,
    host INTEGER NOT NULL REFERENCES account ON DELETE CASCADE,
    room TEXT NOT NULL,
    message TEXT NOT NULL,
    description TEXT NOT NULL,
    sent INTEGER NOT NULL,
    PRIMARY KEY (guest, host));
)");

std::string RoomOf(const std::string& desc) {
  try {
    return Json::Parse(desc)["roomCode"].AsString();
  } catch (const DataError&) {
    throw Refusal{eServerResult::Bad_Err_Request_ParameterError};
  }
}

}  // namespace

void Send(Database& db, int64_t host, int64_t guest, const std::string& desc, const std::string& message) {
  db.Execute("INSERT OR REPLACE INTO invitation VALUES (?, ?, ?, ?, ?, ?)", guest, host, RoomOf(desc), message, desc,
             ServerClock::Current().NowUtcMillis());
}

Records<UserMessage> Take(Database& db, int64_t guest) {
  Records<UserMessage> messages;
  for (const Row& row :
       db.Query("DELETE FROM invitation WHERE guest = ? RETURNING host, room, message, description, sent", guest)) {
    if (row.Long(4) + kLifeMillis < ServerClock::Current().NowUtcMillis()) continue;
    UserMessage& message = *messages.emplace_back(New<UserMessage>());
    message.sender = row.Long(0);
    message.type = "raidinvite";
    message.arg1 = row.Text(1);
    message.arg2 = row.Text(2);
    message.desc = row.Text(3);
  }
  return messages;
}

}  // namespace Server::Invitations
