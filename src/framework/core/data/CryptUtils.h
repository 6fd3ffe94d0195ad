#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/Bytes.h"

class Json;

/// The ciphers of shipped and stored data. Data written under one set of keys is readable only under the same set.
/// Unless an operation says otherwise, damaged data or a wrong key throws DataError. Safe on any thread once the keys
/// are set.
namespace Qv::CryptUtils {

/// The build's keys, which are settings (content/settings/Crypt.json).
struct Keys {
  static constexpr const char* kAddress = "Settings/Crypt";
  static Keys FromJson(const Json& settings);

  /// The seed of the container password.
  std::string uniqueID;
  /// Key and IV of the text-file cipher, 8 characters.
  std::string cryptKey;
  int64_t blowFishIV = 0;
};

/// Without this call the keys come from the built-in resources on first use.
void SetKeys(const Keys& keys);
/// Forgets the keys that were set, so that the next use takes the build's again.
void ForgetKeys();
Bytes Password();

/// The container: the plain length and a gzip member, under AES-128-CBC.
Bytes EncryptBytesToBytes(ByteView plain);
Bytes DecryptBytesToBytes(ByteView container);

/// The text cipher: Base64 of AES-256-CBC under the container password. Equal texts give equal results, and the empty
/// text stays empty.
std::string EncryptString(std::string_view text);
std::string DecryptString(std::string_view text);
Bytes EncryptToBytes(std::string_view text);
Bytes DecryptToByte(std::string_view text);
std::string EncryptInt(int value);
std::string EncryptFloat(float value);
// Any failure is logged and gives 0.
int DecryptInt(std::string_view text);
float DecryptFloat(std::string_view text);
// The first four bytes of a container given as Base64; 0 for the empty text.
int DecryptToBlowFishInt(std::string_view text);
float DecryptToBlowFishFloat(std::string_view text);

/// A cipher in CBC mode with its key and IV.
struct BlockCipher {
  using Operation = Bytes (*)(ByteView data, ByteView key, ByteView iv);
  Operation encrypt, decrypt;
  Bytes key, iv;

  Bytes Encrypt(ByteView plain) const { return encrypt(plain, key, iv); }
  Bytes Decrypt(ByteView cipher) const { return decrypt(cipher, key, iv); }
};
/// DES, for line-oriented text files.
BlockCipher CryptProvd();
BlockCipher BlowFish();

// Lower-case hexadecimal digests.
std::string GetFileHashMD5(std::string_view path);
/// None for a missing resource.
std::optional<std::string> GetResourceHashMD5(std::string_view address);

}  // namespace Qv::CryptUtils
