/*
 * Turns a password into an AES key and IV and encrypts bytes or text with them. The plain form
 * passes the password straight to the key derivation, while the salted form hashes it first and
 * puts random bytes before the data. The length of that salt is computed from the same hash, so it
 * is not stored.
 */
#include "framework/core/data/AES.h"

#include "base/Crypto.h"
#include "framework/core/data/Extension_String.h"

namespace Qv::AES {
namespace {

constexpr int kIterations = 1000;
constexpr size_t kKeySize = 32;
constexpr size_t kIvSize = 16;

// The password is its own salt, so equal passwords give equal bytes at each call, which decryption
// relies on.
Bytes Stretch(ByteView password, size_t length) { return Crypto::Pbkdf2(password, password, kIterations, length); }

}  // namespace

CryptUtils::BlockCipher CipherFor(ByteView password) {
  // One run yields 48 bytes: the first 32 are the key, the last 16 the IV.
  const Bytes material = Stretch(password, kKeySize + kIvSize);
  const auto ivStart = material.begin() + kKeySize;
  return {Crypto::AesEncrypt, Crypto::AesDecrypt, {material.begin(), ivStart}, {ivStart, material.end()}};
}

Bytes AES_Encrypt(ByteView data, ByteView password) {
  return data.empty() ? Bytes() : CipherFor(password).Encrypt(data);
}

Bytes AES_Decrypt(ByteView cipher, ByteView password) {
  return cipher.empty() ? Bytes() : CipherFor(password).Decrypt(cipher);
}

Bytes EncryptBytes(ByteView data, ByteView password) {
  const Bytes hash = Crypto::Sha256(password);
  Bytes salted = GetRandomBytes(GetSaltSize(hash));
  salted.insert(salted.end(), data.begin(), data.end());
  return AES_Encrypt(salted, hash);
}

Bytes DecryptBytes(ByteView cipher, ByteView password) {
  const Bytes hash = Crypto::Sha256(password);
  const Bytes salted = AES_Decrypt(cipher, hash);
  // Must be computed from the hash, as in EncryptBytes, or the cut falls in the wrong place.
  const int saltSize = GetSaltSize(hash);
  if (std::ssize(salted) < saltSize) throw DataError("the data is damaged or the key is wrong");
  return {salted.begin() + saltSize, salted.end()};
}

std::string Encrypt(std::string_view text, std::string_view password) {
  return Crypto::ToBase64(EncryptBytes(AsBytes(text), AsBytes(password)));
}

std::string Decrypt(std::string_view base64, std::string_view password) {
  return std::string(AsText(DecryptBytes(Extension_String::FromBase64(base64), AsBytes(password))));
}

int GetSaltSize(ByteView password) {
  int digitSum = 0;
  // Adds the decimal digits of two derived bytes: 199 and 45 give 19 + 9 = 28.
  for (const uint8_t byte : Stretch(password, 2)) digitSum += byte / 100 + byte / 10 % 10 + byte % 10;
  return digitSum;
}

Bytes GetRandomBytes(int length) { return Crypto::SecureRandomBytes(length); }

}  // namespace Qv::AES
