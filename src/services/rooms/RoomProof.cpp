#include "services/rooms/RoomProof.h"

#include "base/Crypto.h"

namespace RoomProof {
namespace {

// Binds the digest to the room line, so that it stands for nothing else made from the same session.
constexpr std::string_view kPurpose = "room line of ";

}  // namespace

Bytes DigestOf(std::string_view sessionToken) { return Crypto::Sha256(AsBytes(sessionToken)); }

std::string FromSession(std::string_view userId, std::string_view sessionToken) {
  return FromSessionDigest(userId, DigestOf(sessionToken));
}

std::string FromSessionDigest(std::string_view userId, ByteView sessionDigest) {
  const std::string text = std::string(kPurpose) + std::string(userId);
  return Crypto::ToHex(Crypto::HmacSha256(sessionDigest, AsBytes(text)));
}

}  // namespace RoomProof
