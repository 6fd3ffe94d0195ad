/*
 * Derives the ciphers for shipped and stored data from one set of keys and runs containers, texts
 * and numbers through them. The derived set is built once, on first use or in SetKeys, and shared
 * behind a lock until it is replaced or forgotten. Containers are compressed and then encrypted,
 * while texts are encrypted directly and carried as Base64. The MD5 helpers stand apart and use no
 * keys.
 */
#include "framework/core/data/CryptUtils.h"

#include <bit>
#include <memory>
#include <mutex>

#include "base/Crypto.h"
#include "base/Files.h"
#include "base/Format.h"
#include "base/Json.h"
#include "framework/core/data/AES.h"
#include "framework/core/data/Extension_String.h"
#include "framework/core/data/Extention_ByteArray.h"
#include "framework/core/data/ResourceUtils.h"
#include "framework/core/debug/QvDebug.h"

namespace Qv::CryptUtils {
namespace {

constexpr size_t kAesKeySize = 16;
constexpr size_t kDesKeySize = 8;

/// AES-128 whose key and IV are both the start of the secret, filled up with zeros.
BlockCipher AesFrom(Bytes secret) {
  // Cuts as well as fills: a 20-byte secret keeps its first 16 bytes, and a 5-byte one gets 11
  // zeros.
  secret.resize(kAesKeySize);
  return {Crypto::AesEncrypt, Crypto::AesDecrypt, secret, secret};
}

/// What is derived from the keys, once.
struct Ciphers {
  explicit Ciphers(const Keys& keys)
      : keys(keys),
        password(AesFrom(ToBytes(keys.uniqueID)).Encrypt(AsBytes(keys.uniqueID))),
        container(AesFrom(password)),
        text(AES::CipherFor(password)) {}

  // Members are initialized in the order declared here, so the password must stay ahead of the two
  // ciphers made from it.
  Keys keys;
  Bytes password;
  BlockCipher container;
  BlockCipher text;
};

std::mutex ciphersLock;
// Guarded by the lock above. Users hold their own share of an unchanging object, so replacing the
// keys does not disturb an operation under way.
std::shared_ptr<const Ciphers> ciphers;

std::shared_ptr<const Ciphers> Current() {
  const std::lock_guard lock(ciphersLock);
  // If loading throws, the pointer stays null and the next call tries again.
  if (!ciphers) ciphers = std::make_shared<Ciphers>(Keys::FromJson(ResourceUtils::LoadSettings(Keys::kAddress)));
  return ciphers;
}

template <class Number>
Number DecryptNumber(std::string_view text) {
  try {
    return Extension_String::ToNumber<Number>(DecryptString(text));
  } catch (const DataError& failure) {
    QvDebug::PrintLog(eMessageType::Error, failure.what());
    // A stored 0 and unreadable data look the same to the caller; only the log tells them apart.
    return 0;
  }
}

}  // namespace

Keys Keys::FromJson(const Json& settings) {
  Keys keys{settings["uniqueID"].AsString(), settings["cryptKey"].AsString(), settings["blowFishIV"].AsLong()};
  if (keys.uniqueID.empty()) throw DataError("the setting uniqueID is missing");
  if (keys.cryptKey.size() != kDesKeySize) throw DataError("the setting cryptKey must have 8 characters");
  return keys;
}

void SetKeys(const Keys& keys) {
  const std::lock_guard lock(ciphersLock);
  ciphers = std::make_shared<Ciphers>(keys);
}

void ForgetKeys() {
  const std::lock_guard lock(ciphersLock);
  ciphers = nullptr;
}

Bytes Password() { return Current()->password; }

// Compression comes first because encrypted bytes hardly shrink.
Bytes EncryptBytesToBytes(ByteView plain) { return Current()->container.Encrypt(Extention_ByteArray::Compress(plain)); }

Bytes DecryptBytesToBytes(ByteView container) {
  return Extention_ByteArray::Decompress(Current()->container.Decrypt(container));
}

Bytes EncryptToBytes(std::string_view text) { return text.empty() ? Bytes() : Current()->text.Encrypt(AsBytes(text)); }

Bytes DecryptToByte(std::string_view text) {
  const Bytes cipher = Extension_String::FromBase64(text);
  // Empty input returns before the keys are needed.
  return cipher.empty() ? cipher : Current()->text.Decrypt(cipher);
}

std::string EncryptString(std::string_view text) { return Crypto::ToBase64(EncryptToBytes(text)); }
std::string DecryptString(std::string_view text) { return std::string(AsText(DecryptToByte(text))); }
std::string EncryptInt(int value) { return EncryptString(ToText(value)); }
std::string EncryptFloat(float value) { return EncryptString(ToText(value, "R")); }
int DecryptInt(std::string_view text) { return DecryptNumber<int>(text); }
float DecryptFloat(std::string_view text) { return DecryptNumber<float>(text); }

int DecryptToBlowFishInt(std::string_view text) {
  // Reads an AES container, not the cipher from BlowFish().
  return text.empty() ? 0 : ReadInt32(DecryptBytesToBytes(Extension_String::FromBase64(text)), 0);
}

// The bits are reinterpreted, not converted: the integer 1065353216 becomes 1.0.
float DecryptToBlowFishFloat(std::string_view text) { return std::bit_cast<float>(DecryptToBlowFishInt(text)); }

BlockCipher CryptProvd() {
  const Bytes key = ToBytes(Current()->keys.cryptKey);
  return {Crypto::DesEncrypt, Crypto::DesDecrypt, key, key};
}

BlockCipher BlowFish() {
  // A copy, because the share returned by Current() ends with this statement and the set could
  // then be replaced.
  const Keys keys = Current()->keys;
  Bytes iv;
  // The low half goes first: 0x1122334455667788 is appended as 0x55667788, then 0x11223344.
  AppendInt32(iv, static_cast<int32_t>(keys.blowFishIV));
  AppendInt32(iv, static_cast<int32_t>(keys.blowFishIV >> 32));
  return {Crypto::BlowfishEncrypt, Crypto::BlowfishDecrypt, ToBytes(keys.uniqueID), iv};
}

std::string GetFileHashMD5(std::string_view path) {
  const auto content = Files::Read(path);
  // A missing file throws here, whereas a missing resource below gives no value.
  if (!content) throw DataError(Format("cannot open {0}", path));
  return Crypto::ToHex(Crypto::Md5(*content));
}

std::optional<std::string> GetResourceHashMD5(std::string_view address) {
  const auto content = ResourceUtils::LoadBytes(address);
  if (!content) return std::nullopt;
  return Crypto::ToHex(Crypto::Md5(*content));
}

}  // namespace Qv::CryptUtils
