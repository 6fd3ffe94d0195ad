#pragma once

#include "framework/core/data/CryptUtils.h"

/// A password-based cipher. A wrong password or damaged data throws DataError.
namespace Qv::AES {

/// AES-256-CBC with key and IV stretched from the password. Stretching is slow, so keep the result for repeated use.
CryptUtils::BlockCipher CipherFor(ByteView password);
// Empty data stays empty.
Bytes AES_Encrypt(ByteView data, ByteView password);
Bytes AES_Decrypt(ByteView cipher, ByteView password);

/// The salted form: random bytes go in front of the data, so equal data encrypts differently each time.
Bytes EncryptBytes(ByteView data, ByteView password);
Bytes DecryptBytes(ByteView cipher, ByteView password);
/// The salted form as Base64.
std::string Encrypt(std::string_view text, std::string_view password);
std::string Decrypt(std::string_view base64, std::string_view password);

/// From 0 to 38, fixed by the password.
int GetSaltSize(ByteView password);
Bytes GetRandomBytes(int length);

}  // namespace Qv::AES
