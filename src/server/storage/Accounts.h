#pragma once

#include <optional>

#include "game/definitions/enums/EconomyEnums.h"
#include "server/storage/Database.h"

/// Who may log in to which account, and the sessions. Sign-in tokens and session tokens are kept only as digests.
namespace Server::Accounts {

int64_t Create(Database& db);
/// Takes with it every row that refers to the account with `ON DELETE CASCADE`.
void Delete(Database& db, int64_t account);
/// The id that a player's unique id spells, if there is such an account.
std::optional<int64_t> Find(Database& db, std::string_view uniqueID);
/// Letter case is ignored.
std::optional<int64_t> FindByNickname(Database& db, const std::string& nickname);

std::optional<int64_t> FindBySignIn(Database& db, eSocialType::e type, std::string_view accessToken);
void AddSignIn(Database& db, int64_t account, eSocialType::e type, std::string_view accessToken);
std::vector<eSocialType::e> SignInTypes(Database& db, int64_t account);

/// A new session token. The account's earlier session ends.
std::string OpenSession(Database& db, int64_t account);
void CloseSession(Database& db, int64_t account);
std::optional<int64_t> FindBySession(Database& db, std::string_view token);
/// The digest of the account's session token; none while it has no session.
std::optional<Bytes> SessionDigest(Database& db, int64_t account);

}  // namespace Server::Accounts
