/*
 * Wraps OpenSSL and zlib in functions that take and return whole byte buffers. The ciphers share
 * Transform and differ only in the algorithm and direction they pass; the digests built on OpenSSL
 * share Digest. Require turns a failed library call into a DataError, while the Base64 and hex
 * readers report malformed text by returning nothing. DES and Blowfish go through Legacy first,
 * because their provider must be loaded before Transform initialises the cipher.
 */
#include "base/Crypto.h"

#include <openssl/crypto.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/provider.h>
#include <openssl/rand.h>
#include <zlib.h>

#include <charconv>
#include <climits>
#include <memory>

#include "base/Text.h"

namespace Crypto {
namespace {

enum class Direction { Decrypt, DecryptKeepingPadding, Encrypt };

void Require(bool succeeded, const char* failure) {
  if (succeeded) return;
  // OpenSSL queues errors per thread; left there, they could be taken for the cause of a later
  // failure.
  ERR_clear_error();
  throw DataError(failure);
}

int Size(ByteView bytes) {
  // OpenSSL counts in int. Half the range leaves room for output that outgrows its input, such as
  // Base64 at four thirds.
  Require(bytes.size() < INT_MAX / 2, "the data is too large");
  return static_cast<int>(bytes.size());
}

Bytes Transform(const EVP_CIPHER* cipher, Direction direction, ByteView input, ByteView key, ByteView iv) {
  const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> owner(EVP_CIPHER_CTX_new(),
                                                                              EVP_CIPHER_CTX_free);
  EVP_CIPHER_CTX* context = owner.get();
  const int encrypt = direction == Direction::Encrypt;
  // Only the cipher is set here, so that the key length can be set and checked before any key byte
  // is read.
  Require(EVP_CipherInit_ex(context, cipher, nullptr, nullptr, nullptr, encrypt) == 1, "the cipher is not available");
  // Blowfish takes its key length from this call, while AES and DES refuse a length other than
  // their own. Comparing the IV length matters because OpenSSL reads a full IV from the bare
  // pointer.
  Require(EVP_CIPHER_CTX_set_key_length(context, Size(key)) == 1 && EVP_CIPHER_CTX_key_length(context) == Size(key) &&
              EVP_CIPHER_CTX_iv_length(context) == Size(iv) &&
              EVP_CipherInit_ex(context, nullptr, nullptr, key.data(), iv.data(), encrypt) == 1,
          "the key or the IV has the wrong length");
  // With padding off, decryption still demands whole blocks but returns the last one untouched.
  EVP_CIPHER_CTX_set_padding(context, direction != Direction::DecryptKeepingPadding);

  // Padding adds up to one block: 16 bytes encrypted with AES become 32, 16 from the update and 16
  // from the final call.
  Bytes output(input.size() + EVP_MAX_BLOCK_LENGTH);
  int body = 0, tail = 0;
  Require(EVP_CipherUpdate(context, output.data(), &body, input.data(), Size(input)) == 1 &&
              EVP_CipherFinal_ex(context, output.data() + body, &tail) == 1,
          "the data is damaged or the key is wrong");
  output.resize(body + tail);
  return output;
}

// A key of any other length falls through to AES-128, and Transform then rejects it.
const EVP_CIPHER* Aes(ByteView key) {
  if (key.size() == 32) return EVP_aes_256_cbc();
  return key.size() == 24 ? EVP_aes_192_cbc() : EVP_aes_128_cbc();
}

/// DES and Blowfish live in a provider that OpenSSL loads only on request.
const EVP_CIPHER* Legacy(const EVP_CIPHER* cipher) {
  // Loading a provider explicitly would otherwise stop OpenSSL from falling back on its default
  // one, which supplies AES and the digests.
  constexpr int kKeepDefaultProvider = 1;
  // Loaded once, on first use; a failure is remembered too, so later calls throw as well.
  static OSSL_PROVIDER* const provider = OSSL_PROVIDER_try_load(nullptr, "legacy", kKeepDefaultProvider);
  Require(provider != nullptr, "the cipher is not available");
  return cipher;
}

Bytes Digest(const EVP_MD* kind, ByteView data) {
  Bytes digest(EVP_MD_size(kind));
  Require(EVP_Digest(data.data(), data.size(), digest.data(), nullptr, kind, nullptr) == 1, "the digest failed");
  return digest;
}

}  // namespace

Bytes AesEncrypt(ByteView plain, ByteView key, ByteView iv) {
  return Transform(Aes(key), Direction::Encrypt, plain, key, iv);
}

Bytes AesDecrypt(ByteView cipher, ByteView key, ByteView iv) {
  return Transform(Aes(key), Direction::Decrypt, cipher, key, iv);
}

Bytes AesDecryptBlocks(ByteView cipher, ByteView key, ByteView iv) {
  return Transform(Aes(key), Direction::DecryptKeepingPadding, cipher, key, iv);
}

Bytes DesEncrypt(ByteView plain, ByteView key, ByteView iv) {
  return Transform(Legacy(EVP_des_cbc()), Direction::Encrypt, plain, key, iv);
}

Bytes DesDecrypt(ByteView cipher, ByteView key, ByteView iv) {
  return Transform(Legacy(EVP_des_cbc()), Direction::Decrypt, cipher, key, iv);
}

Bytes BlowfishEncrypt(ByteView plain, ByteView key, ByteView iv) {
  return Transform(Legacy(EVP_bf_cbc()), Direction::Encrypt, plain, key, iv);
}

Bytes BlowfishDecrypt(ByteView cipher, ByteView key, ByteView iv) {
  return Transform(Legacy(EVP_bf_cbc()), Direction::Decrypt, cipher, key, iv);
}

Bytes Md5(ByteView data) { return Digest(EVP_md5(), data); }
Bytes Sha1(ByteView data) { return Digest(EVP_sha1(), data); }
Bytes Sha256(ByteView data) { return Digest(EVP_sha256(), data); }
uint32_t Crc32(ByteView data) { return static_cast<uint32_t>(crc32_z(0, data.data(), data.size())); }

Bytes HmacSha256(ByteView key, ByteView data) {
  Bytes mac(EVP_MAX_MD_SIZE);
  unsigned int length = 0;
  // The buffer fits the largest digest and is cut to the 32 bytes of SHA-256 afterwards.
  Require(HMAC(EVP_sha256(), key.data(), Size(key), data.data(), data.size(), mac.data(), &length) != nullptr,
          "the message authentication failed");
  mac.resize(length);
  return mac;
}

bool SameSecret(std::string_view given, std::string_view expected) {
  // The lengths are compared first, so the comparison never reads past the shorter text.
  return given.size() == expected.size() && CRYPTO_memcmp(given.data(), expected.data(), given.size()) == 0;
}

Bytes Pbkdf2(ByteView password, ByteView salt, int iterations, size_t length) {
  Bytes derived(length);
  Require(PKCS5_PBKDF2_HMAC_SHA1(AsText(password).data(), Size(password), salt.data(), Size(salt), iterations,
                                 Size(derived), derived.data()) == 1,
          "the key derivation failed");
  return derived;
}

std::string ToBase64(ByteView data) {
  // Every 3 bytes started take 4 characters, and EVP_EncodeBlock adds a terminating zero: 5 bytes
  // need 8 + 1. The length it returns leaves the zero out.
  Bytes text((data.size() + 2) / 3 * 4 + 1);
  text.resize(EVP_EncodeBlock(text.data(), data.data(), Size(data)));
  return std::string(AsText(text));
}

std::optional<Bytes> FromBase64(std::string_view text) {
  std::string packed(text);
  std::erase_if(packed, [](char c) { return Strings::WhiteSpace.find(c) != std::string_view::npos; });
  constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  // Everything from the first character outside the alphabet counts as padding, so "Q=Q=" yields
  // "=Q=" and is refused. The minimum covers text without padding.
  const std::string padding = packed.substr(std::min(packed.find_first_not_of(kAlphabet), packed.size()));
  if (packed.size() % 4 != 0 || (!padding.empty() && padding != "=" && padding != "==")) return std::nullopt;

  Bytes data(packed.size() / 4 * 3);
  if (EVP_DecodeBlock(data.data(), AsBytes(packed).data(), Size(AsBytes(packed))) < 0) return std::nullopt;
  // EVP_DecodeBlock decodes padding as zero bytes: "QQ==" fills 3 bytes, of which 1 is data.
  data.resize(data.size() - padding.size());
  return data;
}

std::string ToHex(ByteView data) {
  constexpr std::string_view kDigits = "0123456789abcdef";
  std::string text;
  for (const uint8_t byte : data) text.append({kDigits[byte >> 4], kDigits[byte & 15]});
  return text;
}

std::optional<Bytes> FromHex(std::string_view text) {
  if (text.size() % 2 != 0) return std::nullopt;
  Bytes data(text.size() / 2);
  for (size_t i = 0; i < data.size(); ++i) {
    const char* pair = text.data() + 2 * i;
    // Both cases are accepted; a pair such as "1g" stops early and is refused.
    if (std::from_chars(pair, pair + 2, data[i], 16).ptr != pair + 2) return std::nullopt;
  }
  return data;
}

Bytes SecureRandomBytes(size_t count) {
  Bytes bytes(count);
  Require(RAND_bytes(bytes.data(), Size(bytes)) == 1, "the system has no secure random numbers");
  return bytes;
}

std::string NewGuid() {
  Bytes bytes = SecureRandomBytes(16);
  // Keeps the low four bits: 0xAB becomes 0x4B.
  bytes[6] = (bytes[6] & 0x0F) | 0x40;  // version
  // The top two bits become 10, so this byte's first digit is 8, 9, a or b.
  bytes[8] = (bytes[8] & 0x3F) | 0x80;  // variant
  std::string text = ToHex(bytes);
  // Each position counts the hyphens already inserted, so the order must stay ascending.
  for (const size_t hyphen : {8, 13, 18, 23}) text.insert(hyphen, 1, '-');
  return text;
}

}  // namespace Crypto
