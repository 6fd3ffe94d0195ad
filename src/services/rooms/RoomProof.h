#pragma once

#include <string>
#include <string_view>

#include "base/Bytes.h"

/// What a room peer shows to say which player it is: a keyed digest of the player's user id under the session that
/// the player's login opened. The session token itself never goes over the room line, and the server, which keeps only
/// a digest of each session, can check it.
namespace RoomProof {

/// For the game, which holds the session's token.
std::string FromSession(std::string_view userId, std::string_view sessionToken);
/// For the server, which holds the token's digest.
std::string FromSessionDigest(std::string_view userId, ByteView sessionDigest);
/// The digest that the server keeps of a session's token.
Bytes DigestOf(std::string_view sessionToken);

}  // namespace RoomProof
