#pragma once

#include <optional>

#include "base/Bytes.h"

/// Ciphers, digests and encodings. Safe on any thread.
namespace Crypto {

// CBC mode with PKCS#7 padding. A wrong key size, a truncated input or bad padding throws DataError.
/// The key has 16, 24 or 32 bytes and the IV 16.
Bytes AesEncrypt(ByteView plain, ByteView key, ByteView iv);
Bytes AesDecrypt(ByteView cipher, ByteView key, ByteView iv);
/// Leaves the padding, whatever it is, in the result.
Bytes AesDecryptBlocks(ByteView cipher, ByteView key, ByteView iv);
/// The key and the IV have 8 bytes each.
Bytes DesEncrypt(ByteView plain, ByteView key, ByteView iv);
Bytes DesDecrypt(ByteView cipher, ByteView key, ByteView iv);
/// The key has 4 to 56 bytes and the IV 8.
Bytes BlowfishEncrypt(ByteView plain, ByteView key, ByteView iv);
Bytes BlowfishDecrypt(ByteView cipher, ByteView key, ByteView iv);

Bytes Md5(ByteView data);
Bytes Sha1(ByteView data);
Bytes Sha256(ByteView data);
uint32_t Crc32(ByteView data);
Bytes HmacSha256(ByteView key, ByteView data);
/// Takes as long for any two of the same length, so that a check reveals nothing of the secret it compares with.
bool SameSecret(std::string_view given, std::string_view expected);
/// PBKDF2 with HMAC-SHA1.
Bytes Pbkdf2(ByteView password, ByteView salt, int iterations, size_t length);

std::string ToBase64(ByteView data);
/// White space is ignored; none when the rest is not padded standard Base64.
std::optional<Bytes> FromBase64(std::string_view text);
/// Two lower-case digits a byte.
std::string ToHex(ByteView data);
std::optional<Bytes> FromHex(std::string_view text);

Bytes SecureRandomBytes(size_t count);
/// A random (version 4) GUID in lower case with hyphens.
std::string NewGuid();

}  // namespace Crypto
