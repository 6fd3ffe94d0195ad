#include "server/core/Dispatcher.h"

#include "base/Clock.h"
#include "base/Crypto.h"
#include "base/Format.h"
#include "base/JsonMapping.h"
#include "net/IServerOperation.h"
#include "net/PacketCodec.h"
#include "server/core/Handler.h"
#include "server/player/ReplyData.h"
#include "server/storage/Accounts.h"

namespace Server {
namespace {

constexpr size_t kMaxTransactionIdLength = 64;
constexpr int kDaysRepliesAreKept = 7;

// A reply is kept as it was sent, under a digest of its transaction id. Its key derives from the id itself, which is
// not stored, so the session token in a login's reply cannot be read from the file. It is given again only to the
// caller that it answered, whom a digest of the id and the caller's credentials stands for.
const Database::Schema schema(R"(
  CREATE TABLE IF NOT EXISTS reply (tr BLOB PRIMARY KEY, body BLOB NOT NULL, sent INTEGER NOT NULL, caller BLOB);
  CREATE INDEX IF NOT EXISTS reply_by_age ON reply (sent);
)");

/// The members by which a packet says who sends it: the session's token, or a login's credentials.
constexpr const char* kCallerMembers[] = {"loginToken", "socialType", "accessId", "accessToken"};

std::filesystem::path DatabaseFile(const std::filesystem::path& folder) {
  std::filesystem::create_directories(folder);
  return folder / "server.db";
}

std::string FailureText(eServerResult::e code) {
  IServerResponse reply;
  reply.result.code = code;
  return reply.SerializePacket();
}

Ptr<IServerRequest> ReadRequest(std::string_view pathWord, Json packet) {
  const Ptr<IServerRequest> request = ServerCalls::Create(packet["method"].AsString());
  Require(request && request->API() == pathWord && Handler::Find(request->method),
          eServerResult::Bad_Err_Request_ParameterError);
  const std::string method = request->method;
  // The server works from what it has stored, so of the client's snapshot it keeps only whether it had the drop
  // signature, which says that a battle's box was picked up.
  const bool hasSig = !packet["userData"]["sig"].IsNull();
  packet.Remove("userData");
  JsonMapping::FromJson(packet, *request);
  request->method = method;
  if (const auto update = request.As<ServerRequest_UpdateProfile>()) {
    update->userData = nullptr;
    if (hasSig) Ensure(Ensure(update->userData).sig);
  }
  return request;
}

std::string Execute(Database& database, StateCache& states, IServerRequest& request) {
  Transaction transaction(database);
  Call call(database, states);
  const Handler& handler = *Handler::Find(request.method);
  const Ptr<IServerOperation> operation = request.NewOperation();
  if (handler.needsSession) {
    const std::optional<int64_t> account = Accounts::FindBySession(database, request.loginToken);
    Require(account.has_value(), eServerResult::Unauth_Unauthorized);
    Require(operation->CheckBeforeUpdate(call.SignIn(*account).state));
  }

  const Ptr<IServerResponse> reply = operation->MakeResult();
  reply->result.code = eServerResult::OK_Success;
  handler.run(call, request, *reply);
  AddPlayerData(call, *call.Caller(), *reply);
  call.SavePlayers();
  std::string text = reply->SerializePacket();
  transaction.Commit();
  return text;
}

/// The reply's JSON text, for success and refusal alike.
std::string Process(Database& database, StateCache& states, std::string_view pathWord, Json packet) {
  Ptr<IServerRequest> request;
  try {
    request = ReadRequest(pathWord, std::move(packet));
    return Execute(database, states, *request);
  } catch (const Refusal& refusal) {
    return FailureText(refusal.code);
  } catch (const std::logic_error& failure) {
    // The request named a record, a row or an index that is not there.
    Log::Warning(Format("[Server] {0} refused: {1}", request ? request->method : "request", failure.what()));
    return FailureText(eServerResult::NetErr_Unknown);
  } catch (const DataError&) {
    if (request) throw;
    return FailureText(eServerResult::Bad_Err_Request_JSONFormat);
  }
}

/// Stands for whoever sent the packet, so that the reply to a transaction goes to nobody else.
Bytes CallerOf(std::string_view tr, const Json& packet) {
  std::string credentials(tr);
  for (const char* member : kCallerMembers) credentials += "\n" + packet[member].Dump();
  return Crypto::Sha256(AsBytes(credentials));
}

/// Data folders from before replies were kept for their caller have none. Their replies are given to nobody.
void AddCallerColumn(Database& database) {
  for (const Row& column : database.Query("PRAGMA table_info(reply)")) {
    if (column.Text(1) == "caller") return;
  }
  database.Execute("ALTER TABLE reply ADD COLUMN caller BLOB");
}

}  // namespace

Dispatcher::Dispatcher(const std::filesystem::path& dataFolder)
    : _database(DatabaseFile(dataFolder)), _states(Player::LastRevision(_database)) {
  Transact([](Call& call) {
    AddCallerColumn(call.db);
    call.db.Execute("DELETE FROM reply WHERE sent < ?",
                    Clock::UtcNow().AddDays(-kDaysRepliesAreKept).ToUnixMilliseconds());
    OnServerStart::Run(call);
  });
}

void Dispatcher::Transact(const std::function<void(Call&)>& work) {
  const std::scoped_lock lock(_mutex);
  Transaction transaction(_database);
  Call call(_database, _states);
  work(call);
  call.SavePlayers();
  transaction.Commit();
}

Dispatcher::Answer Dispatcher::Undecodable() {
  return {ToBytes(FailureText(eServerResult::Bad_Err_Request_JSONFormat))};
}

Dispatcher::Answer Dispatcher::Respond(std::string_view pathWord, std::string_view tr, ByteView body) {
  if (body.size() > kMaxRequestSize || tr.size() > kMaxTransactionIdLength) return Undecodable();
  Json packet;
  try {
    packet = Json::Parse(PacketCodec(tr).Decode(body, kMaxRequestSize));
  } catch (const DataError&) {
    return Undecodable();
  }

  const PacketCodec codec(tr);
  const std::scoped_lock lock(_mutex);
  try {
    const Bytes key = Crypto::Sha256(AsBytes(tr));
    const Bytes caller = CallerOf(tr, packet);
    if (const auto earlier = _database.QueryOne("SELECT body, caller FROM reply WHERE tr = ?", key)) {
      if (earlier->Blob(1) == caller) return {earlier->Blob(0), true};
      return {codec.Encode(FailureText(eServerResult::Unauth_Unauthorized)), true};
    }

    Transaction transaction(_database);
    Bytes reply = codec.Encode(Process(_database, _states, pathWord, std::move(packet)));
    _database.Execute("INSERT INTO reply (tr, body, sent, caller) VALUES (?, ?, ?, ?)", key, reply,
                      Clock::UnixMilliseconds(), caller);
    transaction.Commit();
    return {std::move(reply), true};
  } catch (const std::exception&) {
    Log::CurrentException("answering a call");
    return {codec.Encode(FailureText(eServerResult::Internal_Err_Unexcepted)), true};
  }
}

}  // namespace Server
