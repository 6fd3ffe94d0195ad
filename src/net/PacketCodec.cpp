#include "net/PacketCodec.h"

#include <algorithm>

#include "base/Compression.h"
#include "base/Crypto.h"
#include "base/Text.h"
#include "game/definitions/GameTable_EnvVars.h"

namespace {
constexpr size_t kKeySize = 16;
// The best level does half as much work again over a large player's snapshot, which every purchase carries.
constexpr int kCompressionLevel = 6;
}  // namespace

PacketCodec::PacketCodec(std::string_view passPhrase, std::string_view transactionId)
    : _key(GenerateCustomHash(passPhrase, transactionId)) {
  _key.resize(kKeySize);
}

PacketCodec::PacketCodec(std::string_view transactionId)
    : PacketCodec(GameTable_EnvVars::GetVarString(eGameEnvVar::GAME_PACKET_PASSWORD_KEY), transactionId) {}

Bytes PacketCodec::GenerateCustomHash(std::string_view passPhrase, std::string_view transactionId) {
  if (passPhrase.empty() || transactionId.empty()) {
    throw DataError("[NetMan] Generate custom hash function argument is null!");
  }
  const std::u16string phrase = Strings::ToUtf16(passPhrase);
  const std::u16string id = Strings::ToUtf16(transactionId);

  // The id runs forwards over the even positions, the phrase backwards over the odd ones.
  Bytes mixed(2 * std::max(phrase.size(), id.size()));
  for (size_t i = 0; i < id.size(); ++i) mixed[2 * i] = static_cast<uint8_t>(id[i]);
  for (size_t i = 0; i < phrase.size(); ++i) mixed[mixed.size() - 1 - 2 * i] = static_cast<uint8_t>(phrase[i]);
  return Crypto::Sha256(mixed);
}

Bytes PacketCodec::Encode(std::string_view text) const {
  return Crypto::AesEncrypt(Compression::Deflate(AsBytes(text), kCompressionLevel), _key, _key);
}

std::string PacketCodec::Decode(ByteView body, size_t limit) const {
  // The deflate stream marks its own end, so a peer may pad the last block in any way.
  return std::string(AsText(Compression::Inflate(Crypto::AesDecryptBlocks(body, _key, _key), limit)));
}
