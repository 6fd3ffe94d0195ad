/*
 * Pins the stored formats of the encryption helpers to bytes made with outside tools, then tests
 * round trips and damaged input. A change that still reads its own output but no longer reads
 * existing data fails on the fixed values. The fixture installs the test keys first, and the
 * expected bytes depend on them. Binary containers and the salted form report damage by throwing
 * DataError, whereas the number and preference readers log an error and return a fallback.
 */
#include "framework/core/data/CryptUtils.h"

#include <gmock/gmock.h>

#include "base/Crypto.h"
#include "engine/assets/Preferences.h"
#include "engine/platform/SystemLanguage.h"
#include "framework/core/data/AES.h"
#include "framework/core/data/Extention_ByteArray.h"
#include "framework/core/data/FileUtils.h"
#include "framework/core/data/PlayerPrefUtils.h"
#include "framework/core/data/QvFileStream.h"
#include "support/base/CapturedLog.h"
#include "support/engine/WorldTest.h"
#include "support/framework/TestSheets.h"

namespace Qv {
namespace {

class Ciphers : public WorldTest {
 protected:
  Ciphers() { UseTestKeys(); }
};

// The expected values were made on the command line, with SEED=0123456789ABCDEF0123456789ABCDEF:
//   PASSWORD: printf $SEED | openssl enc -aes-128-cbc -K $K -iv $K        (K: the first 16 bytes of SEED)
//   container: (printf '\x0e\0\0\0'; printf '밤의 warden!' | gzip -n) | openssl enc -aes-128-cbc -K $C -iv $C
//                                                                         (C: the first 16 bytes of PASSWORD)
//   text: printf Korean | openssl enc -aes-256-cbc -base64, with key and IV from
//         openssl kdf -keylen 48 -kdfopt digest:SHA1 -kdfopt iter:1000 -kdfopt hexpass:$PASSWORD
//                     -kdfopt hexsalt:$PASSWORD PBKDF2
//   line file: printf '\xef\xbb\xbfTrue\n42\n' | openssl enc -des-cbc -K $D -iv $D           (D: "8letters")
TEST_F(Ciphers, AgreeWithTheOpensslAndGzipCommands) {
  // The 32 bytes of the seed fill two cipher blocks exactly, so padding adds a third and the
  // password has 48 bytes.
  EXPECT_EQ(Crypto::ToHex(CryptUtils::Password()),
            "9d2cda901b682d3359709a5ab24196249b45a2283337422b05286ba9de73b0fe69eaf92166ed9ad036e956390b8a25a9");
  const Bytes container = *Crypto::FromHex(
      "cccfd0fa12d601614c8e667d4e9280315b2d60825746b63c192e6075abbe578b802848f0d1fb436df2f6efa8b8b30ede");
  EXPECT_EQ(AsText(CryptUtils::DecryptBytesToBytes(container)), "밤의 warden!");
  // Comparing the encrypted bytes, not just the round trip, also fixes the gzip header, which must
  // carry no name or time. The prefix 0x0e is the 14 bytes of the UTF-8 text.
  EXPECT_EQ(CryptUtils::EncryptBytesToBytes(AsBytes("밤의 warden!")), container);
  EXPECT_EQ(CryptUtils::EncryptString("Korean"), "USsznBV6OH0SZgZ1+G/Ijw==");
  EXPECT_EQ(CryptUtils::DecryptString("USsznBV6OH0SZgZ1+G/Ijw=="), "Korean");

  const std::string path = FileUtils::CombinePersistentPath("lines");
  QvFileStream writer(path, true, true);
  writer.WriteLine(true);
  writer.WriteLine(42);
  // The file is complete only after Release. Its byte order mark and two lines make 11 bytes,
  // which padding brings to the 16 compared below.
  writer.Release();
  EXPECT_EQ(Crypto::ToHex(*FileUtils::LoadBufferFromFile(path, false)), "1cf2664fc2f0ea80cfbdf45cfa203fa5");
  QvFileStream reader(path, false, true);
  EXPECT_TRUE(reader.ReadLine_Bool());
  EXPECT_EQ(reader.ReadLine_Int(), 42);
  // Both lines are used up by now, and reading past the end gives 0 instead of throwing.
  EXPECT_EQ(reader.ReadLine_Float(), 0);
  EXPECT_THROW(reader.WriteLine("x"), std::logic_error);
}

TEST_F(Ciphers, TheContainerHoldsAnySizeAndRefusesEveryTruncation) {
  // The sizes cover empty input, a part of a block, exactly one block, and random data that gzip
  // cannot shrink.
  for (const size_t size : {0, 1, 16, 100'000}) {
    const Bytes plain = Crypto::SecureRandomBytes(size);
    EXPECT_EQ(CryptUtils::DecryptBytesToBytes(CryptUtils::EncryptBytesToBytes(plain)), plain);
  }
  const Bytes container = CryptUtils::EncryptBytesToBytes(AsBytes("enough text to fill more than two cipher blocks"));
  // Cuts at 16 or 32 bytes leave whole cipher blocks, so a check of the block size alone would let
  // them through.
  for (size_t size = 0; size < container.size(); ++size) {
    EXPECT_THROW(CryptUtils::DecryptBytesToBytes(ByteView(container).first(size)), DataError) << size;
  }
}

TEST_F(Ciphers, ALengthPrefixThatDisagreesWithTheDataFails) {
  const Bytes packed = Extention_ByteArray::Compress(AsBytes("12345"));
  for (const int32_t length : {0, 4, 6, -1, INT32_MAX}) {
    Bytes forged;
    AppendInt32(forged, length);
    // The first four bytes are the real prefix, 5 for this text. They are replaced while the gzip
    // data stays intact, so the length is the sole thing wrong.
    forged.insert(forged.end(), packed.begin() + 4, packed.end());
    EXPECT_THROW(Extention_ByteArray::Decompress(forged), DataError) << length;
  }
}

TEST_F(Ciphers, TheSaltedFormDiffersEachTimeAndReadsBack) {
  const std::string first = AES::Encrypt("secret", "password"), second = AES::Encrypt("secret", "password");
  // Equal input must not give equal output, yet both texts open with the password alone, so each
  // carries its own salt.
  EXPECT_NE(first, second);
  EXPECT_EQ(AES::Decrypt(first, "password"), "secret");
  EXPECT_EQ(AES::Decrypt(second, "password"), "secret");
  EXPECT_THROW(AES::Decrypt("", "password"), DataError);
}

TEST_F(Ciphers, NumbersSurviveAndDamageGivesZero) {
  // A third has no exact decimal form, so this equality breaks if the stored form loses digits.
  EXPECT_EQ(CryptUtils::DecryptFloat(CryptUtils::EncryptFloat(1.0f / 3)), 1.0f / 3);
  EXPECT_EQ(AsText(CryptUtils::BlowFish().Decrypt(CryptUtils::BlowFish().Encrypt(AsBytes("x")))), "x");
  const CapturedLog log;
  EXPECT_EQ(CryptUtils::DecryptInt("not base64"), 0);
  // This text decrypts properly but is no whole number. It logs one error, as does the text that
  // is not base64.
  EXPECT_EQ(CryptUtils::DecryptInt(CryptUtils::EncryptString("1.5")), 0);
  EXPECT_EQ(log.Errors().size(), 2u);
}

TEST_F(Ciphers, PreferencesAreStoredEncryptedAndReadByType) {
  SystemLanguage language{};
  bool flag = false;
  int number = 0;
  PlayerPrefUtils::SetPref("CLG", SystemLanguage::Korean);
  // A member is stored under its name, so this is the same text that EncryptString gives for
  // "Korean".
  EXPECT_EQ(Preferences::GetString("CLG"), "USsznBV6OH0SZgZ1+G/Ijw==");
  PlayerPrefUtils::GetPref("CLG", language, SystemLanguage::Unknown);
  EXPECT_EQ(language, SystemLanguage::Korean);
  PlayerPrefUtils::SetPref("two", 2);
  // The reader converts to the type of its target, and a stored 2 counts as true.
  PlayerPrefUtils::GetPref("two", flag, false);
  EXPECT_TRUE(flag);
  PlayerPrefUtils::GetPref("never written", number, 9);
  EXPECT_EQ(number, 9);

  const CapturedLog log;
  // Two failures end differently. "Korean" decrypts but is no number, which gives 0. "AAAA"
  // decodes to three bytes, too few for a cipher block, and gives the default 9. Both log an
  // error.
  PlayerPrefUtils::GetPref("CLG", number, 9);
  EXPECT_EQ(number, 0);
  Preferences::SetString("damaged", "AAAA");
  PlayerPrefUtils::GetPref("damaged", number, 9);
  EXPECT_EQ(number, 9);
  EXPECT_EQ(log.Errors().size(), 2u);
}

}  // namespace
}  // namespace Qv
